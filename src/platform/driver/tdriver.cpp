/*
 * Creates drivers and holds the cycle their verbs share. A driver starts a session of its own or
 * joins that of another driver, and shows its form if hidden. Verbs post messages, then Run
 * handles them under the given shift state and raises what the session kept; Fail throws when a
 * step cannot act.
 */
#include "platform/driver/tdriver.h"

#include "platform/driver/driversession.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"

namespace zq {

// The base is built first, so both strings are read for what() before they are moved into the
// members.
DriverError::DriverError(std::string reason, std::string rendering)
    : std::runtime_error(reason + "\n" + rendering), reason_(std::move(reason)), rendering_(std::move(rendering))
{
}

TDriver::TDriver(TCustomForm* form) : TDriver(form, nullptr, true) {}

TDriver::TDriver(TDriver& session, TCustomForm* form) : TDriver(form, session.session_, false) {}

TDriver::TDriver(TCustomForm* form, std::shared_ptr<DriverSession> session, bool owner)
    : form_(form), session_(std::move(session)), owner_(owner)
{
    if (!session_) {
        session_ = std::make_shared<DriverSession>();
        session_->self = session_;
    }
    if (form_ && !form_->Visible()) {
        try {
            form_->Show();
        } catch (...) {
            Application->HandleException(form_);
        }
        Run();
    }
}

TDriver::~TDriver() = default;

TCustomForm* TDriver::ActiveForm() const
{
    TCustomForm* active = Screen->ActiveForm();
    // The active form wins over form_, so steps follow a modal form once it is up.
    return active ? active : form_;
}

void TDriver::Fail(std::string_view verb, std::string_view path, std::string_view why) const
{
    throw StepError(verb, path, why, form_);
}

void TDriver::Run(TShiftState shift)
{
    SetInputShift(shift);
    ProcessMessages();
    // The keys are released before Rethrow, which may leave by an exception.
    SetInputShift({});
    session_->Rethrow();
}

std::vector<std::string> TDriver::Disarm() { return session_->Disarm(); }

}  // namespace zq
