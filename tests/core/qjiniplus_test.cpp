/*
 * Exercises a table of named sections, each a list of key and value records, first in memory and
 * then through real files. The in-memory tests fix what absent sections, record numbers past the
 * end and fruitless reads give back. The file tests each work in a TempDir of their own, so some
 * can count what a save leaves behind. Several compare bytes through ReadFile, which does not
 * depend on the class's own loader.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/qjiniplus.h"

namespace {

QJProperty Record(std::initializer_list<std::pair<const QJString, QJString>> pairs)
{
    return QJProperty(pairs);
}

// Binary mode keeps \r\n as it is on disk. A file that cannot be opened reads as an empty string,
// the same as an empty file.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Owns a fresh directory and removes it with all its content at scope exit, also when an ASSERT
// returns early from a test.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
        char tmpl[] = "/tmp/zqcore.XXXXXX";
        path_ = ::mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }
    // Counts direct entries only: a subdirectory is one entry, whatever it holds.
    long FileCount() const
    {
        return std::distance(std::filesystem::directory_iterator(path_),
                             std::filesystem::directory_iterator());
    }

private:
    std::filesystem::path path_;
};

} // namespace

TEST(QJIniPlus, TellsAnAbsentSectionFromAnEmptyOne)
{
    QJIniPlus table;
    // The count alone tells the cases apart: -1 for no section, 0 for one without records. Asking
    // must not create the section, or the next check would fail.
    EXPECT_EQ(table.GetRecordCount("S"), -1);
    EXPECT_FALSE(table.IsSectionExist("S"));
    table.SetSection("S", QJPropertyVector());
    EXPECT_EQ(table.GetRecordCount("S"), 0);
    EXPECT_TRUE(table.IsSectionExist("S"));
    EXPECT_EQ(QJIniPlus::GetSectionNames(table), QJStringVector{"S"});
}

TEST(QJIniPlus, SetValueFillsARecordOrAppendsOne)
{
    QJIniPlus table;
    table.SetValue("S", "A", "1", 0);
    EXPECT_EQ(table.GetRecordCount("S"), 1);
    // Record 0 exists by now, so the second key joins it and the count stays at 1.
    table.SetValue("S", "B", "2", 0);
    EXPECT_EQ(table.GetRecordCount("S"), 1);
    EXPECT_EQ(table.GetValue("S", "A", 0), "1");
    EXPECT_EQ(table.GetValue("S", "B", 0), "2");
    // Record number 1 equals the count, so a record is appended; it holds only C, nothing copied
    // from record 0.
    table.SetValue("S", "C", "3", 1);
    // The cast gives the largest unsigned number; the value still lands in the next free record,
    // index 2, without filling a gap.
    table.SetValue("S", "D", "4", static_cast<unsigned>(-1));
    ASSERT_EQ(table.GetRecordCount("S"), 3);
    EXPECT_EQ(table["S"][1].size(), 1u);
    EXPECT_EQ(table.GetValue("S", "D", 2), "4");
}

TEST(QJIniPlus, SetPropertyReplacesInsideAndAppendsBeyond)
{
    QJIniPlus table;
    // Number 7 on an absent section creates the section and stores the record at 0. The calls
    // below then append 1, replace 0 and append twice, which leaves x, 1, 2, 3.
    table.SetProperty("S", Record({{"N", "0"}}), 7);
    table.SetProperty("S", Record({{"N", "1"}}), 1);
    table.SetProperty("S", Record({{"N", "x"}}), 0);
    table.SetProperty("S", Record({{"N", "2"}}), 5);
    table.SetProperty("S", Record({{"N", "3"}}), UINT_MAX);
    ASSERT_EQ(table.GetRecordCount("S"), 4);
    EXPECT_EQ(table.GetValue("S", "N", 0), "x");
    EXPECT_EQ(table.GetValue("S", "N", 3), "3");
    // The record passed in is the very element being replaced, so SetProperty must cope with a
    // source inside its own section.
    table.SetProperty("S", table["S"][1], 1);
    EXPECT_EQ(table.GetValue("S", "N", 1), "1");
}

TEST(QJIniPlus, ReadsLeaveTheOutputAloneWhenNothingIsThere)
{
    QJIniPlus table;
    table.SetValue("S", "K", "v", 0);
    table.SetSection("EMPTY", QJPropertyVector());

    // OLD is a marker: a failed read that cleared or overwrote the output would lose it, while a
    // successful read replaces the whole record and must drop it.
    QJProperty out = Record({{"OLD", "1"}});
    EXPECT_FALSE(table.GetProperty(out, "S", 1));
    EXPECT_FALSE(table.GetProperty(out, "NONE", 0));
    EXPECT_EQ(out.GetValue("OLD"), "1");
    EXPECT_TRUE(table.GetProperty(out, "S", 0));
    EXPECT_FALSE(out.IsKeyExist("OLD"));
    EXPECT_EQ(out.GetValue("K"), "v");

    // Two blank rows serve as the marker here. An absent section leaves them, but an empty one
    // counts as found and clears them.
    QJPropertyVector rows(2);
    EXPECT_FALSE(table.GetSection(rows, "NONE"));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE(table.GetSection(rows, "EMPTY"));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(table.GetSectionCopy("NONE").empty());
    EXPECT_EQ(table.GetSectionCopy("S").size(), 1u);

    // A record number past the end and an unknown key both read as empty text; the last check
    // shows that asking did not insert the key.
    EXPECT_EQ(table.GetValue("S", "K", 1), "");
    EXPECT_EQ(table.GetValue("S", "MISSING", 0), "");
    EXPECT_FALSE(table["S"][0].IsKeyExist("MISSING"));
}

TEST(QJIniPlus, AppendSectionsAddsRecordsAndCreatesEmptySectionsCopiedOrTakenOver)
{
    // Both ways of passing the source must give the same target; the trace names the one that
    // failed.
    for (const bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "taken over" : "copied");
        QJIniPlus target, source;
        target.SetValue("A", "N", "1", 0);
        target.SetValue("A", "N", "2", 1);
        // The source's single A record goes behind the target's two, so it is found at index 2. B
        // has no records and must still come into being.
        source.SetValue("A", "N", "3", 0);
        source.SetSection("B", QJPropertyVector());
        source.SetValue("C", "N", "4", 0);
        source.SetValue("C", "N", "5", 1);
        // Compared only after the copying call; nothing is expected of a source that was moved
        // from.
        const QJIniPlus before = source;
        if (takeOver)
            target.AppendSections(std::move(source));
        else
            target.AppendSections(source);
        ASSERT_EQ(target.GetRecordCount("A"), 3);
        EXPECT_EQ(target.GetValue("A", "N", 2), "3");
        EXPECT_EQ(target.GetRecordCount("B"), 0);
        ASSERT_EQ(target.GetRecordCount("C"), 2);
        EXPECT_EQ(target.GetValue("C", "N", 1), "5");
        if (!takeOver) {
            EXPECT_EQ(source, before);
        }
    }
}

TEST(QJIniPlus, ACopyIsDeepAndKeepsItsSeparators)
{
    QJIniPlus source;
    source.SetValue("A", "K", "v", 0);
    QJIniPlus copy(source);
    copy.SetValue("A", "K", "changed", 0);
    copy.EraseSection("A");
    // Erasing a name that is not there is allowed.
    copy.EraseSection("NONE");
    EXPECT_EQ(source.GetValue("A", "K", 0), "v");
    EXPECT_FALSE(copy.IsSectionExist("A"));
    // The separators and markers are read from the copy, not from the source.
    EXPECT_EQ(copy.PairSeparator(), " ;");
    EXPECT_EQ(copy.LineSeparator(), "\r\n");
    EXPECT_EQ(copy.CrMarker(), "<+Rx7Ytsc/>");
    EXPECT_EQ(copy.LfMarker(), "<+Nx7Ytsc/>");
}

TEST(QJIniPlus, RoundTripsThroughAFile)
{
    TempDir dir;
    QJIniPlus table;
    // Line breaks inside values are the hard part, since \r\n also separates lines: both a \r\n
    // and a lone \n must come back without splitting their record.
    table.SetValue("经典", "名称", "多行\r\n文本", 0);
    table.SetValue("A", "K1", "x\ny", 0);
    table.SetValue("A", "K1", "z", 1);
    table.SetSection("EMPTY", QJPropertyVector());
    const std::string path = (dir / "table.ini").string();
    ASSERT_TRUE(table.SaveToFile(path, false));
    EXPECT_EQ(ReadFile(path), table.SaveToText());

    QJIniPlus back;
    // A load replaces the table: if OLD survived, the section names compared below would differ.
    back.SetValue("OLD", "K", "v", 0);
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(QJIniPlus::GetSectionNames(back), QJIniPlus::GetSectionNames(table));
    EXPECT_EQ(back.GetValue("经典", "名称", 0), "多行\r\n文本");
    EXPECT_EQ(back.GetValue("A", "K1", 0), "x\ny");
    EXPECT_EQ(back.GetRecordCount("A"), 2);
    EXPECT_EQ(back.GetRecordCount("EMPTY"), 0);
    // Only table.ini may remain, so a save leaves no helper file beside it.
    EXPECT_EQ(dir.FileCount(), 1);
}

TEST(QJIniPlus, LoadFromFileKeepsTheContentWhenTheFileIsMissing)
{
    TempDir dir;
    QJIniPlus table;
    table.SetValue("A", "K", "v", 0);
    EXPECT_FALSE(table.LoadFromFile((dir / "missing.ini").string()));
    EXPECT_EQ(table.GetValue("A", "K", 0), "v");

    // Opening and closing the stream creates a file of zero length. That is a successful load of
    // nothing, so the table is emptied, unlike with a missing file.
    std::ofstream(dir / "empty.ini").close();
    EXPECT_TRUE(table.LoadFromFile((dir / "empty.ini").string()));
    EXPECT_TRUE(table.empty());
}

TEST(QJIniPlus, LoadFromFileStopsAtAZeroByte)
{
    TempDir dir;
    {
        std::ofstream out(dir / "zero.ini", std::ios::binary);
        // The explicit length carries the text past its inner zero byte. 17 is the sixteen
        // characters written plus the literal's closing zero.
        out << std::string("[A]\r\nK=1\r\n\0[B]\r\n", 17);
    }
    QJIniPlus table;
    ASSERT_TRUE(table.LoadFromFile((dir / "zero.ini").string()));
    EXPECT_EQ(QJIniPlus::GetSectionNames(table), QJStringVector{"A"});
}

TEST(QJIniPlus, SaveToFileOfAnEmptyTableWritesAnEmptyFile)
{
    TempDir dir;
    const auto path = dir / "empty.ini";
    {
        std::ofstream out(path, std::ios::binary);
        // Text to be replaced: a save that skipped writing because the table is empty would leave
        // it behind.
        out << "old content";
    }
    QJIniPlus table;
    EXPECT_TRUE(table.SaveToFile(path.string(), true));
    EXPECT_EQ(ReadFile(path), "");
}

TEST(QJIniPlus, AFailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const auto path = dir / "table.ini";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[OLD]\r\n";
    }
    QJIniPlus table;
    // Each i equals the current count, so every call appends. The values alone make 10,000 bytes,
    // far over the limit set below.
    for (unsigned i = 0; i < 100; ++i)
        table.SetValue("NEW", "K", std::string(100, 'v'), i);
    // A child whose files may not grow past 64 bytes: the write fails part way.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which runs no destructors, so the directory is not removed
    // under the parent.
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which would end the child. Ignored, it lets the write
        // return an error that SaveToFile can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(table.SaveToFile(path.string(), false) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The child turns the result round: 0 means SaveToFile returned false.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as saved";
    EXPECT_EQ(ReadFile(path), "[OLD]\r\n");
    EXPECT_EQ(dir.FileCount(), 1);
}

TEST(QJIniPlus, SaveToFileReportsATargetItCannotReplace)
{
    TempDir dir;
    QJIniPlus table;
    table.SetValue("A", "K", "v", 0);
    // A directory cannot be replaced by a file, so the save has to fail at this target.
    std::filesystem::create_directories(dir / "folder" / "inside");
    EXPECT_FALSE(table.SaveToFile((dir / "folder").string(), false));
    // The parent folder does not exist, and the count below shows that it is not created either.
    EXPECT_FALSE(table.SaveToFile((dir / "no" / "such.ini").string(), false));
    EXPECT_EQ(dir.FileCount(), 1);
}

TEST(QJIniPlus, SaveToFileKeepsTheTargetsPermissions)
{
    TempDir dir;
    const auto path = dir / "table.ini";
    // The mode is set by chmod afterwards because the mode at creation depends on the umask. 0640
    // also differs from the 0600 that a file made by mkstemp gets.
    std::ofstream(path).close();
    ::chmod(path.c_str(), 0640);
    QJIniPlus table;
    table.SetValue("A", "K", "v", 0);
    ASSERT_TRUE(table.SaveToFile(path.string(), false));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also holds the file type; the mask leaves the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
