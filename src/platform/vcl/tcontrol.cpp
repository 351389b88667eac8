#include "platform/vcl/tcontrol.h"

#include <stdexcept>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/commctrl.h"
#include "platform/vcl/twincontrol.h"

namespace {

using Entry = std::pair<std::string_view, void (*)(TPublisher&)>;

// The base properties a control class may re-publish, each registered under its own name.
constexpr Entry kCatalog[] = {
    {"Align", [](TPublisher& p) { p.RegisterProperty<TControl>("Align", &TControl::Align, &TControl::SetAlign); }},
    {"Anchors", [](TPublisher& p) { p.RegisterProperty<TControl>("Anchors", &TControl::Anchors, &TControl::SetAnchors); }},
    {"AutoSize", [](TPublisher& p) { p.RegisterProperty<TControl>("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize); }},
    {"BiDiMode", [](TPublisher& p) { p.RegisterProperty<TControl>("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode); }},
    {"Caption", [](TPublisher& p) { p.RegisterProperty<TControl>("Caption", &TControl::Caption, &TControl::SetCaption); }},
    {"Color", [](TPublisher& p) { p.RegisterProperty<TControl>("Color", &TControl::Color, &TControl::SetColor); }},
    {"Constraints", [](TPublisher& p) { p.RegisterReadOnly<TControl>("Constraints", &TControl::Constraints); }},
    {"DragCursor", [](TPublisher& p) { p.RegisterProperty<TControl>("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor); }},
    {"DragKind", [](TPublisher& p) { p.RegisterProperty<TControl>("DragKind", &TControl::DragKind, &TControl::SetDragKind); }},
    {"DragMode", [](TPublisher& p) { p.RegisterProperty<TControl>("DragMode", &TControl::DragMode, &TControl::SetDragMode); }},
    {"Enabled", [](TPublisher& p) { p.RegisterProperty<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled); }},
    {"Font", [](TPublisher& p) { p.RegisterReadOnly<TControl>("Font", &TControl::Font); }},
    {"ParentBiDiMode", [](TPublisher& p) { p.RegisterProperty<TControl>("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode); }},
    {"ParentColor", [](TPublisher& p) { p.RegisterProperty<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor); }},
    {"ParentFont", [](TPublisher& p) { p.RegisterProperty<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont); }},
    {"ParentShowHint", [](TPublisher& p) { p.RegisterProperty<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint); }},
    {"ShowHint", [](TPublisher& p) { p.RegisterProperty<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint); }},
    {"Text", [](TPublisher& p) { p.RegisterProperty<TControl>("Text", &TControl::Text, &TControl::SetText); }},
    {"Visible", [](TPublisher& p) { p.RegisterProperty<TControl>("Visible", &TControl::Visible, &TControl::SetVisible); }},
    {"OnClick", [](TPublisher& p) { p.RegisterEvent("OnClick", &TControl::OnClick); }},
    {"OnContextPopup", [](TPublisher& p) { p.RegisterEvent("OnContextPopup", &TControl::OnContextPopup); }},
    {"OnDblClick", [](TPublisher& p) { p.RegisterEvent("OnDblClick", &TControl::OnDblClick); }},
    {"OnDragDrop", [](TPublisher& p) { p.RegisterEvent("OnDragDrop", &TControl::OnDragDrop); }},
    {"OnDragOver", [](TPublisher& p) { p.RegisterEvent("OnDragOver", &TControl::OnDragOver); }},
    {"OnEndDock", [](TPublisher& p) { p.RegisterEvent("OnEndDock", &TControl::OnEndDock); }},
    {"OnEndDrag", [](TPublisher& p) { p.RegisterEvent("OnEndDrag", &TControl::OnEndDrag); }},
    {"OnMouseDown", [](TPublisher& p) { p.RegisterEvent("OnMouseDown", &TControl::OnMouseDown); }},
    {"OnMouseMove", [](TPublisher& p) { p.RegisterEvent("OnMouseMove", &TControl::OnMouseMove); }},
    {"OnMouseUp", [](TPublisher& p) { p.RegisterEvent("OnMouseUp", &TControl::OnMouseUp); }},
    {"OnMouseWheel", [](TPublisher& p) { p.RegisterEvent("OnMouseWheel", &TControl::OnMouseWheel); }},
    {"PopupMenu", [](TPublisher& p) { p.RegisterProperty<TControl>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu); }},
    {"OnResize", [](TPublisher& p) { p.RegisterEvent("OnResize", &TControl::OnResize); }},
    {"OnStartDock", [](TPublisher& p) { p.RegisterEvent("OnStartDock", &TControl::OnStartDock); }},
    {"OnStartDrag", [](TPublisher& p) { p.RegisterEvent("OnStartDrag", &TControl::OnStartDrag); }},
};

}  // namespace

const TClassInfo& TControl::Info()
{
    static const auto info = TClassInfo::Make<TControl>("TControl", TComponent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft);
        p.RegisterProperty<TControl>("Top", &TControl::Top, &TControl::SetTop);
        p.RegisterProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth);
        p.RegisterProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight);
        p.RegisterProperty<TControl>("Cursor", &TControl::Cursor, &TControl::SetCursor);
        p.RegisterProperty<TControl>("Hint", &TControl::Hint, &TControl::SetHint);
        p.RegisterProperty<TControl>("HelpType", &TControl::HelpType, &TControl::SetHelpType);
        p.RegisterProperty<TControl>("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword);
        p.RegisterProperty<TControl>("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TControl> registered;
}

void TControl::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        bool found = false;
        for (const auto& [entry, publish] : kCatalog)
            if (entry == name) {
                publish(p);
                found = true;
                break;
            }
        if (!found && !TWinControl::PublishOne(p, name))
            throw std::logic_error("the class library has no property " + std::string(name) + " to publish");
    }
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), constraints_(std::make_unique<TSizeConstraints>())
{
    Claim(Info());
    font_->OnChange = [this](TObject*) { FontChanged(); };
    constraints_->OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
}

TControl::~TControl()
{
    zq::CancelPaint(*this);
    // Outside the factory the derived levels are gone; leaving the parent is all that is left.
    if (parent_)
        TControl::SetParent(nullptr);
}

void TControl::DestroyLibraryPart()
{
    zq::CancelPaint(*this);
    SetParent(nullptr);
    TComponent::DestroyLibraryPart();
}

TCustomForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->Is<TCustomForm>() ? const_cast<TCustomForm*>(static_cast<const TCustomForm*>(c)) : nullptr;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    for (TControl* p = parent; p; p = p->parent_)
        if (p == this)
            throw EInvalidOperation("A control cannot have itself or a child as its parent");
    if (parent_)
        parent_->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
    if (parent_) {
        ParentFontChanged();
        ParentColorChanged();
        ParentShowHintChanged();
        ParentBiDiModeChanged();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = constraints_->ConstrainWidth(width);
    height = constraints_->ConstrainHeight(height);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    bool resized = width != width_ || height != height_;
    int oldWidth = width_, oldHeight = height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) {
        if (Is<TWinControl>()) {
            static_cast<TWinControl*>(this)->AlignControls(oldWidth, oldHeight);
            // A window hears of its new size through its window procedure, as a control that
            // lays out children of its own over its client area expects.
            const TRect client = ClientRect();
            Perform(WM_SIZE, SIZE_RESTORED,
                    static_cast<LPARAM>(static_cast<WORD>(client.Width())) |
                        (static_cast<LPARAM>(static_cast<WORD>(client.Height())) << 16));
        }
        Resize();
    }
    RequestAlign();
    Invalidate();
}

void TControl::RequestAlign()
{
    if (parent_ && align_ != alNone)
        parent_->AlignControls(parent_->width_, parent_->height_);
}

TRect TControl::ClientRect() const { return {0, 0, width_, height_}; }

void TControl::SetClientWidth(int value) { SetWidth(value + width_ - ClientWidth()); }
void TControl::SetClientHeight(int value) { SetHeight(value + height_ - ClientHeight()); }

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    if (parent_)
        parent_->AlignControls(parent_->width_, parent_->height_);
}

void TControl::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    if (autoSize_)
        AdjustSize();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
    if (parent_) {
        if (align_ != alNone)
            parent_->AlignControls(parent_->width_, parent_->height_);
        parent_->Invalidate();
    }
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Perform(CM_ENABLEDCHANGED);
    Invalidate();
}

void TControl::SetTextValue(const AnsiString& text)
{
    if (text == text_)
        return;
    text_ = text;
    TextChanged();
    Invalidate();
}

void TControl::TextChanged() { Perform(CM_TEXTCHANGED); }

void TControl::SetShowHint(bool showHint)
{
    parentShowHint_ = false;
    if (showHint == showHint_)
        return;
    showHint_ = showHint;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    if (parentShowHint == parentShowHint_)
        return;
    parentShowHint_ = parentShowHint;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (parentShowHint_ && parent_ && showHint_ != parent_->showHint_) {
        showHint_ = parent_->showHint_;
        ShowHintChanged();
    }
}

void TControl::ShowHintChanged()
{
    Perform(CM_SHOWHINTCHANGED);
    Broadcast(&TControl::ParentShowHintChanged);
}

void TControl::Broadcast(void (TControl::*changed)())
{
    if (!Is<TWinControl>())
        return;
    auto& self = static_cast<TWinControl&>(*this);
    for (int i = 0; i < self.ControlCount(); ++i)
        (self.Controls(i)->*changed)();
}

void TControl::FontChanged()
{
    // A font set on the control itself no longer follows the parent's.
    if (!takingParentFont_)
        parentFont_ = false;
    Perform(CM_FONTCHANGED);
    Invalidate();
    Broadcast(&TControl::ParentFontChanged);
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_)
        return;
    parentFont_ = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!parentFont_ || !parent_)
        return;
    takingParentFont_ = true;
    try {
        font_->Assign(parent_->Font());
    } catch (...) {
        takingParentFont_ = false;
        throw;
    }
    takingParentFont_ = false;
    Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::ColorChanged()
{
    Perform(CM_COLORCHANGED);
    Invalidate();
    Broadcast(&TControl::ParentColorChanged);
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == parentColor_)
        return;
    parentColor_ = parentColor;
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (parentColor_ && parent_ && color_ != parent_->color_) {
        color_ = parent_->color_;
        ColorChanged();
    }
}

