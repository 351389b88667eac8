#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

#include "controls/input/msgpool.h"
#include "controls/lists/tqjstringgrid.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistview.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"
#include "support/tdriver.h"

using zq::test::TDriver;
using Lines = std::vector<std::string>;

namespace {

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

// A grid of one fixed column and three data columns, a header row and two data rows; the column
// definitions follow the grid's columns, the fixed one included.
struct GridForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    TQJStringGrid* grid = nullptr;

    GridForm()
    {
        form->SetName("FormGrid");
        form->SetBounds(100, 100, 500, 300);
        grid = Create<TQJStringGrid>(form.get());
        grid->SetName("sgFees");
        grid->SetParent(form.get());
        grid->SetBounds(10, 10, 400, 200);
        grid->SetColCount(4);
        grid->SetRowCount(3);
        grid->SetLanguage(ltAnsi);
        const char* fields[] = {"NO", "CODE", "AMOUNT", "DATE"};
        for (const char* field : fields) {
            TQJGridColumn* column = grid->Columns()->Add();
            column->SetTextField(field);
            column->SetCaption(field);
        }
    }
    TQJGridColumn* Column(int c) const { return grid->Columns()->GetItem(c); }
};

}  // namespace

TEST(GridColumns, ATypeFillsTheFormatFromItsOwnTableAndTheSameTypeAgainKeepsChanges)
{
    TQJGridColumns columns(nullptr);
    TQJGridColumn* c = columns.Add();
    EXPECT_EQ(c->TextType(), ttAny);
    EXPECT_EQ(c->Width(), 50);
    c->SetTextType(ttAny);
    EXPECT_FALSE(c->TextFormat()->ContainsNumber());

    struct Case {
        TTextType type;
        bool letter, number, chinese, extra;
        const char* extraChar;
        int maxLength, intLength, decLength;
    };
    const Case cases[] = {
        {ttString, true, true, true, false, "", 0, 0, 0},     {ttCurrency, false, true, false, false, "", 0, 13, 2},
        {ttAccountNo, true, true, false, false, "", 16, 0, 0}, {ttInterestRate, false, true, false, false, "", 0, 4, 7},
        {ttPassword, true, true, false, false, "", 8, 0, 0},   {ttTelephone, false, true, false, true, "-", 20, 0, 0},
        {ttMobilePhone, false, true, false, false, "", 11, 11, 0}, {ttEmail, true, true, true, true, ".@", 0, 0, 0},
        {ttBankName, true, false, true, false, "", 0, 0, 0},   {ttCltnbr, true, true, false, false, "", 4, 0, 0},
        {ttSwift, false, false, false, false, "", 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        c->SetTextType(k.type);
        const TColumnFormat& f = *c->TextFormat();
        EXPECT_EQ(f.ContainsLetter(), k.letter);
        EXPECT_EQ(f.ContainsNumber(), k.number);
        EXPECT_EQ(f.ContainsChinese(), k.chinese);
        EXPECT_EQ(f.ContainsExtraChar(), k.extra);
        EXPECT_EQ(f.ExtraChar(), k.extraChar);
        EXPECT_EQ(f.MaxLength(), k.maxLength);
        EXPECT_EQ(f.IntLength(), k.intLength);
        EXPECT_EQ(f.DecLength(), k.decLength);
        EXPECT_FALSE(f.CanBeNegative());
        EXPECT_EQ(f.MinLength(), 0);
    }

    c->SetTextType(ttCurrency);
    c->TextFormat()->SetIntLength(5);
    c->SetTextType(ttCurrency);
    EXPECT_EQ(c->TextFormat()->IntLength(), 5);
    c->SetTextType(ttNumber);
    c->SetTextType(ttCurrency);
    EXPECT_EQ(c->TextFormat()->IntLength(), 13);

    // A minimum above the maximum raises the maximum; a lower maximum leaves the minimum.
    c->SetTextType(ttString);
    c->TextFormat()->SetMinLength(6);
    EXPECT_EQ(c->TextFormat()->MaxLength(), 6);
    c->TextFormat()->SetMaxLength(3);
    EXPECT_EQ(c->TextFormat()->MinLength(), 6);
}

TEST(GridColumns, ItemsAreFoundByIndexAndTakeAnotherColumnsListProperties)
{
    TQJGridColumns columns(nullptr);
    EXPECT_EQ(columns.GetOwner(), nullptr);
    TQJGridColumn* first = columns.Add();
    TQJGridColumn* second = columns.Add();
    second->SetCaption("Amount");
    second->SetWidth(120);
    second->SetImageIndex(3);
    second->SetAlignment(taRightJustify);
    second->SetTextField("AMOUNT");
    columns.SetItem(0, second);
    EXPECT_EQ(first->Caption(), "Amount");
    EXPECT_EQ(first->Width(), 120);
    EXPECT_EQ(first->ImageIndex(), 3);
    EXPECT_EQ(first->Alignment(), taRightJustify);
    EXPECT_EQ(first->TextField(), "") << "only the list column's properties are copied";
    EXPECT_EQ(columns.GetItem(1), second);
    EXPECT_THROW(columns.GetItem(2), EListError);

    GridForm f;
    EXPECT_NE(f.grid->Columns()->GetOwner(), nullptr);
    EXPECT_FALSE(f.grid->Columns()->GetOwner()->Visible());
}

namespace {

// What the operator typed into cell (1, 1), and what the cell holds then.
struct TypingCase {
    TTextType type;
    std::function<void(TColumnFormat&)> format;
    std::string before, typed, after;
    std::source_location where;
};

TypingCase Typed(TTextType type, std::string before, std::string typed, std::string after,
                 std::function<void(TColumnFormat&)> format = {},
                 std::source_location where = std::source_location::current())
{
    return {type, std::move(format), std::move(before), std::move(typed), std::move(after), where};
}

void Limit(TColumnFormat& f, int intLength, int decLength)
{
    f.SetIntLength(intLength);
    f.SetDecLength(decLength);
}

// "\xB0\xA1" is one GB character; "\x81\x41" one whose second byte is the letter A.
const TypingCase kTyping[] = {
    Typed(ttAny, "", "a b!\xB0\xA1", "a b!\xB0\xA1"),
    Typed(ttString, "", "a1 -\xB0\xA1", "a1\xB0\xA1"),
    Typed(ttString, "", "\x81\x41" "b\xB0\xA1", "b", [](TColumnFormat& f) { f.SetContainsChinese(false); }),
    Typed(ttString, "x", "-y", "x-y", [](TColumnFormat& f) { f.SetContainsExtraChar(true), f.SetExtraChar("-"); }),
    // At the limit every character is held back, a blank and a double-byte one included.
    Typed(ttString, "ab", "\xB0\xA1" "c d", "abc", [](TColumnFormat& f) { f.SetMaxLength(3); }),
    Typed(ttString, "a", "\xB0\xA1" "c", "a\xB0\xA1", [](TColumnFormat& f) { f.SetMaxLength(3); }),
    Typed(ttNumber, "", "12", ""),
    Typed(ttNumber, "12", "34.567-", "123.56", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Typed(ttNumber, "1234", "5.", "1234", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Typed(ttNumber, "", "-1", "-1", [](TColumnFormat& f) { Limit(f, 3, 2), f.SetCanBeNegative(true); }),
    Typed(ttInteger, "", "1.2", "12", [](TColumnFormat& f) { Limit(f, 3, 0); }),
    Typed(ttCurrency, "", "-1,234.5", "1234.5"),
    Typed(ttDate, "", "2024a0101\xB0\xA1", "20240101"),
    Typed(ttTelephone, "", "010-1234", "0101234"),
    Typed(ttEmail, "", "a_b@c.d\xB0\xA1", "ab@c.d\xB0\xA1"),
    Typed(ttAccountNo, "", "AB-12*", "AB12"),
    Typed(ttAccountNo, "", "AB12", "12", [](TColumnFormat& f) { f.SetContainsLetter(false); }),
    Typed(ttPassword, "", "12ab34", "1234"),
    Typed(ttBankName, "", "a1\xB0\xA1", "a1\xB0\xA1"),
};

}  // namespace

TEST(StringGridTyping, EachColumnTypeFiltersTheKeysTypedIntoItsCells)
{
    for (const TypingCase& c : kTyping) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.typed);
        GridForm f;
        f.Column(1)->SetTextType(c.type);
        if (c.format)
            c.format(*f.Column(1)->TextFormat());
        f.grid->SetCells(1, 1, AnsiString(c.before));
        TDriver d(f.form.get());
        // F2 puts the caret after the text.
        d.ClickAt("sgFees", *f.grid->CellPoint(1, 1)).Press(VK_F2).Type(c.typed);
        EXPECT_EQ(f.grid->Cells(1, 1), c.after);
    }
}

TEST(StringGridTyping, ControlKeysPassAtTheLimitAndAReadOnlyGridTakesNoTyping)
{
    GridForm f;
    f.Column(1)->SetTextType(ttString);
    f.Column(1)->TextFormat()->SetMaxLength(2);
    f.grid->SetCells(1, 1, "ab");
    TDriver d(f.form.get());
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 1)).Press(VK_F2).Press(VK_BACK).Type("c");
    EXPECT_EQ(f.grid->Cells(1, 1), "ac");
    // The whole text selected is replaced, the limit notwithstanding.
    d.ClickAt("sgFees", *f.grid->CellPoint(2, 1)).ClickAt("sgFees", *f.grid->CellPoint(1, 1)).Type("z");
    EXPECT_EQ(f.grid->Cells(1, 1), "z");

    f.grid->SetReadOnly(true);
    EXPECT_FALSE(f.grid->Options().Contains(goEditing));
    d.Type("y");
    EXPECT_EQ(f.grid->Cells(1, 1), "z");
    f.grid->SetReadOnly(false);
    EXPECT_TRUE(f.grid->Options().Contains(goAlwaysShowEditor));
}

