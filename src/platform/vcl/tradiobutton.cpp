#include "platform/vcl/tradiobutton.h"

#include <vector>

#include "platform/vcl/inputmessages.h"

const TClassInfo& TRadioButton::Info()
{
    static const auto info = TClassInfo::Make<TRadioButton>("TRadioButton", TButtonControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Anchors", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                              "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
                              "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                              "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                              "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                              "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TRadioButton>("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment);
        p.RegisterProperty<TRadioButton>("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TRadioButton> registered;

std::vector<TRadioButton*> RadioSiblings(const TRadioButton& button)
{
    std::vector<TRadioButton*> siblings;
    if (TWinControl* parent = button.Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != &button)
                siblings.push_back(other);
    return siblings;
}
}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // Only the checked button of a group is a tab stop: Tab enters the group at its choice.
    SetTabStop(checked);
    Invalidate();
    if (!checked)
        return;
    for (TRadioButton* other : RadioSiblings(*this))
        other->SetChecked(false);
    TButtonControl::Click();
}

void TRadioButton::Click()
{
    if (!checked_)
        SetChecked(true);
}

void TRadioButton::HandleKey(WORD& key, TShiftState)
{
    // The arrows move the choice to the next or previous button of the group, as the window does.
    if (key != VK_DOWN && key != VK_RIGHT && key != VK_UP && key != VK_LEFT)
        return;
    bool forward = key == VK_DOWN || key == VK_RIGHT;
    std::vector<TRadioButton*> group;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TRadioButton*>(parent->Controls(i)); b && (b == this || b->CanFocus()))
                group.push_back(b);
    size_t n = group.size(), at = 0;
    while (at < n && group[at] != this)
        ++at;
    if (n < 2 || at == n)
        return;
    TRadioButton* next = group[(at + (forward ? 1 : n - 1)) % n];
    key = 0;
    next->SetFocus();
    if (next->Focused())
        next->Click();
}

void TRadioButton::ViewContent(zq::TControlView& view) const
{
    TButtonControl::ViewContent(view);
    if (Checked())
        view.states.emplace_back("checked");
}
