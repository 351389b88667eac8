#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/twincontrol.h"

enum TGridOption { goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
                   goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
                   goAlwaysShowEditor, goThumbTracking };
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateElement { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateElement>;

class TStringGrid;
using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& canSelect)>;
using TDrawCellEvent = std::function<void(TObject* sender, int col, int row, TRect rect, TGridDrawState state)>;
using TSetEditEvent = std::function<void(TObject* sender, int col, int row, const AnsiString& value)>;

// A block of cells, its corners included.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    bool operator==(const TGridRect&) const = default;
};

// What the grid's in-place editor holds while the current cell is edited: the cell's text, the
// caret and the selection, in bytes. A password cell's editor shows each character as its mask.
class TInplaceEdit {
public:
    AnsiString Text() const { return text_; }
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    char PasswordChar() const { return passwordChar_; }
    // What the operator sees in it.
    AnsiString ShownText() const;

private:
    friend class TStringGrid;
    AnsiString text_;
    int selStart_ = 0;
    int selLength_ = 0;
    char passwordChar_ = 0;
};

// A grid of text cells addressed as column, row from 0; the first FixedRows rows and FixedCols
// columns are headers the current cell never enters. With goEditing the operator types into the
// current cell through the in-place editor; each change is the cell's text at once. Without
// goEditing, goRangeSelect lets the operator select a block of cells from the current one by
// Shift with the arrows or a click, or by dragging.
class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* owner);
    static const TClassInfo& Info();

    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool value) { defaultDrawing_ = value; }

    // A cell outside the grid raises EListError; a cell never written is empty.
    AnsiString Cells(int col, int row) const;
    void SetCells(int col, int row, const AnsiString& text);

    // The current cell; a move goes through SelectCell, which may refuse it.
    int Col() const { return col_; }
    void SetCol(int col) { MoveCurrent(col, row_); }
    int Row() const { return row_; }
    void SetRow(int row) { MoveCurrent(col_, row); }
    // The selected block: the current cell alone unless a range was selected.
    TGridRect Selection() const;
    // Makes the block's bottom right corner the current cell (through SelectCell) and its top
    // left the anchor.
    void SetSelection(const TGridRect& rect);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The editor while the current cell is edited, else null.
    TInplaceEdit* InplaceEditor() { return editing_ ? &editor_ : nullptr; }
    bool EditorMode() const { return editing_; }
    void SetEditorMode(bool on);

    // What the cell shows: its text, a password cell's masked.
    virtual AnsiString ShownText(int col, int row) const;

    TRect CellRect(int col, int row) const;
    // The cell at a client point; false outside every cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Where an operator points at a cell (the first data column of a row for the driver's rows).
    std::optional<TPoint> CellPoint(int col, int row) const;

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void WndProc(TMessage& message) override;

    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TSetEditEvent OnSetEditText;

protected:
    void ViewContent(zq::TControlView& view) const override;
    // A row is clicked in its first column that is not fixed.
    std::optional<TPoint> RowPoint(int row) const override { return CellPoint(FixedCols(), row); }
    // Asked before the current cell moves there; fires OnSelectCell.
    virtual bool SelectCell(int col, int row);
    // Paints one cell; the base fills it, writes its text and fires OnDrawCell.
    virtual void DrawCell(int col, int row, TRect rect, TGridDrawState state);
    // The mask of a cell whose text is a password, 0 for a plain cell; its editor takes it too.
    virtual char CellPasswordChar(int /*col*/, int /*row*/) const { return 0; }
    bool FocusOnClick() const override { return true; }
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;

private:
    zq::ScrollRange Range(int bar) const;
    // extend keeps the anchor of a range selection, where one may be made.
    void MoveCurrent(int col, int row, bool extend = false);
    bool CanSelectRange() const;
    void ShowEditor();
    void ResizeCells(int cols, int rows);
    // The column whose right border lies at x in a fixed row, -1 for none.
    int BorderAt(int x, int y) const;
    void EditChanged();
    std::vector<AnsiString>& RowCells(int row);

    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    std::vector<int> colWidths_, rowHeights_;
    std::vector<std::vector<AnsiString>> cells_;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TBorderStyle borderStyle_ = bsSingle;
    TColor fixedColor_ = clBtnFace;
    bool defaultDrawing_ = true;
    int col_ = 1, row_ = 1;
    int anchorCol_ = 1, anchorRow_ = 1;
    // The left button is down on a data cell: moving it extends the selection.
    bool selecting_ = false;
    int topRow_ = 1, leftCol_ = 1;
    bool editing_ = false;
    TInplaceEdit editor_;
    // The first byte of a double-byte character waits for its second: a cell never holds half.
    char pendingLead_ = 0;
    // The column whose right border the operator drags (goColSizing), -1 for none.
    int sizingCol_ = -1;
    int sizingFrom_ = 0;
    int sizingWidth_ = 0;
    TCanvas canvas_;
};

template <>
struct zq::EnumNamesOf<TGridOption> {
    static const TEnumNames& Get();
};
