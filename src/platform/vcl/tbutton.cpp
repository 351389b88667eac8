/*
 * Turns the ways of pressing a push button into one call of Click: the accelerator letter, Enter
 * or Esc on the form, and Enter or Space on the button itself. Click is virtual, so a derived
 * button that overrides it sees all of these presses. The two Dialog methods return true when they
 * used the key and false when they did not.
 */
#include "platform/vcl/tbutton.h"

#include "platform/vcl/accelerator.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tcustomform.h"

const TClassInfo& TButton::Info()
{
    static const auto info = TClassInfo::Make<TButton>("TButton", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Anchors", "BiDiMode", "Caption", "Constraints", "DragCursor", "DragKind", "DragMode",
                              "Enabled", "Font", "ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu",
                              "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnContextPopup",
                              "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                              "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
                              "OnStartDrag"});
        p.RegisterProperty<TButton>("Cancel", &TButton::Cancel, &TButton::SetCancel);
        p.RegisterProperty<TButton>("Default", &TButton::Default, &TButton::SetDefault);
        p.RegisterProperty<TButton>("ModalResult", &TButton::ModalResult, &TButton::SetModalResult);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TButton> registered;
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::Click()
{
    // The result is set first so that a click handler which sets the form's result itself has the
    // last word; mrNone leaves the form's result untouched.
    if (modalResult_ != mrNone)
        if (TCustomForm* form = ParentForm())
            form->SetModalResult(modalResult_);
    TWinControl::Click();
}

bool TButton::DialogChar(char upperLetter)
{
    if (!zq::IsAccelerator(upperLetter, Caption()))
        return false;
    Click();
    return true;
}

bool TButton::DialogKey(WORD key)
{
    if ((key == VK_RETURN && default_) || (key == VK_ESCAPE && cancel_)) {
        Click();
        return true;
    }
    return false;
}

bool TButton::WantsKey(WORD key) const { return key == VK_RETURN; }

void TButton::HandleKey(WORD& key, TShiftState)
{
    if (key == VK_RETURN) {
        // key is the caller's variable: zero marks Enter as used up, and clearing it before Click
        // holds even if a handler throws.
        key = 0;
        Click();
    }
}

void TButton::HandleChar(char key)
{
    if (key == ' ')
        Click();
}

void TButton::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