namespace {

struct LeavingCase {
    TTextType type;
    std::function<void(TColumnFormat&)> format;
    std::string text;
    std::string box;  // empty: the operator moves on
    std::source_location where;
};

LeavingCase Leaving(TTextType type, std::string text, std::string box, std::function<void(TColumnFormat&)> format = {},
                    std::source_location where = std::source_location::current())
{
    return {type, std::move(format), std::move(text), std::move(box), where};
}

const LeavingCase kLeaving[] = {
    Leaving(ttString, "ab", "Input length of cell is less than 4", [](TColumnFormat& f) { f.SetMinLength(4); }),
    Leaving(ttString, " \t ", "", [](TColumnFormat& f) { f.SetMinLength(4); }),
    Leaving(ttString, " abcd ", "", [](TColumnFormat& f) { f.SetMinLength(4); }),
    Leaving(ttNumber, "1234", "Input data formt is wrong!", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Leaving(ttNumber, "12a", "'12a' is not a valid floating point value", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Leaving(ttNumber, "-12.5", "Input data formt is wrong!", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Leaving(ttNumber, "123.45", "", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Leaving(ttInteger, "1.5", "Input data formt is wrong!", [](TColumnFormat& f) { Limit(f, 3, 2); }),
    Leaving(ttDate, "2024023", "DEZAV04 Date format error"),
    Leaving(ttDate, "20240230", "DEZAV04 Date format error"),
    Leaving(ttDate, "20240229", ""),
    Leaving(ttString, "x\xB0\xA1", "Input data formt is wrong!", [](TColumnFormat& f) { f.SetContainsChinese(false); }),
    Leaving(ttTelephone, "010-1", "Input data formt is wrong!"),
};

}  // namespace

TEST(StringGridLeaving, ABadCellShowsItsMessageAndKeepsTheOperatorInIt)
{
    for (const LeavingCase& c : kLeaving) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        GridForm f;
        f.Column(1)->SetTextType(c.type);
        if (c.format)
            c.format(*f.Column(1)->TextFormat());
        TDriver d(f.form.get());
        d.ClickAt("sgFees", *f.grid->CellPoint(1, 1));
        f.grid->SetCells(1, 1, AnsiString(c.text));
        d.Press(VK_DOWN);
        if (c.box.empty()) {
            EXPECT_TRUE(d.BoxesShown().empty());
            EXPECT_EQ(f.grid->Row(), 2);
            continue;
        }
        ASSERT_EQ(d.BoxesShown().size(), 1u);
        const zq::MessageBoxRequest& box = d.BoxesShown()[0];
        EXPECT_EQ(box.text, c.box);
        EXPECT_EQ(box.caption, "");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR | MB_OK));
        EXPECT_EQ(box.owner, f.form->Handle());
        EXPECT_EQ(f.grid->Row(), 1);
        EXPECT_EQ(f.grid->Cells(1, 1), c.text);
    }
}

TEST(StringGridLeaving, MessagesComeInTheGridsLanguageAndACellWithoutDefinitionIsNotChecked)
{
    GridForm f;
    f.grid->SetLanguage(ltGB);
    f.Column(1)->SetTextType(ttNumber);
    f.grid->SetCells(1, 1, "12");
    TDriver d(f.form.get());
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 1)).ClickAt("sgFees", *f.grid->CellPoint(2, 1));
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, GetPoolMessage("DEZAV34", ltGB).Std());
    EXPECT_EQ(f.grid->Col(), 1);

    // Columns past the definitions take any text.
    f.grid->SetColCount(5);
    f.grid->SetCells(1, 1, "");
    d.ClickAt("sgFees", *f.grid->CellPoint(4, 1));
    f.grid->SetCells(4, 1, "anything");
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 1));
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(d.BoxesShown().size(), 1u);
}

