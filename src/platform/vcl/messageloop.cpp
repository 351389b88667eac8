/*
 * Holds the process-wide input state and drives it: window handles, waiting messages, held keys,
 * cursor, timers and pending paints. Posted messages are first moved into a queue of its own, so
 * that the loop and PeekMessageA see them in one order. RunLoopTurn and RunModal share the steps
 * that dispatch a message, paint and fire timers, and errors from handlers go to Application. The
 * Windows-style functions at the end answer from this state or from the control behind a handle.
 */
#include "platform/vcl/messageloop.h"

#include <algorithm>
#include <deque>
#include <time.h>
#include <unordered_map>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/clock.h"

namespace {

// The pointers are not owned. A control or timer that dies must leave first, through DetachHandle,
// CancelPaint or ScheduleTimer with false, or the loop would follow a dangling pointer.
struct Loop {
    std::unordered_map<HWND, TWinControl*> controls;
    // Messages taken from the Windows queue, in order; PeekMessage searches them.
    std::deque<MSG> queue;
    TShiftState shift;
    TPoint cursor;
    std::vector<TTimer*> timers;
    std::vector<TControl*> paints;
    zq::ModalIdle modalIdle;
};

Loop& State()
{
    static Loop loop;
    return loop;
}

// Called before each look at the queue, so that messages posted by the handler that has just run
// are seen too.
void Gather()
{
    MSG m;
    while (zq::TakePostedMessage(m))
        State().queue.push_back(m);
}

bool Matches(const MSG& m, HWND window, UINT first, UINT last)
{
    if (window != 0 && m.hwnd != window)
        return false;
    if (first == 0 && last == 0)
        return true;
    return m.message >= first && m.message <= last;
}

bool IsCharMessage(UINT message) { return message == WM_CHAR || message == WM_SYSCHAR; }

// A key that the form or the control consumed on its way down makes no character.
void DropCharOf(const MSG& keyDown)
{
    // Looks at the front message only: the character has to follow its key directly and go to the
    // same window, else it stays.
    auto& queue = State().queue;
    if (!queue.empty() && queue.front().hwnd == keyDown.hwnd && IsCharMessage(queue.front().message))
        queue.pop_front();
}

bool IsInput(UINT message)
{
    // The horizontal wheel (0x020E) lies past the end of the mouse range (0x020A), so it needs a
    // test of its own.
    return (message >= WM_KEYDOWN && message <= WM_SYSCHAR) || (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) ||
           message == WM_MOUSEHWHEEL || message == WM_CONTEXTMENU;
}

// An operator cannot type into, click or scroll a control that is hidden or disabled, or inside a
// container that is.
bool Unreachable(HWND window)
{
    TWinControl* c = zq::FindControl(window);
    // A handle without a control does not count as unreachable, so its message still goes to the
    // dispatcher.
    if (!c)
        return false;
    if (!c->Showing())
        return true;
    for (const TControl* p = c; p; p = p->Parent())
        if (!p->Enabled())
            return true;
    return false;
}

bool DispatchOne()
{
    Gather();
    auto& queue = State().queue;
    if (queue.empty())
        return false;
    // Copied and removed before the dispatch, because a handler may peek at the queue, run a
    // nested turn or detach a handle, and each of these changes the queue.
    MSG m = queue.front();
    queue.pop_front();
    // A discarded message still gives true; false means only that the queue was empty.
    if (IsInput(m.message) && Unreachable(m.hwnd))
        return true;
    try {
        LRESULT result = DispatchMessageA(&m);
        if ((m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) && result != 0)
            DropCharOf(m);
    } catch (...) {
        // Looked up again by handle, since the handler may have detached the control before it
        // raised.
        Application->HandleException(zq::FindControl(m.hwnd));
    }
    zq::FreeReleasedForms();
    return true;
}

bool RunDueTimers()
{
    uint64_t now = zq::clock::Ticks();
    // A copy of the due timers, since handlers may start and stop timers while this walks them.
    // Each fires at most once a call, the longest overdue first.
    std::vector<TTimer*> due;
    for (TTimer* t : State().timers)
        if (t->due_ <= now)
            due.push_back(t);
    std::stable_sort(due.begin(), due.end(), [](const TTimer* a, const TTimer* b) { return a->due_ < b->due_; });
    bool ran = false;
    for (TTimer* t : due) {
        // The list is searched before due_ is read, so that a timer no longer listed is not
        // touched. A due_ later than now means that an earlier handler restarted it.
        auto& timers = State().timers;
        // An earlier handler may have stopped or freed it.
        if (std::find(timers.begin(), timers.end(), t) == timers.end() || t->due_ > now)
            continue;
        // Set before Fire, so that a nested loop in the handler finds the timer already moved on.
        // It counts from now, so missed periods are not made up: due at 100 with interval 50 and
        // run at 230, it is next due at 280.
        t->due_ = now + static_cast<uint64_t>(t->Interval());
        ran = true;
        try {
            t->Fire();
        } catch (...) {
            Application->HandleException(t);
        }
        zq::FreeReleasedForms();
    }
    return ran;
}

bool DefaultModalIdle(TCustomForm&)
{
    if (zq::clock::IsVirtual())
        return false;
    // Ten milliseconds, so that an idle modal loop polls instead of spinning.
    timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    return true;
}

void RunModal(TCustomForm& form)
{
    for (;;) {
        // Asked again after each message, so that messages behind the one that closed the form
        // stay queued for the outer loop.
        if (form.ModalDone())
            return;
        if (DispatchOne())
            continue;
        bool painted = zq::PaintPending();
        bool timed = RunDueTimers();
        if (painted || timed)
            continue;
        if (form.ModalDone())
            return;
        // A copy, so that a hook which calls SetModalIdle does not destroy the function it is
        // running in.
        zq::ModalIdle idle = State().modalIdle ? State().modalIdle : DefaultModalIdle;
        if (!idle(form))
            throw EInvalidOperation("The modal form " + form.Name() + " waits for input that never comes");
    }
}

const bool installed = [] {
    zq::SetModalLoop(RunModal);
    return true;
}();

}  // namespace

