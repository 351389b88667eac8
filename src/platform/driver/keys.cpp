// The keyboard: keys, typed bytes, the clipboard's paste, and the caret moved by keys.

#include "platform/driver/tdriver.h"

#include "platform/vcl/focusmanager.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/codepage.h"

namespace zq {

namespace {

// The character a key makes, 0 for none (arrows, function keys, Alt combinations).
char CharOf(WORD key, TShiftState shift)
{
    // Alt is tested before the letters, so Alt+F gives 0 and Press posts WM_SYSKEYDOWN with no
    // WM_CHAR after it.
    if (shift.Contains(ssAlt))
        return 0;
    if (key >= 'A' && key <= 'Z') {
        // Ctrl with a letter gives the control codes 1 to 26: for 'V', 0x56 - 0x41 + 1 = 22, the
        // character that goes with Paste's Ctrl+V.
        if (shift.Contains(ssCtrl))
            return static_cast<char>(key - 'A' + 1);
        return static_cast<char>(shift.Contains(ssShift) ? key : key - 'A' + 'a');
    }
    if (shift.Contains(ssCtrl))
        return 0;
    if (key >= '0' && key <= '9')
        return static_cast<char>(key);
    switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
        // These virtual key codes equal the ASCII codes of their characters (VK_RETURN is 13,
        // VK_ESCAPE 27), so the key itself is the answer.
        return static_cast<char>(key);
    default:
        return 0;
    }
}

// The key a printable ASCII character is typed with on the standard layout, and whether Shift
// is held; 0 for none.
WORD KeyOf(char c, TShiftState& shift)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<WORD>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') {
        // Shift is added to the caller's set, which Type then holds down while the key's messages
        // run.
        shift << ssShift;
        return static_cast<WORD>(c);
    }
    if ((c >= '0' && c <= '9') || c == ' ')
        return static_cast<WORD>(c);
    // Each key with its plain and its shifted character.
    static constexpr struct {
        WORD key;
        char plain, shifted;
    } keys[] = {{'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
                {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('}, {'0', '0', ')'},
                {0xBA, ';', ':'}, {0xBB, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
                {VK_OEM_PERIOD, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
                {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
    // Digits have returned above, so in their rows only the shifted column can match: '!' finds
    // the first row, adds ssShift and returns '1'.
    for (const auto& k : keys) {
        if (c == k.plain)
            return k.key;
        if (c == k.shifted) {
            shift << ssShift;
            return k.key;
        }
    }
    // Bytes above 0x7F end here, and Type then posts their WM_CHAR with no key down or up around
    // it.
    return 0;
}

// The key a control character is typed with: Enter, Tab, Backspace, Esc; 0 for any other.
WORD ControlKeyOf(unsigned char c)
{
    // A line feed is not among these, so Type refuses "\n"; a new line is typed as "\r".
    switch (c) {
    case '\r':
        return VK_RETURN;
    case '\t':
        return VK_TAB;
    case '\b':
        return VK_BACK;
    case 0x1B:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

// The parameter is unsigned on purpose: as a signed char, a byte from 0x80 up would be negative
// and pass for a control byte.
bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

HWND FocusWindow(TCustomForm& form)
{
    // With no control focused, the form's own window takes the keys.
    TWinControl* focused = FocusManager::Focused(form);
    return focused ? focused->Handle() : form.Handle();
}

std::string ByteName(unsigned char c)
{
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
}

}  // namespace

TDriver& TDriver::Press(WORD key, TShiftState shift)
{
    TCustomForm* form = ActiveForm();
    if (!form)
        Fail("Press", "", "no form is shown");
    HWND window = FocusWindow(*form);
    bool alt = shift.Contains(ssAlt);
    // Key down and character are both queued for the same window before anything runs, so the
    // character stays with that window even if the key down moves the focus.
    PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
    if (char c = CharOf(key, shift))
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
    // If this raises a failure, the key up below is never posted.
    Run(shift);
    // The key comes up where the focus is by then.
    if ((form = ActiveForm()))
        PostMessageA(FocusWindow(*form), alt ? WM_SYSKEYUP : WM_KEYUP, key, 0);
    Run(shift);
    return *this;
}

TDriver& TDriver::Type(std::string_view bytes)
{
    // Refused before anything is typed: a half-typed text would mislead the next step.
    for (char ch : bytes)
        if (auto c = static_cast<unsigned char>(ch); IsControlByte(c) && !ControlKeyOf(c))
            Fail("Type", bytes, "byte " + ByteName(c) + " is a control character no key types");
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (WORD key = ControlKeyOf(c)) {
            Press(key);
            continue;
        }
        // Form and window are looked up again for each byte, because the byte before may have
        // moved the focus or closed the form.
        TCustomForm* form = ActiveForm();
        if (!form)
            Fail("Type", bytes, "no form is shown");
        HWND window = FocusWindow(*form);
        // The pair is posted together and ++i skips the trail byte, which could otherwise be typed
        // as a letter of its own. A lead byte with nothing after it falls through as a single
        // character.
        if (IsDBCSLeadByte(c) && i + 1 < bytes.size()) {
            PostMessageA(window, WM_CHAR, c, 0);
            PostMessageA(window, WM_CHAR, static_cast<unsigned char>(bytes[++i]), 0);
            Run();
            continue;
        }
        TShiftState shift;
        WORD key = KeyOf(static_cast<char>(c), shift);
        if (key)
            PostMessageA(window, WM_KEYDOWN, key, 0);
        PostMessageA(window, WM_CHAR, c, 0);
        Run(shift);
        if (key && (form = ActiveForm()))
            PostMessageA(FocusWindow(*form), WM_KEYUP, key, 0);
        Run(shift);
    }
    return *this;
}

TDriver& TDriver::Paste(std::string_view text)
{
    // The clipboard has to be filled first, since Press handles the Ctrl+V before it returns.
    SetClipboardText(text);
    return Press('V', TShiftState{ssCtrl});
}

TDriver& TDriver::Select(std::string_view path, int start, int length)
{
    auto* edit = dynamic_cast<TCustomEdit*>(Reachable("Select", path));
    if (!edit)
        Fail("Select", path, "the control has no caret");
    // Press sends keys to the focused window, so the focus comes first. Home follows because the
    // loops below only step right.
    Focus(path);
    Press(VK_HOME);
    // The length is read after Focus, whose messages may have changed the text.
    int size = static_cast<int>(edit->Text().Length());
    if (start < 0 || length < 0 || start + length > size)
        Fail("Select", path, "the text has " + std::to_string(size) + " bytes");
    // The arrows step over whole characters, so a place inside one is never reached.
    while (edit->SelStart() < start) {
        // A caret that stays put after an arrow fails the step instead of looping forever.
        int before = edit->SelStart();
        Press(VK_RIGHT);
        if (edit->SelStart() == before)
            Fail("Select", path, "the caret does not move");
    }
    // With a two-byte character at 0 and start 1, the caret goes from 0 to 2; the loop ends past
    // the goal and the step fails here.
    if (edit->SelStart() != start)
        Fail("Select", path, "byte " + std::to_string(start) + " is inside a character");
    // A length of 0 skips this loop and leaves just the caret at start.
    while (edit->SelLength() < length) {
        int before = edit->SelLength();
        Press(VK_RIGHT, TShiftState{ssShift});
        if (edit->SelLength() == before)
            Fail("Select", path, "the selection does not grow");
    }
    if (edit->SelLength() != length)
        Fail("Select", path, "byte " + std::to_string(start + length) + " is inside a character");
    return *this;
}

}  // namespace zq
