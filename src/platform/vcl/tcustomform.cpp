/*
 * Builds, shows, closes and frees top-level windows. Construction loads the form's resources and
 * fires OnCreate, and destruction mirrors it with OnDestroy. A change of visibility arrives in
 * WndProc as CM_VISIBLECHANGED, which fires OnShow or OnHide and, on showing, places the form and
 * gives it its first focus. ShowModal hands the form to an installed loop that asks ModalDone
 * whether to stop, so a modal close is decided there and not in TryClose. The modal loop and the
 * queue of released forms are shared by all forms; FreeReleasedForms must run outside a form's own
 * handlers, because it deletes at once.
 */
#include "platform/vcl/tcustomform.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tscreen.h"

const zq::TEnumNames& zq::EnumNamesOf<TFormStateElement>::Get()
{
    static const TEnumNames names{{"fsCreating", fsCreating}, {"fsVisible", fsVisible},
                                  {"fsShowing", fsShowing},   {"fsModal", fsModal},
                                  {"fsCreatedMDIChild", fsCreatedMDIChild}, {"fsActivated", fsActivated}};
    return names;
}

namespace {

// A local static is built at the first call, so the loop can be installed even while other globals
// are still being initialised.
zq::ModalLoop& Loop()
{
    static zq::ModalLoop loop;
    return loop;
}

std::vector<TCustomForm*>& Released()
{
    static std::vector<TCustomForm*> released;
    return released;
}

}  // namespace

// The swap leaves the former loop in the parameter, which is returned so that a caller can put it
// back later. An empty function takes the loop away, and ShowModal then raises.
zq::ModalLoop zq::SetModalLoop(ModalLoop loop)
{
    std::swap(Loop(), loop);
    return loop;
}

void zq::FreeReleasedForms()
{
    // The list is read afresh at each turn because a destructor may change it: a dying form can
    // release another, or delete a form that is queued too, which then takes itself out. An
    // iterator held across the delete could be left dangling.
    while (!Released().empty()) {
        TCustomForm* form = Released().back();
        // Taken off the list before the delete, so the list does not hold a pointer to a form that
        // is being destroyed.
        Released().pop_back();
        delete form;
    }
}

