#pragma once

#include "platform/vcl/twincontrol.h"

// The base of the check box and the radio button: a click, Space, or Alt and the caption's
// marked letter (which also moves the focus to it) all come to Click.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* owner);
    static const TClassInfo& Info();

    bool DialogChar(char upperLetter) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    bool FocusOnClick() const override { return true; }
    void HandleChar(char key) override;
};
