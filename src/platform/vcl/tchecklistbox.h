#pragma once

#include "platform/vcl/tcheckbox.h"
#include "platform/vcl/tlistbox.h"

// A list box with a check mark before each row. A click on the mark or Space on the chosen row
// changes it and fires OnClickCheck; setting a mark in code fires nothing. A row that is not
// enabled keeps its mark against the operator.
class TCheckListBox : public TCustomListBox {
public:
    explicit TCheckListBox(TComponent* owner);
    static const TClassInfo& Info();

    bool Checked(int index) const { return State(index) == cbChecked; }
    void SetChecked(int index, bool checked) { SetState(index, checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State(int index) const;
    void SetState(int index, TCheckBoxState state);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value) { allowGrayed_ = value; }

    TNotifyEvent OnClickCheck;

protected:
    void ViewContent(zq::TControlView& view) const override;
    void ClickCheck();
    void RowPressed(int index, TPoint at) override;
    void HandleChar(char key) override;

private:
    void Toggle(int index);

    bool allowGrayed_ = false;
};
