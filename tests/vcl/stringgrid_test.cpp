/*
 * Exercises a string grid through the driver's clicks, keys and drags as well as through its
 * properties. Cells are addressed column first, then row, both from 0, and the fixed ones count
 * too. The tests follow a cell from storage through selection, editing and painting, with handlers
 * that append to logs so that the order and number of events are checked along with the result.
 * Each test builds its own form, so no grid state carries over.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tstringgrid.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::TDriver;

namespace {

// Three columns (one fixed) and four rows (one fixed), the header written in.
struct GridForm {
    FormPtr form = MakeForm("FormGrid");
    // The form is declared first because the controls are created on it, and it owns them.
    TStringGrid* grid = Add<TStringGrid>(form.get(), "GridFees", 10, 10, 300, 200);
    TEdit* edit = Add<TEdit>(form.get(), "EditOther", 10, 250);
    Lines log;

    GridForm()
    {
        grid->SetColCount(3);
        grid->SetRowCount(4);
        grid->SetCells(1, 0, "Code");
        grid->SetCells(2, 0, "Amount");
    }
    // Answers every selection request and refuses the given row; the default of -1 matches no row,
    // so all are allowed.
    void LogSelect(int refuseRow = -1)
    {
        // Captures this, so the GridForm must stay in place while the grid can raise events.
        grid->OnSelectCell = [this, refuseRow](TObject*, int col, int row, bool& can) {
            log.push_back("OnSelectCell(" + std::to_string(col) + "," + std::to_string(row) + ")");
            can = row != refuseRow;
        };
    }
};

}  // namespace

TEST(StringGrid, KeepsItsCellsWithinItsSizeAndShowsThemRowByRow)
{
    GridForm f;
    f.grid->SetCells(1, 1, "A01");
    EXPECT_EQ(f.grid->Cells(1, 1), "A01");
    EXPECT_EQ(f.grid->Cells(2, 3), "");
    // With three columns and four rows the last valid cell is 2,3; column 3 and row 4 are each one
    // too far.
    EXPECT_THROW(f.grid->Cells(3, 0), EListError);
    EXPECT_THROW(f.grid->SetCells(0, 4, "x"), EListError);
    // Four fixed rows out of four would leave no row for the current cell.
    EXPECT_THROW(f.grid->SetFixedRows(4), EInvalidOperation);
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("GridFees"), (Lines{" | Code | Amount", " | A01 | ", " |  | ", " |  | "}));
    f.grid->SetRowCount(2);
    EXPECT_EQ(d.Rows("GridFees").size(), 2u);
    // Growing again adds an empty row at the end and leaves row 1 as it was.
    f.grid->SetRowCount(3);
    EXPECT_EQ(f.grid->Cells(1, 2), "");
    EXPECT_EQ(f.grid->Cells(1, 1), "A01");
}

TEST(StringGrid, TheCurrentCellMovesOnlyWhereSelectCellLetsIt)
{
    GridForm f;
    f.LogSelect(3);
    TDriver d(f.form.get());
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Row(), 1);
    d.ClickAt("GridFees", *f.grid->CellPoint(2, 2));
    EXPECT_EQ(f.log, (Lines{"OnSelectCell(2,2)"}));
    EXPECT_EQ(f.grid->Col(), 2);
    // A fixed cell takes no click; a refused row keeps the current cell.
    d.ClickAt("GridFees", *f.grid->CellPoint(0, 1)).Press(VK_DOWN);
    // The click on column 0 raised no request. Down asked for row 3, was refused, and so left the
    // row at 2.
    EXPECT_EQ(f.log, (Lines{"OnSelectCell(2,2)", "OnSelectCell(2,3)"}));
    EXPECT_EQ(f.grid->Row(), 2);
    d.Press(VK_LEFT).Press(VK_LEFT);
    // The first Left goes from column 2 to 1; the second finds only the fixed column and stays.
    EXPECT_EQ(f.grid->Col(), 1);
    f.grid->SetRow(1);
    // Moving the cell from code asks the handler in the same way as a click.
    EXPECT_EQ(f.log.back(), "OnSelectCell(1,1)");
    EXPECT_THROW(f.grid->SetCol(0), EInvalidOperation);
}

TEST(StringGrid, TypingEditsTheCurrentCellThroughItsEditorOnlyWithEditing)
{
    GridForm f;
    f.grid->SetCells(1, 1, "old");
    TDriver d(f.form.get());
    d.ClickAt("GridFees", *f.grid->CellPoint(1, 1)).Type("x");
    EXPECT_EQ(f.grid->Cells(1, 1), "old");
    // Without goEditing no editor is even created.
    EXPECT_EQ(f.grid->InplaceEditor(), nullptr);

    f.grid->SetOptions(f.grid->Options() << goEditing << goAlwaysShowEditor);
    Lines edits;
    f.grid->OnSetEditText = [&](TObject*, int col, int row, const AnsiString& value) {
        edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value.Std());
    };
    // With goAlwaysShowEditor the editor exists at once, with no key or click needed.
    ASSERT_NE(f.grid->InplaceEditor(), nullptr);
    EXPECT_EQ(f.grid->InplaceEditor()->SelLength(), 3);
    // The whole text is selected: the first character replaces it.
    d.Type("ab").Press(VK_LEFT).Type("\xB0\xA1").Press(VK_BACK);
    EXPECT_EQ(f.grid->Cells(1, 1), "ab");
    // Left puts the caret between "a" and "b". The double-byte character goes in as one edit, and
    // Backspace takes out both its bytes in one, so the log has four entries and the caret ends at
    // 1.
    EXPECT_EQ(edits, (Lines{"1,1=a", "1,1=ab", "1,1=a\xB0\xA1" "b", "1,1=ab"}));
    EXPECT_EQ(f.grid->InplaceEditor()->SelStart(), 1);
    d.Press(VK_DOWN).Type("9");
    // Down carries the editor to the next row, so the 9 lands there and row 1 keeps its text.
    EXPECT_EQ(f.grid->Cells(1, 2), "9");
}

TEST(StringGrid, PaintsEveryShownCellThroughDrawCellWithItsState)
{
    GridForm f;
    Lines drawn;
    f.grid->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState state) {
        // Rows 0 and 1 are enough to see each state, so the others are left out of the log.
        if (row < 2)
            drawn.push_back(std::to_string(col) + "," + std::to_string(row) + (state.Contains(gdFixed) ? " fixed" : "") +
                            (state.Contains(gdSelected) ? " selected" : ""));
    };
    TDriver d(f.form.get());
    d.Wait(0);
    // The first paint is thrown away, so the log holds exactly the one that Invalidate causes.
    drawn.clear();
    f.grid->Invalidate();
    d.Wait(0);
    EXPECT_EQ(drawn, (Lines{"0,0 fixed", "1,0 fixed", "2,0 fixed", "0,1 fixed", "1,1 selected", "2,1"}));
    std::vector<TColor> fills;
    // The grid fills a cell's background itself even when a draw handler is set; cells at top 0
    // are the three of the header.
    for (const TCanvasOp& op : f.grid->Canvas()->Recording())
        if (op.kind == TCanvasOp::FillRect && op.rect.Top == 0)
            fills.push_back(op.color);
    EXPECT_EQ(fills, (std::vector<TColor>{clBtnFace, clBtnFace, clBtnFace}));
}

TEST(StringGrid, TheDriverScrollsARowIntoViewAndAFormResourceSetsTheGrid)
{
    GridForm f;
    f.grid->SetRowCount(40);
    f.grid->SetCells(1, 35, "far");
    TDriver d(f.form.get());
    d.ClickRow("GridFees", 35);
    EXPECT_EQ(f.grid->Row(), 35);
    EXPECT_GT(f.grid->TopRow(), 1);

    zq::TFormResource resource("grid.form",
                               "form TTestScratchForm\n"
                               "G: TStringGrid in PanelTop\n"
                               "  ColCount = 4\n"
                               "  RowCount = 2\n"
                               "  FixedCols = 0\n"
                               "  Options = [goFixedVertLine, goEditing, goTabs]\n"
                               "  DefaultRowHeight = 18\n");
    // An empty list means the resource has no complaints against it; this comes before a form is
    // built from it.
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    // G's parent is PanelTop, but it is looked up on the form, which finds its components by name
    // wherever they are placed.
    auto* grid = static_cast<TStringGrid*>(form->FindComponent("G"));
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_TRUE(grid->Options().Contains(goTabs));
    // The resource's set replaces the whole option set, so an option it does not name is off.
    EXPECT_FALSE(grid->Options().Contains(goVertLine));
    EXPECT_EQ(grid->RowHeights(1), 18);
}

TEST(StringGrid, WithColumnSizingTheOperatorDragsAColumnsBorderInTheHeader)
{
    GridForm f;
    int widthAtRelease = -1;
    f.grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { widthAtRelease = f.grid->ColWidths(1); };
    TDriver d(f.form.get());
    TRect header = f.grid->CellRect(1, 0);
    TPoint border{header.Right, header.Top + 5};
    d.Drag("GridFees", border, {border.X + 30, border.Y});
    // Without goColSizing the same drag leaves the default width of 64.
    EXPECT_EQ(f.grid->ColWidths(1), 64);

    f.grid->SetOptions(f.grid->Options() << goColSizing);
    d.Drag("GridFees", border, {border.X + 30, border.Y});
    // The border moved 30 pixels to the right, so 64 becomes 94.
    EXPECT_EQ(f.grid->ColWidths(1), 94);
    // The new width is already in place when OnMouseUp runs, so a handler can read and store it
    // there.
    EXPECT_EQ(widthAtRelease, 94);
    EXPECT_EQ(f.grid->Col(), 1);
    // Only a header's border sizes; a data row's border is a cell like any other.
    TRect cell = f.grid->CellRect(1, 2);
    d.Drag("GridFees", {cell.Right, cell.Top + 5}, {cell.Right - 50, cell.Top + 5});
    EXPECT_EQ(f.grid->ColWidths(1), 94);
    // The column has grown since border was computed, so its position must be read again before
    // the next drag.
    border.X = f.grid->CellRect(1, 0).Right;
    d.Drag("GridFees", border, {border.X - 200, border.Y});
    // Dragging 200 pixels left from a width of 94 stops at 0 and does not go negative.
    EXPECT_EQ(f.grid->ColWidths(1), 0);
}

TEST(StringGrid, WithoutEditingShiftOrADragSelectsABlockOfCellsThatPaintsSelected)
{
    GridForm f;
    f.grid->SetColCount(4);
    TDriver d(f.form.get());
    d.ClickAt("GridFees", *f.grid->CellPoint(1, 1)).Press(VK_DOWN, {ssShift}).Press(VK_RIGHT, {ssShift});
    // The rectangle is left, top, right, bottom, all inclusive: the anchor stays at 1,1 while the
    // current cell moves to 2,2.
    EXPECT_EQ(f.grid->Selection(), (TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(f.grid->Col(), 2);
    EXPECT_EQ(f.grid->Row(), 2);
    Lines selected;
    f.grid->OnDrawCell = [&](TObject*, int col, int row, TRect, TGridDrawState state) {
        if (state.Contains(gdSelected))
            selected.push_back(std::to_string(col) + "," + std::to_string(row));
    };
    f.grid->Invalidate();
    d.Wait(0);
    EXPECT_EQ(selected, (Lines{"1,1", "2,1", "1,2", "2,2"}));

    d.ClickAt("GridFees", *f.grid->CellPoint(3, 3), {ssShift});
    // Shift with a click keeps the old anchor, 1,1; the plain click after it starts a new block at
    // the clicked cell.
    EXPECT_EQ(f.grid->Selection(), (TGridRect{1, 1, 3, 3}));
    d.ClickAt("GridFees", *f.grid->CellPoint(3, 3));
    EXPECT_EQ(f.grid->Selection(), (TGridRect{3, 3, 3, 3}));
    d.Drag("GridFees", *f.grid->CellPoint(2, 1), *f.grid->CellPoint(3, 2));
    EXPECT_EQ(f.grid->Selection(), (TGridRect{2, 1, 3, 2}));
    f.grid->SetSelection({1, 2, 2, 3});
    EXPECT_EQ(f.grid->Selection(), (TGridRect{1, 2, 2, 3}));
    // Column 0 is fixed and cannot be part of a selection.
    EXPECT_THROW(f.grid->SetSelection({0, 1, 1, 1}), EInvalidOperation);

    // An edited grid keeps one cell selected.
    f.grid->SetOptions(f.grid->Options() << goEditing);
    d.ClickAt("GridFees", *f.grid->CellPoint(1, 1)).Press(VK_DOWN, {ssShift});
    // Shift is ignored when moving: the cell goes down to row 2 and the block shrinks to it.
    EXPECT_EQ(f.grid->Selection(), (TGridRect{1, 2, 1, 2}));
}

namespace {

// A grid whose second column holds passwords.
class TPasswordGrid : public TStringGrid {
public:
    using TStringGrid::TStringGrid;

protected:
    // Returning 0 means the cell is shown as it is. Header rows are excluded so that the column's
    // title stays readable.
    char CellPasswordChar(int col, int row) const override { return col == 2 && row >= FixedRows() ? '*' : 0; }
};

}  // namespace

TEST(StringGrid, APasswordCellShowsAndEditsItsTextMasked)
{
    FormPtr form = MakeForm("FormPasswords");
    // The form passed in becomes the owner and deletes the grid.
    auto* grid = new TPasswordGrid(form.get());
    grid->SetName("GridUsers");
    grid->SetParent(form.get());
    grid->SetBounds(10, 10, 300, 200);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetCells(2, 0, "Password");
    grid->SetCells(2, 1, "1234");
    grid->SetOptions(grid->Options() << goEditing << goAlwaysShowEditor);
    TDriver d(form.get());
    EXPECT_EQ(d.Rows("GridUsers"), (Lines{" |  | Password", " |  | ****"}));
    // F2 opens the text without replacing it on the first key, so the input is added after "1234".
    d.ClickAt("GridUsers", *grid->CellPoint(2, 1)).Press(VK_F2).Type("5\xB0\xA1");
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->InplaceEditor()->PasswordChar(), '*');
    // One mask sign stands for one character, not one byte: five digits and one double-byte
    // character give six.
    EXPECT_EQ(grid->InplaceEditor()->ShownText(), "******");
    EXPECT_EQ(grid->Cells(2, 1), "12345\xB0\xA1");
    EXPECT_EQ(d.Rows("GridUsers")[1], " |  | ******");
    d.ClickAt("GridUsers", *grid->CellPoint(1, 1));
    // The editor is shared between cells, so the mask must be dropped when it moves to a plain
    // column.
    EXPECT_EQ(grid->InplaceEditor()->PasswordChar(), 0);
}
