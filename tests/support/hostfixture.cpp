/*
 * Builds a working host environment on disk and in the process, and takes it down again. The
 * constructor fills a temporary folder with an installation, a registry and a key file, loads the
 * host libraries, and registers settings and library handles with QJCmdLib.dll before binding the
 * host commands. Load records each handle under the name it was asked for, and the other methods
 * reach exported functions through that record. The destructor releases the bindings first, then
 * the libraries, then the registry and the sink, and deletes the folder last.
 */
#include "support/hostfixture.h"

#include "host/sc.h"
#include "host/qjcrypt.h"
#include "host/tdllwrapper.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace zq::test {

namespace {

namespace fs = std::filesystem;

// An empty TMPDIR counts as unset and falls back to /tmp. mkdtemp replaces the six X characters
// inside the string itself, so pattern holds the real folder name afterwards.
std::string MakeTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zqhost.XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// Unset and empty are refused alike: an empty value would make the symlink target /libzqldb.so in
// the root folder.
std::string LibraryFolder()
{
    const char* lib = std::getenv("ZQ_LIB");
    if (!lib || !*lib)
        throw std::runtime_error("ZQ_LIB names no folder of the built libraries");
    return lib;
}

// A fresh key for each fixture: the key file holds 64 hexadecimal digits.
std::string NewKeyText()
{
    std::random_device random;
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        // Only the low eight bits are kept and become two digits, high half first: 0xA7 gives
        // "a7". Thirty-two rounds make the 64 digits.
        unsigned byte = random() & 0xFF;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text + "\n";
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void SetRegistryString(const std::string& key, const char* name, const std::string& value)
{
    HKEY opened = 0;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the registry key " + key);
    // REG_SZ data is counted with its terminating null, hence size() + 1: "abc" is stored as four
    // bytes.
    LONG rc = RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1));
    // Closed before rc is tested, so the throw below cannot leave the key open.
    RegCloseKey(opened);
    if (rc != ERROR_SUCCESS)
        throw std::runtime_error("cannot set the registry value " + key);
}

using HostSetValue = int32_t(int32_t, const char*, const char*, int32_t);
using HostSetObject = int32_t(int32_t, const char*, uintptr_t);
using HostLogLines = void(char**, int32_t*);
using HostFree = void(char*);

}  // namespace

// Default options mean Simplified Chinese as the data's language, the language library loaded and
// the common module registered.
HostFixture::HostFixture() : HostFixture(Options{}) {}

HostFixture::HostFixture(Options options)
    : folder_(MakeTempFolder()), installPath_(folder_ + "/install/"), keyFile_(folder_ + "/host.key")
{
    sinkScope_ = std::make_unique<ScopedUiSink>(sink_);
    // Has to be in place before SetRegistryString runs below, so that InstallPath is written to
    // this fixture's registry folder.
    registry_ = std::make_unique<ScopedSetting>("REGISTRY", folder_ + "/registry");
    fs::create_directories(installPath_ + "Bin/ldb/images");
    fs::create_directories(folder_ + "/registry");
    // The language library sits in the installation, as the host installs it.
    fs::create_symlink(LibraryFolder() + "/libzqldb.so", installPath_ + "Bin/libzqldb.so");
    // Both file names must match the DEFAULT entries that LanguageData puts into IMAGES.
    WriteFile(installPath_ + "Bin/ldb/images/default_small.ico", IconFile(16));
    WriteFile(installPath_ + "Bin/ldb/images/default_large.ico", IconFile(32));
    WriteLanguageData(options.language);
    WriteFile(keyFile_, NewKeyText());
    SetRegistryString(std::string("SOFTWARE\\Talvik\\") + kAppName + "\\Application", "InstallPath", installPath_);

    HMODULE cmdlib = Load("QJCmdLib.dll");
    Procedure<void()>("QJCmdLib.dll", "CmdReset")();
    HMODULE crypt = Load("QJCrypt.dll");
    if (Procedure<int32_t(const char*)>("QJCrypt.dll", "CryptSetKeyFile")(keyFile_.c_str()) != 0)
        throw std::runtime_error("the crypto library refused the key file");
    HMODULE common = Load("QJCommon.dll");
    Procedure<void()>("QJCommon.dll", "CommonReset")();
    HMODULE print = Load("QJPrint.dll");
    HMODULE fileManage = Load("filemanage.dll");
    HMODULE excel = Load("QJExcel.dll");
    // Recorded under its full path, not as "ldb.dll". Library compares names exactly, so each
    // later Procedure call has to build this same string.
    HMODULE ldb = Load(installPath_ + "Bin/ldb.dll");
    if (Procedure<int32_t(const char*)>(installPath_ + "Bin/ldb.dll", "LdbSetDataFolder")(
            (installPath_ + "Bin/ldb").c_str()) != 0)
        throw std::runtime_error("the language library cannot read its data");
    (void)ldb;

    SetSetting("BaseInfo.AppName", kAppName);
    SetSetting("BaseInfo.Version", "1.0.0");
    SetSetting("BaseInfo.VersionID", "100");
    SetSetting("UserInfo.Language", "1");
    auto setObject = Procedure<HostSetObject>("QJCmdLib.dll", "CmdSetObject");
    setObject(8, "Application.QJCrypt", crypt);
    setObject(8, "Application.QJExcel", excel);
    setObject(8, "Application.QJPrint", print);
    setObject(8, "Application.FileManage", fileManage);
    // Registered only if it loads; without it the fixture still comes up, and the host has no such
    // object.
    if (HMODULE comm = Load("QJCom.dll"))
        setObject(8, "Application.QJCom", comm);
    // QJCommon.dll is loaded and reset either way; the option decides only whether the host knows
    // it. Its scripting and packet functions stay reachable through Procedure.
    if (options.commonModule)
        setObject(8, "Application.CommonDll", common);
    // mainWindow_ is a member, so it exists before this body runs and outlives the destructor's
    // body; the handle stays valid while the libraries are unloaded.
    setObject(8, "MainForm.Handle", mainWindow_.Handle());

    BindHostCommands(cmdlib);
    if (options.loadLanguageLibrary)
        TDLLWrapper::LoadDLLs(kAppName);
}

