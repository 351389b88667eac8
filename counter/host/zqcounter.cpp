// The counter host: loads the host's libraries as the bank's counter application does, gives
// them the host's settings, objects and configuration tables, starts the module, shows its menu
// and runs its menu commands: in windows where a display is named and --text is not given,
// otherwise as text, read from standard input ("q" or the end of input ends it).
// Texts inside are in the process code page; they become UTF-8 only on the way to the terminal.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/sysproperty.h"
#include "core/qjiniplus.h"
#include "core/texception.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "module/zqmodule.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/codepage.h"
#include "platform/win/library.h"
#include "platform/win/messages.h"
#include "platform/win/readfile.h"
#include "platform/win/registry.h"
#include "platform/win/settings.h"
#include "windowhost.h"

namespace {

namespace fs = std::filesystem;

constexpr const char kAppName[] = "QJCounter";

// The settings files the configuration is made from, in the order the configuration reads them.
const char* const kSettingFiles[] = {"REPCONTENT.INI", "REPDESCRIPT.INI", "DISTRICT.INI", "MENU.INI",
                                     "PATTERN.INI",    "PUBPARAM.INI",    "SYSPARAM.INI", "FILEMANAGE.INI"};

// Set from main: where the program was started from, for a system without /proc.
std::string programPath;

std::string ExeFolder()
{
    std::error_code error;
    std::string self = fs::read_symlink("/proc/self/exe", error).string();
    if (error)
        self = programPath;
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

// What the build puts beside the program: the settings files, the language data, the script.
std::string DataFolder() { return ExeFolder() + "/zqcounter-data"; }

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::string reason;
    if (!zq::ReadRegularFile(path, bytes, &reason))
        throw std::runtime_error("cannot read " + path + ": " + reason);
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// The installation of one run in a temporary folder, removed at the end: the language library
// and its data, the registry, the crypto key and the enciphered settings files.
class TInstallation {
public:
    TInstallation()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zqcounter.XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        installPath_ = folder_ + "/install/";
        fs::create_directories(installPath_ + "Bin/ldb");
        fs::create_directories(installPath_ + "SysProp");
        fs::create_directories(folder_ + "/registry");
    }
    ~TInstallation()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TInstallation(const TInstallation&) = delete;
    TInstallation& operator=(const TInstallation&) = delete;

    const std::string& Folder() const { return folder_; }
    const std::string& InstallPath() const { return installPath_; }  // ends in "/"
    std::string LanguageFolder() const { return installPath_ + "Bin/ldb"; }
    std::string KeyFile() const { return folder_ + "/host.key"; }

private:
    std::string folder_;
    std::string installPath_;
};

// A fresh key for each run, readable by its owner only: nothing enciphered outlives the run.
void WriteNewKey(const std::string& path)
{
    std::random_device random;
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        const unsigned byte = random() & 0xFF;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    WriteFile(path, text + "\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

// The language data is kept in UTF-8; the library holds each character set's texts in its bytes.
void InstallLanguageData(const TInstallation& installation)
{
    QJIniPlus data;
    if (!data.LoadFromFile(DataFolder() + "/language.txt"))
        throw std::runtime_error("cannot read the language data");
    for (auto& [section, records] : data) {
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
    if (!data.SaveToFile(installation.LanguageFolder() + "/ldb.txt", false))
        throw std::runtime_error("cannot write the language data");
}

void SetRegistryString(const std::string& key, const char* name, const std::string& value)
{
    HKEY opened = 0;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the registry key " + key);
    const LONG rc = RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(opened);
    if (rc != ERROR_SUCCESS)
        throw std::runtime_error("cannot set the registry value " + key);
}

// The host's libraries, freed in the reverse order of loading.
class TLibraries {
public:
    ~TLibraries()
    {
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it)
            FreeLibrary(it->second);
    }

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
        for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
            if (it->second == handle) {
                FreeLibrary(handle);
                loaded_.erase(it);
                return;
            }
    }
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

// Writes the settings files enciphered into the installation, then has the host's own
// configuration object publish them as the host's tables, as the counter application does at
// start. The host's copies of the wrappers are its own, apart from the module's.
void PublishConfiguration(const TInstallation& installation, HMODULE commandLibrary, HMODULE cryptoLibrary)
{
    BindHostCommands(commandLibrary);
    CreateCryptLib(cryptoLibrary, kAppName);
    TDLLWrapper::LoadDLLs(kAppName);
    for (const char* name : kSettingFiles) {
        const std::string text = ReadFile(DataFolder() + "/SysProp/" + name);
        if (SaveEncryptFile(installation.InstallPath() + "SysProp/" + name, text) != 0)
            throw std::runtime_error(std::string("cannot encipher ") + name);
    }
    TSysProperty(kAppName, cryptoLibrary).ReInit();
    TDLLWrapper::UnloadDLLs();
    ReleaseCryptLib();
    ReleaseHostCommands(false);
}

struct TModuleEntries {
    zq::abi::InitModuleProc InitModule;
    zq::abi::CallFuncProc CallFunc;
    zq::abi::FreeBufferProc FreeBuffer;
    zq::abi::GetConfigProc GetConfig;
    zq::abi::SetAppHandleProc SetAppHandle;
};

std::string MenuText(const TModuleEntries& module)
{
    char* menu = nullptr;
    module.GetConfig(&menu);
    std::string text(menu);
    module.FreeBuffer(menu);
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

bool IsCommandNumber(const std::string& line)
{
    return !line.empty() && line.size() <= 9 && line.find_first_not_of("0123456789") == std::string::npos;
}

// The windows the operator sees, as text.
void ShowWindows()
{
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        if (form->Visible())
            std::cout << zq::RenderControl(*form) << std::flush;
    }
}

// The module's windows go before the module does: their code is in it.
void CloseWindows()
{
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        forms.push_back(Screen->Forms(i));
    for (TCustomForm* form : forms)
        delete form;
}

void RunCommands(const TModuleEntries& module)
{
    const bool interactive = ::isatty(STDIN_FILENO) == 1;
    std::string line;
    for (;;) {
        if (interactive)
            std::cout << "command (menu number, q ends): " << std::flush;
        if (!std::getline(std::cin, line))
            return;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "q")
            return;
        if (line.empty())
            continue;
        if (!IsCommandNumber(line)) {
            std::cout << "not a command: a menu number, or q\n" << std::flush;
            continue;
        }
        const int before = Screen->FormCount();
        module.CallFunc(("COMMAND=" + line).c_str(), 0);
        Application->ProcessMessages();
        if (Screen->FormCount() == before)
            std::cout << "command " << line << " opened no window\n" << std::flush;
        ShowWindows();
    }
}

// Set from main: --text keeps the host on the console where a display is available.
bool textAsked = false;

int Run()
{
    if (!zq::GetSetting("LIB"))
        zq::SetSetting("LIB", ExeFolder() + "/../lib");
    if (!zq::GetSetting("COMM_SCRIPT"))
        zq::SetSetting("COMM_SCRIPT", DataFolder() + "/default.comm");
    TInstallation installation;
    zq::ScopedSetting registry("REGISTRY", installation.Folder() + "/registry");
    WriteNewKey(installation.KeyFile());
    InstallLanguageData(installation);
    fs::create_symlink(*zq::GetSetting("LIB") + "/libzqldb.so", installation.InstallPath() + "Bin/libzqldb.so");
    SetRegistryString(std::string("SOFTWARE\\Talvik\\") + kAppName + "\\Application", "InstallPath",
                      installation.InstallPath());

    TLibraries libraries;
    const HMODULE cmdlib = libraries.Load("QJCmdLib.dll");
    auto setValue = libraries.Procedure<int32_t(int32_t, const char*, const char*, int32_t)>(cmdlib, "CmdSetValue");
    auto setSetting = [&](const std::string& key, const std::string& value) {
        setValue(zq::abi::kCmdSetSetting, key.c_str(), value.c_str(), static_cast<int32_t>(value.size()));
    };
    setSetting("BaseInfo.AppName", kAppName);
    setSetting("BaseInfo.Version", "1.0.0");
    setSetting("BaseInfo.VersionID", "100");
    setSetting("UserInfo.Language", "1");

    const HMODULE crypt = libraries.Load("QJCrypt.dll");
    if (libraries.Procedure<int32_t(const char*)>(crypt, "CryptSetKeyFile")(installation.KeyFile().c_str()) != 0)
        throw std::runtime_error("the crypto library refused the key file");
    const HMODULE ldb = libraries.Load(installation.InstallPath() + "Bin/ldb.dll");
    if (libraries.Procedure<int32_t(const char*)>(ldb, "LdbSetDataFolder")(installation.LanguageFolder().c_str()) != 0)
        throw std::runtime_error("the language library cannot read its data");

    zq::RecordingWindow mainWindow;
    auto setObject = libraries.Procedure<int32_t(int32_t, const char*, uintptr_t)>(cmdlib, "CmdSetObject");
    const std::pair<const char*, const char*> objects[] = {
        {"Application.QJCrypt", nullptr},       {"Application.QJCom", "QJCom.dll"},
        {"Application.QJPrint", "QJPrint.dll"}, {"Application.FileManage", "filemanage.dll"},
        {"Application.QJExcel", "QJExcel.dll"}, {"Application.CommonDll", "QJCommon.dll"}};
    for (const auto& [name, file] : objects)
        setObject(zq::abi::kCmdSetObject, name, file ? libraries.Load(file) : crypt);
    setObject(zq::abi::kCmdSetObject, "MainForm.Handle", mainWindow.Handle());

    PublishConfiguration(installation, cmdlib, crypt);

    const HMODULE module = libraries.Load("ZQAssure.dll");
    const TModuleEntries entries{
        libraries.Procedure<int32_t(zq::abi::Handle)>(module, "InitModule"),
        libraries.Procedure<void(const char*, int32_t)>(module, "CallFunc"),
        libraries.Procedure<void(char*)>(module, "FreeBuffer"),
        libraries.Procedure<void(char**)>(module, "GetConfig"),
        libraries.Procedure<void(HWND)>(module, "SetAppHandle")};
    if (entries.InitModule(cmdlib) != 0) {
        std::cerr << "zqcounter: the module did not start\n";
        return 1;
    }
    const std::string menu = MenuText(entries);
    std::cout << zq::ToUtf8(menu) << std::flush;
    entries.SetAppHandle(mainWindow.Handle());
    std::string whyNot;
    auto run = [&](const std::string& command) {
        entries.CallFunc(("COMMAND=" + command).c_str(), 0);
        Application->ProcessMessages();
    };
    if (!zq::counter::WantsWindows(textAsked) || !zq::counter::RunInWindows(menu, run, whyNot)) {
        if (!whyNot.empty())
            std::cerr << "zqcounter: no windows (" << whyNot << "): running as text\n";
        RunCommands(entries);
    }
    CloseWindows();
    libraries.Free(module);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    programPath = argv[0] ? argv[0] : "";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--text") {
            textAsked = true;
        } else {
            std::cerr << "usage: zqcounter [--text]\n";
            return 2;
        }
    }
    try {
        return Run();
    } catch (const std::exception& e) {
        std::cerr << "zqcounter: " << e.what() << '\n';
        return 1;
    } catch (const TException& e) {
        std::cerr << "zqcounter: " << zq::ToUtf8(e.Text()) << '\n';
        return 1;
    }
}
