/*
 * Shows message boxes through MessageBoxA and supplies the name tables of the two dialog enums.
 * MessageDlg looks up the button set in a table of box types, adds the icon bits of the kind and
 * returns the box's answer unchanged. Both functions take the owner window from Application at the
 * moment of the call.
 */
#include "platform/vcl/dialogs.h"

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

const zq::TEnumNames& zq::EnumNamesOf<TMsgDlgType>::Get()
{
    // Built on the first call and kept, so the reference returned stays good for later callers.
    static const TEnumNames names{{"mtWarning", mtWarning}, {"mtError", mtError}, {"mtInformation", mtInformation},
                                  {"mtConfirmation", mtConfirmation}, {"mtCustom", mtCustom}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TMsgDlgBtn>::Get()
{
    static const TEnumNames names{{"mbYes", mbYes},         {"mbNo", mbNo},           {"mbOK", mbOK},
                                  {"mbCancel", mbCancel},   {"mbAbort", mbAbort},     {"mbRetry", mbRetry},
                                  {"mbIgnore", mbIgnore},   {"mbAll", mbAll},         {"mbNoToAll", mbNoToAll},
                                  {"mbYesToAll", mbYesToAll}, {"mbHelp", mbHelp}};
    return names;
}

void ShowMessage(const AnsiString& message)
{
    MessageBoxA(Application->ActiveFormHandle(), message.c_str(), Application->Title().c_str(), MB_OK);
}

int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/)
{
    // Taken out before the lookup, so mbOK with mbHelp matches the plain OK row, while mbHelp
    // alone leaves an empty set and raises.
    buttons >> mbHelp;  // there is no help file to open
    struct Choice {
        TMsgDlgButtons buttons;
        UINT type;
    };
    const Choice choices[] = {
        {{mbOK}, MB_OK},
        {{mbOK, mbCancel}, MB_OKCANCEL},
        {{mbYes, mbNo}, MB_YESNO},
        {{mbYes, mbNo, mbCancel}, MB_YESNOCANCEL},
        {{mbAbort, mbRetry, mbIgnore}, MB_ABORTRETRYIGNORE},
        {{mbRetry, mbCancel}, MB_RETRYCANCEL},
    };
    UINT boxType = 0;
    // MB_OK is 0 in the Win32 headers, so boxType alone cannot tell a matched OK box from no
    // match.
    bool found = false;
    for (const Choice& c : choices)
        if (c.buttons == buttons) {
            boxType = c.type;
            found = true;
        }
    if (!found)
        throw EInvalidOperation("MessageDlg offers no box with these buttons");
    AnsiString caption;
    switch (type) {
    case mtWarning:
        boxType |= MB_ICONWARNING;
        caption = "Warning";
        break;
    case mtError:
        boxType |= MB_ICONERROR;
        caption = "Error";
        break;
    case mtInformation:
        boxType |= MB_ICONINFORMATION;
        caption = "Information";
        break;
    case mtConfirmation:
        boxType |= MB_ICONQUESTION;
        caption = "Confirm";
        break;
    // No icon bits are added here, so the box type stays as the table gave it.
    case mtCustom:
        caption = Application->Title();
        break;
    }
    // The box's answers (IDOK, IDYES...) are the modal results of the same buttons.
    return MessageBoxA(Application->ActiveFormHandle(), message.c_str(), caption.c_str(), boxType);
}