HostFixture::~HostFixture()
{
    // What was bound or loaded on top of the host libraries goes first, while their code is still
    // mapped.
    ReleaseCryptLib();
    TDLLWrapper::UnloadDLLs();
    ReleaseHostCommands(false);
    // Last loaded, first freed, with one FreeLibrary for each successful Load.
    for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it)
        FreeLibrary(it->second);
    registry_.reset();
    sinkScope_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// A failed load returns 0 and leaves no record. Loading a name twice adds two entries, which keeps
// the destructor's frees in balance.
HMODULE HostFixture::Load(const std::string& windowsName)
{
    HMODULE handle = LoadLibraryA(windowsName.c_str());
    if (handle)
        libraries_.emplace_back(windowsName, handle);
    return handle;
}

HMODULE HostFixture::Library(const std::string& windowsName) const
{
    for (const auto& [name, handle] : libraries_)
        if (name == windowsName)
            return handle;
    return 0;
}

// Goes straight to the loaded QJCmdLib.dll, so it already works in the constructor before
// BindHostCommands.
void HostFixture::SetSetting(const std::string& key, const std::string& value) const
{
    Procedure<HostSetValue>("QJCmdLib.dll", "CmdSetValue")(1, key.c_str(), value.c_str(),
                                                           static_cast<int32_t>(value.size()));
}

std::vector<std::string> HostFixture::HostLog() const
{
    char* buffer = nullptr;
    int32_t length = 0;
    Procedure<HostLogLines>("QJCmdLib.dll", "CmdLogLines")(&buffer, &length);
    // The text is copied by its reported length before the library that supplied the buffer takes
    // it back; a null buffer gives an empty log.
    std::string text(buffer ? buffer : "", buffer ? static_cast<size_t>(length) : 0);
    Procedure<HostFree>("QJCmdLib.dll", "CmdFreeBuffer")(buffer);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void HostFixture::SetLanguage(int language) const
{
    if (Procedure<int32_t(int32_t)>(installPath_ + "Bin/ldb.dll", "SetCurrentLanguage")(language) != 0)
        throw std::runtime_error("the language library has no such language");
}

void HostFixture::WriteLanguageData(const LanguageData& data) const
{
    QJIniPlus table = data.Table();
    if (!table.SaveToFile(installPath_ + "Bin/ldb/ldb.txt", false))
        throw std::runtime_error("cannot write the language data");
}

void HostFixture::SetLanguageData(const LanguageData& data)
{
    WriteLanguageData(data);
    Procedure<int32_t(const char*)>(installPath_ + "Bin/ldb.dll", "LdbSetDataFolder")(
        (installPath_ + "Bin/ldb").c_str());
}

std::vector<QJIniPlus> HostFixture::CommonPackets() const
{
    auto count = Procedure<int32_t()>("QJCommon.dll", "CommonReceivedCount");
    auto received = Procedure<bool(int32_t, QJIniPlus*)>("QJCommon.dll", "CommonReceived");
    // Sized from the count first, then filled in place through pointers. C++ objects cross the
    // library boundary here, so both sides must be built with the same QJIniPlus.
    std::vector<QJIniPlus> packets(static_cast<size_t>(count()));
    for (size_t i = 0; i < packets.size(); ++i)
        received(static_cast<int32_t>(i), &packets[i]);
    return packets;
}

void HostFixture::ScriptClientReply(const QJIniPlus& reply) const
{
    Procedure<void(const QJIniPlus*)>("QJCommon.dll", "CommonScriptClientReply")(&reply);
}

void HostFixture::ScriptCommonRaise(const std::string& text) const
{
    Procedure<void(const char*)>("QJCommon.dll", "CommonScriptRaise")(text.c_str());
}

}  // namespace zq::test
