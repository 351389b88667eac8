#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zq::comm {

// A field a rule asks of a request: some record of some section holds key=value.
using TField = std::pair<std::string, std::string>;

// One rule of a script or of a reply file, as written.
struct TScriptRule {
    enum class TVerb { Reply, Xml, Fail, Attachments, FailNext };
    TVerb verb = TVerb::Reply;
    std::string trcode;
    std::vector<TField> fields;
    // The reply's text up to "end", the failure's reason, or the attachment section.
    std::string text;
    std::int32_t ordinal = 0;  // of "failnext"
    int line = 0;
};

// The lines of a script, where each rule names its transaction code and "failnext" is allowed
// (fileCode empty), or of the reply file of one code, where no rule names it. Raises TException
// "<where> line N: ..." at the first mistake; nothing is returned then.
std::vector<TScriptRule> ParseScript(std::string_view text, std::string_view where, std::string_view fileCode = {});

// A transaction code as a reply file is named after it: upper-case letters and digits.
bool IsTransactionCode(std::string_view name);

// The rules of one reply file, as read, and the file they came from.
struct TReplyFile {
    std::string name;
    std::vector<TScriptRule> rules;
};

// A rule that can never answer: the rule before it (in its file or in a file merged before it)
// matches every request it matches and is chosen first. Rules of one file that name the same
// fields in the same order are one rule answering in turn; in two files they are not.
struct TUnreachableRule {
    std::string file;
    int line = 0;
    std::string earlierFile;
    int earlierLine = 0;
    bool operator==(const TUnreachableRule&) const = default;
};

// The rules of the files of one transaction code, merged in the order given, that never answer.
std::vector<TUnreachableRule> UnreachableRules(const std::vector<TReplyFile>& files);

}  // namespace zq::comm