TEST(StringGridShowing, DataCellsShowTheirTypesDisplayFormAndKeepTheirRawText)
{
    GridForm f;
    f.grid->SetColCount(7);
    for (int i = 0; i < 3; ++i)
        f.grid->Columns()->Add();
    f.Column(1)->SetTextType(ttCurrency);
    f.Column(2)->SetTextType(ttDate);
    f.Column(3)->SetTextType(ttDate);
    f.Column(4)->SetTextType(ttTime);
    f.Column(5)->SetTextType(ttDateTime);
    f.Column(6)->SetTextType(ttPassword);
    const char* cells[] = {"", "1234567.5", "20240102", "2024010", "093005", "20240102093005", "1234"};
    for (int c = 1; c < 7; ++c)
        f.grid->SetCells(c, 1, cells[c]);
    f.grid->SetCells(1, 2, "-5");
    TDriver d(f.form.get());
    const Lines rows = d.Rows("sgFees");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "NO | CODE | AMOUNT | DATE |  |  | ") << "the header comes from the columns at the first paint";
    EXPECT_EQ(rows[1], " | 1,234,567.50 | 2024-01-02 | 2024010 | 09:30:05 | 2024-01-02 09:30:05 | ****");
    EXPECT_EQ(rows[2], " | -5.00 |  |  |  |  | ");
    EXPECT_EQ(f.grid->Cells(1, 1), "1234567.5");

    // The editor shows the raw text, a password's masked.
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 1));
    EXPECT_EQ(d.Rows("sgFees")[1].substr(0, 13), " | 1234567.5 ");
    d.ClickAt("sgFees", *f.grid->CellPoint(6, 1));
    EXPECT_EQ(f.grid->InplaceEditor()->ShownText(), "****");
}

