#pragma once

#include "core/qjiniplus.h"

#include <string>
#include <string_view>

namespace zq::test {

// The language library's data: texts written once in UTF-8 and stored in each character set
// (English 437, Simplified 936, Traditional 950). Starts with the module's common messages.
class LanguageData {
public:
    LanguageData();

    // A message (kind 5) or an interface text (kind 1); "%1".."%9" take the code's parameters.
    LanguageData& AddString(std::string_view code, int kind, std::u8string_view english,
                            std::u8string_view simplified, std::u8string_view traditional);
    // The text of a GB text in English and in Traditional Chinese (the mapped texts).
    LanguageData& AddMapped(std::u8string_view simplified, std::u8string_view english, std::u8string_view traditional);
    // One control string of a form of the module "ZQAssure".
    LanguageData& AddControlString(std::string_view form, std::string_view control, std::string_view property,
                                   std::u8string_view english, std::u8string_view simplified,
                                   std::u8string_view traditional);
    LanguageData& AddImage(std::string_view name, int kind, std::string_view fileName);
    LanguageData& SetLanguage(int language);

    const QJIniPlus& Table() const { return table_; }

private:
    QJIniPlus table_;
};

// A valid icon file of one square image of `size` pixels, as the fixture installs them.
std::string IconFile(int size);

// A UTF-8 text in a code page (936, 950 or 437), as the module holds it.
std::string InCodePage(std::u8string_view utf8, int codePage);

}  // namespace zq::test
