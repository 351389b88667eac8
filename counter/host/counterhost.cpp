/*
 * Brings up the environment the counter module expects and keeps it running until the host ends.
 * Start goes from files to libraries to module: it fills the temporary installation, then gives
 * settings, key, language data and objects to the libraries, publishes the configuration and calls
 * InitModule last. Steps depend on the ones before them, and a failed step throws and ends the
 * start, apart from refused setting or reply files, which are reported, and a module that
 * declines, which is recorded. Later calls go through the entry points and handles that Start
 * stored, so they need the libraries still loaded.
 */
#include "counterhost.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "config/sysproperty.h"
#include "console.h"
#include "core/qjiniplus.h"
#include "host/qjcomabi.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "platform/win/codepage.h"
#include "platform/win/readfile.h"
#include "platform/win/registry.h"
#include "platform/vcl/tapplication.h"
#include "sessionlogfile.h"
#include "settingfiles.h"

namespace zq::counter {

namespace {

namespace fs = std::filesystem;

// The same name goes into the registry key, the BaseInfo.AppName setting, the crypto wrapper and
// the configuration object.
constexpr const char kAppName[] = "QJCounter";

// The settings files the configuration is made from, in the order the configuration reads them.
const char* const kSettingFiles[] = {"REPCONTENT.INI", "REPDESCRIPT.INI", "DISTRICT.INI", "MENU.INI",
                                     "PATTERN.INI",    "PUBPARAM.INI",    "SYSPARAM.INI", "FILEMANAGE.INI"};

// Gives the whole content or throws with the path and the reason, so an empty result means an
// empty file and not a failed read.
std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(path, bytes, &reason))
        throw std::runtime_error("cannot read " + path + ": " + reason);
    return bytes;
}

// A fresh key for each run, kept in memory: the crypto library reads it from a file, and a file
// without a name (or one removed once read) leaves nothing behind when the host is killed.
class TKeyFile {
public:
    // Makes 32 random bytes into 64 hex digits and a line end, 65 characters in all; a byte 0xA7
    // becomes "a7". The path is usable only while this object lives.
    explicit TKeyFile(const std::string& fallbackPath)
    {
        std::random_device random;
        static const char kDigits[] = "0123456789abcdef";
        std::string text;
        for (int i = 0; i < 32; ++i) {
            const unsigned byte = random() & 0xFF;
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0xF];
        }
        text += "\n";
        fd_ = ::memfd_create("zqcounter.key", MFD_CLOEXEC);
        if (fd_ >= 0) {
            // This path leads to the descriptor of the process that opens it, so it works for a
            // library loaded into the host but would name something else in another process.
            path_ = "/proc/self/fd/" + std::to_string(fd_);
        } else {
            // O_EXCL makes the open fail when the name already exists, so an existing file or link
            // is not written through, and mode 0600 keeps other users out.
            fd_ = ::open(fallbackPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            path_ = fallbackPath;
            removeFile_ = true;
        }
        // A short write counts as a failure too, so a truncated key never reaches the crypto
        // library.
        const bool written = fd_ >= 0 && ::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        std::fill(text.begin(), text.end(), '\0');
        if (!written)
            throw std::runtime_error("cannot write the key");
    }
    ~TKeyFile()
    {
        // Only the fallback has a name in the file system to remove; the memory file goes once its
        // last descriptor is closed.
        if (removeFile_)
            ::unlink(path_.c_str());
        if (fd_ >= 0)
            ::close(fd_);
    }
    TKeyFile(const TKeyFile&) = delete;
    TKeyFile& operator=(const TKeyFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
    bool removeFile_ = false;
};

// Creates the key when it is missing and sets one text value in it. Both failures throw, since the
// start cannot go on without the value.
void SetRegistryString(const std::string& key, const char* name, const std::string& value)
{
    HKEY opened = 0;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the registry key " + key);
    // The size of a REG_SZ value counts its closing NUL: "abc" is stored with 4 bytes. The result
    // is kept in rc so that the key is closed before a failure throws.
    const LONG rc = RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(opened);
    if (rc != ERROR_SUCCESS)
        throw std::runtime_error("cannot set the registry value " + key);
}

}  // namespace

