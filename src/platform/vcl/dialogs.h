#pragma once

#include "platform/rtl/ansistring.h"
#include "platform/rtl/typenames.h"
#include "platform/vcl/vcltypes.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

template <>
struct zq::EnumNamesOf<TMsgDlgType> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TMsgDlgBtn> {
    static const TEnumNames& Get();
};

// A box with the text and an OK button, no icon, under the application's title; it goes to
// the message-box sink like every box.
void ShowMessage(const AnsiString& message);
// A box of the kind (its icon and caption) with the buttons; gives the modal result of the
// button chosen. The button sets of the message box (OK, OK/Cancel, Yes/No, Yes/No/Cancel,
// Abort/Retry/Ignore, Retry/Cancel) are offered; another set raises EInvalidOperation.
int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
