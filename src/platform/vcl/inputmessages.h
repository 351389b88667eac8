#pragma once

// The window messages, styles and key codes of input, focus, painting and the edit, beside the
// ones the Windows layer defines for posting.

#include "platform/win/keys.h"
#include "platform/win/messages.h"
#include "platform/win/wintypes.h"

inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
// A horizontal wheel (tilt): positive to the right.
inline constexpr UINT WM_MOUSEHWHEEL = 0x020E;

inline constexpr WPARAM SC_SIZE = 0xF000;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;
inline constexpr WPARAM SC_CLOSE = 0xF060;


inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;

inline constexpr uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr uint32_t WS_POPUP = 0x80000000;
inline constexpr uint32_t WS_CHILD = 0x40000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t WS_DISABLED = 0x08000000;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32_t WS_CAPTION = 0x00C00000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr uint32_t WS_SYSMENU = 0x00080000;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
inline constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t ES_CENTER = 0x0001;
inline constexpr uint32_t ES_RIGHT = 0x0002;
inline constexpr uint32_t ES_MULTILINE = 0x0004;
inline constexpr uint32_t ES_PASSWORD = 0x0020;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr uint32_t ES_READONLY = 0x0800;
inline constexpr uint32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr uint32_t WS_EX_CONTEXTHELP = 0x00000400;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

inline constexpr WORD VK_LBUTTON = 0x01;
inline constexpr WORD VK_RBUTTON = 0x02;
inline constexpr WORD VK_OEM_COMMA = 0xBC;
inline constexpr WORD VK_OEM_MINUS = 0xBD;
inline constexpr WORD VK_OEM_PERIOD = 0xBE;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
using LPPOINT = POINT*;
using SHORT = int16_t;

// The next message of the queue for the window (0: any) within [first, last] (both 0: any);
// PM_REMOVE takes it out. FALSE when none waits.
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove);
inline BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    return PeekMessageA(message, window, first, last, remove);
}
// A window's style as data; 0 for a handle that is no control's window.
LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);
inline LONG GetWindowLong(HWND window, int index) { return GetWindowLongA(window, index); }
inline LONG SetWindowLong(HWND window, int index, LONG value) { return SetWindowLongA(window, index, value); }
// Whether the window is a minimised form.
BOOL IsIconic(HWND window);
inline constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1;
// The screen's width and height; 0 for another index.
int GetSystemMetrics(int index);
// The high bit is set while the key is down (Shift, Ctrl, Alt and the mouse buttons).
SHORT GetKeyState(int key);
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