TEST(StringGridShowing, RowsAlternateTheirColoursAndSelectedCellsTakeTheThird)
{
    GridForm f;
    f.Column(2)->SetAlignment(taRightJustify);
    f.grid->SetCells(2, 1, "12");
    f.grid->SetReadOnly(true);
    f.grid->SetSelectedCellColor(clYellow);
    TDriver d(f.form.get());
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 2));
    f.grid->Invalidate();
    d.Wait(0);
    std::vector<TColor> fills;
    std::vector<TCanvasOp> texts;
    for (const TCanvasOp& op : f.grid->Canvas()->Recording()) {
        if (op.kind == TCanvasOp::FillRect)
            fills.push_back(op.color);
        else if (op.kind == TCanvasOp::Text)
            texts.push_back(op);
    }
    const TColor even = f.grid->EvenRowColor(), odd = f.grid->OddRowColor();
    EXPECT_EQ(fills, (std::vector<TColor>{clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace, even, even, even,
                                          clBtnFace, clYellow, odd, odd}));
    EXPECT_EQ(even, static_cast<TColor>(0xECE8CF));
    // The header is centred; a right-aligned column ends its text at the cell's right.
    auto drawn = [&](const char* text) {
        auto it = std::find_if(texts.begin(), texts.end(), [&](const TCanvasOp& op) { return op.text == text; });
        return it == texts.end() ? TRect{} : it->rect;
    };
    const TRect header = f.grid->CellRect(1, 0);
    const TRect code = drawn("CODE");
    EXPECT_NEAR(code.Left - header.Left, header.Right - code.Right, 1);
    EXPECT_EQ(drawn("12").Right, f.grid->CellRect(2, 1).Right - 2);
}

