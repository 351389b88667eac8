/*
 * Keeps the three-way state of a check box and reports its changes. The operator's presses arrive
 * at Click, which picks the next state and passes it to SetState, the method that SetChecked and
 * other code use too, so one place stores the state, asks for a repaint and fires the event.
 */
#include "platform/vcl/tcheckbox.h"

const zq::TEnumNames& zq::EnumNamesOf<TCheckBoxState>::Get()
{
    static const TEnumNames names{{"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}};
    return names;
}

const TClassInfo& TCheckBox::Info()
{
    static const auto info = TClassInfo::Make<TCheckBox>("TCheckBox", TButtonControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Anchors", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                              "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
                              "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                              "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                              "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                              "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TCheckBox>("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment);
        p.RegisterProperty<TCheckBox>("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed);
        p.RegisterProperty<TCheckBox>("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked);
        p.RegisterProperty<TCheckBox>("State", &TCheckBox::State, &TCheckBox::SetState);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCheckBox> registered;
}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Setting the present state again fires nothing, so a handler that sets the same value does
    // not loop.
    if (state == state_)
        return;
    state_ = state;
    Invalidate();
    // The new state is stored first, so a handler reads it. The base class is named because a
    // plain Click() would call the override below, which moves the state on and comes back here
    // without end.
    TButtonControl::Click();
}

void TCheckBox::Click()
{
    // With AllowGrayed the clicks go unchecked, checked, grayed, unchecked; without it, a grayed
    // state set by code still leaves on the next click.
    switch (state_) {
    case cbUnchecked:
        SetState(cbChecked);
        break;
    case cbChecked:
        SetState(allowGrayed_ ? cbGrayed : cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbUnchecked);
        break;
    }
}

void TCheckBox::ViewContent(zq::TControlView& view) const
{
    TButtonControl::ViewContent(view);
    if (State() == cbChecked)
        view.states.emplace_back("checked");
    else if (State() == cbGrayed)
        view.states.emplace_back("grayed");
}
