#pragma once

#include "controls/input/tcustomqjlabelededit.h"
#include "platform/vcl/tspeedbutton.h"

// The labeled edit the forms place, the most used field of the windows. F3, or Ctrl+F, clicks
// its search button when it has an enabled one.
class TQJLabeledEdit : public TCustomQJLabeledEdit {
public:
    explicit TQJLabeledEdit(TComponent* owner) : TCustomQJLabeledEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    TSpeedButton* SpeedButton() const { return speedButton_; }
    void SetSpeedButton(TSpeedButton* button) { ReferTo(speedButton_, button); }

    void KeyDown(WORD& key, TShiftState shift) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TSpeedButton* speedButton_ = nullptr;
};
