/*
 * Adds a check mark to each row of a list box, kept in the row itself beside its enabled flag. A
 * press on the mark and Space on the selected row both go to Toggle, which picks the next state,
 * stores it through SetState and then fires OnClickCheck. Code that calls SetState directly
 * changes the mark without that event.
 */
#include "platform/vcl/tchecklistbox.h"

namespace {
// The mark's box at the start of each row.
constexpr int kMarkWidth = 13;
}  // namespace

const TClassInfo& TCheckListBox::Info()
{
    static const auto info = TClassInfo::Make<TCheckListBox>("TCheckListBox", TCustomListBox::Info(), [](TPublisher& p) {
        TListBox::Publish(p, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                              "DragMode", "Enabled", "Font", "ImeMode", "ImeName", "ItemHeight", "ItemIndex", "Items",
                              "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                              "PopupMenu", "ShowHint", "Sorted", "TabOrder", "TabStop", "Visible", "OnClick",
                              "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                              "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                              "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TCheckListBox>("AllowGrayed", &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed);
        p.RegisterEvent("OnClickCheck", &TCheckListBox::OnClickCheck);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCheckListBox> registered;
}  // namespace

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner) { Claim(Info()); }

TCheckBoxState TCheckListBox::State(int index) const { return static_cast<TCheckBoxState>(Row(index).state); }

void TCheckListBox::SetState(int index, TCheckBoxState state)
{
    Row(index).state = state;
    Invalidate();
}

bool TCheckListBox::ItemEnabled(int index) const { return Row(index).enabled; }

void TCheckListBox::SetItemEnabled(int index, bool enabled)
{
    Row(index).enabled = enabled;
    Invalidate();
}

void TCheckListBox::ClickCheck()
{
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckListBox::Toggle(int index)
{
    // A disabled row ignores the operator but can still be changed through SetState.
    if (!ItemEnabled(index))
        return;
    // Reads as a chain: unchecked gives checked, checked gives grayed if that is allowed, and
    // whatever is left gives unchecked.
    TCheckBoxState next = State(index) == cbUnchecked ? cbChecked
                          : State(index) == cbChecked && allowGrayed_ ? cbGrayed
                                                                       : cbUnchecked;
    SetState(index, next);
    ClickCheck();
}

void TCheckListBox::RowPressed(int index, TPoint at)
{
    // The mark takes its 13 pixels and 2 more, so an X of 14 toggles and 15 does not.
    if (at.X < kMarkWidth + 2)
        Toggle(index);
}

void TCheckListBox::HandleChar(char key)
{
    // A negative index, when no row is selected, must not reach Toggle, which looks the row up.
    if (key == ' ' && ItemIndex() >= 0)
        Toggle(ItemIndex());
}

void TCheckListBox::ViewContent(zq::TControlView& view) const
{
    // Each row shows its mark: "[x]" checked, "[ ]" not, "[-]" grayed.
    TCustomListBox::ViewContent(view);
    // The position of a shown row is used as the item's index, so the base class must give one row
    // per item, in item order.
    for (size_t i = 0; i < view.rows.size(); ++i) {
        TCheckBoxState state = State(static_cast<int>(i));
        const char* mark = state == cbChecked ? "[x] " : state == cbGrayed ? "[-] " : "[ ] ";
        view.rows[i] = AnsiString(mark) + view.rows[i];
    }
}
