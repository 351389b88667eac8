/*
 * Turns the two scroll-bar calls into messages, so that the window's own handler supplies the
 * answers.
 */
#include "platform/win/commctrl.h"

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info)
{
    if (!info)
        return FALSE;
    return SendMessageA(window, SBM_GETSCROLLINFO, static_cast<WPARAM>(bar), reinterpret_cast<LPARAM>(info)) != 0
               ? TRUE
               : FALSE;
}

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL /*redraw*/)
{
    if (!info)
        return 0;
    // The cast removes const from view: a handler must not write through lParam here.
    return static_cast<int>(SendMessageA(window, SBM_SETSCROLLINFO, static_cast<WPARAM>(bar), reinterpret_cast<LPARAM>(info)));
}