// The host's libraries, freed in the reverse order of loading.
class TCounterHost::TLibraries {
public:
    ~TLibraries()
    {
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
            FreeLibrary(it->second);
    }

    // Each call adds an entry, even for a library loaded before, so every successful load is
    // matched by one FreeLibrary. Start loads QJCommon.dll twice and it is freed twice.
    HMODULE Load(const std::string& name)
    {
        HMODULE handle = LoadLibraryA(name.c_str());
        if (!handle)
            throw std::runtime_error("cannot load " + name);
        loaded_.emplace_back(name, handle);
        return handle;
    }
    // Frees one library before the others: the module, whose unloading is its teardown.
    void Free(HMODULE handle)
    {
        // Frees one load of the handle and drops its entry, so that the destructor does not free
        // it again. The loop must end right after erase, which invalidates the iterator; a handle
        // that is not in the list changes nothing.
        for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
            if (it->second == handle) {
                FreeLibrary(handle);
                loaded_.erase(it);
                return;
            }
    }
    // Fn is the plain function type, such as int32_t(const char*). Nothing checks it against the
    // library, so a wrong signature here compiles and fails only when called.
    template <class Fn>
    Fn* Procedure(HMODULE library, const char* name) const
    {
        if (FARPROC proc = GetProcAddress(library, name))
            return reinterpret_cast<Fn*>(proc);
        throw std::runtime_error(std::string("a host library lacks ") + name);
    }

private:
    std::vector<std::pair<std::string, HMODULE>> loaded_;
};

