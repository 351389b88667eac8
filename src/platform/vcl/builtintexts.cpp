#include "platform/vcl/builtintexts.h"

#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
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

AnsiString BoxButtonText(int answer)
{
    switch (answer) {
    case IDOK: return InLanguage(u8"OK", u8"确定", u8"確定");
    case IDCANCEL: return InLanguage(u8"Cancel", u8"取消", u8"取消");
    case IDABORT: return InLanguage(u8"Abort", u8"中止", u8"中止");
    case IDRETRY: return InLanguage(u8"Retry", u8"重试", u8"重試");
    case IDIGNORE: return InLanguage(u8"Ignore", u8"忽略", u8"略過");
    case IDYES: return InLanguage(u8"Yes", u8"是", u8"是");
    case IDNO: return InLanguage(u8"No", u8"否", u8"否");
    case IDTRYAGAIN: return InLanguage(u8"Try Again", u8"重试", u8"重試");
    case IDCONTINUE: return InLanguage(u8"Continue", u8"继续", u8"繼續");
    default: return AnsiString(std::string(ButtonName(answer)));
    }
}

}  // namespace zq
