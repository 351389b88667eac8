#pragma once

// Small control and form classes for the tests: just enough published surface to show each
// rule of the class library.

#include <string>
#include <vector>

#include "platform/rtl/tstringlist.h"
#include "platform/vcl/tcustomcontrol.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tgraphiccontrol.h"

enum TTestKind { tkAny, tkCurrency, tkDate };
template <>
struct zq::EnumNamesOf<TTestKind> {
    static const TEnumNames& Get();
};

// The log every test class writes its steps into.
std::vector<std::string>& Log();

// A sub-object reached by dotted name.
class TTestFormat : public TPersistent {
public:
    TTestFormat() { Claim(Info()); }
    static const TClassInfo& Info();
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value) { maxLength_ = value; }

private:
    int maxLength_ = 0;
};

class TTestPanel : public TCustomControl {
public:
    explicit TTestPanel(TComponent* owner) : TCustomControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();

protected:
    void ViewContent(zq::TControlView& view) const override { view.text = Caption(); }
};

// Starts from values other than the declared defaults, as several real controls do.
class TTestEdit : public TWinControl {
public:
    explicit TTestEdit(TComponent* owner);
    static const TClassInfo& Info();
    TTestKind Kind() const { return kind_; }
    void SetKind(TTestKind kind) { kind_ = kind; }
    TTestFormat* Format() const { return format_.get(); }
    TStrings* Items() const { return items_.get(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

protected:
    void ViewContent(zq::TControlView& view) const override;

private:
    TTestKind kind_ = tkAny;
    bool readOnly_ = false;
    std::unique_ptr<TTestFormat> format_;
    std::unique_ptr<TStringList> items_;
};

class TTestLabel : public TGraphicControl {
public:
    explicit TTestLabel(TComponent* owner) : TGraphicControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();
    TWinControl* FocusControl() const { return focus_; }
    void SetFocusControl(TWinControl* control);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void ViewContent(zq::TControlView& view) const override { view.text = Caption(); }

private:
    TWinControl* focus_ = nullptr;
};

// A labeled edit: makes its label in code and places it beside itself.
class TTestLabeledEdit : public TTestEdit {
public:
    explicit TTestLabeledEdit(TComponent* owner);
    static const TClassInfo& Info();
    TTestLabel* BoundLabel() const { return label_; }
    void SetParent(TWinControl* parent) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TTestLabel* label_;
};

// The base of the example forms: logs its construction, its destruction and its handlers.
class TTestBaseForm : public TForm {
public:
    explicit TTestBaseForm(TComponent* owner);
    static const TClassInfo& Info();
    std::string classSeenInConstructor;

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void ButtonClick(TObject* sender);
    void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);

private:
    void Constructed();
    void Destroying();
};

class TTestForm : public TTestBaseForm {
public:
    explicit TTestForm(TComponent* owner) : TTestBaseForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
    void EditExit(TObject* sender);

private:
    void Constructed();
    void Destroying();
};

// A form whose resource each test gives (zq::TFormResource in the test's scope).
class TTestScratchForm : public TTestBaseForm {
public:
    explicit TTestScratchForm(TComponent* owner) : TTestBaseForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();

private:
    void Constructed();
};

// A form whose constructor takes more than its owner, made in code without a resource.
class TTestModeForm : public TForm {
public:
    TTestModeForm(TComponent* owner, std::string mode, int language);
    static const TClassInfo& Info();
    const std::string& Mode() const { return mode_; }
    TTestLabeledEdit* Edit() const { return edit_; }

private:
    void Constructed();
    std::string mode_;
    int language_;
    TTestLabeledEdit* edit_ = nullptr;
};
