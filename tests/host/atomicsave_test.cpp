// Every writer of the module and of the host's libraries that replaces a whole file: the file is
// never more open than the target while it is written, and a temporary left by a killed save
// goes at the next save of the same target.

#include "core/qjiniplus.h"
#include "host/attachfile.h"
#include "platform/win/atomicsave.h"
#include "platform/win/registry.h"

#include "qjcom_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the same steps over every writer in one table, so a new writer joins both tests by adding
// an entry to Writers().
class AtomicWriters : public zq::test::CommFixture {
protected:
    struct Writer {
        const char* name;
        // Computed from the running fixture, because the host's folder is known only then.
        std::function<std::string(AtomicWriters&)> target;
        // Returns whether the writer reported success; the tests stop at a false.
        std::function<bool(AtomicWriters&, const std::string& target)> write;
    };

    static std::vector<Writer> Writers()
    {
        return {
            {"registry", [](AtomicWriters& t) { return t.host_.Folder() + "/registry/registry.txt"; },
             [](AtomicWriters&, const std::string&) {
                 // The registry chooses its own file, so the target is ignored here; the path
                 // given above must be the one it saves to.
                 HKEY key = 0;
                 if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Saved", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                     nullptr) != ERROR_SUCCESS)
                     return false;
                 // The size 2 counts the "v" and its terminating NUL.
                 const LONG rc = RegSetValueExA(key, "Value", 0, REG_SZ, reinterpret_cast<const BYTE*>("v"), 2);
                 RegCloseKey(key);
                 return rc == ERROR_SUCCESS;
             }},
            {"settings table", [](AtomicWriters& t) { return t.host_.Folder() + "/table.ini"; },
             [](AtomicWriters&, const std::string& target) {
                 QJIniPlus table;
                 table["S"].push_back(QJProperty{{"K", "V"}});
                 return table.SaveToFile(target, false);
             }},
            {"attachment", [](AtomicWriters& t) { return t.host_.Folder() + "/attachment.bin"; },
             [](AtomicWriters& t, const std::string& target) {
                 // Each call adds an attachment to the test server and downloads it over the
                 // target.
                 DownloadAttachToFile(t.server_.AddAttachment("a.bin", "bytes"), target);
                 return true;
             }},
            {"sealed file", [](AtomicWriters& t) { return t.host_.Folder() + "/sealed.dat"; },
             [](AtomicWriters& t, const std::string& target) {
                 // The function is fetched from the library by name. 5 is the length of "plain"
                 // without its NUL, and a result of 0 means success.
                 return t.host_.Procedure<int32_t(const char*, const char*, int32_t)>("QJCrypt.dll", "CryptWriteFile")(
                            target.c_str(), "plain", 5) == 0;
             }},
            {"file manager", [](AtomicWriters& t) { return t.host_.Folder() + "/managed.txt"; },
             [](AtomicWriters& t, const std::string& target) {
                 return t.host_.Procedure<int32_t(const char*, const char*, int32_t)>("filemanage.dll", "FmWriteFile")(
                            target.c_str(), "text", 4) == 0;
             }},
        };
    }

    static mode_t ModeOf(const std::string& path)
    {
        // The mask drops the file type and keeps the permission, set-id and sticky bits. A file
        // that cannot be read gives 0, which matches neither mode the tests expect.
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
};

// The mode of the file being written never changes, so it never was other than the target's.
std::vector<std::string> AttributeChangesWhile(const std::string& folder, const std::function<bool()>& write,
                                               bool& written)
{
    // Non-blocking, so the read loop below ends once the queue is empty instead of waiting for
    // more events.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Watching the folder also catches temporaries whose names are not known here. A mode given
    // when a file is created raises no IN_ATTRIB, but a later chmod does. The watch must exist
    // before write runs.
    inotify_add_watch(watch, folder.c_str(), IN_ATTRIB);
    written = write();
    std::vector<std::string> changed;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            changed.emplace_back(event->len > 0 ? event->name : "");
            // Events vary in length: a header, then len bytes of name with padding. With a 16-byte
            // header and a len of 16, the next event starts 32 bytes on.
            at += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    return changed;
}

TEST_F(AtomicWriters, KeepTheTargetsModeFromTheStart)
{
    // With a fixed mask of 022, a file created with 0666 would come out as 0644, so 0640 and 0600
    // can only have been taken from the target.
    const mode_t mask = ::umask(022);
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        const std::string target = w.target(*this);
        // The first write creates the target, so that there is a mode to change and keep.
        ASSERT_TRUE(w.write(*this, target));
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        ASSERT_TRUE(w.write(*this, target));
        EXPECT_EQ(ModeOf(target), 0640u);

        // Done before the watch begins, so this chmod is not among the changes counted.
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        bool written = false;
        const std::vector<std::string> changed =
            AttributeChangesWhile(fs::path(target).parent_path().string(), [&] { return w.write(*this, target); }, written);
        EXPECT_TRUE(written);
        // A temporary created wider and narrowed afterwards would end with the right mode too;
        // only the empty list rules that out.
        EXPECT_EQ(changed, std::vector<std::string>{});
        EXPECT_EQ(ModeOf(target), 0600u);
    }
    ::umask(mask);
}

TEST_F(AtomicWriters, RemoveWhatAKilledSaveOfTheirTargetLeft)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        const std::string target = w.target(*this);
        ASSERT_TRUE(w.write(*this, target));
        // The leftover must bear the very name that a save of this target looks for.
        const std::string left = zq::AtomicSaveTemporary(target);
        // The stream is a temporary object, so the file is closed before the next write begins.
        std::ofstream(left) << "half a save";
        ASSERT_TRUE(w.write(*this, target));
        EXPECT_FALSE(fs::exists(left));
        EXPECT_TRUE(fs::exists(target));
    }
}

}  // namespace
