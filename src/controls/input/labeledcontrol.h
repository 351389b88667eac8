#pragma once

#include "controls/input/captionlabels.h"
#include "controls/input/qjcontrolmessages.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/controlmessages.h"

class TCreateParams;

namespace zq::input {

// A control of the library with its caption label and required mark (the labeled edit, the
// labeled combo box): the labels follow the control's place, parent, visibility, font and
// reading order, and the mark its CanBeEmpty.
template <class Base>
class LabeledControl : public Base {
public:
    explicit LabeledControl(TComponent* owner) : Base(owner), labels_(*this, [this] { return !this->CanBeEmpty(); })
    {
        labels_.Setup();
        SetLabelColor(clBlack);
        SetLabelPosition(lpLeft);
        SetLabelSpacing(8);
        SetEmptyOption(epDisplayAsterisk);
    }

    // The caption label's text; the empty text once the label is gone.
    AnsiString GetCaption() const { return labels_.Text(); }
    TQJBoundLabel* EditLabel() const { return labels_.Label(); }

    TLabelPosition LabelPosition() const { return labels_.Position(); }
    void SetLabelPosition(TLabelPosition position) { labels_.SetPosition(position); }
    TAlignment LabelAlignment() const { return labels_.Alignment(); }
    void SetLabelAlignment(TAlignment alignment) { labels_.SetAlignment(alignment); }
    bool GetLabelAutoSize() const { return labels_.AutoSize(); }
    void SetLabelAutoSize(bool autoSize) { labels_.SetAutoSize(autoSize); }
    int GetLabelWidth() const { return labels_.Width(); }
    void SetLabelWidth(int width) { labels_.SetWidth(width); }
    int LabelSpacing() const { return labels_.Spacing(); }
    void SetLabelSpacing(int spacing) { labels_.SetSpacing(spacing); }
    TColor LabelColor() const { return labels_.Color(); }
    void SetLabelColor(TColor color) { labels_.SetColor(color); }
    TEmptyOption EmptyOption() const { return labels_.Option(); }
    // Tells the mark even when the option stays the same.
    void SetEmptyOption(TEmptyOption option)
    {
        labels_.SetOption(option);
        if (this->HandleAllocated())
            this->Perform(WM_QJ_REQUIREDCHANGED, 0, 0);
    }

    void SetParent(TWinControl* parent) override
    {
        Base::SetParent(parent);
        labels_.FollowParent(parent);
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        Base::SetBounds(left, top, width, height);
        PlaceLabels();
    }
    void WndProc(TMessage& message) override
    {
        Base::WndProc(message);
        switch (message.Msg) {
        case CM_BIDIMODECHANGED:
            labels_.FollowBiDiMode();
            break;
        case CM_FONTCHANGED:
            labels_.FollowFont();
            break;
        case CM_VISIBLECHANGED:
            labels_.FollowVisible();
            break;
        case WM_QJ_REQUIREDCHANGED:
            labels_.InitMark();
            break;
        default:
            break;
        }
    }

protected:
    void CreateParams(TCreateParams& params) override
    {
        Base::CreateParams(params);
        labels_.InitMark();
    }
    void Notification(TComponent* component, TOperation operation) override
    {
        Base::Notification(component, operation);
        if (operation == opRemove)
            labels_.Forget(component);
    }
    // Places the caption label beside the control, then the asterisk.
    void PlaceLabels() { labels_.Place(); }
    CaptionLabels& Labels() { return labels_; }

private:
    CaptionLabels labels_;
};

}  // namespace zq::input
