/*
 * Lays tool buttons out in one row on a bar and handles their clicks. The bar owns the geometry: a
 * change to a button's bounds, style or parent, or to the bar's own metrics, leads to
 * ArrangeButtons, which places the visible, unaligned buttons from left to right in child order.
 * The bar's arranging_ flag tells TToolButton::SetBounds whether the bar is placing the button or
 * somebody else is asking. A mouse press passes through MouseDown, which notes whether it hit the
 * drop-down arrow, and Click then opens the menu or toggles the button.
 */
#include "platform/vcl/ttoolbar.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tpopupmenu.h"

const zq::TEnumNames& zq::EnumNamesOf<TToolButtonStyle>::Get()
{
    static const TEnumNames names{{"tbsButton", tbsButton}, {"tbsCheck", tbsCheck}, {"tbsDropDown", tbsDropDown},
                                  {"tbsSeparator", tbsSeparator}, {"tbsDivider", tbsDivider}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TEdgeBorder>::Get()
{
    static const TEnumNames names{{"ebLeft", ebLeft}, {"ebTop", ebTop}, {"ebRight", ebRight}, {"ebBottom", ebBottom}};
    return names;
}

const TClassInfo& TToolButton::Info()
{
    static const auto info = TClassInfo::Make<TToolButton>("TToolButton", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Caption", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick",
                              "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown",
                              "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TToolButton>("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp);
        p.RegisterProperty<TToolButton>("Down", &TToolButton::Down, &TToolButton::SetDown);
        p.RegisterProperty<TToolButton>("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
        p.RegisterProperty<TToolButton>("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped);
        p.RegisterProperty<TToolButton>("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex);
        p.RegisterProperty<TToolButton>("Style", &TToolButton::Style, &TToolButton::SetStyle);
    });
    return *info;
}

const TClassInfo& TToolBar::Info()
{
    static const auto info = TClassInfo::Make<TToolBar>("TToolBar", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BorderWidth", "Caption", "Color", "Constraints",
                              "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentColor", "ParentFont",
                              "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                              "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                              "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock",
                              "OnStartDrag"});
        p.RegisterProperty<TToolBar>("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight);
        p.RegisterProperty<TToolBar>("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth);
        p.RegisterProperty<TToolBar>("EdgeBorders", &TToolBar::EdgeBorders, &TToolBar::SetEdgeBorders);
        p.RegisterProperty<TToolBar>("Flat", &TToolBar::Flat, &TToolBar::SetFlat);
        p.RegisterProperty<TToolBar>("Images", &TToolBar::Images, &TToolBar::SetImages);
        p.RegisterProperty<TToolBar>("Indent", &TToolBar::Indent, &TToolBar::SetIndent);
        p.RegisterProperty<TToolBar>("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TToolButton> registeredButton;
const zq::RegisterClass<TToolBar> registeredBar;
}  // namespace

// ---- TToolButton ----

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 23, 22);
}

TToolButton::~TToolButton() { SetDropdownMenu(nullptr); }

// Null for a button without a parent or on some other kind of control; callers then skip the bar's
// part of the work.
TToolBar* TToolButton::ToolBar() const
{
    return Parent() && Parent()->Is<TToolBar>() ? static_cast<TToolBar*>(Parent()) : nullptr;
}

void TToolButton::Rearrange()
{
    if (TToolBar* bar = ToolBar())
        bar->ArrangeButtons();
}

void TToolButton::SetParent(TWinControl* parent)
{
    // The old bar must be read before the base call changes the parent. Afterwards it closes the
    // gap the button left, and Rearrange lets the new bar make room.
    TToolBar* old = ToolBar();
    TGraphicControl::SetParent(parent);
    if (old && old != ToolBar())
        old->ArrangeButtons();
    Rearrange();
}

// On a bar, an unaligned button can't be moved or sized from outside: the numbers passed are
// dropped and the row is laid out again. While the bar is arranging, the bounds go on to the base
// class; without the arranging_ test ArrangeButtons would return at once and no button would be
// placed. Aligned buttons and those off a bar take the bounds as given.
void TToolButton::SetBounds(int left, int top, int width, int height)
{
    TToolBar* bar = ToolBar();
    if (bar && !bar->arranging_ && Align() == alNone) {
        bar->ArrangeButtons();
        return;
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    style_ = style;
    // The style decides the width, so the buttons after this one may have to shift.
    Rearrange();
    Invalidate();
}

// A group is made of the grouped tbsCheck buttons of the whole bar, wherever they stand in it.
// Their flags are written directly, without going through SetDown again. Releasing a button leaves
// its siblings alone, so code can leave the whole group up.
void TToolButton::SetDown(bool down)
{
    if (down == down_)
        return;
    down_ = down;
    // One button of a group is down at a time.
    if (down && grouped_ && style_ == tbsCheck)
        if (TToolBar* bar = ToolBar())
            for (int i = 0; i < bar->ButtonCount(); ++i)
                if (TToolButton* other = bar->Buttons(i); other != this && other->grouped_ && other->style_ == tbsCheck)
                    other->down_ = false;
    Invalidate();
}

void TToolButton::SetImageIndex(int index)
{
    imageIndex_ = index;
    Invalidate();
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu)
{
    ReferTo(dropdownMenu_, menu);
}

void TToolButton::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // Without this a later click on the arrow would use a menu that is already gone.
    if (operation == opRemove && component == dropdownMenu_)
        dropdownMenu_ = nullptr;
}

void TToolButton::TextChanged()
{
    TGraphicControl::TextChanged();
    // A caption influences the width only while the bar shows captions.
    if (TToolBar* bar = ToolBar(); bar && bar->ShowCaptions())
        bar->ArrangeButtons();
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Click receives no coordinates, so the press records here which part was hit. The arrow takes
    // the rightmost kArrowWidth pixels, its first column included.
    onArrow_ = style_ == tbsDropDown && x >= Width() - kArrowWidth;
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TToolButton::Click()
{
    if (style_ == tbsSeparator || style_ == tbsDivider)
        return;
    // The flag is used up here, so a later Click without a press counts as one on the button's
    // body. A click on the arrow ends here even when there is no menu and never reaches the base
    // Click; the menu opens at the button's bottom left corner.
    if (onArrow_) {
        onArrow_ = false;
        if (dropdownMenu_) {
            TPoint at = ClientToScreen({0, Height()});
            dropdownMenu_->SetPopupComponent(this);
            dropdownMenu_->Popup(at.X, at.Y);
        }
        return;
    }
    // A grouped button that is down stays down when clicked, unless allowAllUp_ lets the group be
    // empty. The state changes before the base Click, so whatever that calls already reads the new
    // one.
    if (style_ == tbsCheck) {
        if (!down_)
            SetDown(true);
        else if (!grouped_ || allowAllUp_)
            SetDown(false);
    }
    TGraphicControl::Click();
}

// ---- TToolBar ----

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
    SetColor(clBtnFace);
}

int TToolBar::ButtonCount() const
{
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        count += Controls(i)->Is<TToolButton>() ? 1 : 0;
    return count;
}

TToolButton* TToolBar::Buttons(int index) const
{
    // The counter advances only on tool buttons, because && skips it for other children: with a
    // combo box between two buttons, index 1 is the second button. A negative or too large index
    // runs out of the loop and raises.
    for (int i = 0, at = 0; i < ControlCount(); ++i)
        if (Controls(i)->Is<TToolButton>() && at++ == index)
            return static_cast<TToolButton*>(Controls(i));
    zq::RaiseListIndex(index);
}

void TToolBar::AdjustClientRect(TRect& rect) const
{
    // Each edge drawn takes two pixels.
    if (edgeBorders_.Contains(ebLeft))
        rect.Left += 2;
    if (edgeBorders_.Contains(ebTop))
        rect.Top += 2;
    // The right and bottom edges never cross the left and top ones: with Left 2 and Right 3 the
    // result is 2, an empty rectangle rather than an inverted one.
    if (edgeBorders_.Contains(ebRight))
        rect.Right = std::max(rect.Left, rect.Right - 2);
    if (edgeBorders_.Contains(ebBottom))
        rect.Bottom = std::max(rect.Top, rect.Bottom - 2);
}

void TToolBar::ArrangeButtons()
{
    if (arranging_)
        return;
    // Set while the buttons are placed, so that their SetBounds accepts the values and a nested
    // call returns early. It has to be cleared on an exception too, or the bar would never arrange
    // again.
    arranging_ = true;
    try {
        TRect r = ClientRect();
        AdjustClientRect(r);
        // A canvas of its own, given the bar's font, measures the captions, so the layout doesn't
        // depend on a paint being under way.
        TCanvas measure;
        measure.Font()->Assign(Font());
        int x = r.Left + indent_;
        for (int i = 0; i < ButtonCount(); ++i) {
            TToolButton* b = Buttons(i);
            // Hidden buttons take no room, and aligned ones are not part of the row.
            if (!b->Visible() || b->Align() != alNone)
                continue;
            // With buttonWidth_ 23 and captions shown, a 40 pixel caption gives 48 and a 10 pixel
            // one stays at 23. Accelerator marks are stripped before measuring, and a drop-down
            // button gets its arrow's width on top.
            int width = buttonWidth_;
            if (b->Style() == tbsSeparator || b->Style() == tbsDivider)
                width = 8;
            else if (showCaptions_)
                width = std::max(buttonWidth_, measure.TextWidth(zq::StripAccelerators(b->Caption())) + 8);
            if (b->Style() == tbsDropDown)
                width += TToolButton::kArrowWidth;
            b->SetBounds(x, r.Top, width, buttonHeight_);
            x += width;
        }
    } catch (...) {
        arranging_ = false;
        throw;
    }
    arranging_ = false;
    Invalidate();
}

void TToolBar::SetButtonWidth(int width)
{
    buttonWidth_ = std::max(0, width);
    ArrangeButtons();
}

void TToolBar::SetButtonHeight(int height)
{
    buttonHeight_ = std::max(0, height);
    ArrangeButtons();
}

void TToolBar::SetShowCaptions(bool value)
{
    showCaptions_ = value;
    ArrangeButtons();
}

void TToolBar::SetEdgeBorders(TEdgeBorders borders)
{
    edgeBorders_ = borders;
    // The borders change the area left for aligned children, so these are placed anew before the
    // row of buttons.
    AlignControls(Width(), Height());
    ArrangeButtons();
}

void TToolBar::SetIndent(int indent)
{
    indent_ = std::max(0, indent);
    ArrangeButtons();
}

void TToolBar::SetImages(TImageList* images)
{
    ReferTo(images_, images);
    Invalidate();
}

void TToolBar::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Forgets an image list that is being destroyed, so images_ never points at a dead one.
    if (operation == opRemove && component == images_)
        images_ = nullptr;
}

void TToolButton::ViewContent(zq::TControlView& view) const { view.text = Caption(); }

void TToolBar::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
