/*
 * Turns SDL key codes and modifier bits into the virtual-key codes, shift states and control
 * characters the class library's input takes. ControlChar works on virtual-key codes, as
 * VirtualKey gives them, together with a shift state like ShiftOf's; none of them keeps state.
 */
#include "platform/display/keymap.h"

#include "platform/vcl/inputmessages.h"

namespace zq::display {

WORD VirtualKey(SDL_Keycode key)
{
    // Letters, digits, F1 to F12 and keypad 1 to 9 run consecutively in both codes, so an offset
    // does: keypad 3 gives 0x61 + 2 = 0x63. Keypad 0 follows 9 in SDL and so stands in the table.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<WORD>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<WORD>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<WORD>(VK_F1 + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<WORD>(0x61 + (key - SDLK_KP_1));
    static constexpr struct {
        SDL_Keycode key;
        WORD vk;
    } keys[] = {
        {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},  {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_SPACE, VK_SPACE},     {SDLK_PAGEUP, VK_PRIOR},   {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_END, VK_END},        {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},      {SDLK_UP, VK_UP},
        {SDLK_RIGHT, VK_RIGHT},    {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, VK_INSERT},  {SDLK_DELETE, VK_DELETE},
        {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},    {SDLK_LCTRL, VK_CONTROL},  {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},      {SDLK_RALT, VK_MENU},       {SDLK_KP_0, 0x60},         {SDLK_KP_PERIOD, VK_DECIMAL},
        {SDLK_KP_PLUS, VK_ADD},    {SDLK_KP_MINUS, VK_SUBTRACT}, {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_DIVIDE, 0x6F},
        {SDLK_SEMICOLON, 0xBA},    {SDLK_EQUALS, 0xBB},        {SDLK_COMMA, VK_OEM_COMMA}, {SDLK_MINUS, VK_OEM_MINUS},
        {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, 0xBF},      {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB},
        {SDLK_BACKSLASH, 0xDC},    {SDLK_RIGHTBRACKET, 0xDD},  {SDLK_QUOTE, 0xDE},
    };
    for (const auto& k : keys)
        if (k.key == key)
            return k.vk;
    return 0;
}

TShiftState ShiftOf(Uint16 modifiers)
{
    TShiftState shift;
    if (modifiers & KMOD_SHIFT)
        shift << ssShift;
    if (modifiers & KMOD_CTRL)
        shift << ssCtrl;
    if (modifiers & KMOD_ALT)
        shift << ssAlt;
    return shift;
}

// Alt gives 0 even together with Ctrl. Ctrl turns C into 3 and gives 0 for keys other than
// letters, Enter included. Shift changes nothing.
char ControlChar(WORD key, TShiftState shift)
{
    if (shift.Contains(ssAlt))
        return 0;
    if (shift.Contains(ssCtrl))
        return key >= 'A' && key <= 'Z' ? static_cast<char>(key - 'A' + 1) : 0;
    // These four virtual-key codes equal their ASCII characters, so the cast suffices.
    switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        return static_cast<char>(key);
    default:
        return 0;
    }
}

}  // namespace zq::display
