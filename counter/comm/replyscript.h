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

}  // namespace zq::comm
