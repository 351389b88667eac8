// The start menu's plug-in libraries: loading from the plug-in folder, initialising, binding the
// entries their menu texts name, clicking, unloading.

#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "controls/shell/pluginfolder.h"
#include "controls/shell/tcustomstartmenu.h"
#include "core/keyvaluetext.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "host/sc.h"
#include "platform/win/lasterror.h"
#include "platform/win/library.h"

namespace {

// The libraries the start menus of the process hold loaded, with the number of their loads, and
// those already initialised: a library is initialised once for as long as it stays loaded.
struct Loads {
    std::map<HMODULE, int> count;
    std::map<HMODULE, bool> initialised;
};

Loads& PluginLoads()
{
    static Loads loads;
    return loads;
}

template <class Proc>
Proc Entry(HMODULE module, const char* name)
{
    return reinterpret_cast<Proc>(GetProcAddress(module, name));
}

}  // namespace

void TCustomStartMenu::ReportLoad(const QJString& fileName, bool loaded, unsigned long error) const
{
    if (loaded)
        LogHostInfo("Load " + fileName + " succeeded.");
    else
        SetHostValue(13, "ERROR", "Load " + fileName + " failed, ErrorCode: " + std::to_string(error));
}

void TCustomStartMenu::LoadDll(void* host, _RTL_CRITICAL_SECTION* section) { LoadPluginDll(host, section); }

void TCustomStartMenu::LoadPluginDll(void* host, _RTL_CRITICAL_SECTION* section)
{
    for (int i = 0; i < Items()->Count(); ++i)
        LoadPluginDll(Items()->Items(i));
    using namespace zq::abi;
    using zq::plugin::InitReloginCriticalSectionProc;
    const std::vector<QJModuleInfo> modules = modules_;
    for (const QJModuleInfo& module : modules) {
        auto getConfig = Entry<GetConfigProc>(module.Module, "GetConfig");
        auto freeBuffer = Entry<FreeBufferProc>(module.Module, "FreeBuffer");
        auto initModule = Entry<InitModuleProc>(module.Module, "InitModule");
        auto callFunc = Entry<CallFuncProc>(module.Module, "CallFunc");
        auto setAppHandle = Entry<SetAppHandleProc>(module.Module, "SetAppHandle");
        auto initRelogin = Entry<InitReloginCriticalSectionProc>(module.Module, "InitReloginCriticalSection");
        if (!getConfig || !freeBuffer || !initModule || !callFunc)
            continue;
        // A library's calling contract is one start per load: a later LoadDll only binds again.
        bool& initialised = PluginLoads().initialised[module.Module];
        if (!initialised) {
            initModule(reinterpret_cast<zq::abi::Handle>(host));
            if (setAppHandle)
                setAppHandle(static_cast<HWND>(GetHostObject("MainForm.Handle")));
            if (initRelogin)
                initRelogin(section);
            initialised = true;
        }
        char* buffer = nullptr;
        getConfig(&buffer);
        if (!buffer)
            continue;
        const std::string text(buffer);
        freeBuffer(buffer);
        if (text.empty())
            continue;
        QJIniPlus config;
        config.LoadFromText(text);
        QJPropertyVector records;
        if (!config.GetSection(records, "ONLINE-MENU") || records.empty())
            continue;
        LoadPluginDll(records, module);
    }
}

void TCustomStartMenu::LoadPluginDll(TMenuItem* parent)
{
    if (!parent)
        return;
    QJPropertyVector menu;
    menuIni_.GetSection(menu, "MENU");
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* child = parent->Items(i);
        if (!child->Visible())
            continue;
        if (child->Count() > 0)
            LoadPluginDll(child);
        const std::string name = child->Name().Std();
        const int at = FindPropertyIndex(menu, "MnuMnuSub", name.substr(0, name.empty() ? 0 : name.size() - 1), 0, true);
        if (at < 0)
            continue;
        const QJString fileName = menu[static_cast<size_t>(at)].GetValue("MnuMnuDll");
        if (loadedLibraries_[fileName])
            continue;
        const zq::TPluginFile file = zq::CheckPluginFile(GetHostString("LocalFile.RootDir"), fileName);
        if (file.state == zq::TPluginFile::Missing)
            continue;
        // A name or file that may not be loaded is told whatever the report flag says.
        if (file.state == zq::TPluginFile::Refused) {
            ReportLoad(fileName, false, EACCES);
            continue;
        }
        HMODULE module = LoadLibraryA(file.path.c_str());
        const unsigned long error = GetLastError();
        if (module) {
            modules_.push_back({fileName, module});
            loadedLibraries_[fileName] = true;
            ++PluginLoads().count[module];
            SetHostObject("Application." + fileName, module);
        }
        if (reportLoads_)
            ReportLoad(fileName, module != 0, error);
    }
}

void TCustomStartMenu::LoadPluginDll(const QJPropertyVector& records, const QJModuleInfo& module)
{
    QJPropertyVector menu;
    menuIni_.GetSection(menu, "MENU");
    for (const QJProperty& record : records) {
        const int at = FindPropertyIndex(menu, "MnuMnuSub", record.GetValue("NAME"), 0, true);
        if (at < 0)
            continue;
        const QJProperty& entry = menu[static_cast<size_t>(at)];
        if (LowerCaseString(entry.GetValue("MnuMnuDll")) != LowerCaseString(module.FileName))
            continue;
        TMenuItem* item = GetMenuItemByName(AnsiString(entry.GetValue("MnuMnuSub")), true);
        if (!item)
            continue;
        parameterByItem_[item] = PropertyToText(record, " ;", false, true);
        moduleByItem_[item] = module.Module;
        const QJString status = record.GetValue("STATUS");
        if (status == "DISABLED")
            item->SetEnabled(false);
        else if (status == "INVISIBLE")
            item->SetVisible(false);
    }
}

void TCustomStartMenu::MenuOnClick(TObject* sender)
{
    auto* item = sender && sender->Is<TMenuItem>() ? static_cast<TMenuItem*>(sender) : nullptr;
    // The menu is checked again: what is hidden or disabled runs from nowhere.
    if (!item || !CanRun(item))
        return;
    auto bound = moduleByItem_.find(item);
    if (bound == moduleByItem_.end())
        return;
    auto callFunc = Entry<zq::abi::CallFuncProc>(bound->second, "CallFunc");
    if (!callFunc)
        return;
    const std::string parameters = parameterByItem_[item];
    callFunc(parameters.c_str(), 0);
}

void TCustomStartMenu::FreeLoadedDlls()
{
    while (!modules_.empty()) {
        const QJModuleInfo module = modules_.back();
        modules_.pop_back();
        std::erase_if(moduleByItem_, [&](const auto& entry) {
            if (entry.second != module.Module)
                return false;
            parameterByItem_.erase(entry.first);
            return true;
        });
        Loads& loads = PluginLoads();
        if (--loads.count[module.Module] <= 0) {
            loads.count.erase(module.Module);
            loads.initialised.erase(module.Module);
        }
        FreeLibrary(module.Module);
    }
}

void TCustomStartMenu::FreeDll()
{
    FreeLoadedDlls();
    loadedLibraries_.clear();
}

HMODULE TCustomStartMenu::ModuleOf(const TMenuItem* item) const
{
    auto bound = moduleByItem_.find(item);
    return bound == moduleByItem_.end() ? 0 : bound->second;
}

std::string TCustomStartMenu::ParameterOf(const TMenuItem* item) const
{
    auto bound = parameterByItem_.find(item);
    return bound == parameterByItem_.end() ? std::string() : bound->second;
}
