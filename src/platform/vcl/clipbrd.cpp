#include "platform/vcl/clipbrd.h"

#include "platform/win/dialogs.h"

const TClassInfo& TClipboard::Info()
{
    static const TClassInfo info("TClipboard", &TPersistent::Info());
    return info;
}

AnsiString TClipboard::AsText() const { return AnsiString(zq::GetClipboardText()); }

void TClipboard::SetAsText(const AnsiString& text) { zq::SetClipboardText(text.View()); }

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
