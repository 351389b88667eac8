#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/vcl/inputmessages.h"
#include "platform/vcl/vcltypes.h"

class TControl;
class TCustomForm;
class TTimer;
class TWinControl;

// The class library's message loop. One turn runs the waiting messages in order, then the paints,
// then the timers that are due on the process clock. Each is a loop boundary: an error raised
// there goes to Application's handler and the loop goes on.
namespace zq {

// The controls behind window handles.
void AttachHandle(HWND handle, TWinControl& control);
void DetachHandle(HWND handle);
TWinControl* FindControl(HWND handle);

// The keys and buttons held, and the cursor, while input is dispatched.
TShiftState InputShift();
void SetInputShift(TShiftState shift);
TPoint CursorPosition();
void SetCursorPosition(TPoint at);

// One turn; true when anything ran.
bool RunLoopTurn();
// What Application->ProcessMessages does: every waiting message, then paints and timers.
void ProcessMessages();

// Asked when a modal loop has nothing to do; false means nothing will come, and the modal
// loop raises rather than wait for ever. The default waits for real time to pass and gives
// up under virtual time.
using ModalIdle = std::function<bool(TCustomForm& modal)>;
ModalIdle SetModalIdle(ModalIdle idle);

void ScheduleTimer(TTimer& timer, bool running);
// The tick at which the next running timer falls due.
std::optional<uint64_t> NextTimerDue();
void RequestPaint(TControl& control);
void CancelPaint(TControl& control);
// Runs the paints asked for, in the order asked; true when one ran.
bool PaintPending();

}  // namespace zq
