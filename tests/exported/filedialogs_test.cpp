/*
 * Checks the file and folder dialogs and the helpers that read their filter text. The helpers are
 * tested with plain tables. For the dialogs a scripted sink takes the place of the user: a test
 * queues answers, calls the function, then compares the result and the requests and message boxes
 * the sink recorded. Answers must be queued before the call that uses them. Files are created in a
 * temporary folder made for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/filedialogs.h"
#include "platform/win/dialogs.h"

namespace {

namespace fs = std::filesystem;

// A filter is a row of label and pattern pairs divided by bars; entries are counted from 1, so
// here 2 is the Excel entry.
const std::string kThree = "Text files (*.txt)|*.txt|Excel files (*.xls)|*.xls|All files (*.*)|*.*";

TEST(FilterExtension, ThePatternOfTheNumberedEntry)
{
    struct Row {
        std::string filter;
        unsigned long index;
        std::string ext;
        Where where = {};
    };
    // The result is the first pattern's extension without its point, in the case it was written.
    // An index of 0 or past the last entry, an entry without a pattern and a pattern without an
    // extension all give the empty text.
    const Row rows[] = {
        {"Excel files (*.xls)|*.xls", 1, "xls"},
        {"Excel files (*.xls)|*.xls", 2, ""},
        {"Excel files (*.xls)|*.xls", 0, ""},
        {kThree, 3, "*"},
        {kThree, 2, "xls"},
        {"Pictures (*.jpg;*.jpeg)|*.jpg;*.jpeg", 1, "jpg"},
        {"Excel (*.XLS)|*.XLS", 1, "XLS"},
        {"Text (*.txt)|*.txt|Broken", 2, ""},
        {"No pattern|readme|Text (*.txt)|*.txt", 1, ""},
        {"", 1, ""},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.filter);
        EXPECT_EQ(GetFilterExtension(r.filter, r.index), r.ext);
    }
}

TEST(DefaultFilter, TheMatchingEntryMovesToTheFront)
{
    struct Row {
        std::string filter;
        std::string name;
        std::string result;
        int index;
        Where where = {};
    };
    // The xlsx entry stands before the xls one, so a match on the beginning of the pattern would
    // pick the wrong entry for a.xls.
    const std::string xlsx = "Text (*.txt)|*.txt|New Excel (*.xlsx)|*.xlsx|Excel (*.xls)|*.xls";
    // The index is the entry's place in the filter as given, not in the reordered result: a.xls
    // moves Excel to the front but still answers 2. Case is ignored, any pattern of an entry may
    // match, and without a match the filter stays as it is with index 1.
    const Row rows[] = {
        {kThree, "a.xls",
         "Excel files (*.xls)|*.xls|Text files (*.txt)|*.txt|All files (*.*)|*.*", 2},
        {kThree, "A.XLS",
         "Excel files (*.xls)|*.xls|Text files (*.txt)|*.txt|All files (*.*)|*.*", 2},
        {kThree, "b.txt", kThree, 1},
        {kThree, "c.doc", kThree, 1},
        {kThree, "noext", kThree, 1},
        {kThree, "", kThree, 1},
        // The whole pattern must match: XLS is not *.xlsx.
        {xlsx, "a.xls", "Excel (*.xls)|*.xls|Text (*.txt)|*.txt|New Excel (*.xlsx)|*.xlsx", 3},
        {"Text|*.txt|Excel|*.xls", "a.xls", "Excel|*.xls|Text|*.txt", 2},
        {"Pictures|*.jpg;*.jpeg|Text|*.txt", "a.jpeg", "Pictures|*.jpg;*.jpeg|Text|*.txt", 1},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.name);
        EXPECT_EQ(DefaultFilter(r.filter, r.name), r.result);
        EXPECT_EQ(DefaultFilterIndex(r.filter, r.name), r.index);
    }
}

// Gives each test its own folder, a scripted sink in place of the real dialogs and code page 936.
// The sink is declared before the object that installs it, so it is built first and destroyed
// last.
class Dialogs : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the name must be a writable string; dir_ takes
        // its own copy of the result.
        std::string pattern = (fs::temp_directory_path() / "zqdialogs-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Touch(const std::string& name) const { std::ofstream(dir_ / name) << "x"; }
    // Queues a pick of one file in the test folder. The filter index is the entry the user leaves
    // selected, 0 when the test does not name one.
    void Choose(const std::string& name, DWORD filterIndex = 0)
    {
        sink_.AnswerFileDialog(zq::FileDialogAnswer{dir_.string(), {name}, filterIndex});
    }

    fs::path dir_;
    zq::ScriptedUiSink sink_;
    zq::ScopedUiSink installed_{sink_};
    ScopedCodePage page_{936};
};

TEST_F(Dialogs, SavingGivesTheChosenEntrysExtension)
{
    // The selected entry decides the extension: report.txt saved under the xls entry becomes
    // report.xls. In archive.tar.gz the last extension alone is replaced, the pattern *.* changes
    // nothing, and a name without an extension does not get one.
    Choose("report.txt", 1);
    EXPECT_EQ(OpenFileDlg(0, true, "Excel files (*.xls)|*.xls", "", false), Path("report.xls"));
    Choose("archive.tar.gz", 2);
    EXPECT_EQ(OpenFileDlg(0, true, kThree, "", false), Path("archive.tar.xls"));
    Choose("keep.txt", 3);
    EXPECT_EQ(OpenFileDlg(0, true, kThree, "", false), Path("keep.txt"));
    Choose("noext", 2);
    EXPECT_EQ(OpenFileDlg(0, true, kThree, "", false), Path("noext"));
    // None of the resulting names exists in the folder, so no question was asked.
    EXPECT_TRUE(sink_.Boxes().empty());
}

TEST_F(Dialogs, TheRequestCarriesTheFilterAndStartingPoint)
{
    Choose("a.xls");
    OpenFileDlg(7, true, kThree, Path("old.xls"), false);
    ASSERT_EQ(sink_.FileDialogs().size(), 1u);
    const zq::FileDialogRequest& shown = sink_.FileDialogs()[0];
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.owner, 7u);
    ASSERT_EQ(shown.filters.size(), 3u);
    // The filters stay in their given order; the xls entry is preselected by its index 2 and is
    // not moved to the front.
    EXPECT_EQ(shown.filters[1].pattern, "*.xls");
    EXPECT_EQ(shown.filterIndex, 2u);
    EXPECT_EQ(shown.fileName, Path("old.xls"));
    EXPECT_EQ(shown.defaultExtension, "xls");
    // This request, made with owner 7, carries the help flag; the requests below with owner 0 do
    // not.
    EXPECT_EQ(shown.flags, OFN_HIDEREADONLY | OFN_SHOWHELP);

    Choose("b.txt");
    OpenFileDlg(0, true, "All files (*.*)|*.*", dir_.string(), false);
    // An existing folder given as the path becomes the starting folder, and the pattern *.* yields
    // no default extension.
    EXPECT_EQ(sink_.FileDialogs()[1].initialDir, dir_.string());
    EXPECT_EQ(sink_.FileDialogs()[1].defaultExtension, "");
    EXPECT_EQ(sink_.FileDialogs()[1].flags, OFN_HIDEREADONLY);

    Choose("c.txt");
    OpenFileDlg(0, false, "", "", true);
    char cwd[1024];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // With no path given, the dialog starts in the current folder of the process.
    EXPECT_EQ(sink_.FileDialogs()[2].initialDir, cwd);
    EXPECT_EQ(sink_.FileDialogs()[2].flags,
              OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER |
                  OFN_ALLOWMULTISELECT);

    Choose("d.txt");
    OpenFileDlg(0, false, "", Path("missing/none.txt"), false);
    // For a path that does not exist, the part up to and including the last separator is the
    // starting folder, even when that folder is missing too.
    EXPECT_EQ(sink_.FileDialogs()[3].initialDir, Path("missing/"));

    // A name that does not fit the dialog's buffer is not proposed, not cut.
    Choose("e.txt");
    OpenFileDlg(0, true, "", Path(std::string(1100, 'n')), false);
    EXPECT_EQ(sink_.FileDialogs()[4].fileName, "");
}

TEST_F(Dialogs, ReplacingAFileIsAskedFirst)
{
    // The existing file is report.xls while the user picks report.txt, so the question must be
    // asked about the name after its extension was changed.
    Touch("report.xls");
    Choose("report.txt", 1);
    sink_.AnswerBox(IDCANCEL);
    // Declining the replacement gives the empty text, the same result as cancelling the dialog
    // itself.
    EXPECT_EQ(OpenFileDlg(3, true, "Excel files (*.xls)|*.xls", "", false), "");
    ASSERT_EQ(sink_.Boxes().size(), 1u);
    EXPECT_EQ(sink_.Boxes()[0].text, Path("report.xls") + "文件存在，是否要覆盖？");
    EXPECT_EQ(sink_.Boxes()[0].caption, "");
    EXPECT_EQ(sink_.Boxes()[0].type, MB_OKCANCEL | MB_ICONHAND);
    EXPECT_EQ(sink_.Boxes()[0].owner, 3u);

    Choose("report.xls", 1);
    sink_.AnswerBox(IDOK);
    EXPECT_EQ(OpenFileDlg(0, true, "Excel files (*.xls)|*.xls", "", false), Path("report.xls"));
}

TEST_F(Dialogs, EvenWithoutAFilterAnExistingFileIsAskedFor)
{
    Touch("attach.bin");
    Choose("attach.bin");
    sink_.AnswerBox(IDCANCEL);
    EXPECT_EQ(OpenFileDlg(0, true, "", "attach.bin", false), "");
    Choose("new.bin");
    EXPECT_EQ(OpenFileDlg(0, true, "", "", false), Path("new.bin"));
    // The second save named a new file, so the count stays at the one question of the first.
    EXPECT_EQ(sink_.Boxes().size(), 1u);
}

TEST_F(Dialogs, TheQuestionSpeaksTheCodePage)
{
    Touch("a.txt");
    for (int cp : {950, 1252}) {
        // This scope overrides the fixture's page 936 for one round, so the two questions are
        // recorded in the order Big5, then English.
        ScopedCodePage page(cp);
        Choose("a.txt");
        sink_.AnswerBox(IDOK);
        OpenFileDlg(0, true, "", "", false);
    }
    ASSERT_EQ(sink_.Boxes().size(), 2u);
    EXPECT_EQ(sink_.Boxes()[0].text, Path("a.txt") + Big5(u8"文件已經存在﹐是否要覆蓋﹖"));
    EXPECT_EQ(sink_.Boxes()[1].text, Path("a.txt") + "exists, replace it or not?");
}

TEST_F(Dialogs, OpeningNeverAsks)
{
    Touch("in.txt");
    Choose("in.txt");
    // The file exists and no box answer is queued; opening returns the path without a question.
    EXPECT_EQ(OpenFileDlg(0, false, kThree, "", false), Path("in.txt"));
    EXPECT_TRUE(sink_.Boxes().empty());
}

TEST_F(Dialogs, AMultipleSelectionIsTheFolderAndItsNames)
{
    sink_.AnswerFileDialog(zq::FileDialogAnswer{"/data", {"a.txt", "b.txt", "c.txt"}, 0});
    // With multiple selection on, the folder comes first and the names follow, divided by bars. A
    // single pick has the same form, not a joined path, so a caller can split both alike.
    EXPECT_EQ(OpenFileDlg(0, false, "", "", true), "/data|a.txt|b.txt|c.txt");
    sink_.AnswerFileDialog(zq::FileDialogAnswer{"/data", {"a.txt"}, 0});
    EXPECT_EQ(OpenFileDlg(0, false, "", "", true), "/data|a.txt");
}

TEST_F(Dialogs, ACancelGivesTheEmptyText)
{
    sink_.AnswerFileDialog(std::nullopt);
    EXPECT_EQ(OpenFileDlg(0, true, kThree, "", false), "");
}

TEST_F(Dialogs, TheFolderBrowserPreselectsAndClosesWithASeparator)
{
    // The folder argument goes both ways: its old value is the preselected folder, and the choice
    // replaces it.
    std::string folder = "/start/here";
    sink_.AnswerFolder(dir_.string());
    ASSERT_TRUE(GetDirectory(5, folder, "Pick"));
    EXPECT_EQ(folder, dir_.string() + "/");
    ASSERT_EQ(sink_.Folders().size(), 1u);
    EXPECT_EQ(sink_.Folders()[0].selected, "/start/here");
    EXPECT_EQ(sink_.Folders()[0].title, "Pick");
    EXPECT_EQ(sink_.Folders()[0].owner, 5u);

    // The root already ends in a separator and does not get a second one.
    sink_.AnswerFolder("/");
    ASSERT_TRUE(GetDirectory(0, folder, ""));
    EXPECT_EQ(folder, "/");

    // A cancel returns false and leaves the folder as the previous call set it.
    sink_.AnswerFolder(std::nullopt);
    EXPECT_FALSE(GetDirectory(0, folder, ""));
    EXPECT_EQ(folder, "/");
}

}  // namespace
