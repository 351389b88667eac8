#pragma once

#include <memory>
#include <string>

#include "controls/input/tcustomqjlabelededit.h"
#include "core/qjtypes.h"
#include "forms/sysparamcontrol.h"

class TBitmap;
class TCheckListBox;
class TSpeedButton;
class TStringList;

// A choice of several codes: a labeled edit that holds the chosen keys joined by SepChar, with a
// small button beside it that drops a check list of the entries (key, link symbol, value) over the
// form. Checking an entry writes the checked keys into the edit; leaving the list closes it. It is
// placed on its owner, which must be a windowed control.
class TCustomQJCheckComboBox : public TCustomQJLabeledEdit, public ISysParamControl {
public:
    // Raises EInvalidOperation when the owner has no window to hold it.
    explicit TCustomQJCheckComboBox(TComponent* owner);
    ~TCustomQJCheckComboBox() override;
    static const TClassInfo& Info();

    // Filling: each rebuilds the list's rows, check marks cleared.
    void Init(const QJProperty& record) override;
    // Items "key<separator>value"; only items of two pieces count. With an empty separator each
    // item is a value keyed by its position from 0.
    void Init(const QJStringVector& items, const std::string& separator);
    // Rows of the pairs held, for as many pairs as both lists have.
    void Init();

    // The checked rows, in list order.
    QJStringVector GetCheckedKeys() const;
    QJStringVector GetCheckedValues() const;

    TStringList* KeyItems() const { return keyItems_.get(); }
    TStringList* ValueItems() const { return valueItems_.get(); }
    // The next filling shows it.
    AnsiString LinkSymbol() const { return linkSymbol_; }
    void SetLinkSymbol(const AnsiString& symbol) { linkSymbol_ = symbol; }
    AnsiString SepChar() const { return sepChar_; }
    void SetSepChar(const AnsiString& separator) { sepChar_ = separator; }
    int ButtonSpacing() const { return buttonSpacing_; }
    void SetButtonSpacing(int spacing);
    // The greatest height of the dropped list.
    int CheckListHeight() const { return checkListHeight_; }
    void SetCheckListHeight(int height) { checkListHeight_ = height; }
    AnsiString SysParameter() const { return sysParameter_; }
    void SetSysParameter(const AnsiString& parameter) { sysParameter_ = parameter; }
    // The button's picture; setting copies it.
    TBitmap* GetGlyph() const;
    void SetGlyph(const TBitmap* glyph);

    TSpeedButton* Button() const { return button_; }
    TCheckListBox* CheckList() const { return checkList_; }

    // The rows' height: 14 a row (of leastRows when there are none), at most CheckListHeight.
    int GetCheckListHeight(int leastRows) const;
    // The checked keys joined by SepChar.
    AnsiString GetListCheckBoxData() const;
    // The marks from the edit's text: a row is checked when a piece of it is its key.
    void SetCheckListBoxChecked();
    // Below the edit when the list fits there, else above it, else where there is more room.
    void SetCheckListBoxPosition();
    void ShowCheckListBox();
    void SetButtonPosition();
    // The control's place in its form's client area.
    void GetTopLeftRelative2Form(int& top, int& left) const;
    // The nearest form among the control and its parents, or the topmost parent.
    TWinControl* GetParentForm() const;

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetupInternalLabel();
    void ButtonOnClick();
    void CheckListBoxOnExit();
    void CheckListBoxOnClickCheck();
    void AddItems(const QJStringVector& items, const std::string& separator);
    // The entries of the list at the checked rows.
    QJStringVector Checked(const TStringList& list) const;

    TSpeedButton* button_ = nullptr;
    TCheckListBox* checkList_ = nullptr;
    TWinControl* parentForm_ = nullptr;
    std::unique_ptr<TStringList> keyItems_;
    std::unique_ptr<TStringList> valueItems_;
    int buttonSpacing_ = 0;
    int checkListHeight_ = 120;
    AnsiString linkSymbol_ = "-";
    AnsiString sepChar_ = "; ";
    AnsiString sysParameter_;
};
