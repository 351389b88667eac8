/*
 * Tests saving a file through a temporary that is then put in place of the target. The cases cover
 * the mode of a new file, a second save holding the same temporary, and targets that cannot be
 * written. Each test gets its own folder, removed with everything in it afterwards.
 */
#include "platform/win/atomicsave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zq::SaveFileAtomically;
using zq::TSaveFailure;

class AtomicSave : public testing::Test {
protected:
    AtomicSave()
    {
        // mkdtemp replaces the X's in the buffer it is given, so the pattern must be a string that
        // can be written to.
        std::string pattern = (fs::temp_directory_path() / "zqsave-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    ~AtomicSave() override { fs::remove_all(folder_); }

    std::string Path(const char* name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

TEST_F(AtomicSave, ANewFileTakesTheGivenModeUnderTheMask)
{
    // The mask belongs to the whole process, so it is put back right after the save. Here 0666
    // without the bits of 027 leaves 0640.
    const mode_t mask = ::umask(027);
    EXPECT_EQ(SaveFileAtomically(Path("new.txt"), "abc", 0666), TSaveFailure::None);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(Path("new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Read(Path("new.txt")), "abc");
    EXPECT_FALSE(fs::exists(zq::AtomicSaveTemporary(Path("new.txt"))));
}

TEST_F(AtomicSave, ASaveRunningElsewhereIsWaitedForAndNotDisturbed)
{
    const std::string target = Path("shared.txt");
    const std::string temp = zq::AtomicSaveTemporary(target);
    std::promise<void> holding;
    // The other save holds its temporary for a while, then puts it in place.
    std::future<bool> other = std::async(std::launch::async, [&] {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        // Signalled even when opening or locking failed, so the main thread is not left waiting;
        // the failure shows in the result instead.
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The rename happens while the lock is held, and closing the descriptor then releases it.
        const bool placed = locked && ::write(fd, "theirs", 6) == 6 && ::rename(temp.c_str(), target.c_str()) == 0;
        if (fd >= 0)
            ::close(fd);
        return placed;
    });
    holding.get_future().wait();
    EXPECT_EQ(SaveFileAtomically(target, "ours", 0600), TSaveFailure::None);
    EXPECT_TRUE(other.get());
    // The save had to wait, so it comes second and its text is the one that stays.
    EXPECT_EQ(Read(target), "ours");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(AtomicSave, AFolderInPlaceOfTheTargetIsNotReplaced)
{
    fs::create_directory(Path("folder"));
    // Cleared so that the value checked below was set by this save.
    errno = 0;
    EXPECT_EQ(SaveFileAtomically(Path("folder"), "abc", 0600), TSaveFailure::Create);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_FALSE(fs::exists(zq::AtomicSaveTemporary(Path("folder"))));
    // The parent folder does not exist, so the save already fails at the creating stage.
    EXPECT_EQ(SaveFileAtomically(Path("missing/file.txt"), "abc", 0600), TSaveFailure::Create);
}

}  // namespace
