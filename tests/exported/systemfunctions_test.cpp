#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "codepage.h"
#include "exported/systemfunctions.h"
#include "platform/win/filemapping.h"
#include "platform/win/lasterror.h"
#include "platform/win/registry.h"
#include "platform/win/settings.h"
#include "platform/win/version.h"

namespace {

namespace fs = std::filesystem;

class TempTree : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zqdeletedir-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        std::error_code ignored;
        for (auto& p : fs::recursive_directory_iterator(root_, ignored))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root_;
};

TEST_F(TempTree, DeleteDirEmptiesTheFolderAndKeepsItWhenAsked)
{
    const fs::path folder = root_ / "folder";
    fs::create_directories(folder / "sub" / "deeper");
    Touch(folder / "file.txt");
    Touch(folder / ".hidden");
    Touch(folder / "readonly.txt");
    fs::permissions(folder / "readonly.txt", fs::perms::owner_read);
    Touch(folder / "sub" / "a.txt");
    Touch(folder / "sub" / "deeper" / "b.txt");
    fs::permissions(folder / "sub" / "deeper", fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_TRUE(DeleteDir(folder.string() + "/", false));
    EXPECT_TRUE(fs::exists(folder));
    EXPECT_TRUE(fs::is_empty(folder));

    Touch(folder / "again.txt");
    EXPECT_TRUE(DeleteDir(folder.string(), true));
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(TempTree, DeleteDirRemovesLinksButNeverWhatTheyPointAt)
{
    const fs::path outside = root_ / "outside";
    fs::create_directories(outside);
    Touch(outside / "keep.txt");
    const fs::path folder = root_ / "folder";
    fs::create_directories(folder);
    fs::create_directory_symlink(outside, folder / "link-to-folder");
    fs::create_symlink(outside / "keep.txt", folder / "link-to-file");

    EXPECT_TRUE(DeleteDir(folder.string() + "/", true));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(TempTree, DeleteDirRefusesTextsThatNameNoFolderOfItsOwn)
{
    Touch(root_ / "file.txt");
    fs::create_directory_symlink(root_, root_ / "self");
    EXPECT_FALSE(DeleteDir("", true));
    EXPECT_FALSE(DeleteDir("/", false));
    EXPECT_FALSE(DeleteDir("//", false));
    EXPECT_FALSE(DeleteDir(root_.string() + "/../../../../../../../../..", false));
    EXPECT_FALSE(DeleteDir("relative/folder/", false));
    EXPECT_FALSE(DeleteDir((root_ / "missing").string() + "/", false));
    EXPECT_FALSE(DeleteDir((root_ / "self").string(), false));
    EXPECT_TRUE(fs::exists(root_ / "file.txt"));
}

TEST(MutexRunning, OneHolderAtATime)
{
    const std::string name = "zq-test-" + std::to_string(getpid());
    EXPECT_TRUE(MutexRunning(0, "first", true, name.c_str()));
    EXPECT_FALSE(MutexRunning(0, "second", true, name.c_str()));
    EXPECT_TRUE(MutexRunning(0, nullptr, false, nullptr));

    // Another process is refused while this one holds the block.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child closes what it inherited, so it asks as a stranger would.
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
        _exit(MutexRunning(0, "child", true, name.c_str()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(MutexRunning, ANullTextIsTheEmptyText)
{
    const std::string name = "zq-test-null-" + std::to_string(getpid());
    EXPECT_TRUE(MutexRunning(0, nullptr, true, name.c_str()));
    EXPECT_FALSE(MutexRunning(0, "second", true, name.c_str()));
}

TEST(MutexRunning, AReleaseClosesTheCallersHandle)
{
    const HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 128, nullptr);
    ASSERT_NE(mapping, 0u);
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(MutexRunning(mapping, nullptr, false, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(CloseHandle(mapping));
}

TEST(MutexRunning, TheBlockIsFreeOnceItsHolderHasEnded)
{
    const std::string name = "zq-test-ended-" + std::to_string(getpid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(MutexRunning(0, "child", true, name.c_str()) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(MutexRunning(0, "parent", true, name.c_str()));
}

TEST_F(TempTree, MutexRunningLocksAPrivateFileInTheRuntimeFolder)
{
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    const bool taken = MutexRunning(0, "holder text", true, "Counter/One");
    if (old != nullptr)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(taken);

    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root_))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    struct stat st {};
    ASSERT_EQ(stat(files[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(files[0], std::ios::binary);
    std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(block.size(), 128u);
    EXPECT_EQ(block.substr(0, 12), std::string("holder text") + '\0');
}

TEST(MutexRunning, OverLongTextsAndNamesAreRefused)
{
    const std::string name = "zq-test-long-" + std::to_string(getpid());
    EXPECT_FALSE(MutexRunning(0, std::string(128, 'x').c_str(), true, name.c_str()));
    EXPECT_FALSE(MutexRunning(0, "x", true, std::string(200, 'n').c_str()));
    EXPECT_FALSE(MutexRunning(0, "x", true, nullptr));
    // A name with separators stays inside the runtime folder.
    EXPECT_TRUE(MutexRunning(0, "x", true, ("../../" + name).c_str()));
    EXPECT_TRUE(MutexRunning(0, std::string(127, 'x').c_str(), true, name.c_str()));
}

TEST(Files, ExistenceAndTheCurrentFolder)
{
    char cwd[1024];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(GetCurrentDir(), cwd);
    EXPECT_TRUE(IsFileExist(cwd));
    EXPECT_TRUE(IsFileExist("/proc/self/status"));
    EXPECT_FALSE(IsFileExist("/no/such/path/here"));
    EXPECT_FALSE(IsFileExist(""));
}

TEST(Files, TheCurrentFolderOfAnyLength)
{
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    fs::path deep = fs::path(testing::TempDir()) / ("zq-deep-" + std::to_string(getpid()));
    const fs::path top = deep;
    while (deep.string().size() <= 1100)
        deep /= std::string(100, 'd');
    fs::create_directories(deep);
    fs::current_path(deep);
    const std::string shown = GetCurrentDir();
    fs::current_path(before);
    fs::remove_all(top);
    EXPECT_EQ(shown, fs::weakly_canonical(deep).string());
}

TEST(GetLastErrMsg, PrefixColonOfTheCodePageAndTheSystemText)
{
    const std::string prefix = "open";
    {
        ScopedCodePage page(936);
        SetLastError(ERROR_FILE_NOT_FOUND);
        const std::string text = GetLastErrMsg(prefix);
        EXPECT_EQ(text.rfind(prefix + "：", 0), 0u) << text;
        EXPECT_GT(text.size(), prefix.size() + 2);
    }
    {
        ScopedCodePage page(950);
        SetLastError(ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(GetLastErrMsg(prefix).rfind(prefix + "\xa1\x47", 0), 0u);
    }
    ScopedCodePage page(1252);
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastErrMsg(prefix).rfind(prefix + ":", 0), 0u);
    // A code the system has no text for still gives the prefix and its colon.
    SetLastError(0x7fff1234);
    EXPECT_EQ(GetLastErrMsg(prefix).rfind(prefix + ":", 0), 0u);
}

class Registry : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zqregistry-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        setting_.emplace(std::string(zq::kRegistrySetting), folder_.string());
    }
    void TearDown() override
    {
        setting_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::optional<zq::ScopedSetting> setting_;
};

TEST_F(Registry, ARecordRoundTrips)
{
    QJProperty record;
    record["InstallPath"] = "/opt/zq";
    record["Name"] = "柜台";
    record[""] = "default";
    ASSERT_TRUE(WriteReg(HKEY_CURRENT_USER, "SOFTWARE\\Test\\Application", record));
    QJProperty read;
    read["stale"] = "gone";
    ASSERT_TRUE(ReadReg(HKEY_CURRENT_USER, "SOFTWARE\\Test\\Application", read));
    EXPECT_EQ(read, record);
}

TEST_F(Registry, AnEmptyRecordMakesAnEmptyKey)
{
    ASSERT_TRUE(WriteReg(HKEY_CURRENT_USER, "SOFTWARE\\Empty", QJProperty()));
    QJProperty read;
    read["x"] = "y";
    EXPECT_TRUE(ReadReg(HKEY_CURRENT_USER, "SOFTWARE\\Empty", read));
    EXPECT_TRUE(read.empty());
}

TEST_F(Registry, AMissingKeyLeavesTheRecordAlone)
{
    QJProperty read;
    read["x"] = "y";
    EXPECT_FALSE(ReadReg(HKEY_CURRENT_USER, "SOFTWARE\\Missing", read));
    EXPECT_EQ(read.GetValue("x"), "y");
}

TEST_F(Registry, NumbersComeAsTheirBytes)
{
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Typed", &key), ERROR_SUCCESS);
    const DWORD one = 1;
    RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 4);
    RegCloseKey(key);
    QJProperty read;
    ASSERT_TRUE(ReadReg(HKEY_CURRENT_USER, "SOFTWARE\\Typed", read));
    EXPECT_EQ(read.GetValue("Count"), std::string(1, '\x01'));
    EXPECT_EQ(read.GetValue("Text"), "abc");
}

TEST(GetWinVersion, OneCodeForEachVersionTheSystemReports)
{
    EXPECT_EQ(GetWinVersion(), 600);
    struct Row {
        const char* version;
        const char* platform;
        int code;
    };
    for (const Row& r : {Row{"5.1", "2", 510}, Row{"4.0", "2", 499}, Row{"6.3", "2", 600},
                         Row{"4.90", "1", 490}, Row{"10.0", "2", -1}}) {
        SCOPED_TRACE(std::string(r.version) + " on platform " + r.platform);
        zq::ScopedSetting version(std::string(zq::kWinVersionSetting), r.version);
        zq::ScopedSetting platform(std::string(zq::kWinPlatformSetting), r.platform);
        EXPECT_EQ(GetWinVersion(), r.code);
    }
}

}  // namespace
