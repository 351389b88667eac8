#include "platform/vcl/twincontrol.h"

#include <algorithm>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"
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
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    handle_ = zq::RegisterWindow(*this);
}

void TWinControl::DestroyWnd()
{
    if (!handle_)
        return;
    zq::UnregisterWindow(handle_);
    handle_ = 0;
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
