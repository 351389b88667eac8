#pragma once

#include <memory>
#include <string>

#include "controls/input/tlanguagetype.h"
#include "core/qjtypes.h"
#include "forms/boundcontrols.h"
#include "platform/vcl/tcustomcombobox.h"

class TStringList;

// How an entry shows its pair: the value, the key, or key, link symbol and value.
enum TShowType { stShowValue, stShowKey, stShowBoth };

template <>
struct zq::EnumNamesOf<TShowType> {
    static const TEnumNames& Get();
};

// A choice from a code list: each entry is a key (the code records carry) and a value (the text
// the operator reads), kept in two parallel lists from which the shown entries are built. Typing
// completes the text to the first entry it begins and, unless AllowUnMatch, refuses a key that
// would leave text beginning no entry; leaving the box settles the text on an entry or clears it.
class TCustomQJComboBox : public TCustomComboBox, public IKeyValueControl {
public:
    explicit TCustomQJComboBox(TComponent* owner);
    ~TCustomQJComboBox() override;
    static const TClassInfo& Info();

    // Filling; each rebuilds the shown entries. Keys and values in the record's key order.
    void Init(const QJProperty& record);
    // The keys of the vector, each with the record's value for it (empty when it has none).
    void Init(const QJProperty& record, const QJStringVector& keys);
    void Init(const QJProperty& record, const std::string& keys, const std::string& separator);
    // Items "key<separator>value"; an item of one piece or of more than two is skipped. With an
    // empty separator each item is a value, keyed by its position from 0.
    void Init(const QJStringVector& items, const std::string& separator);
    void Add(const QJProperty& record, const QJStringVector& keys);
    void Add(const QJProperty& record, const std::string& keys, const std::string& separator);
    // As Init without clearing; generated keys go on from the keys held.
    void Add(const QJStringVector& items, const std::string& separator);
    // A value keyed by the number of keys held plus one.
    void Add(const std::string& value);
    // Rebuilds the shown entries from the two lists (once the window exists).
    void Init();

    TStringList* KeyItems() const { return keyItems_.get(); }
    TStringList* ValueItems() const { return valueItems_.get(); }
    void SetKeyItems(const TStrings* keys);
    void SetValueItems(const TStrings* values);
    // Entries are built from the keys and values only.
    void SetItems(const TStrings* items) override;

    // The chosen entry's key or value; empty when nothing is chosen or the entry has no pair.
    AnsiString GetKey() const override;
    AnsiString GetValue() const override;
    int FindKeyIndex(const AnsiString& key) const override;
    int FindValueIndex(const AnsiString& value) const;
    AnsiString KeyToValue(const AnsiString& key) const;
    AnsiString ValueToKey(const AnsiString& value) const;
    // The key of the shown entry equal to the text.
    AnsiString FindKey(const AnsiString& text) const;
    // The shown entry of the key.
    AnsiString FindTextA(const AnsiString& key) const;
    // The first shown entry equal to the text, or else (unless exactOnly) the first that begins
    // with it; -1 before the entries were first built.
    int FindIndex(const AnsiString& text, bool exactOnly) const;
    // Selects the entry the text completes to, the completed part highlighted.
    bool MatchItem(const AnsiString& text);
    // The settling of the text on leaving, or when the program closes the list.
    void AutoSetIndexAndText();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool AllowUnMatch() const { return allowUnMatch_; }
    // Holds only while AutoMatch does.
    void SetAllowUnMatch(bool allow) { allowUnMatch_ = autoMatch_ && allow; }
    bool AutoMatch() const { return autoMatch_; }
    void SetAutoMatch(bool autoMatch) { autoMatch_ = autoMatch; }
    bool CanBeEmpty() const { return canBeEmpty_; }
    virtual void SetCanBeEmpty(bool canBeEmpty);
    bool CheckWhenExit() const { return checkWhenExit_; }
    void SetCheckWhenExit(bool check) { checkWhenExit_ = check; }
    TShowType ShowType() const { return showType_; }
    void SetShowType(TShowType showType);
    AnsiString LinkSymbol() const { return linkSymbol_; }
    void SetLinkSymbol(const AnsiString& symbol);
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& field) { dataField_ = field; }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }

    void WndProc(TMessage& message) override;
    void DoExit(zq::FocusKey key) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;

protected:
    void CreateWnd() override;
    void ViewContent(zq::TControlView& view) const override;
    void EditWndProc(TMessage& message) override;

private:
    void ClearPairs();
    void AddPair(const std::string& key, const std::string& value);
    void AddKeyed(const QJProperty& record, const QJStringVector& keys);
    void AddItems(const QJStringVector& items, const std::string& separator);
    bool TypingStyle() const { return Style() == csDropDown || Style() == csSimple; }
    // The typed key put in place of the selection, and the rest of the text around it.
    AnsiString Candidate(const std::string& typed) const;

    std::unique_ptr<TStringList> keyItems_;
    std::unique_ptr<TStringList> valueItems_;
    bool readOnly_ = false;
    bool allowUnMatch_ = false;
    bool autoMatch_ = true;
    bool canBeEmpty_ = true;
    bool checkWhenExit_ = false;
    TShowType showType_ = stShowValue;
    AnsiString linkSymbol_ = "-";
    AnsiString ctrlName_;
    AnsiString dataField_;
    TLanguageType language_ = ltGB;
    bool built_ = false;
    bool windowMade_ = false;
    TComboBoxStyle savedStyle_ = csDropDown;
};