void TControl::SetBiDiMode(TBiDiMode mode)
{
    parentBiDiMode_ = false;
    if (mode == bidiMode_)
        return;
    bidiMode_ = mode;
    BiDiModeChanged();
}

void TControl::BiDiModeChanged()
{
    Perform(CM_BIDIMODECHANGED);
    Broadcast(&TControl::ParentBiDiModeChanged);
}

void TControl::SetParentBiDiMode(bool parentBiDiMode)
{
    if (parentBiDiMode == parentBiDiMode_)
        return;
    parentBiDiMode_ = parentBiDiMode;
    ParentBiDiModeChanged();
}

void TControl::ParentBiDiModeChanged()
{
    if (parentBiDiMode_ && parent_ && bidiMode_ != parent_->bidiMode_) {
        bidiMode_ = parent_->bidiMode_;
        BiDiModeChanged();
    }
}

void TControl::BringToFront()
{
    if (parent_)
        parent_->MoveControl(this, parent_->ControlCount() - 1);
}

void TControl::SendToBack()
{
    if (parent_)
        parent_->MoveControl(this, 0);
}

LRESULT TControl::Perform(UINT message, WPARAM wParam, LPARAM lParam)
{
    TMessage m{message, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& message)
{
    TShiftState shift = zq::InputShift();
    TPoint at = PointFromLParam(message.LParam);
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        leftDown_ = true;
        MouseDown(mbLeft, shift << ssLeft, at.X, at.Y);
        break;
    case WM_LBUTTONDBLCLK:
        // The second press of a double click clicks no more; it double-clicks.
        leftDown_ = false;
        DblClick();
        MouseDown(mbLeft, shift << ssLeft << ssDouble, at.X, at.Y);
        break;
    case WM_LBUTTONUP:
        if (leftDown_) {
            leftDown_ = false;
            Click();
        }
        MouseUp(mbLeft, shift, at.X, at.Y);
        break;
    case WM_RBUTTONDOWN:
        MouseDown(mbRight, shift << ssRight, at.X, at.Y);
        break;
    case WM_RBUTTONUP:
        MouseUp(mbRight, shift, at.X, at.Y);
        break;
    case WM_MOUSEMOVE:
        MouseMove(shift, at.X, at.Y);
        break;
    case WM_MOUSEWHEEL:
    case CM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case CM_MOUSEHWHEEL: {
        // Unhandled, it goes to the parent as a wheel from below, which goes up only: the parent
        // hands it to no child again, and the form ends it.
        bool tilt = message.Msg == WM_MOUSEHWHEEL || message.Msg == CM_MOUSEHWHEEL;
        bool handled = !tilt && DoMouseWheel(shift, WheelDelta(message.WParam), at);
        if (!handled && Is<TWinControl>())
            handled = zq::ScrollByWheel(static_cast<TWinControl&>(*this), message);
        if (!handled && parent_)
            message.Result = parent_->Perform(tilt ? CM_MOUSEHWHEEL : CM_MOUSEWHEEL, message.WParam, message.LParam);
        break;
    }
    case WM_CONTEXTMENU: {
        bool handled = false;
        DoContextPopup(ScreenToClient(at), handled);
        message.Result = handled ? 1 : 0;
        break;
    }
    default:
        break;
    }
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    return handled;
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    if (OnContextPopup)
        OnContextPopup(this, mousePos, handled);
    if (handled)
        return;
    TPopupMenu* menu = popupMenu_ ? popupMenu_ : DefaultContextMenu();
    if (!menu)
        return;
    TPoint at = ClientToScreen(mousePos);
    menu->SetPopupComponent(this);
    menu->Popup(at.X, at.Y);
    handled = true;
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    ReferTo(popupMenu_, menu);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_)
        popupMenu_ = nullptr;
}