void TCustomForm::PublishForm(TPublisher& p)
{
    TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "BorderWidth", "Caption", "Color", "Constraints",
                          "Ctl3D", "DragKind", "DragMode", "Enabled", "ParentFont", "Font", "ParentBiDiMode", "ShowHint",
                          "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver",
                          "OnEndDock", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                          "OnMouseUp", "OnResize", "OnStartDock"});
    p.RegisterProperty<TCustomForm>("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    p.RegisterProperty<TCustomForm>("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons);
    p.RegisterProperty<TCustomForm>("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle);
    p.RegisterProperty<TControl>("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight);
    p.RegisterProperty<TControl>("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth);
    p.RegisterProperty<TCustomForm>("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle);
    // Published without a setter: SetIcon copies into the icon object made in the constructor, so
    // a pointer got from Icon() stays good as long as the form lives.
    p.RegisterReadOnly<TCustomForm>("Icon", &TCustomForm::Icon);
    p.RegisterProperty<TCustomForm>("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview);
    p.RegisterProperty<TCustomForm>("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    p.RegisterProperty<TCustomForm>("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
    p.RegisterProperty<TCustomForm>("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch);
    p.RegisterProperty<TCustomForm>("Position", &TCustomForm::Position, &TCustomForm::SetPosition);
    p.RegisterProperty<TCustomForm>("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled);
    p.RegisterProperty<TCustomForm>("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState);
    p.RegisterEvent("OnActivate", &TCustomForm::OnActivate);
    p.RegisterEvent("OnClose", &TCustomForm::OnClose);
    p.RegisterEvent("OnCloseQuery", &TCustomForm::OnCloseQuery);
    p.RegisterEvent("OnCreate", &TCustomForm::OnCreate);
    p.RegisterEvent("OnDeactivate", &TCustomForm::OnDeactivate);
    p.RegisterEvent("OnDestroy", &TCustomForm::OnDestroy);
    p.RegisterEvent("OnHide", &TCustomForm::OnHide);
    p.RegisterEvent("OnShow", &TCustomForm::OnShow);
    p.RegisterEvent("OnPaint", &TCustomForm::OnPaint);
}

const TClassInfo& TCustomForm::Info()
{
    static const auto info = TClassInfo::Make<TCustomForm>("TCustomForm", TWinControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TCustomForm> registered;
}

// A new form starts hidden, at 320 by 240, and is entered in the screen's list at once, before its
// resources are loaded.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), icon_(std::make_unique<TIcon>())
{
    Claim(Info());
    InitVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

// Repeats the clean-up of DestroyLibraryPart. With the old order OnDestroy runs after that
// clean-up, and a Release called there would queue the form again; the erase here takes it out
// before the memory goes.
TCustomForm::~TCustomForm()
{
    Screen->RemoveForm(this);
    if (Application->MainForm() == this)
        Application->SetMainForm(nullptr);
    auto& released = Released();
    released.erase(std::remove(released.begin(), released.end(), this), released.end());
}

void TCustomForm::LibraryConstruction()
{
    formState_ << fsCreating;
    try {
        zq::ResourceLoader::LoadForm(*this);
    } catch (...) {
        // Taken back before the error goes on, so that a failed load does not leave the form
        // marked as being created.
        formState_ >> fsCreating;
        throw;
    }
    // OldCreateOrder is a published property that the resources may set, so it can be tested only
    // after LoadForm. When it is set, OnCreate runs here with fsCreating still in the state;
    // otherwise AfterConstruction runs it, so just one of the two does.
    if (oldCreateOrder_)
        DoCreate();
    formState_ >> fsCreating;
}

void TCustomForm::AfterConstruction()
{
    if (!oldCreateOrder_)
        DoCreate();
}

// The counterpart of AfterConstruction: in the new order OnDestroy runs here, while the form is
// still in the screen's list and can still be the main form. In the old order DestroyLibraryPart
// fires it, after both are undone.
void TCustomForm::BeforeDestruction()
{
    if (!oldCreateOrder_)
        DoDestroy();
}

void TCustomForm::DestroyLibraryPart()
{
    Screen->RemoveForm(this);
    if (Application->MainForm() == this)
        Application->SetMainForm(nullptr);
    auto& released = Released();
    released.erase(std::remove(released.begin(), released.end(), this), released.end());
    if (oldCreateOrder_)
        DoDestroy();
    TWinControl::DestroyLibraryPart();
}

void TCustomForm::DoCreate()
{
    // An error of the create event is shown, and the form is made all the same.
    try {
        if (OnCreate)
            OnCreate(this);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TCustomForm::DoDestroy()
{
    // An error in the handler is reported and not passed on, so the rest of the destruction still
    // runs.
    try {
        if (OnDestroy)
            OnDestroy(this);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == activeControl_)
        return;
    if (control) {
        // While the resources load, a control only has to be on this form; whether it can take the
        // focus is not asked until later. A null control skips the checks and clears the choice.
        bool loading = ComponentState().Contains(csLoading);
        if (control == this || control->ParentForm() != this || (!loading && !control->CanFocus()))
            zq::RaiseCannotFocus();
    }
    // Only a loaded, visible form moves the focus now. Otherwise the choice is just stored, and
    // Activated uses it when the form is shown, provided the control can take the focus by then.
    if (!ComponentState().Contains(csLoading) && Visible())
        zq::FocusManager::MoveFocus(*this, control);
    else
        activeControl_ = control;
}

// Unlike SetActiveControl, this makes no checks of its own and raises nothing itself for a control
// that is not on this form.
void TCustomForm::FocusControl(TWinControl* control)
{
    if (Visible())
        zq::FocusManager::MoveFocus(*this, control);
    else
        activeControl_ = control;
}

// Clears both focus pointers when the control they name goes, or when a container around it goes:
// removing a panel also drops an edit box inside it. Without this they would point at a control no
// longer on the form.
void TCustomForm::ControlRemoved(TControl* control)
{
    auto holds = [control](TWinControl* c) {
        return c && (control == c || (control->Is<TWinControl>() && static_cast<TWinControl*>(control)->ContainsControl(c)));
    };
    if (holds(activeControl_))
        activeControl_ = nullptr;
    if (holds(focused_))
        focused_ = nullptr;
}

void TCustomForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == borderIcons_)
        return;
    borderIcons_ = icons;
    // The icons are window styles: a window that exists is made again with them.
    RecreateWnd();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    // The client area is what the form was laid out for: the outer size takes the new frame.
    int clientWidth = ClientWidth();
    int clientHeight = ClientHeight();
    // Both client sizes are read before this line because ClientRect works out the frame from
    // borderStyle_. For example, a 320 by 240 sizeable form without menu bar or border width has a
    // client area of 312 by 213; as a dialog it becomes 318 by 238 around the same area.
    borderStyle_ = style;
    SetClientWidth(clientWidth);
    SetClientHeight(clientHeight);
    // The frame is part of the window: a new style needs a new window.
    RecreateWnd();
}

void TCustomForm::SetPixelsPerInch(int value)
{
    // Values from 1 to 35 leave the old setting as it is, and so do negative ones, which fail the
    // second test.
    if (value >= 1 && value <= 35)
        return;
    if (value >= 0)
        pixelsPerInch_ = value;
}

void TCustomForm::SetIcon(const TIcon* icon) { icon_->Assign(icon); }

void TCustomForm::Show()
{
    SetVisible(true);
    BringToFront();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_VISIBLECHANGED:
        if (Visible()) {
            // The show handler finds every window made, as forms fill their controls there.
            CreateHandles();
            // OnShow comes before Activated, so a size set in the handler is already counted when
            // the form is centred, and OnActivate fires after OnShow.
            DoShow();
            Activated();
        } else {
            Screen->Deactivate(this);
            DoHide();
        }
        break;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a system command for itself, so they are masked off
        // before comparing: 0xF032 becomes 0xF030, SC_MAXIMIZE. Commands not listed here end here
        // and do not reach the base class.
        switch (message.WParam & 0xFFF0) {
        case SC_MINIMIZE:
            SetWindowState(wsMinimized);
            return;
        case SC_MAXIMIZE:
            SetWindowState(wsMaximized);
            return;
        case SC_RESTORE:
            SetWindowState(wsNormal);
            return;
        case SC_CLOSE:
            Close();
            return;
        default:
            return;
        }
    case WM_CLOSE:
        // Returns without the base class, whose default handling of WM_CLOSE could destroy the
        // window; Close alone decides what becomes of the form.
        Close();
        return;
    case WM_COMMAND:
        if (menu_ && menu_->DispatchCommand(static_cast<WORD>(message.WParam & 0xFFFF)))
            return;
        break;
    default:
        break;
    }
    TWinControl::WndProc(message);
}

namespace {

// Pixels taken by the frame: side counts on all four edges, caption once, at the top.
struct Frame {
    int side;
    int caption;
};

Frame FrameOf(TFormBorderStyle style)
{
    switch (style) {
    case bsNone:
        return {0, 0};
    case bsSingle:
    case bsDialog:
        return {3, 19};
    case bsSizeable:
        return {4, 19};
    case bsToolWindow:
        return {3, 15};
    case bsSizeToolWin:
        return {4, 15};
    }
    return {0, 0};
}

}  // namespace

// For a 320 by 240 sizeable form with no border width, the client area is 320 - 8 = 312 wide and
// 240 - 8 - 19 = 213 high, or 193 with a menu bar. A form smaller than its frame gives 0, not a
// negative size.
TRect TCustomForm::ClientRect() const
{
    Frame f = FrameOf(borderStyle_);
    int b = BorderWidth();
    int bar = ShowsMenuBar() ? kMenuBarPixels : 0;
    return {0, 0, std::max(0, Width() - 2 * (f.side + b)), std::max(0, Height() - 2 * (f.side + b) - f.caption - bar)};
}

bool TCustomForm::ShowsMenuBar() const
{
    if (!menu_)
        return false;
    for (int i = 0; i < menu_->Items()->Count(); ++i)
        if (menu_->Items()->Items(i)->Visible())
            return true;
    return false;
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WndParent = Application->Handle();
    uint32_t style = Visible() ? WS_VISIBLE : 0;
    if (borderIcons_.Contains(biSystemMenu))
        style |= WS_SYSMENU;
    switch (borderStyle_) {
    case bsNone:
        style |= WS_POPUP;
        break;
    case bsSingle:
    case bsToolWindow:
        style |= WS_CAPTION | WS_BORDER;
        break;
    case bsSizeable:
    case bsSizeToolWin:
        style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        style |= WS_POPUP | WS_CAPTION | WS_DLGFRAME;
        break;
    }
    // Only these two styles get minimize and maximize boxes; for the others the two icons in
    // BorderIcons have no effect.
    if (borderStyle_ == bsSingle || borderStyle_ == bsSizeable) {
        if (borderIcons_.Contains(biMinimize))
            style |= WS_MINIMIZEBOX;
        if (borderIcons_.Contains(biMaximize))
            style |= WS_MAXIMIZEBOX;
    }
    // Replaces the style the base class set, so every style bit a form needs must be gathered
    // above.
    params.Style = style;
    params.ExStyle = (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) ? WS_EX_TOOLWINDOW : 0;
    if (borderIcons_.Contains(biHelp))
        params.ExStyle |= WS_EX_CONTEXTHELP;
}

// Runs at each showing, so a centred form that was moved returns to the centre when shown again.
// Positions not listed leave the bounds alone.
void TCustomForm::PlaceOnScreen()
{
    TCustomForm* over = nullptr;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        break;
    case poOwnerFormCenter:
        if (Owner() && Owner()->Is<TCustomForm>())
            over = static_cast<TCustomForm*>(Owner());
        // An owner that is not a form falls back to the main form, and with no main form, or when
        // this is the main form, the screen is used. A 300 by 200 form over a 500 by 400 one at
        // (100, 50) lands at (200, 150).
        [[fallthrough]];
    case poMainFormCenter:
        if (!over)
            over = Application->MainForm();
        if (over == this)
            over = nullptr;
        break;
    default:
        return;
    }
    if (over)
        SetBounds(over->Left() + (over->Width() - Width()) / 2, over->Top() + (over->Height() - Height()) / 2, Width(),
                  Height());
    else
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::Activated()
{
    PlaceOnScreen();
    CreateHandles();
    Screen->Activate(this);
    if (OnActivate)
        OnActivate(this);
    // A form that already has a focused control, perhaps from a handler just run, keeps it.
    // Otherwise the stored active control is tried, then the first one that FindNextControl gives.
    if (!focused_) {
        TWinControl* first = activeControl_ && activeControl_->CanFocus() ? activeControl_ : FindNextControl(nullptr, true, true);
        if (first)
            zq::FocusManager::MoveFocus(*this, first);
    }
    Invalidate();
}

bool TCustomForm::HandleDialogKey(WORD key, TShiftState shift)
{
    if (key == VK_TAB) {
        if (shift.Contains(ssCtrl) || shift.Contains(ssAlt))
            return false;
        SelectNext(activeControl_, !shift.Contains(ssShift), true);
        return true;
    }
    std::function<bool(TControl*)> walk;
    // Virtual key codes of letters and digits equal their upper-case ASCII codes, so the key can
    // be compared and passed on as a character.
    if (shift.Contains(ssAlt) && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')))
        walk = [&](TControl* c) { return c->DialogChar(static_cast<char>(key)); };
    else if (key == VK_RETURN || key == VK_ESCAPE)
        walk = [&](TControl* c) { return c->DialogKey(key); };
    else
        return false;
    // Goes through the controls depth first, in child order, and stops at the first that uses the
    // key. A hidden or disabled container is skipped with everything in it.
    std::function<bool(TWinControl*)> visit = [&](TWinControl* parent) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (!c->Visible() || !c->Enabled())
                continue;
            if (walk(c))
                return true;
            if (c->Is<TWinControl>() && visit(static_cast<TWinControl*>(c)))
                return true;
        }
        return false;
    };
    return visit(this);
}

void TCustomForm::PaintNow()
{
    canvas_.BeginPaint();
    Paint();
}

void TCustomForm::Paint()
{
    if (OnPaint)
        OnPaint(this);
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(this, action);
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() { TryClose(); }

bool TCustomForm::TryClose()
{
    // A modal form is not asked here: ModalDone sees the result and asks the handlers then. True
    // therefore means only that the request was noted, and OnCloseQuery or OnClose may still keep
    // the form open.
    if (formState_.Contains(fsModal)) {
        modalResult_ = mrCancel;
        return true;
    }
    if (!CloseQuery())
        return false;
    TCloseAction action = caHide;
    DoClose(action);
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        windowState_ = wsMinimized;
        break;
    case caFree:
        Release();
        break;
    case caNone:
        return false;
    }
    return true;
}

bool TCustomForm::ModalDone()
{
    // A form hidden by other means ends the loop without asking the handlers; if nobody chose a
    // result, it counts as cancelled.
    if (!Visible()) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        return true;
    }
    if (modalResult_ == mrNone)
        return false;
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    // A refusal by either handler ends up here, as the action stays caNone when OnCloseQuery says
    // no. The result must be reset, or the next turn would take it for a new request to close and
    // ask again.
    if (action == caNone) {
        modalResult_ = mrNone;
        return false;
    }
    if (action == caFree)
        Release();
    return true;
}

int TCustomForm::ShowModal()
{
    if (Visible() || !Enabled() || formState_.Contains(fsModal))
        throw EInvalidOperation("Cannot make a visible window modal");
    if (!Loop())
        throw EInvalidOperation("No message loop runs modal forms");
    formState_ << fsModal;
    // Reset before Show, so that a result set in OnShow counts and is not wiped out.
    modalResult_ = mrNone;
    try {
        Show();
        Loop()(*this);
    } catch (...) {
        formState_ >> fsModal;
        Hide();
        throw;
    }
    // The modal mark goes before Hide, so a Close called from OnHide takes the ordinary path. A
    // form released by ModalDone still exists here, since it is only queued, and its result can be
    // read.
    formState_ >> fsModal;
    Hide();
    return modalResult_;
}

// Queues the form once however often it is called. The delete waits for FreeReleasedForms, so a
// handler of the form can release it and still finish.
void TCustomForm::Release()
{
    auto& released = Released();
    if (std::find(released.begin(), released.end(), this) == released.end())
        released.push_back(this);
}

void TCustomForm::SetMenu(TMainMenu* menu)
{
    ReferTo(menu_, menu);
    // A menu bar appearing or going changes the client height by 20 pixels, so the children are
    // laid out again.
    AlignControls(Width(), Height());
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Forgets a menu that is being destroyed; WndProc, IsShortCut and the client size all go
    // through this pointer.
    if (operation == opRemove && component == menu_)
        menu_ = nullptr;
}

bool TCustomForm::IsShortCut(WORD key, TShiftState shift) { return menu_ && menu_->IsShortCut(key, shift); }

void TCustomForm::ViewContent(zq::TControlView& view) const
{
    view.text = Caption();
    if (windowState_ == wsMinimized)
        view.states.emplace_back("minimized");
    if (!menu_)
        return;
    // Lists the visible top-level items only, so items &File and &Edit give "menu: File | Edit". A
    // menu with none adds no row, just as it shows no bar.
    std::string bar;
    for (int i = 0; i < menu_->Items()->Count(); ++i)
        if (const TMenuItem* item = menu_->Items()->Items(i); item->Visible())
            bar += (bar.empty() ? "" : " | ") + zq::StripAccelerators(item->Caption()).Std();
    if (!bar.empty())
        view.rows.push_back(AnsiString("menu: " + bar));
}
