#include "host/messages.h"

#include "core/texception.h"
#include "host/commonmodule.h"
#include "host/tdllwrapper.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"
#include "util/amountconvert.h"

namespace {

constexpr unsigned kInfoFlags = 0x40;
constexpr unsigned kErrorFlags = 0x10;
constexpr unsigned kWarningFlags = 0x30;
constexpr unsigned kConfirmFlags = 0x21;

// Without the language library (before it is bound, after it is released) a code stands for
// itself, parameters included.
std::string LookUpCode(const std::string& text, bool option)
{
    if (!TDLLWrapper::IsLoaded())
        return text;
    return LdbGetString(text, !option);
}

void ShowResolved(const std::string& text, const std::string& caption, const char* captionCode,
                  unsigned flags)
{
    ShowMessageBox(GetMessageText(text, true), GetMessageText(caption.empty() ? captionCode : caption, true),
                   flags);
}

QJStringVector Lines(const std::string& text)
{
    QJStringVector lines;
    SplitString(lines, text, "\r\n", true);
    return lines;
}

// The class library shows what no handler caught; the module's own error shows its text, resolved
// as an error box resolves it, in place of an unknown exception.
const zq::ExceptionTextRegistration moduleErrorsDescribed([](std::exception_ptr error) -> std::optional<std::string> {
    try {
        std::rethrow_exception(error);
    } catch (const TException& e) {
        return ResolveMessageCode(e.Text(), false);
    } catch (...) {
        return std::nullopt;
    }
});

// The module's error that no handler caught is shown as the module shows its errors: resolved in
// the operator's language, under the error caption.
const zq::ExceptionBoxRegistration moduleErrorsShown([](std::exception_ptr error) {
    // A copy of this library that has no language library (the host's) cannot say it.
    if (!TDLLWrapper::IsLoaded())
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        return true;
    } catch (...) {
        return false;
    }
});

}  // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return MessageBoxA(Application->ActiveFormHandle(), text.c_str(), caption.c_str(), flags);
}

std::string GetMessageText(const std::string& text, bool option)
{
    if (zq::IsMessageCode(text))
        return LookUpCode(text, option);
    return GetMappedText(text);
}

AnsiString GetMessageAnsiString(const std::string& text, bool option)
{
    return ToAnsiString(GetMessageText(text, option));
}

std::string GetMappedText(const std::string& text) { return LdbGetMappedString(text); }

AnsiString GetMappedAnsiString(const std::string& text) { return ToAnsiString(GetMappedText(text)); }

std::string ResolveMessageCode(const std::string& text, bool option)
{
    return zq::IsMessageCode(text) ? LookUpCode(text, option) : text;
}

std::string ResolveServerCode(const std::string& text, bool option)
{
    if (!zq::IsMessageCode(text) || !TDLLWrapper::IsLoaded())
        return text;
    return LdbTranslateMessage(text, !option);
}

void ShowInfo(const std::string& text, const std::string& caption)
{
    ShowResolved(text, caption, "BLCMN00", kInfoFlags);
}

void ShowWarning(const std::string& text, const std::string& caption)
{
    ShowResolved(text, caption, "BLCMN02", kWarningFlags);
}

int AskConfirm(const std::string& text, const std::string& caption)
{
    return ShowMessageBox(GetMessageText(text, true),
                          GetMessageText(caption.empty() ? "BLCMN03" : caption, true), kConfirmFlags);
}

namespace {

void ShowErrorUnguarded(const std::string& text, const std::string& caption)
{
    const QJStringVector lines = Lines(text);
    if (lines.size() >= 4 && lines[0] == "%SERVER%") {
        ShowErrorDetail(text);
        return;
    }
    std::string message = ResolveMessageCode(text, false);
    std::string shownCaption = ResolveMessageCode(caption.empty() ? "BLCMN01" : caption, true);
    ShowMessageBox(message, shownCaption, kErrorFlags);
}

}  // namespace

void ShowError(const std::string& text, const std::string& caption)
{
    try {
        ShowErrorUnguarded(text, caption);
    } catch (const TException&) {
        // Reporting the error failed (the language library or the host): show it as it came.
        ShowMessageBox(text, caption.empty() ? "BLCMN01" : caption, kErrorFlags);
    }
}

void BuildErrorDetailLines(const std::string& serverText, QJStringVector& lines)
{
    const QJStringVector parts = Lines(serverText);
    if (parts.size() >= 2)
        lines.push_back(parts[1]);
    if (parts.size() >= 3)
        lines.push_back(ResolveServerCode(parts[2].empty() ? parts[1] : parts[2], true));
    if (parts.size() >= 4) {
        const std::string& detail = parts[3];
        if (detail.size() < 8) {
            lines.push_back(detail);
            return;
        }
        QJStringVector pieces;
        SplitString(pieces, detail, "]", false);
        for (const QJString& piece : pieces)
            lines.push_back(ResolveServerCode(TrimLeadingChar(piece, '['), false));
    }
}
