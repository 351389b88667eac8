#pragma once

#include "platform/vcl/tgraphiccontrol.h"

class TWinControl;

// Where a label's text stands in its height.
enum TTextLayout { tlTop, tlCenter, tlBottom };
template <>
struct zq::EnumNamesOf<TTextLayout> {
    static const TEnumNames& Get();
};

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
    // How the text stands in the label's box; kept for a display back end.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    bool DialogChar(char upperLetter) override;

    void WndProc(TMessage& message) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    void Notification(TComponent* component, TOperation operation) override;
    // With AutoSize, the size of the caption as shown, one line in the label's font.
    void AdjustSize() override;

private:
    TWinControl* focus_ = nullptr;
    bool showAccelChar_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
};