TEST(StringGridEnter, EnterMovesRightThenToTheNextRowAppendingOneAfterAFilledRow)
{
    GridForm f;
    f.grid->SetCells(3, 1, "x");
    TDriver d(f.form.get());
    d.ClickAt("sgFees", *f.grid->CellPoint(1, 1)).Press(VK_RETURN);
    EXPECT_EQ(f.grid->Col(), 2);
    d.Press(VK_RETURN).Press(VK_RETURN);
    // Not the last row, yet a row is appended after a filled one.
    EXPECT_EQ(f.grid->RowCount(), 4);
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Row(), 2);
    // An empty row sends the operator back to its first data column.
    d.ClickAt("sgFees", *f.grid->CellPoint(3, 2)).Press(VK_RETURN);
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Row(), 2);
    EXPECT_EQ(f.grid->RowCount(), 4);

    // Without appending, the last row keeps the operator where he is.
    f.grid->SetAddRow(false);
    f.grid->SetCells(3, 3, "y");
    d.ClickAt("sgFees", *f.grid->CellPoint(3, 3)).Press(VK_RETURN);
    EXPECT_EQ(f.grid->RowCount(), 4);
    EXPECT_EQ(f.grid->Col(), 3);
    EXPECT_EQ(f.grid->Row(), 3);
}

TEST(StringGridRows, RowsAreWrittenFromRecordsByColumnFieldOrByKeys)
{
    GridForm f;
    QJProperty record{{"CODE", "A01"}, {"AMOUNT", "12.50"}, {"DATE", "20240102"}, {"OTHER", "x"}};
    f.grid->AddRow(record, "");
    EXPECT_EQ(f.grid->RowCount(), 4);
    EXPECT_EQ(f.grid->Cells(1, 3), "A01");
    EXPECT_EQ(f.grid->Cells(3, 3), "20240102");
    QJProperty back{{"KEPT", "k"}, {"CODE", "old"}};
    f.grid->GetRow(back, 3);
    EXPECT_EQ(back, (QJProperty{{"KEPT", "k"}, {"CODE", "A01"}, {"AMOUNT", "12.50"}, {"DATE", "20240102"}}));
    QJPropertyVector rows;
    f.grid->GetRows(rows, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GetValue("CODE"), "");
    EXPECT_EQ(rows[2].GetValue("AMOUNT"), "12.50");

    // Without definitions the keys name the fields; a blank value is no value.
    f.grid->SetMYColumnList(new TQJGridColumns(nullptr));
    QJProperty keyed{{"A", "a"}, {"B", "   "}, {"C", " 5 "}, {"D", "d"}};
    f.grid->AddRow(keyed, 1, "A; B; ; C; D");
    EXPECT_EQ(f.grid->Cells(1, 1), "a");
    EXPECT_EQ(f.grid->Cells(2, 1), "");
    EXPECT_EQ(f.grid->Cells(3, 1), " 5 ");
    EXPECT_EQ(f.grid->RowCount(), 4);
    f.grid->AddRow(QJPropertyVector{keyed, keyed}, 3, "D");
    EXPECT_EQ(f.grid->RowCount(), 5);
    EXPECT_EQ(f.grid->Cells(1, 3), "d");
    EXPECT_EQ(f.grid->Cells(1, 4), "d");
    QJPropertyVector none;
    f.grid->GetRows(none, 1);
    EXPECT_TRUE(none.empty());
}

