#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

class TIcon;
class TMainMenu;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

enum TFormStateElement { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateElement>;

template <>
struct zq::EnumNamesOf<TFormStateElement> {
    static const TEnumNames& Get();
};

namespace zq {
// Runs a modal form's loop until it has a modal result or is hidden. The message loop
// installs it; without one, ShowModal raises instead of returning a result nobody chose.
using ModalLoop = std::function<void(TCustomForm& form)>;
ModalLoop SetModalLoop(ModalLoop loop);
}  // namespace zq

// A top-level window built from its form resources. Construction: the resources' components,
// then OnCreate (an error there is shown and construction goes on), then each level's
// construction step. Destruction: each level's destruction step, most derived first, then
// OnDestroy, then the controls and the owned components.
class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    static const TClassInfo& Info();

    TWinControl* ActiveControl() const { return activeControl_; }
    // Counts the paints asked for in the window: what it shows has changed since a reader saw
    // the count, when the count has.
    uint64_t ViewChanges() const { return viewChanges_; }
    void NoteViewChange() { ++viewChanges_; }
    // Raises EInvalidOperation when the control is not on this form or cannot take the focus.
    void SetActiveControl(TWinControl* control);
    void FocusControl(TWinControl* control);

    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style) { formStyle_ = style; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool scaled) { scaled_ = scaled; }
    // Keeps its value for 1 to 35, stores 0 or anything larger; a stored 0 reads as the screen's.
    int PixelsPerInch() const { return pixelsPerInch_ == 0 ? TFont::kPixelsPerInch : pixelsPerInch_; }
    void SetPixelsPerInch(int value);
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(const TIcon* icon);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    TFormState FormState() const { return formState_; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    // A menu with a visible item shows as a bar under the caption, outside the client area.
    bool ShowsMenuBar() const;
    static constexpr int kMenuBarPixels = 20;
    // A shortcut of the menu's items: the item runs; true when one did.
    bool IsShortCut(WORD key, TShiftState shift);
    // The frame around the client area per BorderStyle: Width and Height hold it.
    TRect ClientRect() const override;
    TCanvas* Canvas() { return &canvas_; }
    // Enter clicks the default button (or the focused one), Esc the cancel button, Tab moves on,
    // Alt and a letter runs the accelerator; true when the key was used.
    bool HandleDialogKey(WORD key, TShiftState shift);

    // Visible and OnShow; hiding fires OnHide.
    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose with caHide (caFree frees the form later, caNone keeps it);
    // a modal form only gets mrCancel as its result, which ends its loop.
    void Close();
    // Close, and whether the form let itself be closed (neither OnCloseQuery nor OnClose kept it).
    bool TryClose();
    bool CloseQuery();
    // Shows the form and runs the modal loop; gives the modal result.
    virtual int ShowModal();
    // For the modal loop, after each turn: true when the loop ends (the form was hidden, or it
    // has a result that OnCloseQuery and OnClose let stand).
    bool ModalDone();
    // Frees the form once the current event is over (at the loop's next turn).
    void Release();

    void WndProc(TMessage& message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;

    // The form resources' published form properties.
    static void PublishForm(TPublisher& p);

protected:
    void ViewContent(zq::TControlView& view) const override;
    void LibraryConstruction() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void DestroyLibraryPart() override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void Paint();
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void CreateParams(TCreateParams& params) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    uint64_t viewChanges_ = 0;
    friend class TWinControl;
    friend class zq::FocusManager;
    void ControlRemoved(TControl* control);
    // Comes to the top of the screen, makes its windows, takes its place and its first focus.
    void Activated();
    void PlaceOnScreen();

    TWinControl* focused_ = nullptr;
    TCanvas canvas_;

    TWinControl* activeControl_ = nullptr;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    bool keyPreview_ = false;
    bool scaled_ = true;
    int pixelsPerInch_ = 0;
    bool oldCreateOrder_ = false;
    std::unique_ptr<TIcon> icon_;
    TModalResult modalResult_ = mrNone;
    TFormState formState_;
    TMainMenu* menu_ = nullptr;
};

// The form the control sits on, nullptr for one on no form.
inline TCustomForm* GetParentForm(const TControl* control) { return control ? control->ParentForm() : nullptr; }

namespace zq {
// Frees the forms whose Release was called; the message loop runs it at each turn.
void FreeReleasedForms();
}  // namespace zq
