/*
 * Checks the helpers for CSV fields, dialog filters, file contents and the file dialog. The pure
 * text helpers run from tables, while the file tests work in a fresh temporary folder that is
 * removed after each test. The dialog tests build on that folder: they queue answers in a scripted
 * sink, call ShowFileDlg, and then look at the returned path and at the requests and message boxes
 * the sink recorded. An answer has to be queued before the call that uses it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "util/filehelpers.h"

namespace {

namespace fs = std::filesystem;

// Descriptions and patterns alternate between the bars, and the pairs are counted from 1, so xlsx
// is pair 3.
const std::string kExport =
    "Text files (*.txt)|*.txt|Excel 97-2003 files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx";

TEST(CsvQuoteField, QuotesOnlyWhatTheFormatNeeds)
{
    struct Row {
        std::string field;
        std::string written;
    };
    const Row rows[] = {
        {"abc", "abc"},
        {"", ""},
        {"a b;c\td", "a b;c\td"},
        {"a,b", "\"a,b\""},
        {"\"", "\"\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"x\r\ny", "\"x\r\ny\""},
        {"x\ny", "\"x\r\ny\""},
        {"x\r", "\"x\r\n\""},
        {"x\r\ry", "\"x\r\n\r\ny\""},
        {"\n\r\n", "\"\r\n\r\n\""},
    };
    // A comma, a quote or a line break brings on the quoting; blanks, semicolons and tabs do not.
    // Inside the quotes a lone CR or LF becomes CR LF, while an existing CR LF stays one break: LF
    // CR LF therefore gives two breaks, not three.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        EXPECT_EQ(CsvQuoteField(r.field), r.written);
    }
}

TEST(CsvQuoteField, AFieldLongerThanTheFirstBlockStaysWhole)
{
    // The comma sits after 30000 characters, so the need for quotes is found late, and the result
    // must hold all 60001 characters between its two quotes.
    const std::string field = std::string(30000, 'a') + "," + std::string(30000, 'b');
    EXPECT_EQ(CsvQuoteField(field), "\"" + field + "\"");
}

TEST(FilterIndex, ThePairOfThePathsSuffix)
{
    struct Row {
        std::string filter;
        std::string path;
        int index;
    };
    const Row rows[] = {
        {kExport, "/out/list.xls", 2},
        {kExport, "/out/LIST.XLSX", 3},
        {kExport, "/out/list.txt", 1},
        {kExport, "/out/list.doc", 1},
        {kExport, "", 1},
        {kExport, "/out/folder", 1},
        {"", "/out/list.xls", 1},
        // A whole pattern must match, so the first pair does not take the second's files.
        {"New (*.xlsx)|*.xlsx|Old (*.xls)|*.xls", "a.xls", 2},
        {"Text|*.txt|Excel|*.xls", "a.xls", 2},
        {"Pictures (*.jpg;*.jpeg)|*.jpg;*.jpeg|Text (*.txt)|*.txt", "a.JPEG", 1},
    };
    // Case does not matter, and a pattern list such as *.jpg;*.jpeg matches by any of its parts.
    // When no pair fits, or the path or filter is empty, the answer is 1 and not 0.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filter + " / " + r.path);
        EXPECT_EQ(GetFilterIndex(r.filter, r.path), r.index);
    }
}

TEST(FilterExt, TheExtensionOfThePairsFirstPattern)
{
    struct Row {
        std::string filter;
        unsigned index;
        std::string ext;
    };
    const Row rows[] = {
        {kExport, 1, "txt"},
        {kExport, 3, "xlsx"},
        {kExport, 4, ""},
        {kExport, 0, ""},
        {"All (*.*)|*.*", 1, "*"},
        {"Pictures (*.jpg;*.jpeg)|*.jpg;*.jpeg", 1, "jpg"},
        {"Readme|README", 1, ""},
        {"", 1, ""},
    };
    // Indexes outside the pairs, here 0 and 4 of three, give the empty text, as does a pattern
    // without a dot. From a pattern list the first entry counts, so *.jpg;*.jpeg gives jpg.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filter + " #" + std::to_string(r.index));
        EXPECT_EQ(GetFilterExt(r.filter, r.index), r.ext);
    }
}

TEST(FileSuffix, TheUpperCaseTextAfterTheLastDot)
{
    EXPECT_EQ(GetFileSuffix("/out/list.xlsx"), "XLSX");
    EXPECT_EQ(GetFileSuffix("report.2024.Txt"), "TXT");
    EXPECT_EQ(GetFileSuffix("/out/file"), "");
    EXPECT_EQ(GetFileSuffix("name."), "");
    // The whole path counts, not only the name.
    EXPECT_EQ(GetFileSuffix("/my.dir/file"), "DIR/FILE");
}

class TempFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern is a writable string and
        // holds the real folder name afterwards. dir_ is set only once that has worked, which
        // keeps TearDown from removing anything else.
        std::string pattern = (fs::temp_directory_path() / "zqfiles-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the test reads it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string Bytes(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        // The empty braces are the end iterator; this kind of iterator skips no white space, so
        // the bytes come back as stored.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

using FileText = TempFolder;

TEST_F(FileText, ReadsAndWritesEveryByte)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after one character.
    const std::string bytes("a\0b\r\nc\n\xff", 8);
    ASSERT_TRUE(WriteFileText(Path("data.bin"), bytes, "wb"));
    EXPECT_EQ(Bytes("data.bin"), bytes);
    // The old content shows that reading replaces the text and does not append to it.
    std::string text = "old";
    ASSERT_TRUE(ReadFileText(Path("data.bin"), text, "rb"));
    EXPECT_EQ(text, bytes);
}

TEST_F(FileText, TextModeStoresLineFeedsAsCrLf)
{
    ASSERT_TRUE(WriteFileText(Path("list.txt"), "a,b\nc,d\n", "w+t"));
    // Bytes reads without translation and so shows the carriage returns that ReadFileText takes
    // out again in text mode.
    EXPECT_EQ(Bytes("list.txt"), "a,b\r\nc,d\r\n");
    std::string text;
    ASSERT_TRUE(ReadFileText(Path("list.txt"), text, "rt"));
    EXPECT_EQ(text, "a,b\nc,d\n");
}

TEST_F(FileText, AnEmptyFileIsReadAsTheEmptyText)
{
    Put("empty.txt", "");
    // Success with an empty result differs from a failed read, which returns false and keeps the
    // old text.
    std::string text = "old";
    ASSERT_TRUE(ReadFileText(Path("empty.txt"), text, "rb"));
    EXPECT_EQ(text, "");
}

TEST_F(FileText, WhatCannotBeReadLeavesTheTextAlone)
{
    std::string text = "old";
    EXPECT_FALSE(ReadFileText(Path("missing.txt"), text, "rb"));
    // Linux lets a folder be opened for reading and fails at the read itself, so a successful open
    // is not enough to report success.
    EXPECT_FALSE(ReadFileText(dir_.string(), text, "rb"));
    EXPECT_EQ(text, "old");
}

TEST_F(FileText, AFileThatCannotBeOpenedIsNotWritten)
{
    // Missing parent folders are not created. In the next line the folder exists, and the unknown
    // mode alone makes the call fail.
    EXPECT_FALSE(WriteFileText(Path("no/such/folder.txt"), "x", "wb"));
    EXPECT_FALSE(WriteFileText(Path("bad-mode.txt"), "x", "q"));
}

TEST_F(FileText, PathsOfFilesAndFoldersExist)
{
    Put("here.txt", "x");
    EXPECT_TRUE(IsPathExist(Path("here.txt")));
    EXPECT_TRUE(IsPathExist(dir_.string()));
    EXPECT_FALSE(IsPathExist(Path("gone.txt")));
    EXPECT_FALSE(IsPathExist(""));
}

TEST(CurrentPath, IsTheProcesssCurrentFolder)
{
    char cwd[1024];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(GetCurrentPath(), cwd);
}

class FileDialog : public TempFolder {
protected:
    // Queues one chosen name in the test folder as the answer to the next file dialog; the index
    // is the filter pair the user ended on, with 0 for a dialog without filters.
    void Choose(const std::string& name, DWORD filterIndex = 0)
    {
        sink_.AnswerFileDialog(zq::FileDialogAnswer{dir_.string(), {name}, filterIndex});
    }

    // The order matters: installed_ refers to sink_, so sink_ is constructed first and destroyed
    // last.
    zq::ScriptedUiSink sink_;
    zq::ScopedUiSink installed_{sink_};
    zq::ScopedCodePage page_{936};
};

TEST_F(FileDialog, SavingTakesTheChosenPairsExtension)
{
    // The user typed .txt but ended on pair 3, so the pair's extension replaces the typed one.
    Choose("list.txt", 3);
    EXPECT_EQ(ShowFileDlg(0, true, kExport, "", false), Path("list.xlsx"));
    // Only the name's last suffix gives way.
    Choose("report.2024.txt", 2);
    EXPECT_EQ(ShowFileDlg(0, true, kExport, "", false), Path("report.2024.xls"));
    EXPECT_TRUE(sink_.Boxes().empty());
}

TEST_F(FileDialog, TheListExportAsksBeforeReplacingAFile)
{
    // The existing file has the final name, not the chosen list.txt, so the question must come
    // after the extension has been changed.
    Put("list.xlsx", "x");
    Choose("list.txt", 3);
    sink_.AnswerBox(IDCANCEL);
    EXPECT_EQ(ShowFileDlg(9, true, kExport, "", false), "");
    // A fatal check, because the lines below index the first box.
    ASSERT_EQ(sink_.Boxes().size(), 1u);
    EXPECT_EQ(sink_.Boxes()[0].text, Path("list.xlsx") + "文件存在，是否要覆盖？");
    EXPECT_EQ(sink_.Boxes()[0].caption, "");
    EXPECT_EQ(sink_.Boxes()[0].type, MB_OKCANCEL | MB_ICONHAND);
    EXPECT_EQ(sink_.Boxes()[0].owner, 9u);

    // The file is still there, so the second call asks again and needs its own two answers.
    Choose("list.txt", 3);
    sink_.AnswerBox(IDOK);
    EXPECT_EQ(ShowFileDlg(9, true, kExport, "", false), Path("list.xlsx"));
}

TEST_F(FileDialog, AnAttachmentSavedWithoutFilterIsAlsoAskedFor)
{
    Put("scan.pdf", "x");
    // Without a filter there is no extension to put in, and the chosen name is used as it is.
    Choose("scan.pdf");
    sink_.AnswerBox(IDCANCEL);
    EXPECT_EQ(ShowFileDlg(0, true, "", "", false), "");
    ASSERT_EQ(sink_.Boxes().size(), 1u);

    Choose("new.pdf");
    EXPECT_EQ(ShowFileDlg(0, true, "", "", false), Path("new.pdf"));
    // Still the one box of the first call: a name that is not on disk brings no question.
    EXPECT_EQ(sink_.Boxes().size(), 1u);
    EXPECT_EQ(sink_.FileDialogs()[1].defaultExtension, "");
}

TEST_F(FileDialog, TheExportRequestStartsInTheCurrentFolder)
{
    Choose("a.txt");
    ShowFileDlg(4, true, kExport, "", false);
    ASSERT_EQ(sink_.FileDialogs().size(), 1u);
    const zq::FileDialogRequest& shown = sink_.FileDialogs()[0];
    EXPECT_TRUE(shown.save);
    ASSERT_EQ(shown.filters.size(), 3u);
    EXPECT_EQ(shown.filters[2].description, "Excel files (*.xlsx)");
    EXPECT_EQ(shown.filters[2].pattern, "*.xlsx");
    EXPECT_EQ(shown.filterIndex, 1u);
    EXPECT_EQ(shown.initialDir, GetCurrentPath());
    // The flags hold no overwrite prompt; the question about an existing file comes from a
    // separate message box.
    EXPECT_EQ(shown.flags, OFN_HIDEREADONLY | OFN_SHOWHELP);
}

TEST_F(FileDialog, OpeningReturnsTheChoiceUnchecked)
{
    Put("in.txt", "x");
    Choose("in.txt");
    // The file exists, yet no box appears, since the question belongs to saving. The path passed
    // in becomes the file name the dialog starts with.
    EXPECT_EQ(ShowFileDlg(0, false, "", Path("in.txt"), false), Path("in.txt"));
    EXPECT_TRUE(sink_.Boxes().empty());
    EXPECT_EQ(sink_.FileDialogs()[0].fileName, Path("in.txt"));
    EXPECT_EQ(sink_.FileDialogs()[0].flags,
              OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
}

TEST_F(FileDialog, AMultipleSelectionIsTheFolderAndItsNames)
{
    // The folder /in need not exist, as the names are joined with bars after the folder and not
    // looked up.
    sink_.AnswerFileDialog(zq::FileDialogAnswer{"/in", {"a.txt", "b.txt", "c.txt"}, 0});
    EXPECT_EQ(ShowFileDlg(0, false, "", "", true), "/in|a.txt|b.txt|c.txt");
}

TEST_F(FileDialog, ACancelGivesTheEmptyText)
{
    // No value stands for a cancelled dialog; single and multiple selection both turn it into the
    // empty text.
    sink_.AnswerFileDialog(std::nullopt);
    EXPECT_EQ(ShowFileDlg(0, true, kExport, "", false), "");
    sink_.AnswerFileDialog(std::nullopt);
    EXPECT_EQ(ShowFileDlg(0, false, "", "", true), "");
    EXPECT_TRUE(sink_.Boxes().empty());
}

}  // namespace
