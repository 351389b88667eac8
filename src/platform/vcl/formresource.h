#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TClassInfo;

namespace zq {

struct ParsedResource;

// One form resource embedded in the library: its file (relative to the source tree, for error
// places) and its text. The build makes one such object for each .form file; it registers
// itself at load.
class TFormResource {
public:
    TFormResource(std::string_view path, std::string_view text);
    ~TFormResource();
    TFormResource(const TFormResource&) = delete;
    TFormResource& operator=(const TFormResource&) = delete;

    std::string_view Path() const { return path_; }
    std::string_view Text() const { return text_; }
    // The class the resource belongs to, from its "form" line (empty when that line is bad).
    const std::string& ClassName() const;
    // Parsed once, on first use; raises EReadError with the file and line of a syntax error.
    const ParsedResource& Parsed() const;

private:
    std::string_view path_;
    std::string_view text_;
    mutable std::unique_ptr<ParsedResource> parsed_;
    mutable std::string className_;
    mutable bool named_ = false;
};

// Every resource linked into the process.
const std::vector<const TFormResource*>& AllResources();
const TFormResource* FindResource(std::string_view className);

// Checks a resource against the class records without making anything: its syntax, classes,
// parents named before use, properties, values and handlers. Gives the errors, each with its
// file and line; none when the resource is sound.
std::vector<std::string> VerifyResource(const TFormResource& resource);

// Builds a form (or frame) from the resources of its class chain, base first.
class ResourceLoader {
public:
    static void LoadForm(TComponent& root);
    static void SetLoading(TComponent& component, bool on);
};

}  // namespace zq
