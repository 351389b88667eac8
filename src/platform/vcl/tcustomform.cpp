#include "platform/vcl/tcustomform.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/controlmessages.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/ticon.h"

const zq::TEnumNames& zq::EnumNamesOf<TFormStateElement>::Get()
{
    static const TEnumNames names{{"fsCreating", fsCreating}, {"fsVisible", fsVisible},
                                  {"fsShowing", fsShowing},   {"fsModal", fsModal},
                                  {"fsCreatedMDIChild", fsCreatedMDIChild}, {"fsActivated", fsActivated}};
    return names;
}

namespace {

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

zq::ModalLoop zq::SetModalLoop(ModalLoop loop)
{
    std::swap(Loop(), loop);
    return loop;
}

void zq::FreeReleasedForms()
{
    while (!Released().empty()) {
        TCustomForm* form = Released().back();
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
    p.RegisterReadOnly<TCustomForm>("Icon", &TCustomForm::Icon);
    p.RegisterProperty<TCustomForm>("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview);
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
}

const TClassInfo& TCustomForm::Info()
{
    static const auto info = TClassInfo::Make<TCustomForm>("TCustomForm", TWinControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TCustomForm> registered;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), icon_(std::make_unique<TIcon>())
{
    Claim(Info());
    InitVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm()
{
    auto& released = Released();
    released.erase(std::remove(released.begin(), released.end(), this), released.end());
}

void TCustomForm::LibraryConstruction()
{
    formState_ << fsCreating;
    try {
        zq::ResourceLoader::LoadForm(*this);
    } catch (...) {
        formState_ >> fsCreating;
        throw;
    }
    if (oldCreateOrder_)
        DoCreate();
    formState_ >> fsCreating;
}

void TCustomForm::AfterConstruction()
{
    if (!oldCreateOrder_)
        DoCreate();
}

void TCustomForm::BeforeDestruction()
{
    if (!oldCreateOrder_)
        DoDestroy();
}

void TCustomForm::DestroyLibraryPart()
{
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
        bool loading = ComponentState().Contains(csLoading);
        if (control == this || control->ParentForm() != this || (!loading && !control->CanFocus()))
            zq::RaiseCannotFocus();
    }
    activeControl_ = control;
}

void TCustomForm::FocusControl(TWinControl* control) { SetActiveControl(control); }

void TCustomForm::ControlRemoved(TControl* control)
{
    if (!activeControl_)
        return;
    if (control == activeControl_ || (control->Is<TWinControl>() && static_cast<TWinControl*>(control)->ContainsControl(activeControl_)))
        activeControl_ = nullptr;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    // The frame is part of the window: a new style needs a new window.
    if (HandleAllocated()) {
        DestroyWnd();
        CreateWnd();
    }
}

void TCustomForm::SetPixelsPerInch(int value)
{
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
    if (message.Msg == CM_VISIBLECHANGED) {
        if (Visible())
            DoShow();
        else
            DoHide();
    }
    TWinControl::WndProc(message);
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

void TCustomForm::Close()
{
    if (formState_.Contains(fsModal)) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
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
        break;
    }
}

bool TCustomForm::ModalDone()
{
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
    modalResult_ = mrNone;
    try {
        Show();
        Loop()(*this);
    } catch (...) {
        formState_ >> fsModal;
        Hide();
        throw;
    }
    formState_ >> fsModal;
    Hide();
    return modalResult_;
}

void TCustomForm::Release()
{
    auto& released = Released();
    if (std::find(released.begin(), released.end(), this) == released.end())
        released.push_back(this);
}
