#include "controls/input/tcustomqjlabelededit.h"

#include "controls/input/tqjboundlabel.h"
#include "platform/rtl/create.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tcanvas.h"

const TClassInfo& TCustomQJLabeledEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJLabeledEdit>("TCustomQJLabeledEdit", TCustomQJEdit::Info());
    return *info;
}

void TCustomQJLabeledEdit::PublishLabeled(TPublisher& p)
{
    using E = TCustomQJLabeledEdit;
    p.RegisterProperty<E>("Caption", &E::GetCaption, &E::SetCaption);
    p.RegisterProperty<E>("LabelAlignment", &E::LabelAlignment, &E::SetLabelAlignment);
    p.RegisterProperty<E>("LabelAutoSize", &E::GetLabelAutoSize, &E::SetLabelAutoSize);
    p.RegisterProperty<E>("LabelWidth", &E::GetLabelWidth, &E::SetLabelWidth);
    p.RegisterProperty<E>("LabelPosition", &E::LabelPosition, &E::SetLabelPosition);
    p.RegisterProperty<E>("LabelSpacing", &E::LabelSpacing, &E::SetLabelSpacing);
    p.RegisterProperty<E>("LabelColor", &E::LabelColor, &E::SetLabelColor);
    p.RegisterProperty<E>("EmptyOption", &E::EmptyOption, &E::SetEmptyOption);
    p.RegisterProperty<TCustomEdit>("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection);
    TControl::Publish(p, {"ParentFont"});
}

TCustomQJLabeledEdit::TCustomQJLabeledEdit(TComponent* owner) : TCustomQJEdit(owner)
{
    Claim(Info());
    SetupInternalLabel();
    SetLabelColor(clBlack);
    SetLabelPosition(lpLeft);
    SetLabelSpacing(8);
    SetEmptyOption(epDisplayAsterisk);
}

// The edit owns the caption label, which owns the asterisk: both go with it.
TCustomQJLabeledEdit::~TCustomQJLabeledEdit() = default;

void TCustomQJLabeledEdit::SetupInternalLabel()
{
    if (!label_) {
        label_ = Create<TQJBoundLabel>(this);
        label_->FreeNotification(this);
        label_->SetFocusControl(this);
        TFont fresh;
        label_->SetFont(&fresh);
        label_->SetParentFont(false);
        // A label that sizes itself to a new text or font stays beside the edit.
        label_->OnResize = [this](TObject*) { PlaceLabels(); };
    }
    if (!emptyLabel_) {
        emptyLabel_ = Create<TQJBoundLabel>(label_);
        emptyLabel_->FreeNotification(this);
        emptyLabel_->SetCaption("");
        emptyLabel_->SetTransparent(true);
        emptyLabel_->SetVisible(false);
    }
}

void TCustomQJLabeledEdit::Notification(TComponent* component, TOperation operation)
{
    TCustomQJEdit::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == label_) {
        label_ = nullptr;
        emptyLabel_ = nullptr;
    } else if (component == emptyLabel_) {
        emptyLabel_ = nullptr;
    }
}

AnsiString TCustomQJLabeledEdit::GetCaption() const { return label_ ? label_->Caption() : AnsiString(); }

void TCustomQJLabeledEdit::SetCaption(const AnsiString& caption)
{
    if (label_)
        label_->SetCaption(caption);
    SetLabelPosition(labelPosition_);
    InitEmptyLabel();
}

void TCustomQJLabeledEdit::SetLabelPosition(TLabelPosition position)
{
    if (!label_)
        return;
    labelPosition_ = position;
    TPoint at = zq::input::PlaceBeside(position, Left(), Top(), Width(), Height(), label_->Width(),
                                       label_->Height(), labelSpacing_);
    label_->SetBounds(at.X, at.Y, label_->Width(), label_->Height());
}

void TCustomQJLabeledEdit::PlaceLabels()
{
    SetLabelPosition(labelPosition_);
    SetEmptyLabelPos();
}

void TCustomQJLabeledEdit::SetLabelAlignment(TAlignment alignment)
{
    if (label_) {
        labelAlignment_ = alignment;
        label_->SetAlignment(alignment);
        SetLabelPosition(labelPosition_);
    }
    InitEmptyLabel();
}

