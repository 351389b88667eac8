#pragma once

#include "controls/input/labeledcontrol.h"
#include "controls/input/tcustomqjcombobox.h"
#include "forms/sysparamcontrol.h"

// The key/value combo box with its caption label beside it and the mark of a required choice;
// the system parameter it names (SysParameter) fills it once the form is first shown.
class TCustomLabeledComboBox : public zq::input::LabeledControl<TCustomQJComboBox>, public ISysParamControl {
public:
    explicit TCustomLabeledComboBox(TComponent* owner) : LabeledControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    using TCustomQJComboBox::Init;
    void Init(const QJProperty& record) override { TCustomQJComboBox::Init(record); }

    void SetCaption(const AnsiString& caption);
    AnsiString SysParameter() const { return sysParameter_; }
    void SetSysParameter(const AnsiString& parameter) { sysParameter_ = parameter; }

private:
    AnsiString sysParameter_;
};
