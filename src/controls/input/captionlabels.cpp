#include "controls/input/captionlabels.h"

#include <utility>

#include "controls/input/tqjboundlabel.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

namespace zq::input {

CaptionLabels::CaptionLabels(TWinControl& control, std::function<bool()> required)
    : control_(control), required_(std::move(required))
{
}

void CaptionLabels::Setup()
{
    if (!label_) {
        label_ = Create<TQJBoundLabel>(&control_);
        label_->FreeNotification(&control_);
        label_->SetFocusControl(&control_);
        TFont fresh;
        label_->SetFont(&fresh);
        label_->SetParentFont(false);
        // A label that sizes itself to a new text or font stays beside the control.
        label_->OnResize = [this](TObject*) { Place(); };
    }
    if (!mark_) {
        mark_ = Create<TQJBoundLabel>(label_);
        mark_->FreeNotification(&control_);
        mark_->SetCaption("");
        mark_->SetTransparent(true);
        mark_->SetVisible(false);
    }
}

void CaptionLabels::Forget(TComponent* component)
{
    if (component == label_) {
        label_ = nullptr;
        mark_ = nullptr;
    } else if (component == mark_) {
        mark_ = nullptr;
    }
}

AnsiString CaptionLabels::Text() const { return label_ ? label_->Caption() : AnsiString(); }

void CaptionLabels::SetText(const AnsiString& text)
{
    if (label_)
        label_->SetCaption(text);
}

void CaptionLabels::SetPosition(TLabelPosition position)
{
    if (!label_)
        return;
    position_ = position;
    const TPoint at = PlaceBeside(position, control_.Left(), control_.Top(), control_.Width(), control_.Height(),
                                  label_->Width(), label_->Height(), spacing_);
    label_->SetBounds(at.X, at.Y, label_->Width(), label_->Height());
}

void CaptionLabels::Place()
{
    SetPosition(position_);
    PlaceMark();
}

void CaptionLabels::SetAlignment(TAlignment alignment)
{
    if (label_) {
        alignment_ = alignment;
        label_->SetAlignment(alignment);
        SetPosition(position_);
    }
    InitMark();
}

bool CaptionLabels::AutoSize() const { return label_ && label_->AutoSize(); }

void CaptionLabels::SetAutoSize(bool autoSize)
{
    if (label_)
        label_->SetAutoSize(autoSize);
    Place();
}

int CaptionLabels::Width() const { return label_ ? label_->Width() : 0; }

void CaptionLabels::SetWidth(int width)
{
    if (label_)
        label_->SetWidth(width);
    Place();
}

void CaptionLabels::SetSpacing(int spacing)
{
    spacing_ = spacing;
    Place();
}

void CaptionLabels::SetColor(TColor color)
{
    color_ = color;
    for (TQJBoundLabel* l : {label_, mark_})
        if (l)
            l->Font()->SetColor(color);
}

bool CaptionLabels::MarksAsterisk() const { return required_() && option_ == epDisplayAsterisk; }

void CaptionLabels::InitMark()
{
    if (!label_ || !mark_)
        return;
    mark_->SetCaption(MarksAsterisk() ? "*" : "");
    mark_->SetVisible(control_.Visible());
    PlaceMark();
    label_->Font()->SetColor(required_() && option_ == epLabelRed ? clRed : color_);
}

void CaptionLabels::PlaceMark()
{
    if (!label_ || !mark_ || !MarksAsterisk())
        return;
    TCanvas canvas;
    canvas.Font()->Assign(label_->Font());
    const int w = canvas.TextWidth(label_->Caption());
    // The asterisk ends four pixels before the first pixel of the caption's text.
    int x = label_->Left() - mark_->Width() - 4;
    if (alignment_ == taRightJustify)
        x += label_->Width() - w;
    else if (alignment_ == taCenter)
        x += (label_->Width() - w) / 2;
    mark_->SetBounds(x, label_->Top(), mark_->Width(), label_->Height());
}

void CaptionLabels::FollowParent(TWinControl* parent)
{
    if (label_) {
        label_->SetParent(parent);
        label_->SetVisible(control_.Visible());
    }
    if (mark_)
        mark_->SetParent(parent);
    InitMark();
}

void CaptionLabels::FollowVisible()
{
    for (TQJBoundLabel* l : {label_, mark_})
        if (l)
            l->SetVisible(control_.Visible());
}

void CaptionLabels::FollowFont()
{
    for (TQJBoundLabel* l : {label_, mark_})
        if (l) {
            l->SetFont(control_.Font());
            l->Font()->SetColor(color_);
        }
}

void CaptionLabels::FollowBiDiMode()
{
    for (TQJBoundLabel* l : {label_, mark_})
        if (l)
            l->SetBiDiMode(control_.BiDiMode());
}

}  // namespace zq::input
