/*
 * Keeps a caption label's box the size of its text and moves the focus to a linked control when
 * its marked letter is typed. Text and font changes arrive as messages in WndProc, which measures
 * the label again once the base class has handled them. Alignment, layout, transparency and
 * wrapping are stored and ask for a repaint without touching the size.
 */
#include "platform/vcl/tcustomlabel.h"

#include "platform/vcl/accelerator.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

const zq::TEnumNames& zq::EnumNamesOf<TTextLayout>::Get()
{
    static const TEnumNames names{{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};
    return names;
}

const TClassInfo& TCustomLabel::Info()
{
    static const auto info = TClassInfo::Make<TCustomLabel>("TCustomLabel", TGraphicControl::Info());
    return *info;
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 65, 13);
    SetAutoSize(true);
}

void TCustomLabel::SetShowAccelChar(bool value)
{
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    // Marks that become visible take up width, so the box is measured again.
    AdjustSize();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TCustomLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    Invalidate();
}

void TCustomLabel::WndProc(TMessage& message)
{
    TGraphicControl::WndProc(message);
    if (message.Msg == CM_TEXTCHANGED || message.Msg == CM_FONTCHANGED)
        AdjustSize();
}

void TCustomLabel::AdjustSize()
{
    if (!AutoSize())
        return;
    // A canvas of the label's own measures the text outside any painting.
    TCanvas canvas;
    canvas.Font()->Assign(Font());
    AnsiString shown = showAccelChar_ ? zq::StripAccelerators(Caption()) : Caption();
    // An empty caption keeps the height of a line.
    if (shown.IsEmpty())
        shown = " ";
    SetBounds(Left(), Top(), canvas.TextWidth(shown), canvas.TextHeight(shown));
}

void TCustomLabel::SetFocusControl(TWinControl* control)
{
    ReferTo(focus_, control);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // The linked control may be destroyed first; without this DialogChar would call through a
    // dangling pointer.
    if (operation == opRemove && component == focus_)
        focus_ = nullptr;
}

bool TCustomLabel::DialogChar(char upperLetter)
{
    // False leaves the focus where it is; the null test must come before CanFocus.
    if (!showAccelChar_ || !focus_ || !zq::IsAccelerator(upperLetter, Caption()) || !focus_->CanFocus())
        return false;
    focus_->SetFocus();
    return true;
}

void TCustomLabel::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
