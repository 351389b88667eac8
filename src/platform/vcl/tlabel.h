#pragma once

#include "platform/vcl/tgraphiccontrol.h"

class TWinControl;

// A caption on the form. Alt and the letter marked in it focus its FocusControl.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    static const TClassInfo& Info();

    TWinControl* FocusControl() const { return focus_; }
    void SetFocusControl(TWinControl* control);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value) { showAccelChar_ = value; }

    bool DialogChar(char upperLetter) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TWinControl* focus_ = nullptr;
    bool showAccelChar_ = true;
};