zq::TControlView TControl::View() const
{
    zq::TControlView view;
    if (!Enabled())
        view.states.emplace_back("disabled");
    if (Is<TWinControl>() && static_cast<const TWinControl*>(this)->Focused())
        view.states.emplace_back("focused");
    ViewContent(view);
    return view;
}

void TControl::ViewContent(zq::TControlView&) const {}

std::optional<TPoint> TControl::RowPoint(int) const { return std::nullopt; }
std::optional<TPoint> TControl::HeaderPoint(int) const { return std::nullopt; }

bool TControl::DialogChar(char) { return false; }
bool TControl::DialogKey(WORD) { return false; }

TPoint TControl::ClientToScreen(TPoint point) const
{
    for (const TControl* c = this; c; c = c->parent_) {
        TRect client = c->ClientRect();
        // The client area sits inside the frame: what the frame takes is split as the form's is.
        if (!c->parent_ && c->Is<TCustomForm>()) {
            int side = (c->width_ - client.Width()) / 2;
            point.X += side;
            point.Y += c->height_ - client.Height() - side;
        } else if (c->Is<TWinControl>()) {
            int border = (c->width_ - client.Width()) / 2;
            point.X += border;
            point.Y += border;
        }
        point.X += c->left_;
        point.Y += c->top_;
    }
    return point;
}

TPoint TControl::ScreenToClient(TPoint point) const
{
    TPoint origin = ClientToScreen({0, 0});
    return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::Invalidate()
{
    if (Showing())
        zq::RequestPaint(*this);
}

void TControl::Update()
{
    if (Showing())
        zq::PaintControl(*this);
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}
