#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/tpersistent.h"
#include "platform/rtl/tstringlist.h"
#include "platform/vcl/vcltypes.h"

class TCustomListView;
class TListItems;

// What an item change concerns.
enum TItemChange { ctText, ctImage, ctState };
// Which part of an item DisplayRect gives: the whole row, its small image, its caption's text,
// or what a click selects (the row with RowSelect, else image and caption).
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };

// One row of a list view: its caption (column 0), the texts of the further columns, a free
// integer, and its checked, selected and focused states. Its texts are its own, or those its list
// view gives for it (a list that holds its rows' records shows them from there, see
// TCustomListView::ShareTexts) until they are changed.
class TListItem : public TPersistent {
public:
    explicit TListItem(TListItems* owner);
    ~TListItem() override;
    static const TClassInfo& Info();

    TListItems* Owner() const { return owner_; }
    TCustomListView* ListView() const;
    int Index() const;

    AnsiString Caption() const;
    void SetCaption(const AnsiString& caption);
    // The sub-item texts, to be changed: texts the list view gave become the item's own first.
    TStrings* SubItems() const;
    // Reading the sub-item texts without that: empty past the last.
    AnsiString SubItemText(int index) const;
    int SubItemCount() const;
    intptr_t Data() const { return data_; }
    void SetData(intptr_t data) { data_ = data; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    bool Focused() const { return focused_; }
    void SetFocused(bool focused);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    // Removes the item from its list and frees it.
    void Delete();
    void MakeVisible(bool partialOK = false);
    // Starts the in-place edit of the caption (see TCustomListView); false when the list is
    // read-only or OnEditing refuses.
    bool EditCaption();
    // Where the item lies in its list's client coordinates, also while it is scrolled out of view
    // (above the client area or below it); an empty rectangle outside a list.
    TRect DisplayRect(TDisplayCode code) const;

private:
    friend class TListItems;
    friend class TCustomListView;

    struct TTexts {
        AnsiString caption;
        TStringList subItems;
    };
    // The item's own texts, made when first needed.
    TTexts& OwnTexts() const;

    TListItems* owner_;
    mutable std::unique_ptr<TTexts> texts_;
    intptr_t data_ = 0;
    bool checked_ = false;
    bool selected_ = false;
    bool focused_ = false;
    mutable bool shared_ = false;  // the list view gives the texts
    int imageIndex_ = -1;
};

// The rows of a list view, owned by it, in list order. Indexes outside the list raise EListError.
class TListItems : public TPersistent {
public:
    explicit TListItems(TCustomListView* owner);
    ~TListItems() override;
    static const TClassInfo& Info();

    TCustomListView* Owner() const { return owner_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    int IndexOf(const TListItem* item) const;
    TListItem* Add();
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    // Changes inside an update repaint once, at the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

private:
    friend class TListItem;
    friend class TCustomListView;

    TCustomListView* owner_;
    std::vector<TListItem*> items_;
    int updateCount_ = 0;
    bool clearing_ = false;
};