// Asks the system for the running program's path and falls back on the given one. "/opt/zq/host"
// gives "/opt/zq" and a bare "host" gives "."; a program right under the root gives an empty text,
// which still joins correctly with a following "/".
std::string ProgramFolder(const std::string& programPath)
{
    std::error_code error;
    std::string self = fs::read_symlink("/proc/self/exe", error).string();
    if (error)
        self = programPath;
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

std::string DefaultDataFolder(const std::string& programPath)
{
    return GetSetting("COUNTER_DATA", ProgramFolder(programPath) + "/zqcounter-data");
}

// The language data is kept in UTF-8; the library holds each character set's texts in its bytes.
void TCounterHost::InstallLanguageData() const
{
    QJIniPlus data;
    if (!data.LoadFromFile(options_.dataFolder + "/language.txt"))
        throw std::runtime_error("cannot read the language data");
    for (auto& [section, records] : data) {
        // The number after the last "_" of a section's name is the code page of its values: a
        // section "TEXT_936" is converted to 936. A section without the mark, or with no number
        // after it, is saved unchanged in UTF-8. Keys are not converted.
        const size_t mark = section.rfind('_');
        if (mark == std::string::npos)
            continue;
        const UINT codePage = static_cast<UINT>(std::atoi(section.c_str() + mark + 1));
        if (codePage == 0)
            continue;
        for (QJProperty& record : records)
            for (auto& [key, value] : record)
                value = zq::FromUtf8(value, codePage);
    }
    if (!data.SaveToFile(installation_.LanguageFolder() + "/ldb.txt", false))
        throw std::runtime_error("cannot write the language data");
}

// Seals the settings files into the installation, then has the host's own configuration object
// publish them as the host's tables, as the counter application does at start. A file that
// cannot be used is named with the reason; its table stays as it was. The host's copies of the
// wrappers are its own, apart from the module's.
void TCounterHost::PublishConfiguration(HMODULE commandLibrary, HMODULE cryptoLibrary) const
{
    // The wrappers bound here serve the sealing and the configuration object below, and are
    // released in reverse order at the end of the method.
    BindHostCommands(commandLibrary);
    CreateCryptLib(cryptoLibrary, kAppName);
    TDLLWrapper::LoadDLLs(kAppName);
    std::vector<std::pair<std::string, std::string>> refused;
    for (const char* name : kSettingFiles) {
        const std::string source = options_.dataFolder + "/SysProp/" + name;
        const std::string sealed = installation_.InstallPath() + "SysProp/" + name;
        // The plain file is checked before it is sealed. A refused one gets no sealed copy in this
        // run's installation, and the other files go on.
        if (auto refusal = SettingFileRefusal(source)) {
            refused.emplace_back(name, *refusal);
            continue;
        }
        if (SaveEncryptFile(sealed, ReadFile(source)) != 0)
            throw std::runtime_error(std::string("cannot seal ") + name);
    }
    // Runs after the loop, when every usable file is sealed, because it reads them all together.
    TSysProperty(kAppName, cryptoLibrary).ReInit();
    // A second check, now on the sealed copies. Files refused in the first pass are passed over,
    // so each file is reported at most once and with its first reason.
    for (const char* name : kSettingFiles) {
        const std::string sealed = installation_.InstallPath() + "SysProp/" + name;
        bool named = false;
        for (const auto& [file, reason] : refused)
            named = named || file == name;
        if (!named)
            if (auto refusal = SealedFileRefusal(cryptoLibrary, sealed))
                refused.emplace_back(name, *refusal);
    }
    for (const auto& [file, reason] : refused)
        console_.WriteUtf8("setting file " + file + " refused (" + reason + "); the host goes on without its table\n");
    TDLLWrapper::UnloadDLLs();
    ReleaseCryptLib();
    ReleaseHostCommands(false);
}

// The member order matters: registry_ needs the folder of installation_, and since members are
// destroyed in reverse, the libraries are freed before the installation they were loaded from is
// removed.
TCounterHost::TCounterHost(TConsole& console, const TOptions& options)
    : console_(console), options_(options), registry_("REGISTRY", installation_.Folder() + "/registry"),
      libraries_(std::make_unique<TLibraries>())
{
    // An exception of a library must not outlive it: the libraries are freed as this unwinds,
    // so what one raised is turned into the host's own error while they are still loaded.
    try {
        // When this throws, the destructor of the host does not run; the libraries_ member frees
        // what was loaded, the module first because it is loaded last.
        Start();
    } catch (const std::exception& e) {
        // Copies the text into a new exception whose type and code belong to the host; the
        // original may have its type information in a library about to be freed.
        throw std::runtime_error(e.what());
    } catch (...) {
        throw std::runtime_error(ToUtf8(DescribeException(std::current_exception())));
    }
}

void TCounterHost::Start()
{
    // Before any library is loaded, so that a log that cannot be written ends the start plainly.
    std::string whyNot;
    const int sessionLog = options_.sessionLog.empty() ? -1 : comm::OpenSessionLogFile(options_.sessionLog, whyNot);
    if (sessionLog < 0 && !options_.sessionLog.empty())
        throw std::runtime_error("cannot write the session log " + options_.sessionLog + ": " + whyNot);
    // Closes the log's descriptor if a later step throws before the bank server has taken it over.
    struct TDescriptor {
        int fd;
        ~TDescriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } logFile{sessionLog};

    // A LIB setting that is already there wins over the option. After this it has a value, which
    // the link below relies on.
    if (!GetSetting("LIB"))
        SetSetting("LIB", options_.libraryFolder);
    InstallLanguageData();
    fs::create_symlink(*GetSetting("LIB") + "/libzqldb.so", installation_.InstallPath() + "Bin/libzqldb.so");
    // The registry_ member has already pointed the REGISTRY setting into this run's folder, so it
    // must be constructed before this call.
    SetRegistryString(std::string("SOFTWARE\\Talvik\\") + kAppName + "\\Application", "InstallPath",
                      installation_.InstallPath());

    TLibraries& libraries = *libraries_;
    const HMODULE cmdlib = libraries.Load("QJCmdLib.dll");
    auto setValue = libraries.Procedure<int32_t(int32_t, const char*, const char*, int32_t)>(cmdlib, "CmdSetValue");
    auto setSetting = [&](const std::string& key, const std::string& value) {
        setValue(zq::abi::kCmdSetSetting, key.c_str(), value.c_str(), static_cast<int32_t>(value.size()));
    };
    setSetting("BaseInfo.AppName", kAppName);
    setSetting("BaseInfo.Version", "1.0.0");
    setSetting("BaseInfo.VersionID", "100");
    // The operator's language: the module's through the host's setting, the platform's own texts
    // (the host's windows, an edit's menu) through the platform's.
    const std::string language = "1";
    setSetting("UserInfo.Language", language);
    zq::SetSetting("LANGUAGE", language);
    // The operator's counter day, fixed so that a session runs the same on every day.
    setSetting("LoginInfo.AccDate", "2026-03-16");

    const HMODULE crypt = libraries.Load("QJCrypt.dll");
    {
        // The key lives only for this block: its file is gone at the closing brace, so the library
        // has to read it within the call.
        const TKeyFile key(installation_.KeyFile());
        if (libraries.Procedure<int32_t(const char*)>(crypt, "CryptSetKeyFile")(key.Path().c_str()) != 0)
            throw std::runtime_error("the crypto library refused the key file");
    }
    // Needs the ldb.txt that InstallLanguageData wrote above.
    const HMODULE ldb = libraries.Load(installation_.InstallPath() + "Bin/ldb.dll");
    if (libraries.Procedure<int32_t(const char*)>(ldb, "LdbSetDataFolder")(installation_.LanguageFolder().c_str()) != 0)
        throw std::runtime_error("the language library cannot read its data");

    auto setObject = libraries.Procedure<int32_t(int32_t, const char*, uintptr_t)>(cmdlib, "CmdSetObject");
    const std::pair<const char*, const char*> objects[] = {
        {"Application.QJCrypt", nullptr},       {"Application.QJCom", "QJCom.dll"},
        {"Application.QJPrint", "QJPrint.dll"}, {"Application.FileManage", "filemanage.dll"},
        {"Application.QJExcel", "QJExcel.dll"}, {"Application.CommonDll", "QJCommon.dll"}};
    // An entry without a file name stands for the crypto library, which is already loaded and has
    // its key.
    for (const auto& [name, file] : objects)
        setObject(zq::abi::kCmdSetObject, name, file ? libraries.Load(file) : crypt);
    common_ = libraries.Load("QJCommon.dll");
    setObject(zq::abi::kCmdSetObject, "MainForm.Handle", mainWindow_.Handle());

    // The bank server answers from the replies gathered beside the program; a reply file with a
    // mistake is named and left out.
    zq::abi::IComServer& server =
        *libraries.Procedure<zq::abi::IComServer*()>(libraries.Load("QJCom.dll"), zq::abi::kComServerSymbol)();
    // The problems come in code page 936 and are converted for the UTF-8 console.
    for (const std::string& problem : server.LoadReplyFolder(options_.dataFolder + "/replies"))
        console_.WriteUtf8("reply file refused: " + ToUtf8(problem, 936) + "\n");
    // Hands the descriptor to the server and leaves -1 behind, so that logFile no longer closes
    // it. Without a session log the server is given -1.
    server.SetSessionLogFile(std::exchange(logFile.fd, -1));
    // The object belongs to its library and is valid only while that stays loaded; the host does
    // not delete it.
    server_ = &server;

    PublishConfiguration(cmdlib, crypt);

    // Loaded after everything it may use, and so freed before it when the list is undone in
    // reverse.
    module_ = libraries.Load(options_.module);
    // The values follow the member order of TModuleEntries. A missing entry point throws here,
    // before any module code is called through them.
    entries_ = {libraries.Procedure<int32_t(zq::abi::Handle)>(module_, "InitModule"),
                libraries.Procedure<void(const char*, int32_t)>(module_, "CallFunc"),
                libraries.Procedure<void(char*)>(module_, "FreeBuffer"),
                libraries.Procedure<void(char**)>(module_, "GetConfig"),
                libraries.Procedure<void(HWND)>(module_, "SetAppHandle")};
    // A result other than 0 is no exception: the host stays up with the module loaded, and the
    // caller learns of it from ModuleStarted.
    started_ = entries_.InitModule(cmdlib) == 0;
    if (started_)
        entries_.SetAppHandle(mainWindow_.Handle());
}

TCounterHost::~TCounterHost() { UnloadModule(); }

void TCounterHost::UnloadModule()
{
    // Makes a second call harmless, so the destructor may follow an explicit unload.
    if (module_ == 0)
        return;
    libraries_->Free(module_);
    module_ = 0;
    // The old pointers would lead into unloaded code. From here on MenuText and MenuCommands must
    // not be called.
    entries_ = {};
}

std::string TCounterHost::MenuText() const
{
    char* menu = nullptr;
    entries_.GetConfig(&menu);
    // The buffer is the module's: the text is copied first and the buffer given back through the
    // module's own FreeBuffer, not the host's free or delete.
    std::string text(menu);
    entries_.FreeBuffer(menu);
    return text;
}

std::set<int> TCounterHost::MenuCommands() const
{
    std::set<int> commands;
    const std::string text = MenuText();
    constexpr std::string_view kKey = "COMMAND=";
    // Searches the text for the key wherever it stands, without parsing sections: "COMMAND=12"
    // gives 12, and a number found twice is kept once.
    for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
        int command = 0;
        size_t digit = at + kKey.size();
        for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9'; ++digit)
            command = command * 10 + (text[digit] - '0');
        // At least one digit is needed, so an empty "COMMAND=" is left out instead of counting as
        // command 0.
        if (digit > at + kKey.size())
            commands.insert(command);
    }
    return commands;
}

