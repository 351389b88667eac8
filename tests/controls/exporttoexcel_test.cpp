/*
 * Exports rows with ExportToExcel and reads the saved workbook back to check its cell values,
 * types and styles. The spreadsheet program is one Application shared by the process, so every
 * test starts and ends with Quit, and a test that exports twice finds the first workbook still
 * open. Each test writes into a temporary folder of its own. The cells come back keyed by
 * reference, with the header in row 1 and data row n in row n + 1.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "controls/lists/exporttoexcel.h"
#include "sheetcells.h"
#include "platform/win/codepage.h"

using zq::office::Application;
using zq::test::Has;
using zq::test::ReadCell;
using zq::test::ReadSheet;

namespace {

constexpr const char* kAmount = "format=\"#,##0.00\"";
constexpr const char* kText = "format=\"@\"";

class ExportToExcelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Quit();
        // mkdtemp replaces the six X in place, so it needs a writable array and not a literal.
        char pattern[] = "/tmp/zq-xlsx-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        Application::Quit();
        std::filesystem::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

QJStringVector Row(std::initializer_list<const char*> cells)
{
    QJStringVector row;
    for (const char* cell : cells)
        row.emplace_back(cell);
    return row;
}

// The first number runs 0, 1, 2 and the tests expect left, right and centred cells for it; the
// second is 1 only for the amount column, the one expected with the amount format.
const std::vector<QJExcelRowHeader> kColumns = {
    {" 账号", 0, 0}, {"金额", 1, 1}, {"Note", 2, 0}};

TEST_F(ExportToExcelTest, WritesHeaderFormatsAndTextsAsValues)
{
    const std::string path = Path("list.xlsx");
    QJStringVector2D rows;
    rows.push_back(Row({"00123", "1,234.50", "=SUM(A1:A9)"}));
    rows.push_back(Row({"中文", "-7", "+1"}));
    ExportToExcel(path, rows, kColumns, "");

    auto cells = ReadSheet(path);
    EXPECT_EQ(cells["A1"].value, zq::ToUtf8(" 账号"));
    EXPECT_TRUE(cells["A1"].text);
    EXPECT_EQ(cells["B1"].value, zq::ToUtf8("金额"));
    // The header row has the alignment but not the number format.
    EXPECT_TRUE(Has(cells["B1"].style, "horizontal=\"right\""));
    EXPECT_FALSE(Has(cells["B1"].style, kAmount));

    EXPECT_TRUE(cells["A2"].text);
    // Written as a number this would come back as 123; as a text it keeps its zeros.
    EXPECT_EQ(cells["A2"].value, "00123");
    EXPECT_TRUE(Has(cells["A2"].style, kText));
    EXPECT_TRUE(Has(cells["A2"].style, "horizontal=\"left\""));
    EXPECT_EQ(cells["A3"].value, zq::ToUtf8("中文"));

    EXPECT_FALSE(cells["B2"].text);
    EXPECT_DOUBLE_EQ(std::stod(cells["B2"].value), 1234.5);
    EXPECT_TRUE(Has(cells["B2"].style, kAmount));
    EXPECT_DOUBLE_EQ(std::stod(cells["B3"].value), -7);

    // A text that looks like a formula stays a text.
    EXPECT_TRUE(cells["C2"].text);
    EXPECT_FALSE(cells["C2"].formula);
    EXPECT_EQ(cells["C2"].value, "=SUM(A1:A9)");
    EXPECT_TRUE(Has(cells["C2"].style, "horizontal=\"center\""));
    EXPECT_TRUE(cells["C3"].text);
    EXPECT_EQ(cells["C3"].value, "+1");

    // The program stays, visible, with the workbook open.
    Application* app = Application::GetActive();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->Visible());
    ASSERT_EQ(app->WorkbookCount(), 1);
    EXPECT_EQ(app->WorkbookItem(1).FullName(), path);
}

TEST_F(ExportToExcelTest, AmountTextsThatAreNotNumbersStayTexts)
{
    const std::string path = Path("amounts.xlsx");
    // Only the last has its commas in the right places and a single decimal point, so it alone
    // becomes a number, 1234567.8.
    const std::vector<std::string> texts = {"12,34", "1,2345", "1.2.3", "", "abc", "1,234,567.8"};
    QJStringVector2D rows;
    for (const auto& text : texts)
        rows.push_back(Row({"x", text.c_str()}));
    ExportToExcel(path, rows, kColumns, "");

    auto cells = ReadSheet(path);
    for (size_t i = 0; i < texts.size(); ++i) {
        const ReadCell& cell = cells["B" + std::to_string(i + 2)];
        SCOPED_TRACE(texts[i]);
        if (texts[i] == "1,234,567.8") {
            EXPECT_FALSE(cell.text);
            EXPECT_DOUBLE_EQ(std::stod(cell.value), 1234567.8);
        } else {
            EXPECT_EQ(cell.value, texts[i]);
            EXPECT_TRUE(cell.text || texts[i].empty());
        }
    }
}

TEST_F(ExportToExcelTest, WritesManyRowsInBlocksAndRaggedRows)
{
    const std::string path = Path("big.xlsx");
    QJStringVector2D rows;
    for (int i = 1; i <= 250; ++i)
        rows.push_back(Row({std::to_string(i).c_str()}));
    // Index 101 is data row 102, so its cells land in sheet row 103 and the fourth one in D103. It
    // keeps "102" in column A, so the check of that column still holds.
    rows[101] = Row({"102", "b", "c", "extra"});
    ExportToExcel(path, rows, kColumns, "");

    auto cells = ReadSheet(path);
    for (int r : {1, 100, 101, 102, 201, 202, 250})
        EXPECT_EQ(cells["A" + std::to_string(r + 1)].value, std::to_string(r));
    // Asked with count, since operator[] on a map would add the missing cell. 250 rows and the
    // header end at row 251.
    EXPECT_EQ(cells.count("A252"), 0u);
    // A cell beyond the column records has no header and no format.
    EXPECT_EQ(cells["D103"].value, "extra");
    EXPECT_EQ(cells["D103"].style, "");
    EXPECT_EQ(cells.count("D1"), 0u);
    EXPECT_TRUE(cells["C251"].value.empty());
    EXPECT_TRUE(Has(cells["C251"].style, kText));
}

TEST_F(ExportToExcelTest, NoRowsWritesOnlyTheHeader)
{
    const std::string path = Path("empty.xlsx");
    ExportToExcel(path, {}, kColumns, "");

    auto cells = ReadSheet(path);
    EXPECT_EQ(cells["C1"].value, "Note");
    EXPECT_TRUE(Has(cells["C1"].style, kText));
    // Row 2 carries the column formats although no data was written there.
    EXPECT_TRUE(Has(cells["B2"].style, kAmount));
    EXPECT_TRUE(cells["B2"].value.empty());
    EXPECT_EQ(cells.count("A3"), 0u);
}

TEST_F(ExportToExcelTest, ExportingAgainToAnOpenWorkbookRewritesItInPlace)
{
    const std::string path = Path("Again.xlsx");
    QJStringVector2D rows;
    rows.push_back(Row({"1", "2", "3"}));
    rows.push_back(Row({"4", "5", "6"}));
    ExportToExcel(path, rows, kColumns, "");

    QJStringVector2D fewer;
    fewer.push_back(Row({"only"}));
    // The path differs from the first only in letter case and must be taken for the same open
    // workbook. The file keeps its first name, and the cells of the larger first export are
    // cleared: B1 and A3 are gone.
    ExportToExcel(Path("again.XLSX"), fewer, {{"One", 0, 0}}, "");

    ASSERT_EQ(Application::GetActive()->WorkbookCount(), 1);
    auto cells = ReadSheet(path);
    EXPECT_EQ(cells["A1"].value, "One");
    EXPECT_EQ(cells["A2"].value, "only");
    EXPECT_EQ(cells.count("B1"), 0u);
    EXPECT_EQ(cells.count("A3"), 0u);
    EXPECT_FALSE(std::filesystem::exists(Path("again.XLSX")));
}

TEST_F(ExportToExcelTest, AnExistingFileNotOpenIsReplaced)
{
    const std::string path = Path("old.xlsx");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the export replaces it.
    std::ofstream(path) << "not a workbook";
    QJStringVector2D rows;
    rows.push_back(Row({"new"}));
    ExportToExcel(path, rows, kColumns, "");

    EXPECT_EQ(ReadSheet(path)["A2"].value, "new");
    EXPECT_EQ(Application::GetActive()->WorkbookItem(1).FullName(), path);
}

TEST_F(ExportToExcelTest, FailuresRaiseAndWriteNoFile)
{
    QJStringVector2D rows;
    rows.push_back(Row({"1"}));
    const std::string locked = Path("locked.xlsx");
    // A non-empty last argument makes the export raise, and no file is left behind.
    EXPECT_THROW(ExportToExcel(locked, rows, kColumns, "secret"), EOleException);
    EXPECT_FALSE(std::filesystem::exists(locked));

    EXPECT_THROW(ExportToExcel(Path("missing/list.xlsx"), rows, kColumns, ""), EOleException);
    EXPECT_THROW(ExportToExcel(folder_, rows, kColumns, ""), EOleException);
}

TEST_F(ExportToExcelTest, AttachesToTheRunningApplication)
{
    Application* first = nullptr;
    // False means the program had to be started, true that a running one was found; the Quit in
    // SetUp makes the first answer certain.
    EXPECT_FALSE(OpenExcelApp(first));
    Application* second = nullptr;
    EXPECT_TRUE(OpenExcelApp(second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->Visible());
}

TEST_F(ExportToExcelTest, RowsWithoutCellsLeaveOnlyTheHeader)
{
    const std::string path = Path("blank.xlsx");
    ExportToExcel(path, QJStringVector2D(3), kColumns, "");

    auto cells = ReadSheet(path);
    EXPECT_EQ(cells["B1"].value, zq::ToUtf8("金额"));
    // With three rows the last is sheet row 4, so a reference ending in 1 can only be in the
    // header.
    for (const auto& [ref, cell] : cells)
        EXPECT_TRUE(ref.back() == '1' || cell.value.empty()) << ref;
}

}  // namespace
