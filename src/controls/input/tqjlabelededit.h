#pragma once

#include "controls/input/tcustomqjlabelededit.h"
#include "controls/input/tqjspeedbutton.h"

// The labeled edit the forms place, the most used field of the windows. F3, or Ctrl+F, clicks
// its search button when it has an enabled one.
class TQJLabeledEdit : public TCustomQJLabeledEdit {
public:
    explicit TQJLabeledEdit(TComponent* owner) : TCustomQJLabeledEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    TQJSpeedButton* SpeedButton() const { return speedButton_; }
    void SetSpeedButton(TQJSpeedButton* button) { ReferTo(speedButton_, button); }

    void KeyDown(WORD& key, TShiftState shift) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TQJSpeedButton* speedButton_ = nullptr;
};
