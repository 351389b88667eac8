#pragma once

#include "platform/vcl/tbuttoncontrol.h"

// A choice among the radio buttons of one parent: checking one unchecks its siblings. It fires
// OnClick when it becomes checked, in code as well; a click on a checked button changes nothing.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* owner);
    static const TClassInfo& Info();

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

    // The operator's click: the button becomes checked.
    void Click() override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    void HandleKey(WORD& key, TShiftState shift) override;

private:
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};
