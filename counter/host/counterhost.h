#pragma once

#include <memory>
#include <set>
#include <string>

#include "host/qjcomabi.h"
#include "module/zqmodule.h"
#include "installation.h"
#include "platform/win/library.h"
#include "platform/win/messages.h"
#include "platform/win/settings.h"

namespace zq::counter {

class TConsole;

struct TModuleEntries {
    zq::abi::InitModuleProc InitModule = nullptr;
    zq::abi::CallFuncProc CallFunc = nullptr;
    zq::abi::FreeBufferProc FreeBuffer = nullptr;
    zq::abi::GetConfigProc GetConfig = nullptr;
    zq::abi::SetAppHandleProc SetAppHandle = nullptr;
};

// The counter host as the bank's counter application is: it installs itself in a temporary
// folder, loads the host's libraries, gives them its settings, objects and configuration tables,
// starts the bank server and the module. What the operator must know of the start (a setting
// file refused, a reply file with a mistake) goes to the console; the start goes on without it.
// Ending it unloads the module first, then the libraries, then removes the installation.
class TCounterHost {
public:
    struct TOptions {
        std::string dataFolder;  // the settings, the language data, the replies
        std::string libraryFolder;
        std::string sessionLog;  // empty: no log
        std::string module = "ZQAssure.dll";
    };

    // Raises std::runtime_error when the host cannot start at all (a session log it cannot
    // write among them, before any library is loaded).
    TCounterHost(TConsole& console, const TOptions& options);
    ~TCounterHost();
    TCounterHost(const TCounterHost&) = delete;
    TCounterHost& operator=(const TCounterHost&) = delete;

    // False when the module refused to start (it showed why).
    bool ModuleStarted() const { return started_; }
    const TModuleEntries& Module() const { return entries_; }
    // The menu text the module gives, lines ended by "\r\n", in the process code page.
    std::string MenuText() const;
    // The COMMAND values of the menu's entries.
    std::set<int> MenuCommands() const;
    // Unloads the module; its windows must be gone.
    void UnloadModule();
    // What the common module's windows (the server error detail, the list printing, the client
    // information) showed since the last call, as text of the process code page.
    std::string CommonWindows();
    // Whether the common module shows its windows on the screen (the host in windows) rather than
    // as text.
    void ShowCommonWindows(bool onScreen);
    // Why the session log lost an entry; empty while it lost none.
    std::string SessionLogFailure() const;

private:
    class TLibraries;

    void Start();
    void InstallLanguageData() const;
    void PublishConfiguration(HMODULE commandLibrary, HMODULE cryptoLibrary) const;

    TConsole& console_;
    TOptions options_;
    TInstallation installation_;
    ScopedSetting registry_;
    std::unique_ptr<TLibraries> libraries_;
    RecordingWindow mainWindow_;
    HMODULE module_ = 0;
    HMODULE common_ = 0;
    zq::abi::IComServer* server_ = nullptr;
    int commonSeen_ = 0;
    TModuleEntries entries_;
    bool started_ = false;
};

// What the build puts beside the program: the settings files, the language data, the replies;
// the setting COUNTER_DATA names another folder.
std::string DefaultDataFolder(const std::string& programPath);
std::string ProgramFolder(const std::string& programPath);

}  // namespace zq::counter
