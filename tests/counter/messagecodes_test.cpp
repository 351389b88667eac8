#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "controls/input/msgpool.h"
#include "core/qjiniplus.h"
#include "platform/win/codepage.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The string literals of a C++ source, comments left out: the codes a comment names are not raised.
std::vector<std::string> StringLiterals(const std::string& source)
{
    std::vector<std::string> literals;
    std::size_t i = 0;
    const std::size_t n = source.size();
    while (i < n) {
        const char c = source[i];
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            i += 2;
        } else if (c == 'R' && i + 1 < n && source[i + 1] == '"' &&
                   (i == 0 || !IsIdentifierChar(source[i - 1]) || source.compare(i - 2, 2, "u8") == 0 ||
                    source[i - 1] == 'L' || source[i - 1] == 'u' || source[i - 1] == 'U')) {
            const std::size_t open = source.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = source.find(close, open);
            if (end == std::string::npos)
                break;
            literals.push_back(source.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (c == '"' || c == '\'') {
            std::string literal;
            ++i;
            while (i < n && source[i] != c) {
                if (source[i] == '\\' && i + 1 < n)
                    literal += source[i++];
                literal += source[i++];
            }
            if (c == '"')
                literals.push_back(literal);
            ++i;
        } else {
            ++i;
        }
    }
    return literals;
}

// Every message code a literal of src/ starts with: two upper-case letters and five letters or
// digits, a digit among them (which tells a code from a word such as "COMMAND"), alone or before
// a blank and its parameters. Where each was found, for the failure message.
std::map<std::string, std::string> CodesInSources(const fs::path& root)
{
    static const std::regex kCode("^([A-Z]{2}[A-Z0-9]{5})( .*)?$");
    std::map<std::string, std::string> codes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        for (const std::string& literal : StringLiterals(ReadAll(entry.path()))) {
            std::smatch match;
            if (!std::regex_match(literal, match, kCode))
                continue;
            const std::string code = match[1];
            if (code.find_first_of("0123456789") != std::string::npos)
                codes.emplace(code, fs::relative(entry.path(), root.parent_path()).string());
        }
    }
    return codes;
}

struct Language {
    int id;        // of the controls' own texts
    UINT charset;  // of the language data's section
};
constexpr Language kLanguages[] = {{0, 437}, {1, 936}, {2, 950}};

// The texts of the counter host's language data by character set and code, as the host installs
// them: nullopt for a text that its character set cannot carry.
std::map<UINT, std::map<std::string, std::optional<std::string>>> LanguageTexts(const fs::path& file)
{
    QJIniPlus data;
    data.LoadFromText(ReadAll(file));
    std::map<UINT, std::map<std::string, std::optional<std::string>>> texts;
    for (const Language& language : kLanguages)
        for (const QJProperty& record : data["STRINGS_" + std::to_string(language.charset)])
            texts[language.charset][record.GetValue("CODE")] =
                zq::ConvertCodePage(CP_UTF8, language.charset, record.GetValue("TEXT"));
    return texts;
}

TEST(MessageCodes, EveryCodeTheModuleRaisesHasItsTextInEachLanguage)
{
    const fs::path root = ZQ_SOURCE_DIR;
    const auto codes = CodesInSources(root / "src");
    ASSERT_GT(codes.size(), 20u) << "the scan of the sources found too few codes to be working";
    const auto texts = LanguageTexts(root / "counter/host/language.txt");
    for (const auto& [code, where] : codes) {
        for (const Language& language : kLanguages) {
            // The controls' own table holds their texts; the language data holds the rest.
            if (!GetPoolMessage(code, language.id).IsEmpty())
                continue;
            const auto& inCharset = texts.at(language.charset);
            const auto found = inCharset.find(code);
            EXPECT_TRUE(found != inCharset.end() && found->second && !found->second->empty())
                << code << " (raised in " << where << ") has no text in character set " << language.charset
                << " of counter/host/language.txt, or one that character set cannot carry";
        }
    }
}

TEST(MessageCodes, TheScanFindsCodesAloneAndWithParametersButNotInComments)
{
    const std::vector<std::string> literals = StringLiterals(
        "// \"XXNOT01\" in a comment\n"
        "throw TException(\"BLCVT01  ;\" + text); /* \"XXNOT02\" */ Show('\"', \"BLCOM04\");\n"
        "auto raw = R\"x(BLRAW01)x\"; auto escaped = \"a\\\"b\";\n");
    EXPECT_EQ(literals, (std::vector<std::string>{"BLCVT01  ;", "BLCOM04", "BLRAW01", "a\\\"b"}));
}

}  // namespace
