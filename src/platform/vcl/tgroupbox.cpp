/*
 * Draws a captioned frame and keeps aligned children inside it. PaintNow and AdjustClientRect both
 * take the caption's height from the control's font, so the painted frame and the children's area
 * move together when the font changes; WndProc starts that new alignment.
 */
#include "platform/vcl/tgroupbox.h"

#include <algorithm>

#include "platform/vcl/accelerator.h"
#include "platform/vcl/controlmessages.h"

const TClassInfo& TGroupBox::Info()
{
    static const auto info = TClassInfo::Make<TGroupBox>("TGroupBox", TCustomControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D", "DragCursor",
                              "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
                              "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                              "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                              "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
                              "OnStartDrag"});
        p.RegisterProperty<TGroupBox>("ParentBackground", &TGroupBox::ParentBackground, &TGroupBox::SetParentBackground);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TGroupBox> registered;
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
}

void TGroupBox::AdjustClientRect(TRect& rect) const
{
    // Measuring on a local canvas leaves canvas_, which PaintCanvas hands out, untouched.
    TCanvas measure;
    measure.Font()->Assign(Font());
    // The caption sits on the frame's top edge; the frame is two pixels on every side.
    rect.Top += measure.TextHeight("0") + 2;
    rect.Left += 2;
    // With a text height of 12, a box of 185 by 105 leaves the children 2, 14, 183, 103. In a box
    // too small for the frame the area shrinks to nothing instead of turning inside out: a width
    // of 3 gives left 2 and right 2.
    rect.Right = std::max(rect.Left, rect.Right - 2);
    rect.Bottom = std::max(rect.Top, rect.Bottom - 2);
}

void TGroupBox::WndProc(TMessage& message)
{
    // The base class handles the message first, so the children are aligned after its own work on
    // the font change.
    TCustomControl::WndProc(message);
    // A larger font moves the frame's top: the aligned children follow.
    if (message.Msg == CM_FONTCHANGED)
        AlignControls(Width(), Height());
}

void TGroupBox::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    canvas_.Brush()->Color = Color();
    TRect r = ClientRect();
    canvas_.FillRect(r);
    int h = canvas_.TextHeight("0");
    // The top line runs through the middle of the caption: a text height of 12 puts it at 6. The
    // text must be drawn after the frame to lie over that line.
    canvas_.Rectangle(r.Left, r.Top + h / 2, r.Right, r.Bottom);
    AnsiString shown = zq::StripAccelerators(Caption());
    if (!shown.IsEmpty())
        canvas_.TextOut(8, 0, shown);
}

void TGroupBox::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
