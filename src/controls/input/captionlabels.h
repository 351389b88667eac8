#pragma once

#include <functional>

#include "controls/input/tlabelposition.h"
#include "platform/rtl/ansistring.h"
#include "platform/vcl/tcolor.h"
#include "platform/vcl/vcltypes.h"

class TComponent;
class TQJBoundLabel;
class TWinControl;
class TFont;

namespace zq::input {

// The caption label of a labeled control and the small label that marks it required: the caption
// stands beside the control and moves, hides and takes the font with it; while the control is
// required the mark shows an asterisk four pixels before the caption's text, or the caption turns
// red. The control owns the caption label, which owns the mark; both tell the control when they go.
class CaptionLabels {
public:
    // required: whether the control must not stay empty (CanBeEmpty false).
    CaptionLabels(TWinControl& control, std::function<bool()> required);

    // Makes whichever of the two labels is missing.
    void Setup();
    // The control's Notification: a removed caption label takes the mark with it.
    void Forget(TComponent* component);

    TQJBoundLabel* Label() const { return label_; }
    // The empty text once the caption label is gone.
    AnsiString Text() const;
    void SetText(const AnsiString& text);

    TLabelPosition Position() const { return position_; }
    // Moves the caption label beside the control, its size kept.
    void SetPosition(TLabelPosition position);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    int Width() const;
    void SetWidth(int width);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TEmptyOption Option() const { return option_; }
    void SetOption(TEmptyOption option) { option_ = option; }

    // The caption beside the control again, then the mark.
    void Place();
    // Shows or hides the mark and colours the caption from the required state and the option.
    void InitMark();
    // The mark before the first pixel of the caption's text.
    void PlaceMark();

    // Both labels follow the control: its parent, visibility, font and reading order.
    void FollowParent(TWinControl* parent);
    void FollowVisible();
    void FollowFont();
    void FollowBiDiMode();

private:
    bool MarksAsterisk() const;

    TWinControl& control_;
    std::function<bool()> required_;
    TQJBoundLabel* label_ = nullptr;
    TQJBoundLabel* mark_ = nullptr;
    int spacing_ = 8;
    TAlignment alignment_ = taLeftJustify;
    TLabelPosition position_ = lpLeft;
    TColor color_ = clBlack;
    TEmptyOption option_ = epDisplayAsterisk;
};

}  // namespace zq::input