bool TCustomQJLabeledEdit::GetLabelAutoSize() const { return label_ && label_->AutoSize(); }

void TCustomQJLabeledEdit::SetLabelAutoSize(bool autoSize)
{
    if (label_)
        label_->SetAutoSize(autoSize);
    PlaceLabels();
}

int TCustomQJLabeledEdit::GetLabelWidth() const { return label_ ? label_->Width() : 0; }

void TCustomQJLabeledEdit::SetLabelWidth(int width)
{
    if (label_)
        label_->SetWidth(width);
    PlaceLabels();
}

void TCustomQJLabeledEdit::SetLabelSpacing(int spacing)
{
    labelSpacing_ = spacing;
    PlaceLabels();
}

void TCustomQJLabeledEdit::SetLabelColor(TColor color)
{
    labelColor_ = color;
    for (TQJBoundLabel* l : {label_, emptyLabel_})
        if (l)
            l->Font()->SetColor(color);
}

void TCustomQJLabeledEdit::SetEmptyOption(TEmptyOption option)
{
    emptyOption_ = option;
    if (HandleAllocated())
        Perform(WM_QJ_REQUIREDCHANGED, 0, 0);
}

bool TCustomQJLabeledEdit::MarksAsterisk() const { return !CanBeEmpty() && emptyOption_ == epDisplayAsterisk; }

void TCustomQJLabeledEdit::InitEmptyLabel()
{
    if (!label_ || !emptyLabel_)
        return;
    emptyLabel_->SetCaption(MarksAsterisk() ? "*" : "");
    // Shown only with its mark: an empty label would stand for nothing on the form.
    emptyLabel_->SetVisible(Visible() && MarksAsterisk());
    SetEmptyLabelPos();
    label_->Font()->SetColor(!CanBeEmpty() && emptyOption_ == epLabelRed ? clRed : labelColor_);
}

void TCustomQJLabeledEdit::SetEmptyLabelPos()
{
    if (!label_ || !emptyLabel_ || !MarksAsterisk())
        return;
    TCanvas canvas;
    canvas.Font()->Assign(label_->Font());
    const int w = canvas.TextWidth(label_->Caption());
    // The asterisk ends four pixels before the first pixel of the caption's text.
    int x = label_->Left() - emptyLabel_->Width() - 4;
    if (labelAlignment_ == taRightJustify)
        x += label_->Width() - w;
    else if (labelAlignment_ == taCenter)
        x += (label_->Width() - w) / 2;
    emptyLabel_->SetBounds(x, label_->Top(), emptyLabel_->Width(), label_->Height());
}

void TCustomQJLabeledEdit::SetBounds(int left, int top, int width, int height)
{
    TCustomQJEdit::SetBounds(left, top, width, height);
    PlaceLabels();
}

void TCustomQJLabeledEdit::SetParent(TWinControl* parent)
{
    TCustomQJEdit::SetParent(parent);
    if (label_) {
        label_->SetParent(parent);
        label_->SetVisible(Visible());
    }
    if (emptyLabel_)
        emptyLabel_->SetParent(parent);
    InitEmptyLabel();
}

void TCustomQJLabeledEdit::CreateParams(TCreateParams& params)
{
    TCustomQJEdit::CreateParams(params);
    InitEmptyLabel();
}

void TCustomQJLabeledEdit::WndProc(TMessage& message)
{
    TCustomQJEdit::WndProc(message);
    switch (message.Msg) {
    case CM_BIDIMODECHANGED:
        for (TQJBoundLabel* l : {label_, emptyLabel_})
            if (l)
                l->SetBiDiMode(BiDiMode());
        break;
    case CM_FONTCHANGED:
        for (TQJBoundLabel* l : {label_, emptyLabel_})
            if (l) {
                l->SetFont(Font());
                l->Font()->SetColor(labelColor_);
            }
        break;
    case CM_VISIBLECHANGED:
        if (label_)
            label_->SetVisible(Visible());
        InitEmptyLabel();
        break;
    case WM_QJ_REQUIREDCHANGED:
        InitEmptyLabel();
        break;
    default:
        break;
    }
}