namespace zq {

void AttachHandle(HWND handle, TWinControl& control) { State().controls[handle] = &control; }
void DetachHandle(HWND handle)
{
    // Gathered messages go with the handle, so that none is dispatched for a window that is gone.
    State().controls.erase(handle);
    std::erase_if(State().queue, [handle](const MSG& m) { return m.hwnd == handle; });
}

TWinControl* FindControl(HWND handle)
{
    auto it = State().controls.find(handle);
    return it == State().controls.end() ? nullptr : it->second;
}

TShiftState InputShift() { return State().shift; }
void SetInputShift(TShiftState shift) { State().shift = shift; }
TPoint CursorPosition() { return State().cursor; }
void SetCursorPosition(TPoint at) { State().cursor = at; }

bool RunLoopTurn()
{
    bool ran = false;
    FreeReleasedForms();
    while (DispatchOne())
        ran = true;
    // The call stands left of the ||, so that it runs even when ran is already true.
    ran = PaintPending() || ran;
    ran = RunDueTimers() || ran;
    // What the timers posted runs in the same turn, as a loop that woke for them would.
    while (DispatchOne())
        ran = true;
    ran = PaintPending() || ran;
    return ran;
}

void ProcessMessages() { RunLoopTurn(); }

ModalIdle SetModalIdle(ModalIdle idle)
{
    // The swap leaves the former hook in the parameter. An empty function brings DefaultModalIdle
    // back.
    std::swap(State().modalIdle, idle);
    return idle;
}

void ScheduleTimer(TTimer& timer, bool running)
{
    auto& timers = State().timers;
    // Removed first in either case, so a timer is listed once at most, and restarting it begins a
    // full interval.
    std::erase(timers, &timer);
    if (running) {
        timer.due_ = clock::Ticks() + static_cast<uint64_t>(timer.Interval());
        timers.push_back(&timer);
    }
}

std::optional<uint64_t> NextTimerDue()
{
    std::optional<uint64_t> next;
    for (const TTimer* t : State().timers)
        if (!next || t->due_ < *next)
            next = t->due_;
    return next;
}

void RequestPaint(TControl& control)
{
    // The forms above are told at each request, even when the control already waits for its paint.
    for (TControl* c = &control; c; c = c->Parent())
        if (c->Is<TCustomForm>())
            static_cast<TCustomForm*>(c)->NoteViewChange();
    auto& paints = State().paints;
    if (std::find(paints.begin(), paints.end(), &control) == paints.end())
        paints.push_back(&control);
}

void CancelPaint(TControl& control) { std::erase(State().paints, &control); }

bool PaintPending()
{
    bool ran = false;
    DropCoveredPaints(State().paints);
    // A paint asked for while painting waits for the next turn, as a window's next paint does:
    // a handler that changes what it paints cannot hold the loop.
    size_t due = State().paints.size();
    // The list can shrink faster than due counts, as painting a control withdraws the requests of
    // its children; hence both tests.
    while (due > 0 && !State().paints.empty()) {
        --due;
        TControl* c = State().paints.front();
        State().paints.erase(State().paints.begin());
        // A hidden control loses its request here; it has to ask again once it shows.
        if (!c->Showing())
            continue;
        ran = true;
        try {
            zq::PaintControl(*c, true);
        } catch (...) {
            Application->HandleException(c);
        }
    }
    return ran;
}

}  // namespace zq

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    Gather();
    auto& queue = State().queue;
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (Matches(*it, window, first, last)) {
            // Copied before the erase, which destroys the element. Without a message pointer the
            // call still reports, and removes if asked.
            if (message)
                *message = *it;
            if (remove & PM_REMOVE)
                queue.erase(it);
            return TRUE;
        }
    return FALSE;
}