TEST(StringGridRows, InsertingAndDeletingMoveTheRowsBelowAndKeepOneDataRow)
{
    GridForm f;
    f.grid->SetCells(1, 1, "r1");
    f.grid->SetCells(1, 2, "r2");
    f.grid->InsertRow(1);
    EXPECT_EQ(f.grid->RowCount(), 4);
    EXPECT_EQ(f.grid->Cells(1, 1), "");
    EXPECT_EQ(f.grid->Cells(1, 2), "r1");
    EXPECT_EQ(f.grid->Cells(1, 3), "r2");
    // Before row 0 or past the end: an empty row at the end, nothing moved.
    f.grid->InsertRow(0);
    f.grid->InsertRow(f.grid->RowCount() + 1);
    EXPECT_EQ(f.grid->RowCount(), 6);
    EXPECT_EQ(f.grid->Cells(1, 3), "r2");

    f.grid->DelRow(1);
    EXPECT_EQ(f.grid->Cells(1, 1), "r1");
    EXPECT_EQ(f.grid->RowCount(), 5);
    f.grid->DelRow(f.grid->RowCount());
    f.grid->DelRow(0);
    EXPECT_EQ(f.grid->RowCount(), 5);
    EXPECT_TRUE(f.grid->CheckRowEmpty(f.grid->RowCount()));
    EXPECT_TRUE(f.grid->CheckRowEmpty(0));
    EXPECT_FALSE(f.grid->CheckRowEmpty(2));
    f.grid->SetCells(0, 3, " \t");
    EXPECT_TRUE(f.grid->CheckRowEmpty(3));

    GridForm one;
    one.grid->SetRowCount(2);
    one.grid->SetCells(2, 1, "only");
    one.grid->DelRow(1);
    EXPECT_EQ(one.grid->RowCount(), 2);
    EXPECT_EQ(one.grid->Cells(2, 1), "");
}

TEST(StringGridRows, ARowOutsideTheGridRaisesTheIndexErrorAndWritesNothing)
{
    GridForm f;
    const QJProperty record{{"CODE", "A01"}};
    EXPECT_THROW(f.grid->AddRowData(record, 3, ""), EListError);
    EXPECT_THROW(f.grid->InsertRow(record, -1, ""), EListError);
    QJProperty back;
    EXPECT_THROW(f.grid->GetRow(back, 3), EListError);
    EXPECT_TRUE(back.empty());
    EXPECT_THROW(f.grid->AddRow(record, -2, ""), EListError);
    EXPECT_EQ(f.grid->RowCount(), 3);
    f.grid->InsertRow(record, 2, "");
    EXPECT_EQ(f.grid->Cells(1, 2), "A01");
}

TEST(StringGridOutput, TheClipboardAndTheFileTakeEveryCellButPasswords)
{
    GridForm f;
    TDriver d(f.form.get());
    f.grid->SetColCount(3);
    f.Column(2)->SetTextType(ttPassword);
    f.grid->SetTitle();
    f.grid->SetCells(0, 1, "1");
    f.grid->SetCells(1, 1, "A01");
    f.grid->SetCells(2, 1, "1234");
    f.grid->GridCopyToClipboard();
    EXPECT_EQ(zq::GetClipboardText(), "NO\tCODE\tAMOUNT\r\n1\tA01\t\r\n\t\t\r\n");

    char pattern[] = "/tmp/zqgridXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    f.grid->ToFile(AnsiString(folder + "/grid.txt"));
    std::ifstream in(folder + "/grid.txt", std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), "NO\tCODE\tAMOUNT\t\r\n1\tA01\t\t\r\n\t\t\t\r\n");
    std::filesystem::remove_all(folder);

    f.grid->ToFile(AnsiString(folder + "/missing/grid.txt"));
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, GetPoolMessage("DEZAV63", ltAnsi).Std());
}

