/*
 * Publishes the labeled edit and lets a key press click the search button linked to it. The button
 * is only referred to, so Notification must clear the link before KeyDown could use a removed
 * button.
 */
#include "controls/input/tqjlabelededit.h"

#include "platform/win/keys.h"

const TClassInfo& TQJLabeledEdit::Info()
{
    static const auto info = TClassInfo::Make<TQJLabeledEdit>("TQJLabeledEdit", TCustomQJLabeledEdit::Info(), [](TPublisher& p) {
        p.RegisterProperty<TCustomEdit>("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
        PublishLabeled(p);
        TControl::Publish(p, {"OnEnter", "OnContextPopup"});
        p.RegisterProperty<TQJLabeledEdit>("SpeedButton", &TQJLabeledEdit::SpeedButton, &TQJLabeledEdit::SetSpeedButton);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJLabeledEdit> registered;
}

void TQJLabeledEdit::KeyDown(WORD& key, TShiftState shift)
{
    TCustomQJLabeledEdit::KeyDown(key, shift);
    // Tested after the base, which gets the key by reference and may change it. A letter's key
    // code is its capital, so 'F' matches in either case.
    const bool search = key == VK_F3 || (key == 'F' && shift.Contains(ssCtrl));
    if (search && speedButton_ && speedButton_->Enabled())
        speedButton_->Click();
}

void TQJLabeledEdit::Notification(TComponent* component, TOperation operation)
{
    TCustomQJLabeledEdit::Notification(component, operation);
    if (operation == opRemove && component == speedButton_)
        speedButton_ = nullptr;
}
