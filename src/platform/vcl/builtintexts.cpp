#include "platform/vcl/builtintexts.h"

#include "platform/win/codepage.h"
#include "platform/win/settings.h"

namespace zq {

TLanguage OperatorLanguage()
{
    const std::string language = GetSetting("LANGUAGE", "0");
    return language == "1" ? TLanguage::Simplified : language == "2" ? TLanguage::Traditional : TLanguage::English;
}

AnsiString InLanguage(std::u8string_view english, std::u8string_view simplified, std::u8string_view traditional)
{
    std::u8string_view text = english;
    switch (OperatorLanguage()) {
    case TLanguage::Simplified: text = simplified; break;
    case TLanguage::Traditional: text = traditional; break;
    case TLanguage::English: break;
    }
    return AnsiString(FromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())));
}

AnsiString BuiltInText(TBuiltInText text)
{
    switch (text) {
    case TBuiltInText::Separator: return "-";
    case TBuiltInText::Undo: return InLanguage(u8"&Undo", u8"撤销(&U)", u8"復原(&U)");
    case TBuiltInText::Cut: return InLanguage(u8"Cu&t", u8"剪切(&T)", u8"剪下(&T)");
    case TBuiltInText::Copy: return InLanguage(u8"&Copy", u8"复制(&C)", u8"複製(&C)");
    case TBuiltInText::Paste: return InLanguage(u8"&Paste", u8"粘贴(&P)", u8"貼上(&P)");
    case TBuiltInText::Delete: return InLanguage(u8"&Delete", u8"删除(&D)", u8"刪除(&D)");
    case TBuiltInText::SelectAll: return InLanguage(u8"Select &All", u8"全选(&A)", u8"全選(&A)");
    }
    return {};
}

}  // namespace zq
