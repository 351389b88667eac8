#pragma once

// Window messages to window handles. A window is any object registered with zq::RegisterWindow;
// sent messages reach it at once, posted ones wait in one queue that the class library's
// message loop empties (zq::TakePostedMessage, DispatchMessageA).

#include "platform/win/wintypes.h"

#include <cstddef>
#include <functional>
#include <vector>

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;
inline constexpr UINT WM_USER = 0x0400;

// Edit and combo box messages
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT CB_SETEDITSEL = 0x0142;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;

// Tree view items and their states
inline constexpr UINT TV_FIRST = 0x1100;
inline constexpr UINT TVM_GETITEMA = TV_FIRST + 12;
inline constexpr UINT TVM_SETITEMA = TV_FIRST + 13;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
inline constexpr DWORD TVS_CHECKBOXES = 0x0100;

// WM_SYSCOMMAND commands
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_RESTORE = 0xF120;

// Clipboard formats
inline constexpr UINT CF_TEXT = 1;

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// 0 with ERROR_INVALID_WINDOW_HANDLE for a handle that is no window.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(window, message, wParam, lParam);
}
// A message to handle 0 is a message of the thread; any other handle must be a window.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
inline BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(window, message, wParam, lParam);
}
LRESULT DispatchMessageA(const MSG* message);
BOOL IsWindow(HWND window);

namespace zq {

class Window {
public:
    virtual ~Window() = default;
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

HWND RegisterWindow(Window& window);
// Messages still queued for the window are dropped.
void UnregisterWindow(HWND window);

// The oldest posted message; false when none waits.
bool TakePostedMessage(MSG& message);
size_t PostedMessageCount();
// Called after each post, so that a loop can wake up; an empty function removes it.
void SetPostHook(std::function<void()> hook);

// A window that keeps every message it receives, in order: the host's main window.
class RecordingWindow : public Window {
public:
    RecordingWindow();
    ~RecordingWindow() override;
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND Handle() const { return handle_; }
    const std::vector<MSG>& Received() const { return received_; }
    void Clear() { received_.clear(); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND handle_ = 0;
    std::vector<MSG> received_;
};

}  // namespace zq
