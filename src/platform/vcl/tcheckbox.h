#pragma once

#include "platform/vcl/tbuttoncontrol.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

template <>
struct zq::EnumNamesOf<TCheckBoxState> {
    static const TEnumNames& Get();
};

// A box the operator checks and unchecks with a click, Space or its accelerator. A change of the
// state fires OnClick, in code as well; a grayed state is reached by clicks only with AllowGrayed.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* owner);
    static const TClassInfo& Info();

    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value) { allowGrayed_ = value; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

    // The operator's click: the next state.
    void Click() override;

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    TAlignment alignment_ = taRightJustify;
};
