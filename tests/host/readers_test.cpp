// Every reader of the module and of the host's libraries, given a folder, a pipe or a device
// where a file is expected: each refuses it at once, and nothing is raised past a procedure of
// the host's libraries.

#include "core/qjiniplus.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstream.h"
#include "platform/win/registry.h"
#include "support/hostfixture.h"
#include "support/notafile.h"
#include "util/filehelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using zq::test::HostFixture;
using zq::test::TNotAFile;
using zq::test::WaitedForAWriter;

struct Reader {
    const char* name;
    // Reads what the path names; true when the reader took it as a file.
    std::function<bool(HostFixture& host, const std::string& path)> read;
    // Where the reader looks, when it does not take a path of its own.
    std::function<std::string(HostFixture& host, const std::string& folder)> place = nullptr;
};

template <class Fn>
Fn* Proc(HostFixture& host, const char* library, const char* name)
{
    return host.Procedure<Fn>(library, name);
}

// A library's read of a whole file into a buffer that it hands out, and takes back here.
template <class Result>
bool BufferRead(HostFixture& host, const char* library, const char* read, const char* release,
                const std::string& path, Result success)
{
    char* buffer = nullptr;
    int32_t length = 0;
    const Result got = Proc<Result(const char*, char**, int32_t*)>(host, library, read)(path.c_str(), &buffer, &length);
    if (buffer)
        Proc<void(char*)>(host, library, release)(buffer);
    return got == success;
}

const Reader kReaders[] = {
    {"settings table", [](HostFixture&, const std::string& path) { return QJIniPlus().LoadFromFile(path); }},
    {"registry",
     [](HostFixture&, const std::string&) {
         HKEY key = 0;
         const bool opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Any", 0, KEY_READ, &key) == ERROR_SUCCESS;
         if (opened)
             RegCloseKey(key);
         return opened;
     },
     [](HostFixture& host, const std::string&) { return host.Folder() + "/registry/registry.txt"; }},
    {"class library",
     [](HostFixture&, const std::string& path) {
         try {
             zq::ReadWholeFile(AnsiString(path));
             return true;
         } catch (const EFOpenError& e) {
             // The error names what it refused.
             EXPECT_NE(e.Message().Std().find(path), std::string::npos) << e.Message().Std();
             return false;
         }
     }},
    {"file text",
     [](HostFixture&, const std::string& path) {
         std::string text;
         return ReadFileText(path, text, "rb");
     }},
    {"sealed file",
     [](HostFixture& host, const std::string& path) {
         return BufferRead<bool>(host, "QJCrypt.dll", "CryptReadFile", "CryptFreeBuffer", path, true);
     }},
    {"file manager",
     [](HostFixture& host, const std::string& path) {
         return BufferRead<int32_t>(host, "filemanage.dll", "FmReadFile", "FmFreeBuffer", path, 0);
     }},
    {"spreadsheet",
     [](HostFixture& host, const std::string& path) {
         return BufferRead<int32_t>(host, "QJExcel.dll", "LoadExcelFile", "ReleaseBuffer", path, 0);
     }},
    {"language data",
     [](HostFixture& host, const std::string& path) {
         const std::string ldb = host.InstallPath() + "Bin/ldb.dll";
         return Proc<int32_t(const char*)>(host, ldb.c_str(), "LdbSetDataFolder")(
                    fs::path(path).parent_path().c_str()) == 0;
     },
     [](HostFixture&, const std::string& folder) { return folder + "/ldb/ldb.txt"; }},
};

TEST(Readers, RefuseAFolderAPipeOrADeviceWhereAFileIsExpected)
{
    HostFixture host;
    const std::string folder = host.Folder() + "/things";
    for (const Reader& r : kReaders) {
        for (const auto& [kind, what] : {std::pair{TNotAFile::Folder, "a folder"}, std::pair{TNotAFile::Pipe, "a pipe"},
                                         std::pair{TNotAFile::Device, "a device"}}) {
            SCOPED_TRACE(std::string(r.name) + " given " + what);
            const std::string path = r.place ? r.place(host, folder) : folder + "/thing";
            zq::test::MakeNotAFile(path, kind);
            bool took = true;
            const bool waited = WaitedForAWriter(path, [&] {
                try {
                    took = r.read(host, path);
                } catch (...) {
                    ADD_FAILURE() << "the read raised";
                }
            });
            EXPECT_FALSE(took);
            EXPECT_FALSE(waited) << "the read waited for a writer of the pipe";
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    }
}

}  // namespace
