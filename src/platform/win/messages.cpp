#include "platform/win/messages.h"

#include "platform/win/lasterror.h"

#include <deque>
#include <map>

namespace {

struct Windows {
    std::map<HWND, zq::Window*> byHandle;
    std::deque<MSG> posted;
    std::function<void()> postHook;
    HWND next = 0x10000;
};

Windows& State()
{
    static Windows windows;
    return windows;
}

zq::Window* Find(HWND handle)
{
    Windows& state = State();
    auto it = state.byHandle.find(handle);
    return it == state.byHandle.end() ? nullptr : it->second;
}

}  // namespace

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    zq::Window* target = Find(window);
    if (target == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return target->HandleMessage(message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Windows& state = State();
    if (window != 0 && state.byHandle.find(window) == state.byHandle.end()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    state.posted.push_back(MSG{window, message, wParam, lParam});
    // A copy: the hook may replace itself.
    const std::function<void()> hook = state.postHook;
    if (hook)
        hook();
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message)
{
    if (message == nullptr || message->hwnd == 0)
        return 0;
    zq::Window* target = Find(message->hwnd);
    return target == nullptr ? 0 : target->HandleMessage(message->message, message->wParam, message->lParam);
}

BOOL IsWindow(HWND window)
{
    return Find(window) != nullptr ? TRUE : FALSE;
}

namespace zq {

HWND RegisterWindow(Window& window)
{
    Windows& state = State();
    const HWND handle = state.next;
    state.next += 4;
    state.byHandle[handle] = &window;
    return handle;
}

void UnregisterWindow(HWND window)
{
    Windows& state = State();
    state.byHandle.erase(window);
    std::erase_if(state.posted, [window](const MSG& m) { return m.hwnd == window; });
}

bool TakePostedMessage(MSG& message)
{
    Windows& state = State();
    if (state.posted.empty())
        return false;
    message = state.posted.front();
    state.posted.pop_front();
    return true;
}

size_t PostedMessageCount()
{
    Windows& state = State();
    return state.posted.size();
}

void SetPostHook(std::function<void()> hook)
{
    Windows& state = State();
    state.postHook = std::move(hook);
}

RecordingWindow::RecordingWindow() : handle_(RegisterWindow(*this))
{
}

RecordingWindow::~RecordingWindow()
{
    UnregisterWindow(handle_);
}

LRESULT RecordingWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    received_.push_back(MSG{handle_, message, wParam, lParam});
    return 0;
}

}  // namespace zq
