#pragma once

#include "core/qjiniplus.h"
#include "platform/win/dialogs.h"
#include "platform/win/library.h"
#include "platform/win/messages.h"
#include "platform/win/settings.h"
#include "support/languagedata.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zq::test {

// The host as the module meets it: an installation folder in a temporary directory with the
// language library and its data, the registry pointed at it, the crypto key file, every host
// library loaded for real and registered as a host object, the host's main window, a scripted
// message-box sink, and the command library bound as the module's host command table.
class HostFixture {
public:
    struct Options {
        LanguageData language;
        bool loadLanguageLibrary = true;  // as InitModule does
        bool commonModule = true;         // "Application.CommonDll" registered
    };

    static constexpr const char* kAppName = "QJCounter";

    HostFixture();
    explicit HostFixture(Options options);
    ~HostFixture();
    HostFixture(const HostFixture&) = delete;
    HostFixture& operator=(const HostFixture&) = delete;

    const std::string& Folder() const { return folder_; }            // the temporary directory
    const std::string& InstallPath() const { return installPath_; }  // ends in "/"
    const std::string& KeyFile() const { return keyFile_; }

    // A loaded host library by its Windows file name ("QJCmdLib.dll", ...); 0 when not loaded.
    HMODULE Library(const std::string& windowsName) const;
    template <class Fn>
    Fn* Procedure(const std::string& windowsName, const char* name) const
    {
        return reinterpret_cast<Fn*>(GetProcAddress(Library(windowsName), name));
    }

    // Host settings and the host log, as the host itself keeps them.
    void SetSetting(const std::string& key, const std::string& value) const;
    std::vector<std::string> HostLog() const;

    // The language library's current language (0 English, 1 Simplified, 2 Traditional, 3 a
    // Western one the module does not support, 4 one without a character set).
    void SetLanguage(int language) const;
    // Writes new data and has the library read it again.
    void SetLanguageData(const LanguageData& data);

    // The common module's packets and its scripted answers.
    std::vector<QJIniPlus> CommonPackets() const;
    void ScriptClientReply(const QJIniPlus& reply) const;
    void ScriptCommonRaise(const std::string& text) const;

    ScriptedUiSink& Boxes() { return sink_; }
    RecordingWindow& MainWindow() { return mainWindow_; }

private:
    void WriteLanguageData(const LanguageData& data) const;
    HMODULE Load(const std::string& windowsName);

    std::string folder_;
    std::string installPath_;
    std::string keyFile_;
    std::unique_ptr<ScopedSetting> registry_;
    std::vector<std::pair<std::string, HMODULE>> libraries_;
    ScriptedUiSink sink_;
    std::unique_ptr<ScopedUiSink> sinkScope_;
    RecordingWindow mainWindow_;
};

}  // namespace zq::test
