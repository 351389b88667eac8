/*
 * Runs the Win32-style file calls against real entries in a temporary folder: attributes, pattern
 * searches, deletion, the current directory and system error texts. The fixture builds the folder
 * afresh for each test and removes it afterwards, so a test may change or delete what it finds
 * there. Failures are checked in two steps, first the return value and then GetLastError, which
 * has to be read before another call replaces it.
 */
#include "platform/win/files.h"
#include "platform/win/lasterror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Holds one entry for each kind the attribute mapping tells apart: folder, plain file, dot file,
// read-only file, pipe and link. The folder name contains the process id, so parallel runs do not
// share it.
class Files : public testing::Test {
protected:
    Files() : root_(fs::temp_directory_path() / ("zq-files-" + std::to_string(::getpid())))
    {
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "sub");
        std::ofstream(root_ / "a.txt") << "a";
        std::ofstream(root_ / "b.log") << "bb";
        std::ofstream(root_ / ".hidden") << "h";
        std::ofstream(root_ / "locked.txt") << "r";
        // The permission is cut down after the text is written, since the file could not be opened
        // for writing afterwards.
        fs::permissions(root_ / "locked.txt", fs::perms::owner_read);
        ::mkfifo((root_ / "pipe").c_str(), 0600);
        fs::create_directory_symlink(root_ / "sub", root_ / "link");
    }
    ~Files() override
    {
        // Write permission is added back before the tree is removed. Tests must leave locked.txt
        // in place, because this call throws for a missing path.
        fs::permissions(root_ / "locked.txt", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    std::string Path(const char* name) const { return (root_ / name).string(); }

    // Collects the names a pattern finds and checks that the search ends properly. A set is used
    // because folder order is not fixed. The error is written only when the search cannot start,
    // so callers read it after an empty result.
    std::set<std::string> List(const std::string& pattern, DWORD* error = nullptr)
    {
        std::set<std::string> names;
        WIN32_FIND_DATAA found {};
        HANDLE search = FindFirstFileA(pattern.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            if (error)
                *error = GetLastError();
            return names;
        }
        // FindFirstFileA has already filled in the first entry, so it is stored before the next
        // one is asked for.
        do
            names.insert(found.cFileName);
        while (FindNextFileA(search, &found));
        // FindNextFileA also returns FALSE on a real failure; this code marks the plain end of the
        // list.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_EQ(FindClose(search), TRUE);
        EXPECT_EQ(FindClose(search), FALSE);
        return names;
    }

    fs::path root_;
};

TEST_F(Files, AttributesFollowWhatTheFileSystemTells)
{
    // Attributes are derived from the file system: a missing write permission gives READONLY, a
    // leading dot gives HIDDEN, and regular files carry ARCHIVE. A pipe is neither file nor folder
    // and shows as SYSTEM.
    struct Case {
        const char* name;
        DWORD attributes;
    } cases[] = {
        {"sub", FILE_ATTRIBUTE_DIRECTORY},
        {"a.txt", FILE_ATTRIBUTE_ARCHIVE},
        {"locked.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {".hidden", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"pipe", FILE_ATTRIBUTE_SYSTEM},
        {"link", FILE_ATTRIBUTE_REPARSE_POINT},  // never a folder: a walk must not follow it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFileAttributesA(Path(c.name).c_str()), c.attributes);
    }
    EXPECT_EQ(GetFileAttributesA(Path("missing").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, ReadOnlyCanBeSetAndCleared)
{
    ASSERT_EQ(SetFileAttributesA(Path("locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL), TRUE);
    // NORMAL clears the read-only state but is not reported back: a regular file still shows
    // ARCHIVE.
    EXPECT_EQ(GetFileAttributesA(Path("locked.txt").c_str()), FILE_ATTRIBUTE_ARCHIVE);
    ASSERT_EQ(SetFileAttributesA(Path("a.txt").c_str(), FILE_ATTRIBUTE_READONLY), TRUE);
    EXPECT_EQ(GetFileAttributesA(Path("a.txt").c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(SetFileAttributesA(Path("missing").c_str(), FILE_ATTRIBUTE_NORMAL), FALSE);
}

TEST_F(Files, SearchesListTheFolderByPattern)
{
    const std::set<std::string> all = {".", "..", ".hidden", "a.txt", "b.log", "link", "locked.txt", "pipe", "sub"};
    // As on Windows, "*.*" also matches names without a dot, such as "sub" and "pipe".
    EXPECT_EQ(List(root_.string() + "/*.*"), all);
    EXPECT_EQ(List(root_.string() + "/*"), all);
    // Patterns ignore case, so "*.TXT" finds the lower-case names.
    EXPECT_EQ(List(root_.string() + "/*.TXT"), (std::set<std::string>{"a.txt", "locked.txt"}));
    // Each "?" takes exactly one character: "a.txt" fits, while "locked.txt" has too many before
    // the dot.
    EXPECT_EQ(List(root_.string() + "/?.t?t"), (std::set<std::string>{"a.txt"}));
    EXPECT_EQ(List(root_.string() + "/b.log"), (std::set<std::string>{"b.log"}));
    DWORD error = 0;
    EXPECT_TRUE(List(root_.string() + "/*.doc", &error).empty());
    // A folder without a match and a folder that does not exist give different errors.
    EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(List(root_.string() + "/missing/*.*", &error).empty());
    EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
}

TEST_F(Files, DeletingKeepsFilesAndFoldersApart)
{
    EXPECT_EQ(DeleteFileA(Path("sub").c_str()), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DeleteFileA(Path("link").c_str()), TRUE);  // the link goes, its folder stays
    EXPECT_TRUE(fs::exists(root_ / "sub"));
    // One file inside is enough to make RemoveDirectoryA refuse; it has to be deleted first.
    std::ofstream(root_ / "sub" / "x") << "x";
    EXPECT_EQ(RemoveDirectoryA(Path("sub").c_str()), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_EQ(DeleteFileA(Path("sub/x").c_str()), TRUE);
    EXPECT_EQ(RemoveDirectoryA(Path("sub").c_str()), TRUE);
    EXPECT_EQ(CreateDirectoryA(Path("made").c_str(), nullptr), TRUE);
    EXPECT_EQ(CreateDirectoryA(Path("made").c_str(), nullptr), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

TEST(CurrentDirectory, ReportsTheLengthOrTheSizeNeeded)
{
    const std::string cwd = fs::current_path().string();
    // When the buffer is too small the result counts the closing zero, and on success it does not.
    // For "/tmp" that is 5 and then 4, so a caller compares the result with its buffer size.
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), cwd.size() + 1);
    char buffer[4096];
    ASSERT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), cwd.size());
    EXPECT_EQ(std::string(buffer), cwd);
    char tiny[2];
    EXPECT_EQ(GetCurrentDirectoryA(sizeof tiny, tiny), cwd.size() + 1);
}

TEST(SystemTexts, FormatMessageGivesTheTextOfACode)
{
    // With ALLOCATE_BUFFER the call takes the address of this pointer in place of a buffer, hence
    // the cast below. The text it allocates has to be released with LocalFree.
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_FILE_NOT_FOUND, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                        reinterpret_cast<LPSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "The system cannot find the file specified.\r\n");
    EXPECT_EQ(length, std::string(text).size());
    LocalFree(text);

    char small[8];
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, small, sizeof small, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // This buffer is too small for most texts, yet an unknown code is reported as a missing
    // message and not as lack of room.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, small, sizeof small, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
}

}  // namespace
