#include "platform/vcl/twincontrol.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/freewatch.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tform.h"

const zq::TEnumNames& zq::EnumNamesOf<TDragState>::Get()
{
    static const TEnumNames names{{"dsDragEnter", dsDragEnter}, {"dsDragLeave", dsDragLeave}, {"dsDragMove", dsDragMove}};
    return names;
}

const TClassInfo& TWinControl::Info()
{
    static const auto info = TClassInfo::Make<TWinControl>("TWinControl", TControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TWinControl> registered;

using Entry = std::pair<std::string_view, void (*)(TPublisher&)>;

constexpr Entry kCatalog[] = {
    {"TabOrder", [](TPublisher& p) { p.RegisterProperty<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder); }},
    {"TabStop", [](TPublisher& p) { p.RegisterProperty<TWinControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop); }},
    {"ImeMode", [](TPublisher& p) { p.RegisterProperty<TWinControl>("ImeMode", &TWinControl::ImeMode, &TWinControl::SetImeMode); }},
    {"ImeName", [](TPublisher& p) { p.RegisterProperty<TWinControl>("ImeName", &TWinControl::ImeName, &TWinControl::SetImeName); }},
    {"BorderWidth", [](TPublisher& p) { p.RegisterProperty<TWinControl>("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth); }},
    {"Ctl3D", [](TPublisher& p) { p.RegisterProperty<TWinControl>("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D); }},
    {"ParentCtl3D", [](TPublisher& p) { p.RegisterProperty<TWinControl>("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D); }},
    {"OnEnter", [](TPublisher& p) { p.RegisterEvent("OnEnter", &TWinControl::OnEnter); }},
    {"OnExit", [](TPublisher& p) { p.RegisterEvent("OnExit", &TWinControl::OnExit); }},
    {"OnKeyDown", [](TPublisher& p) { p.RegisterEvent("OnKeyDown", &TWinControl::OnKeyDown); }},
    {"OnKeyPress", [](TPublisher& p) { p.RegisterEvent("OnKeyPress", &TWinControl::OnKeyPress); }},
    {"OnKeyUp", [](TPublisher& p) { p.RegisterEvent("OnKeyUp", &TWinControl::OnKeyUp); }},
};
}  // namespace

bool TWinControl::PublishOne(TPublisher& p, std::string_view name)
{
    for (const auto& [entry, publish] : kCatalog)
        if (entry == name) {
            publish(p);
            return true;
        }
    return false;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { Claim(Info()); }

TWinControl::~TWinControl()
{
    FreeChildren();
    DestroyWnd();
}

void TWinControl::DestroyLibraryPart()
{
    FreeChildren();
    DestroyWnd();
    TControl::DestroyLibraryPart();
}

void TWinControl::FreeChildren()
{
    // Children go with their parent, whoever owns them; last first.
    while (!controls_.empty())
        delete controls_.back();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        zq::RaiseListIndex(index);
    return controls_[static_cast<size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

TControl* TWinControl::FindChildControl(const AnsiString& name) const
{
    for (TControl* c : controls_)
        if (AnsiSameText(c->Name(), name))
            return c;
    return nullptr;
}

void TWinControl::InsertControl(TControl* control)
{
    if (control->parent_ == this)
        return;
    if (control->parent_)
        control->parent_->RemoveControl(control);
    controls_.push_back(control);
    control->parent_ = this;
    if (control->Is<TWinControl>())
        tabList_.push_back(static_cast<TWinControl*>(control));
    RestackFor(control);
}

void TWinControl::RemoveControl(TControl* control)
{
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end())
        return;
    if (TCustomForm* form = ParentForm())
        form->ControlRemoved(control);
    controls_.erase(it);
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    control->parent_ = nullptr;
    RestackFor(control);
}

void TWinControl::RestackFor(const TControl* control)
{
    // A container being freed lays nothing out: its children are going too.
    if (control->Align() != alNone && control->Visible() && !ComponentState().Contains(csDestroying))
        AlignControls(Width(), Height());
}

void TWinControl::MoveControl(TControl* control, int index)
{
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end())
        return;
    controls_.erase(it);
    index = std::clamp(index, 0, ControlCount());
    controls_.insert(controls_.begin() + index, control);
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (ComponentState().Contains(csLoading)) {
        loadedTabOrder_ = order;
        return;
    }
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    if (order < 0 || order > static_cast<int>(list.size()))
        order = static_cast<int>(list.size());
    list.insert(list.begin() + order, this);
}

void TWinControl::FixupTabList()
{
    std::vector<TWinControl*> asked;
    for (TWinControl* c : tabList_)
        if (c->loadedTabOrder_ >= 0)
            asked.push_back(c);
    std::stable_sort(asked.begin(), asked.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->loadedTabOrder_ < b->loadedTabOrder_;
    });
    // Each takes its asked place in turn, lowest first, so that later ones do not push it.
    for (TWinControl* c : asked) {
        int order = c->loadedTabOrder_;
        c->loadedTabOrder_ = -1;
        c->SetTabOrder(order);
    }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

void TWinControl::SetBorderWidth(int width)
{
    width = std::max(0, width);
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    // The client area grew or shrank: the aligned children take the new one.
    AlignControls(Width(), Height());
    Invalidate();
}

TRect TWinControl::ClientRect() const
{
    TRect r = TControl::ClientRect();
    int b = borderWidth_;
    return {0, 0, std::max(0, r.Right - 2 * b), std::max(0, r.Bottom - 2 * b)};
}

bool TWinControl::CanFocus() const
{
    const TCustomForm* form = ParentForm();
    if (!form)
        return false;
    for (const TControl* c = this; c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    TCustomForm* form = ParentForm();
    if (!form || form == this || !CanFocus())
        zq::RaiseCannotFocus();
    form->FocusControl(this);
}

bool TWinControl::Focused() const
{
    const TCustomForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

HWND TWinControl::Handle()
{
    if (!handle_)
        CreateWnd();
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    params.WndParent = Parent() ? Parent()->Handle() : 0;
    params.Style = (Parent() ? WS_CHILD : 0) | (Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED) |
                   (tabStop_ ? WS_TABSTOP : 0);
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    style_ = params.Style;
    exStyle_ = params.ExStyle;
    handle_ = zq::RegisterWindow(*this);
    zq::AttachHandle(handle_, *this);
}

void TWinControl::DestroyWnd()
{
    if (!handle_)
        return;
    // Children's windows go first, as the system takes them down with their parent's.
    for (TWinControl* c : tabList_)
        c->DestroyWnd();
    zq::DetachHandle(handle_);
    zq::UnregisterWindow(handle_);
    handle_ = 0;
}

void TWinControl::CreateHandles()
{
    Handle();
    for (TWinControl* c : tabList_)
        c->CreateHandles();
}

void TWinControl::RecreateWnd()
{
    if (!handle_)
        return;
    DestroyWnd();
    CreateHandles();
}

LRESULT TWinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Perform(message, wParam, lParam);
}

void TWinControl::DoEnter(zq::FocusKey)
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit(zq::FocusKey)
{
    if (OnExit)
        OnExit(this);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    int n = static_cast<int>(list.size());
    if (n == 0)
        return nullptr;
    int at = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    if (at == n)
        at = goForward ? n - 1 : 0;
    for (int step = 0; step < n; ++step) {
        at = goForward ? (at + 1) % n : (at + n - 1) % n;
        TWinControl* c = list[static_cast<size_t>(at)];
        if (c == current)
            break;
        if (c->CanFocus() && (!checkTabStop || c->TabStop()))
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop))
        next->SetFocus();
}

void TWinControl::AlignControls(int oldWidth, int oldHeight)
{
    if (aligning_)
        return;
    aligning_ = true;
    try {
        TRect r = ClientRect();
        AdjustClientRect(r);
        // While a resource is read, positions are the ones it gives: anchors start to hold after.
        bool loading = ComponentState().Contains(csLoading);
        int dw = loading ? 0 : Width() - oldWidth, dh = loading ? 0 : Height() - oldHeight;
        for (TControl* c : controls_) {
            if (c->Align() != alNone || (dw == 0 && dh == 0))
                continue;
            TAnchors a = c->Anchors();
            int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
            if (a.Contains(akRight)) {
                if (a.Contains(akLeft))
                    width += dw;
                else
                    left += dw;
            }
            if (a.Contains(akBottom)) {
                if (a.Contains(akTop))
                    height += dh;
                else
                    top += dh;
            }
            c->SetBounds(left, top, width, height);
        }
        for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
            for (TControl* c : controls_) {
                if (c->Align() != align || !c->Visible())
                    continue;
                switch (align) {
                case alTop:
                    c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
                    r.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
                    r.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
                    r.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
                    r.Right -= c->Width();
                    break;
                default:
                    c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                    break;
                }
                if (r.Bottom < r.Top)
                    r.Bottom = r.Top;
                if (r.Right < r.Left)
                    r.Right = r.Left;
            }
    } catch (...) {
        aligning_ = false;
        throw;
    }
    aligning_ = false;
}

TControl* TWinControl::GraphicChildAt(TPoint at) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c->Is<TWinControl>() || !c->Visible() || !c->Enabled())
            continue;
        TRect b = c->BoundsRect();
        if (at.X >= b.Left && at.X < b.Right && at.Y >= b.Top && at.Y < b.Bottom)
            return c;
    }
    return nullptr;
}

namespace {

bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP;
}

}  // namespace

void TWinControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = static_cast<WORD>(message.WParam);
        message.Result = DoKeyDown(key) ? 1 : 0;
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        WORD key = static_cast<WORD>(message.WParam);
        DoKeyUp(key);
        return;
    }
    case WM_CHAR: {
        char key = static_cast<char>(message.WParam);
        DoKeyPress(key);
        return;
    }
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
        // A hidden or disabled control cannot keep the focus: it leaves, with its exits, to the form.
        if (!Is<TCustomForm>() && (!Visible() || !Enabled()))
            if (TCustomForm* form = ParentForm(); form && form->Visible())
                if (TWinControl* focused = zq::FocusManager::Focused(*form); focused && (focused == this || ContainsControl(focused)))
                    zq::FocusManager::MoveFocus(*form, nullptr);
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU: {
        // They go to the control under the point, also to one without a window.
        TPoint screen = PointFromLParam(message.LParam);
        if (TControl* child = GraphicChildAt(ScreenToClient(screen))) {
            message.Result = child->Perform(message.Msg, message.WParam, message.LParam);
            return;
        }
        break;
    }
    default:
        break;
    }
    if (IsMouseMessage(message.Msg)) {
        TPoint at = PointFromLParam(message.LParam);
        if (TControl* child = GraphicChildAt(at)) {
            LPARAM inner = PointToLParam({at.X - child->Left(), at.Y - child->Top()});
            message.Result = child->Perform(message.Msg, message.WParam, inner);
            return;
        }
        bool press = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
        if (press && FocusOnClick() && !Focused()) {
            // The focus moves before the click; an exit that keeps the focus, or frees the
            // control, cancels the click.
            zq::FreeWatch watch{this};
            SetFocus();
            if (watch.Gone(this) || !Focused())
                return;
        }
    }
    TControl::WndProc(message);
}

bool TWinControl::DoKeyDown(WORD& key)
{
    TShiftState shift = zq::InputShift();
    TCustomForm* form = ParentForm();
    // A menu shortcut comes before the form and the control see the key.
    if (form && form->IsShortCut(key, shift)) {
        key = 0;
        return true;
    }
    if (form && form != this && form->KeyPreview()) {
        form->KeyDown(key, shift);
        if (key == 0)
            return true;
    }
    KeyDown(key, shift);
    if (key == 0)
        return true;
    if (!WantsKey(key) && form && form->HandleDialogKey(key, shift))
        return true;
    HandleKey(key, shift);
    return key == 0;
}

void TWinControl::DoKeyPress(char& key)
{
    TCustomForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) {
        form->KeyPress(key);
        if (key == 0)
            return;
    }
    KeyPress(key);
    if (key != 0)
        HandleChar(key);
}

void TWinControl::DoKeyUp(WORD& key)
{
    TShiftState shift = zq::InputShift();
    TCustomForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) {
        form->KeyUp(key, shift);
        if (key == 0)
            return;
    }
    KeyUp(key, shift);
}