TEST(StringGridColumns, TitlesAndWidthsComeFromTheColumnsAndDraggedWidthsGoBack)
{
    GridForm f;
    f.Column(1)->SetWidth(90);
    f.grid->SetOptions(f.grid->Options() << goColSizing);
    TDriver d(f.form.get());
    EXPECT_EQ(f.grid->ColWidths(1), 90);
    EXPECT_EQ(f.grid->Cells(2, 0), "AMOUNT");
    TRect header = f.grid->CellRect(1, 0);
    d.Drag("sgFees", {header.Right, header.Top + 5}, {header.Right + 20, header.Top + 5});
    EXPECT_EQ(f.grid->ColWidths(1), 110);
    EXPECT_EQ(f.Column(1)->Width(), 110);

    f.grid->SetTitle("One|Two||Three", "|");
    EXPECT_EQ(f.grid->Cells(1, 0), "Two");
    EXPECT_EQ(f.grid->Cells(2, 0), "Three");
    EXPECT_EQ(f.grid->Cells(3, 0), "DATE");
    // A new collection shows its own captions at once.
    auto* columns = new TQJGridColumns(nullptr);
    columns->Add()->SetCaption("N");
    columns->Add()->SetCaption("Code");
    f.grid->SetMYColumnList(columns);
    EXPECT_EQ(f.grid->Cells(1, 0), "Code");
    EXPECT_EQ(f.grid->Cells(2, 0), "Three");
}

namespace {

class TGridTestForm : public TForm {
public:
    explicit TGridTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TGridTestForm>("TGridTestForm", TForm::Info());
        return *info;
    }
};
const zq::RegisterClass<TGridTestForm> registered;

}  // namespace

TEST(StringGridColumns, AFormResourceDefinesTheColumnsTypesAndFormats)
{
    zq::TFormResource resource("grid.form",
                               "form TGridTestForm\n"
                               "sgFees: TQJStringGrid\n"
                               "  ColCount = 3\n"
                               "  ReadOnly = False\n"
                               "  AutoAddRow = False\n"
                               "  Language = ltBIG5\n"
                               "  Columns[0].Caption = \"No\"\n"
                               "  Columns[1].Caption = \"Amount\"\n"
                               "  Columns[1].TextField = \"AMOUNT\"\n"
                               "  Columns[1].TextType = ttCurrency\n"
                               "  Columns[1].TextFormat.IntLength = 5\n"
                               "  Columns[1].TextFormat.MinLength = 3\n"
                               "  Columns[1].Alignment = taRightJustify\n");
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TGridTestForm, FreeForm> form(Create<TGridTestForm>(nullptr));
    auto* grid = static_cast<TQJStringGrid*>(form->FindComponent("sgFees"));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->AutoAddRow());
    EXPECT_EQ(grid->Language(), ltBIG5);
    ASSERT_EQ(grid->Columns()->Count(), 2);
    const TQJGridColumn* amount = grid->Columns()->GetItem(1);
    EXPECT_EQ(amount->TextType(), ttCurrency);
    EXPECT_EQ(amount->TextFormat()->IntLength(), 5);
    EXPECT_EQ(amount->TextFormat()->DecLength(), 2);
    EXPECT_EQ(amount->TextFormat()->MaxLength(), 3);
    EXPECT_EQ(amount->TextField(), "AMOUNT");
    EXPECT_TRUE(IsPublishedProp(grid, "OddRowColor"));
    EXPECT_TRUE(IsPublishedProp(grid, "FixedCols"));
}
