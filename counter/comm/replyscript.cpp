#include "replyscript.h"

#include <charconv>
#include <set>

#include "core/texception.h"

namespace zq::comm {

namespace {

// The procedures without a transaction whose next call a script can make fail.
const std::set<std::int32_t> kFailable = {1, 8, 9, 11, 12, 14, 15, 17};

// The next blank-separated word of a line, taken from its front.
std::string_view NextWord(std::string_view& rest)
{
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return word;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// A word of a refused line as an error may quote it: only one of a verb's size and letters. The
// file may be any file (one put in the reply folder's place), and its lines are not for the console.
std::string Quoted(std::string_view word)
{
    constexpr std::size_t kLongest = 16;
    bool plain = !word.empty() && word.size() <= kLongest;
    for (const char c : word)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-');
    return plain ? "\"" + std::string(word) + "\"" : "(a word not shown)";
}

// The first word of what follows on a line, quoted as above, and a mark when more follows.
std::string QuotedStart(std::string_view text)
{
    std::string_view rest = text;
    const std::string_view word = NextWord(rest);
    return Quoted(word) + (Trimmed(rest).empty() ? "" : " ...");
}

// The leading KEY=VALUE words of a rule's head; the rest stays in `rest`.
std::vector<TField> Fields(std::string_view& rest)
{
    std::vector<TField> fields;
    for (;;) {
        std::string_view look = rest;
        const std::string_view word = NextWord(look);
        const std::size_t equals = word.find('=');
        if (word.empty() || equals == 0 || equals == std::string_view::npos)
            return fields;
        fields.emplace_back(std::string(word.substr(0, equals)), std::string(word.substr(equals + 1)));
        rest = look;
    }
}

class TLines {
public:
    explicit TLines(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++number_;
        return true;
    }
    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

}  // namespace

bool IsTransactionCode(std::string_view name)
{
    if (name.empty() || name.size() > 16)
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::vector<TScriptRule> ParseScript(std::string_view text, std::string_view where, std::string_view fileCode)
{
    TLines lines(text);
    std::vector<TScriptRule> rules;
    std::string_view line;
    auto fail = [&](const std::string& what) {
        throw TException(std::string(where) + " line " + std::to_string(lines.Number()) + ": " + what);
    };
    const bool replyFile = !fileCode.empty();
    while (lines.Next(line)) {
        std::string_view rest = line;
        const std::string_view verb = NextWord(rest);
        if (verb.empty() || verb[0] == '#')
            continue;
        TScriptRule rule;
        rule.line = lines.Number();
        if (verb == "failnext" && !replyFile) {
            const std::string_view ordinal = NextWord(rest);
            const auto [end, error] = std::from_chars(ordinal.data(), ordinal.data() + ordinal.size(), rule.ordinal);
            if (error != std::errc{} || end != ordinal.data() + ordinal.size() || !kFailable.count(rule.ordinal))
                fail("\"failnext\" names no procedure that can fail: " + Quoted(ordinal));
            rule.verb = TScriptRule::TVerb::FailNext;
            rule.text = std::string(Trimmed(rest));
            rules.push_back(std::move(rule));
            continue;
        }
        if (verb == "reply")
            rule.verb = TScriptRule::TVerb::Reply;
        else if (verb == "xml")
            rule.verb = TScriptRule::TVerb::Xml;
        else if (verb == "fail")
            rule.verb = TScriptRule::TVerb::Fail;
        else if (verb == "attachments")
            rule.verb = TScriptRule::TVerb::Attachments;
        else
            fail("unknown verb " + Quoted(verb));
        rule.trcode = std::string(replyFile ? fileCode : NextWord(rest));
        if (rule.trcode.empty())
            fail("a transaction code is missing");
        if (rule.verb == TScriptRule::TVerb::Attachments) {
            rule.text = std::string(Trimmed(rest));
            if (rule.text.empty())
                fail("the attachment section is missing");
            rules.push_back(std::move(rule));
            continue;
        }
        rule.fields = Fields(rest);
        if (rule.verb == TScriptRule::TVerb::Fail) {
            rule.text = std::string(Trimmed(rest));
            rules.push_back(std::move(rule));
            continue;
        }
        if (!Trimmed(rest).empty())
            fail("\"" + std::string(verb) + "\" takes only KEY=VALUE fields, not " + QuotedStart(rest));
        // A table's lines end as the text form's do; a packet keeps its own.
        const char* const lineEnd = rule.verb == TScriptRule::TVerb::Reply ? "\r\n" : "\n";
        bool ended = false;
        std::string_view bodyLine;
        while (lines.Next(bodyLine)) {
            if (bodyLine == "end") {
                ended = true;
                break;
            }
            rule.text.append(bodyLine).append(lineEnd);
        }
        if (!ended)
            fail("\"" + std::string(verb) + "\" without \"end\"");
        rules.push_back(std::move(rule));
    }
    return rules;
}

namespace {

bool Answers(const TScriptRule& rule)
{
    return rule.verb == TScriptRule::TVerb::Reply || rule.verb == TScriptRule::TVerb::Xml ||
           rule.verb == TScriptRule::TVerb::Fail;
}

// Every request that holds the later rule's fields holds the earlier's.
bool Covers(const TScriptRule& earlier, const TScriptRule& later)
{
    const std::set<TField> fields(later.fields.begin(), later.fields.end());
    for (const TField& field : earlier.fields)
        if (!fields.count(field))
            return false;
    return true;
}

}  // namespace

// The server chooses, of the rules a request matches, the one naming most fields, the first
// written among equals.
std::vector<TUnreachableRule> UnreachableRules(const std::vector<TReplyFile>& files)
{
    struct TPlaced {
        const TScriptRule* rule;
        std::size_t file;
    };
    std::vector<TPlaced> earlier;
    std::vector<TUnreachableRule> unreachable;
    for (std::size_t f = 0; f < files.size(); ++f)
        for (const TScriptRule& rule : files[f].rules) {
            if (!Answers(rule))
                continue;
            for (const TPlaced& before : earlier) {
                const bool oneRule = before.file == f && before.rule->fields == rule.fields;
                if (oneRule || !Covers(*before.rule, rule) || before.rule->fields.size() < rule.fields.size())
                    continue;
                unreachable.push_back({files[f].name, rule.line, files[before.file].name, before.rule->line});
                break;
            }
            earlier.push_back({&rule, f});
        }
    return unreachable;
}

}  // namespace zq::comm