void TCounterHost::ShowCommonWindows(bool onScreen)
{
    libraries_->Procedure<void(int32_t)>(common_, "CommonUseWindows")(onScreen ? 1 : 0);
}

std::string TCounterHost::SessionLogFailure() const { return server_ ? server_->SessionLogFailure() : ""; }

std::string TCounterHost::CommonWindows()
{
    auto count = libraries_->Procedure<int32_t()>(common_, "CommonReceivedCount");
    auto received = libraries_->Procedure<bool(int32_t, QJIniPlus*)>(common_, "CommonReceived");
    std::string shown;
    // commonSeen_ persists between calls and also moves past packets that cannot be read or show
    // nothing. With 3 seen and 5 received, this call takes packets 3 and 4 and the next starts at
    // 5.
    for (const int32_t total = count(); commonSeen_ < total; ++commonSeen_) {
        QJIniPlus packet;
        if (!received(commonSeen_, &packet))
            continue;
        const std::string command = packet.GetValue("COMMAND", "COMMAND", 0);
        if (command == "4") {
            // "%SERVER%", the code, the message and the detail, a line each.
            std::vector<std::string> lines;
            const std::string text = packet.GetValue("ERRMSG", "ERRMSG", 0);
            // Splits at each "\r\n" and keeps empty lines; a text that ends in "\r\n" gives a last
            // empty line, and an empty text gives one empty line.
            for (size_t at = 0;;) {
                const size_t end = text.find("\r\n", at);
                lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
                if (end == std::string::npos)
                    break;
                at = end + 2;
            }
            // Makes the indexes 1 to 3 below valid for any text: missing lines become empty and
            // lines after the fourth are dropped.
            lines.resize(4);
            shown += "server error window: " + lines[1] + " " + lines[2] + "\n  " + lines[3] + "\n";
        } else if (command == "6") {
            shown += "print window: the list goes to the printer\n";
        } else if (command == "8") {
            shown += "client information window: closed\n";
        }
    }
    return shown;
}

}  // namespace zq::counter
