#include "platform/vcl/tlabel.h"

#include "platform/vcl/accelerator.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

const TClassInfo& TLabel::Info()
{
    static const auto info = TClassInfo::Make<TLabel>("TLabel", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints",
                              "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode",
                              "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible",
                              "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                              "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TLabel>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
        p.RegisterProperty<TLabel>("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TLabel> registered;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 65, 13);
    SetAutoSize(true);
}

void TLabel::SetShowAccelChar(bool value)
{
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    AdjustSize();
}

void TLabel::WndProc(TMessage& message)
{
    TGraphicControl::WndProc(message);
    if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED)
        AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!AutoSize())
        return;
    TCanvas canvas;
    canvas.Font()->Assign(Font());
    AnsiString shown = showAccelChar_ ? zq::StripAccelerators(Caption()) : Caption();
    // An empty caption keeps the height of a line.
    if (shown.IsEmpty())
        shown = " ";
    SetBounds(Left(), Top(), canvas.TextWidth(shown), canvas.TextHeight(shown));
}

void TLabel::SetFocusControl(TWinControl* control)
{
    if (focus_)
        focus_->RemoveFreeNotification(this);
    focus_ = control;
    if (control)
        control->FreeNotification(this);
}

void TLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == focus_)
        focus_ = nullptr;
}

bool TLabel::DialogChar(char upperLetter)
{
    if (!showAccelChar_ || !focus_ || !zq::IsAccelerator(upperLetter, Caption()) || !focus_->CanFocus())
        return false;
    focus_->SetFocus();
    return true;
}
