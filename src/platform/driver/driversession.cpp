#include "platform/driver/driversession.h"

#include <algorithm>

#include "platform/driver/tdriver.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"

namespace zq {

namespace {

// The record of a session already running (a driver made inside another's), or of a host
// fixture's scripted sink, so that the test and every driver see the same boxes.
ScriptedUiSink* SharedScript()
{
    UiSink& current = CurrentUiSink();
    if (auto* running = dynamic_cast<DriverSession*>(&current))
        return running->Script();
    return dynamic_cast<ScriptedUiSink*>(&current);
}

}  // namespace

DriverError StepError(std::string_view verb, std::string_view path, std::string_view why, TCustomForm* form)
{
    TCustomForm* shown = Screen->ActiveForm();
    if (!shown)
        shown = form;
    // The failure is read on a terminal, beside the rendering: UTF-8 throughout.
    return DriverError(std::string(verb) + " " + ToUtf8(QuotedText(path)) + ": " + ToUtf8(why),
                       (shown ? RenderControl(*shown) : std::string("(no form)\n")) + RenderOpenMenu());
}

DriverSession::DriverSession() : script_(SharedScript()), sink_(*this)
{
    if (!script_)
        script_ = &own_;
    if (!clock::IsVirtual())
        clock::Advance(0);
    previousIdle_ = SetModalIdle([this](TCustomForm& modal) { return RunArmed(modal); });
}

DriverSession::~DriverSession() { SetModalIdle(std::move(previousIdle_)); }

std::vector<std::string> DriverSession::Disarm()
{
    std::vector<std::string> unused;
    for (const Answer& a : answers_)
        unused.push_back("the answer " + std::string(ButtonName(a.answer)) + " armed for " +
                         (a.text ? "the box \"" + ToUtf8(*a.text) + "\"" : std::string("the next message box")) +
                         " was never used");
    for (size_t i = 0; i < actions_.size(); ++i)
        unused.emplace_back("an action armed for the next modal form never ran");
    answers_.clear();
    actions_.clear();
    return unused;
}

void DriverSession::Pass(int64_t milliseconds)
{
    uint64_t end = clock::Ticks() + static_cast<uint64_t>(std::max<int64_t>(0, milliseconds));
    ProcessMessages();
    for (;;) {
        uint64_t now = clock::Ticks();
        std::optional<uint64_t> due = NextTimerDue();
        uint64_t step = due && *due <= end ? std::max(*due, now) : end;
        clock::Advance(static_cast<int64_t>(step - now));
        ProcessMessages();
        if (step >= end)
            return;
    }
}

void DriverSession::Rethrow()
{
    if (std::exception_ptr failure = std::exchange(failure_, nullptr))
        std::rethrow_exception(failure);
}

void DriverSession::Failed(const DriverError& error)
{
    // The first failure is the one to tell: what follows it may only be its consequence.
    if (!failure_)
        failure_ = std::make_exception_ptr(error);
}

int DriverSession::MessageBox(const MessageBoxRequest& box)
{
    if (answers_.empty())
        return script_->MessageBox(box);
    Answer armed = std::move(answers_.front());
    answers_.pop_front();
    script_->Record(box);
    int answer = armed.answer;
    if (armed.text && *armed.text != box.text) {
        Failed(StepError("AnswerNextBox", *armed.text, "the box shown says " + QuotedText(box.text), nullptr));
        answer = DefaultAnswer(box.type);
    }
    // The box's own loop: what is posted and what falls due while it is open runs under it.
    if (armed.openMs > 0)
        Pass(armed.openMs);
    return answer;
}

bool DriverSession::RunArmed(TCustomForm& modal)
{
    if (actions_.empty() || failure_)
        return false;
    auto action = std::move(actions_.front());
    actions_.pop_front();
    try {
        TDriver inner(&modal, self.lock(), false);
        action(inner);
    } catch (const DriverError& e) {
        Failed(e);
    }
    if (modal.Visible() && modal.ModalResult() == mrNone)
        PostMessageA(modal.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

}  // namespace zq
