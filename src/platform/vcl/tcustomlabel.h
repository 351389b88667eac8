#pragma once

#include "platform/vcl/tgraphiccontrol.h"

class TWinControl;

// The behaviour of a caption on the form, publishing nothing of its own. Alt and the letter
// marked in it focus its FocusControl. It sizes itself to its caption until AutoSize is switched
// off.
class TCustomLabel : public TGraphicControl {
public:
    explicit TCustomLabel(TComponent* owner);
    static const TClassInfo& Info();

    TWinControl* FocusControl() const { return focus_; }
    void SetFocusControl(TWinControl* control);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);

    bool DialogChar(char upperLetter) override;

    void WndProc(TMessage& message) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    // With AutoSize, the size of the caption as shown, one line in the label's font.
    void AdjustSize() override;

private:
    TWinControl* focus_ = nullptr;
    bool showAccelChar_ = true;
};
