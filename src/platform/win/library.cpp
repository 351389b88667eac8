#include "platform/win/library.h"

#include "platform/win/asciicase.h"
#include "platform/win/files.h"
#include "platform/win/lasterror.h"
#include "platform/win/settings.h"

#include <map>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace {

struct StandIn {
    std::string_view windowsName;
    std::string_view fileName;
};

// The host's libraries by their Windows file names, and the shared objects that stand in for them.
constexpr StandIn kStandIns[] = {
    {"cmdlib.dll", "libzqcmdlib.so"},   {"QJCmdLib.dll", "libzqcmdlib.so"},
    {"crypt.dll", "libzqcrypt.so"},     {"QJCrypt.dll", "libzqcrypt.so"},
    {"ldb.dll", "libzqldb.so"},
    {"comm.dll", "libzqcomm.so"},       {"QJCom.dll", "libzqcomm.so"},
    {"common.dll", "libzqcommon.so"},   {"QJCommon.dll", "libzqcommon.so"},
    {"print.dll", "libzqprint.so"},     {"QJPrint.dll", "libzqprint.so"},
    {"filemanage.dll", "libzqfilemanage.so"},
    {"excel.dll", "libzqexcel.so"},     {"QJExcel.dll", "libzqexcel.so"},
    {"ZQAssure.dll", "libZQAssure.so"},
};

struct Module {
    bool inProcess = false;
    void* dl = nullptr;
    std::string name;
    int loads = 0;
    std::vector<zq::ModuleProc> procs;
};

struct Modules {
    std::map<HMODULE, Module> byHandle;
    HMODULE nextInProcess = 0x1000;
};

Modules& State()
{
    static Modules modules;
    return modules;
}

bool IsFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The symbol only when the library defines it itself: dlsym would also find it in the
// library's dependencies.
void* OwnSymbol(void* dl, const char* symbol)
{
    void* address = dlsym(dl, symbol);
    if (address == nullptr)
        return nullptr;
    struct link_map* own = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr)
        return nullptr;
    Dl_info info {};
    struct link_map* holder = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) == 0 || holder != own)
        return nullptr;
    return address;
}

FARPROC FindInProcess(const Module& module, LPCSTR name)
{
    const bool byOrdinal = IS_INTRESOURCE(name);
    const auto ordinal = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name));
    for (const zq::ModuleProc& proc : module.procs) {
        if (byOrdinal ? (proc.ordinal != 0 && proc.ordinal == ordinal) : (!proc.name.empty() && proc.name == name))
            return proc.proc;
    }
    return nullptr;
}

FARPROC FindInShared(const Module& module, LPCSTR name)
{
    const char* symbol = name;
    if (IS_INTRESOURCE(name)) {
        const auto ordinal = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name));
        const auto* table = static_cast<const ZQOrdinalEntry*>(OwnSymbol(module.dl, "zq_ordinal_table"));
        symbol = nullptr;
        for (; table != nullptr && table->ordinal != 0; ++table) {
            if (table->ordinal == ordinal && table->symbol != nullptr) {
                symbol = table->symbol;
                break;
            }
        }
        if (symbol == nullptr)
            return nullptr;
    }
    if (*symbol == 0)
        return nullptr;
    return reinterpret_cast<FARPROC>(OwnSymbol(module.dl, symbol));
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR fileName)
{
    if (fileName == nullptr || *fileName == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = zq::NativeLibraryPath(fileName);
    Modules& state = State();
    for (auto& [handle, module] : state.byHandle) {
        if (module.inProcess && (module.name == path || module.name == fileName)) {
            ++module.loads;
            return handle;
        }
    }
    std::string resolved = path;
    if (path.find('/') == std::string::npos) {
        if (std::optional<std::string> folder = zq::GetSetting(zq::kLibrarySetting)) {
            std::string candidate = *folder + "/" + path;
            if (IsFile(candidate))
                resolved = std::move(candidate);
        }
    }
    void* dl = dlopen(resolved.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    const auto handle = reinterpret_cast<HMODULE>(dl);
    Module& module = state.byHandle[handle];
    module.dl = dl;
    module.name = resolved;
    ++module.loads;
    return handle;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR name)
{
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Modules& state = State();
    auto it = state.byHandle.find(handle);
    if (it == state.byHandle.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    FARPROC proc = it->second.inProcess ? FindInProcess(it->second, name) : FindInShared(it->second, name);
    if (proc == nullptr)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return proc;
}

BOOL FreeLibrary(HMODULE handle)
{
    Modules& state = State();
    auto it = state.byHandle.find(handle);
    if (it == state.byHandle.end() || (it->second.inProcess && it->second.loads == 0)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Module& module = it->second;
    --module.loads;
    if (module.inProcess)
        return TRUE;  // the registration keeps it
    void* dl = module.dl;
    if (module.loads == 0)
        state.byHandle.erase(it);
    dlclose(dl);
    return TRUE;
}

namespace zq {

std::string StandInFileName(std::string_view fileName)
{
    for (const StandIn& entry : kStandIns)
        if (EqualsIgnoringAsciiCase(entry.windowsName, fileName))
            return std::string(entry.fileName);
    return std::string(fileName);
}

std::string NativeLibraryPath(std::string_view windowsPath)
{
    const std::string path = NativePath(windowsPath);
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + StandInFileName(std::string_view(path).substr(start));
}

HMODULE RegisterModule(std::string name, std::vector<ModuleProc> procs)
{
    Modules& state = State();
    const HMODULE handle = state.nextInProcess;
    state.nextInProcess += 0x10;
    Module& module = state.byHandle[handle];
    module.inProcess = true;
    module.name = NativeLibraryPath(name);
    module.procs = std::move(procs);
    return handle;
}

void UnregisterModule(HMODULE handle)
{
    Modules& state = State();
    auto it = state.byHandle.find(handle);
    if (it != state.byHandle.end() && it->second.inProcess)
        state.byHandle.erase(it);
}

ScopedModule::ScopedModule(std::string name, std::vector<ModuleProc> procs)
    : handle_(RegisterModule(std::move(name), std::move(procs)))
{
}

ScopedModule::~ScopedModule()
{
    UnregisterModule(handle_);
}

}  // namespace zq
