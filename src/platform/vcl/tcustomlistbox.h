#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/vcl/scrolling.h"
#include "platform/vcl/twincontrol.h"

class TStrings;

inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;

// A list of texts, one a row of ItemHeight pixels from TopIndex down. ItemIndex set in code
// fires nothing; the operator's choice by click or arrow key fires OnClick. With MultiSelect a
// click chooses one row and Ctrl+click adds or takes away a row.
class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;
    static const TClassInfo& Info();

    TStrings* Items() const;
    void SetItems(const TStrings* items);
    // With MultiSelect, the row that has the focus mark; -1 when none.
    int ItemIndex() const { return itemIndex_; }
    // An index outside the items selects nothing.
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool value) { extendedSelect_ = value; }
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    bool Sorted() const;
    void SetSorted(bool sorted);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height < 1 ? 1 : height; }
    // The row at a point of the client area; -1 below the last.
    int ItemAtPos(TPoint at, bool existing) const;
    // The middle of a shown row, where an operator clicks it; nullopt for a row out of view.
    std::optional<TPoint> RowPoint(int row) const override;
    void Clear();
    void ClearSelection();
    void SelectAll();

    void WndProc(TMessage& message) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    bool FocusOnClick() const override { return true; }
    void HandleKey(WORD& key, TShiftState shift) override;
    // A press chose the row, at a point of the row's own (the check list box takes its mark).
    virtual void RowPressed(int index, TPoint at);
    // What each row holds beside its text, kept in step with the items.
    struct RowData {
        bool selected = false;
        int state = 0;
        bool enabled = true;
    };
    RowData& Row(int index);
    const RowData& Row(int index) const;

private:
    class Strings;
    friend class Strings;

    void RowsInserted(int index);
    void RowDeleted(int index);
    void RowsCleared();
    void RowsChanged();
    // The operator's choice: the selection moves and OnClick fires.
    void Choose(int index, TShiftState shift);
    void ScrollTo(int index);
    int VisibleRows() const;
    zq::ScrollRange VerticalRange() const;

    std::unique_ptr<Strings> items_;
    std::vector<RowData> rows_;
    int itemIndex_ = -1;
    int pendingIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 13;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool tracking_ = false;
};
