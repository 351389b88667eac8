#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/vcl/twincontrol.h"

class TStrings;
class TStringList;
class TCustomEdit;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

template <>
struct zq::EnumNamesOf<TComboBoxStyle> {
    static const TEnumNames& Get();
};

inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr LRESULT CB_ERR = -1;

// A choice from a list with an edit part. csDropDown and csSimple let the operator type into the
// edit; csDropDownList shows only the chosen item. Setting ItemIndex or Text in code fires
// nothing; the operator's choice in the list fires OnCloseUp, OnClick and then OnSelect (OnChange
// when no OnSelect is set); typing fires OnChange and leaves no item selected.
class TCustomComboBox : public TWinControl {
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;
    static const TClassInfo& Info();

    TComboBoxStyle Style() const { return style_; }
    // A new window for the new style; items, text and selection stay (a list-only style shows
    // the chosen item's text).
    virtual void SetStyle(TComboBoxStyle style);
    TStrings* Items() const;
    virtual void SetItems(const TStrings* items);
    int ItemIndex() const { return itemIndex_; }
    // An index outside the items selects nothing and empties the edit, as the window does.
    void SetItemIndex(int index);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count) { dropDownCount_ = count < 1 ? 1 : count; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height < 1 ? 1 : height; }
    bool Sorted() const;
    void SetSorted(bool sorted);
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool value) { autoComplete_ = value; }
    int MaxLength() const;
    void SetMaxLength(int length);
    bool DroppedDown() const { return dropped_; }
    // Through CB_SHOWDROPDOWN, as the program opens and closes the list.
    void SetDroppedDown(bool dropped);
    // The first item the open list shows, and how many rows it shows.
    int DropTopIndex() const { return topIndex_; }
    int DropRowCount() const;

    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    AnsiString SelText() const;
    void SelectAll();
    void Clear();

    // The edit part's window, for the edit messages (EM_SETREADONLY).
    HWND EditHandle();

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    void WndProc(TMessage& message) override;
    void DoEnter(zq::FocusKey key) override;
    void DoExit(zq::FocusKey key) override;

    // Publishes, on a derived class's record, the combo box properties named and the base
    // properties after them (see TControl::Publish).
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    void ViewContent(zq::TControlView& view) const override;
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    // The messages of the edit part; the base gives them to the edit.
    virtual void EditWndProc(TMessage& message);
    void CreateWnd() override;
    void TextChanged() override;
    bool FocusOnClick() const override { return true; }
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;

private:
    class EditPart;
    friend class EditPart;

    bool Editable() const { return style_ == csDropDown || style_ == csSimple; }
    // The operator's choice of an item: text, then the events of a changed selection.
    void Choose(int index, bool closing);
    void ShowItemText();
    // Shows the text without the notifications of a text set in code.
    void ShowText(const AnsiString& text, bool inEdit);
    void EditTextChanged();
    void ItemsChanged();
    void ScrollToSelected();
    // Opens or closes the list with its events; the operator's way, without the message.
    void ShowDropDown(bool dropped);
    void SetEditSel(int start, int end);

    std::unique_ptr<TStringList> items_;
    std::unique_ptr<EditPart> edit_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    int pendingIndex_ = -1;
    int dropDownCount_ = 8;
    int itemHeight_ = 13;
    int topIndex_ = 0;
    bool autoComplete_ = true;
    bool dropped_ = false;
    bool syncing_ = false;
};
