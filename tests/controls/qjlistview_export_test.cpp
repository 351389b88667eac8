/*
 * Checks each way the rows of a TQJListView leave it: clipboard, text and spreadsheet files, and
 * print packets for the host. ListExportTest gives every file test its own temporary folder and a
 * scripted sink that answers dialogs and records message boxes; answers have to be queued before
 * the export that consumes them. The print tests use a HostFixture instead and read the packets it
 * collected. ExportList supplies the same three awkward rows to nearly all of them, so the formats
 * can be compared: the same amount is 1234.50 in one place and 1,234.50 in another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "controls/lists/tqjlistview.h"
#include "listform.h"
#include "platform/office/spreadsheet.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "sheetcells.h"
#include "support/hostfixture.h"
#include "util/filehelpers.h"

using zq::test::FileBytes;
using zq::test::Has;
using zq::test::Lines;
using zq::test::ReadSheet;

namespace {

using Form = zq::test::ListForm<TQJListView>;

// Code, a name, an amount, a hidden column and a rate; English texts.
Form ExportList()
{
    // The blanks around " Code " are dropped on export, and the column with width 0 is the hidden
    // one, which some exports skip and others include.
    Form f({{" Code "}, {"Name"}, {"Amount", 3}, {"Hidden", 0, 0}, {"Rate", 5}});
    f.list->SetLanguage(ltAnsi);
    f.list->SetCheckboxes(true);
    f.list->Add(QJStringVector{"A01", "Smith, J", "1234.5", "secret", "0.0525"}, "A; B; C; D; E");
    // This row carries what could break a format: quotes, a line break inside a cell, and an empty
    // amount and rate. The next one has "||" in its text.
    f.list->Add(QJStringVector{"A02", "say \"hi\"\nthere", "", "x", ""}, "A; B; C; D; E");
    f.list->Add(QJStringVector{"A03", "a||b", "-7", "y", "0.1"}, "A; B; C; D; E");
    return f;
}

class ListExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The spreadsheet application is shared by the process, so it is shut before and after
        // each test to keep one test's state out of the next.
        zq::office::Application::Quit();
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/zq-lists-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        zq::office::Application::Quit();
        std::filesystem::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    // The operator picks the name in the export dialog, with the pair of the filter.
    void Choose(const std::string& name, DWORD pair)
    {
        sink_.AnswerFileDialog(zq::FileDialogAnswer{folder_, {name}, pair});
    }
    Lines Boxes() const
    {
        Lines texts;
        for (const zq::MessageBoxRequest& box : sink_.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    std::string folder_;
    // The sink is declared before the scope that installs it, so it exists first and is still
    // alive when the scope ends.
    zq::ScriptedUiSink sink_;
    zq::ScopedUiSink scope_{sink_};
};

}  // namespace

TEST_F(ListExportTest, TheClipboardTakesTheShownRowsAsTabSeparatedLines)
{
    Form f = ExportList();
    f.list->Items()->Item(1)->SetSelected(true);
    f.list->ExportToClipboard(qisAll);
    // The hidden "secret" is left out, the amount has two decimals but no thousands separator, and
    // the rate is the plain number rather than a percentage. An empty amount becomes 0 while an
    // empty rate stays empty.
    EXPECT_EQ(zq::GetClipboardText(), "A01\tSmith, J\t1234.50\t0.0525\r\n"
                                      "A02\tsay \"hi\"\nthere\t0\t\r\n"
                                      "A03\ta||b\t-7.00\t0.1\r\n");
    f.list->ExportToClipboard(qisSelected);
    EXPECT_EQ(zq::GetClipboardText(), "A02\tsay \"hi\"\nthere\t0\t\r\n");
    f.list->Clear();
    f.list->ExportToClipboard(qisAll);
    // With no rows to copy, the clipboard keeps what it held before.
    EXPECT_EQ(zq::GetClipboardText(), "A02\tsay \"hi\"\nthere\t0\t\r\n");
}

TEST_F(ListExportTest, ACommaSeparatedFileQuotesWhatWouldSplitARowAndEndsEachLineInCrLf)
{
    Form f = ExportList();
    Choose("list.txt", 1);
    f.list->ToFile(qisAll);
    // A comma or a quote puts the cell in quotes, inner quotes are doubled, and the line break
    // inside the cell becomes CR LF. "a||b" needs no quotes.
    EXPECT_EQ(FileBytes(Path("list.txt")), "Code,Name,Amount,Rate\r\n"
                                           "A01,\"Smith, J\",1234.50,0.0525\r\n"
                                           "A02,\"say \"\"hi\"\"\r\nthere\",0,\r\n"
                                           "A03,a||b,-7.00,0.1\r\n");
    EXPECT_EQ(Boxes(), (Lines{"Save successfully!"}));
    ASSERT_EQ(sink_.FileDialogs().size(), 1u);
    EXPECT_EQ(sink_.FileDialogs()[0].filters.size(), 3u);
    EXPECT_TRUE(sink_.FileDialogs()[0].save);

    Choose("checked.txt", 1);
    f.list->ToFile(qisChecked);
    // No row is checked, so the file holds just the captions; it still counts as saved and brings
    // the second message counted below.
    EXPECT_EQ(FileBytes(Path("checked.txt")), "Code,Name,Amount,Rate\r\n");
    // Cancelled: nothing written, nothing said.
    sink_.AnswerFileDialog(std::nullopt);
    f.list->ToFile(qisAll);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(ListExportTest, ASpreadsheetFileHoldsTheVisibleColumnsAsCellsWithTheirFormats)
{
    Form f = ExportList();
    Choose("list.xlsx", 3);
    f.list->ToFile(qisAll);
    EXPECT_EQ(Boxes(), (Lines{"Save successfully!"}));
    auto cells = ReadSheet(Path("list.xlsx"));
    EXPECT_EQ(cells["A1"].value, "Code");
    EXPECT_EQ(cells["C1"].value, "Amount");
    // Rate is the fifth column of the list but lands in D, because the hidden fourth one takes no
    // cell; E1 therefore does not exist.
    EXPECT_EQ(cells["D1"].value, "Rate");
    EXPECT_EQ(cells.count("E1"), 0u);
    EXPECT_EQ(cells["B2"].value, "Smith, J");
    EXPECT_TRUE(cells["B2"].text);
    EXPECT_TRUE(Has(cells["B2"].style, "format=\"@\""));
    EXPECT_FALSE(cells["C2"].text);
    // The cell holds the number itself and the two decimals come from its format, so the sheet can
    // calculate with it. The Name cell above is stored as text.
    EXPECT_DOUBLE_EQ(std::stod(cells["C2"].value), 1234.5);
    EXPECT_TRUE(Has(cells["C2"].style, "format=\"#,##0.00\""));
    EXPECT_TRUE(Has(cells["C1"].style, "horizontal=\"left\""));
    // A cell's separators and line breaks stay inside it.
    EXPECT_EQ(cells["B3"].value, "say \"hi\"\nthere");
    EXPECT_EQ(cells["C3"].value, "0");
    EXPECT_EQ(cells["B4"].value, "a||b");
    EXPECT_DOUBLE_EQ(std::stod(cells["C4"].value), -7);
    EXPECT_EQ(cells["D4"].value, "0.1");
}

TEST_F(ListExportTest, AnOlderSpreadsheetNameIsWrittenAsXlsxAndTheOperatorIsTold)
{
    Form f = ExportList();
    Choose("report.xls", 2);
    f.list->ToFile(qisAll);
    EXPECT_FALSE(std::filesystem::exists(Path("report.xls")));
    // Row 1 of the sheet holds the captions, so A2 is the first cell of the first record.
    EXPECT_EQ(ReadSheet(Path("report.xlsx"))["A2"].value, "A01");
    EXPECT_EQ(Boxes(), (Lines{"Only Excel files (*.xlsx) can be written; the file is saved as: " + Path("report.xlsx"),
                              "Save successfully!"}));

    // The new name is taken: the operator decides.
    Choose("report.xls", 2);
    // Answers are used in the order queued: OK goes to the notice about the new name, Cancel to
    // the question whether to overwrite.
    sink_.AnswerBox(IDOK);
    sink_.AnswerBox(IDCANCEL);
    f.list->Clear();
    // The list now differs from the saved file, so an overwrite would show as "new" in A2.
    f.list->Add(std::string("new"));
    f.list->ToFile(qisAll);
    // Two boxes from the first export and two from this one; after Cancel no success message
    // follows.
    ASSERT_EQ(Boxes().size(), 4u);
    EXPECT_EQ(Boxes()[3], Path("report.xlsx") + std::string(kOverwriteQuestions[0]));
    EXPECT_EQ(ReadSheet(Path("report.xlsx"))["A2"].value, "A01");
}

TEST_F(ListExportTest, FilesThatCannotBeWrittenAreReported)
{
    Form f = ExportList();
    const std::string missing = Path("missing/list.txt");
    sink_.AnswerFileDialog(zq::FileDialogAnswer{folder_ + "/missing", {"list.txt"}, 1});
    f.list->ToFile(qisAll);
    EXPECT_EQ(Boxes().back(), "Save unsuccessfully!Please check whether you have the permission to write the file!");
    Choose("book.xlsx", 3);
    // A directory that already has the file's name makes the spreadsheet export fail as well, by
    // another route than the missing folder.
    std::filesystem::create_directory(Path("book.xlsx"));
    f.list->ToFile(qisAll);
    ASSERT_GE(Boxes().size(), 3u);
    EXPECT_EQ(Boxes().back(), Boxes().front());
    const size_t shown = Boxes().size();
    EXPECT_FALSE(f.list->ToFile(missing));
    EXPECT_FALSE(f.list->DataVectorToFile(missing, "A", 0, ""));
    // The overloads that take a path show a box too, besides returning false: one for each of the
    // two calls.
    EXPECT_EQ(Boxes().size(), shown + 2);
}

TEST_F(ListExportTest, NamedFilesTakeTheShownRowsOrTheRecordsFields)
{
    Form f = ExportList();
    f.list->Items()->Item(2)->SetChecked(true);
    f.list->Add(std::string("text"));
    EXPECT_TRUE(f.list->ToFile(Path("rows.txt")));
    // Given a path, the list writes its cells as shown: no captions, the hidden column included,
    // 1,234.50 with its separator, 5.25% for 0.0525, and nothing for the empty amount.
    EXPECT_EQ(FileBytes(Path("rows.txt")), "A01\tSmith, J\t1,234.50\tsecret\t5.25%\r\n"
                                           "A02\tsay \"hi\"\nthere\t\tx\t\r\n"
                                           "A03\ta||b\t-7.00\ty\t10%\r\n"
                                           "text\ttext\ttext\ttext\ttext\r\n");
    EXPECT_TRUE(f.list->DataVectorToFile(Path("fields.txt"), "A; D; Z", 0, "head"));
    // Here the raw record fields are written instead. The field Z exists in no record and gives an
    // empty cell, the text row has no record and gives just tabs, and "head" is written as passed,
    // without a line end.
    EXPECT_EQ(FileBytes(Path("fields.txt")), "headA01\tsecret\t\r\nA02\tx\t\r\nA03\ty\t\r\n\t\t\r\n");
    EXPECT_TRUE(f.list->DataVectorToFile(Path("checked.txt"), "E", 2, "RATE\r\n"));
    // The argument 2 limits the output to the checked row, A03, whose raw rate is 0.1 and not 10%.
    EXPECT_EQ(FileBytes(Path("checked.txt")), "RATE\r\n0.1\r\n");
    EXPECT_TRUE(Boxes().empty());
}

// ---- printing ----

namespace {

QJIniPlus OnlyPacket(const zq::test::HostFixture& host)
{
    const std::vector<QJIniPlus> packets = host.CommonPackets();
    // ASSERT_EQ needs a function returning void, so this records the failure and the empty packet
    // below lets the caller carry on without reading past the end.
    EXPECT_EQ(packets.size(), 1u);
    return packets.empty() ? QJIniPlus() : packets.front();
}

}  // namespace

TEST(ListPrint, HandsTheShownRowsCaptionsIdentifierAndSumLineToTheHost)
{
    zq::test::HostFixture host;
    host.SetLanguage(0);
    Form f = ExportList();
    f.list->SetSumIsShowAll(true);
    f.list->SetSumColIndexs("2");
    f.list->SetPrintSumInf(true);
    f.list->ShowSumInfo();
    f.list->ToPrint(qisAll);
    QJIniPlus packet = OnlyPacket(host);
    const QJPropertyVector rows = packet.GetSectionCopy("RECORDS");
    ASSERT_EQ(rows.size(), 3u);
    // The keys carry the column's index in the list, so the hidden column 3 leaves a gap between
    // col_02 and col_04.
    EXPECT_EQ(rows[0], zq::test::Record({{"col_0", "A01"}, {"col_01", "Smith, J"}, {"col_02", "1,234.50"}, {"col_04", "5.25%"}}));
    EXPECT_EQ(packet.GetValue("RECORDS_FIELDS", "col_0", 0), "Code");
    EXPECT_EQ(packet.GetRecordCount("RECORDS_FIELDS"), 4);
    EXPECT_EQ(packet.GetValue("CONFIG", "SECID", 0), "FormList.ListMain");
    EXPECT_EQ(packet.GetValue("CONFIG", "TITLE", 0), "");
    // The sum is 1234.5 - 7 = 1,227.50; the row with the empty amount adds nothing but is still
    // counted among the 3.
    EXPECT_EQ(packet.GetValue("FOOT", "FOOTINF", 0), "Total 3 records   Amount: (3 / 1,227.50)");
    EXPECT_EQ(packet.GetValue("COMMAND", "COMMAND", 0), "6");

    f.list->Items()->Item(1)->SetSelected(true);
    f.list->ToPrint(qisSelected);
    const std::vector<QJIniPlus> packets = host.CommonPackets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1].GetRecordCount("RECORDS"), 1);
    // The sum line is still switched on, but a print of the selected rows carries no FOOT section.
    EXPECT_FALSE(packets[1].IsSectionExist("FOOT"));
    EXPECT_TRUE(host.Boxes().Boxes().empty());
}

TEST(ListPrint, TheKeysOfTwelveColumnsSortInColumnOrder)
{
    zq::test::HostFixture host;
    Form f({{"c0"}, {"c1"}, {"c2"}, {"c3"}, {"c4"}, {"c5"}, {"c6"}, {"c7"}, {"c8"}, {"c9"}, {"c10"}, {"c11"}});
    f.list->Add(std::string("x"));
    f.list->ToPrint(qisAll);
    QJPropertyVector fields;
    OnlyPacket(host).GetSection(fields, "RECORDS_FIELDS");
    Lines keys;
    for (const QJProperty& field : fields)
        keys.push_back(field.begin()->first);
    // From index 1 on the number is padded to two digits, as text order would otherwise put
    // "col_10" before "col_2". "col_0" sorts first because it is the beginning of "col_01".
    EXPECT_EQ(keys, (Lines{"col_0", "col_01", "col_02", "col_03", "col_04", "col_05", "col_06", "col_07", "col_08",
                           "col_09", "col_10", "col_11"}));
}

TEST(ListPrint, WithoutTheHostsCommonModuleTheOperatorIsToldNothingWasPrinted)
{
    zq::test::HostFixture::Options options;
    options.commonModule = false;
    zq::test::HostFixture host(options);
    Form f = ExportList();
    f.list->ToPrint(qisAll);
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().Boxes()[0].text, "The print service of the host is not available; nothing was printed.");
    // An empty list has nothing to print, so the missing module is not reported a second time.
    f.list->Clear();
    f.list->ToPrint(qisAll);
    EXPECT_EQ(host.Boxes().Boxes().size(), 1u);
}