LONG GetWindowLongA(HWND window, int index)
{
    TWinControl* c = zq::FindControl(window);
    if (!c)
        return 0;
    if (index == GWL_STYLE)
        return static_cast<LONG>(c->WindowStyle());
    if (index == GWL_EXSTYLE)
        return static_cast<LONG>(c->WindowExStyle());
    return 0;
}

LONG SetWindowLongA(HWND window, int index, LONG value)
{
    TWinControl* c = zq::FindControl(window);
    if (!c)
        return 0;
    LONG old = GetWindowLongA(window, index);
    if (index == GWL_STYLE)
        c->SetWindowStyle(static_cast<uint32_t>(value));
    else if (index == GWL_EXSTYLE)
        c->SetWindowExStyle(static_cast<uint32_t>(value));
    return old;
}

BOOL IsIconic(HWND window)
{
    TWinControl* c = zq::FindControl(window);
    return c && c->Is<TCustomForm>() && static_cast<TCustomForm*>(c)->WindowState() == wsMinimized;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return Screen->Width();
    case SM_CYSCREEN: return Screen->Height();
    default: return 0;
    }
}

SHORT GetKeyState(int key)
{
    TShiftState s = State().shift;
    bool down = (key == VK_SHIFT && s.Contains(ssShift)) || (key == VK_CONTROL && s.Contains(ssCtrl)) ||
                (key == VK_MENU && s.Contains(ssAlt)) || (key == VK_LBUTTON && s.Contains(ssLeft)) ||
                (key == VK_RBUTTON && s.Contains(ssRight));
    // Only the high bit is given, which makes the SHORT negative: both a test for < 0 and one
    // against 0x8000 work.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    point->x = State().cursor.X;
    point->y = State().cursor.Y;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    State().cursor = {x, y};
    return TRUE;
}
