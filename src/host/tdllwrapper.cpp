#include "host/tdllwrapper.h"

#include "core/texception.h"
#include "host/hostabi.h"
#include "host/hostlibrary.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/tgraphic.h"
#include "platform/win/files.h"
#include "platform/win/library.h"
#include "platform/win/registry.h"

#include <cstring>

namespace {

constexpr const char* kLdb = "LDB";

template <class Proc>
Proc Entry(const char* name)
{
    return reinterpret_cast<Proc>(TDLLWrapper::FindLdbEntry(name));
}

std::string TakeBuffer(char* buffer, int32_t length)
{
    return buffer ? zq::TakeHostBuffer(buffer, length, Entry<zq::abi::LdbFreeBufferProc>("FreeBuffer")) : std::string();
}

int32_t Length(const std::string& text) { return static_cast<int32_t>(text.size()); }

// One call of "GetString"; true with the text when the library answered with a non-empty one.
bool AskString(const std::string& text, int charset, int kind, bool flag, std::string& result)
{
    auto getString = Entry<zq::abi::LdbGetStringProc>("GetString");
    char* buffer = nullptr;
    int32_t length = 0;
    int32_t rc = getString(text.data(), Length(text), charset, kind, flag ? 1 : 0, &buffer, &length);
    std::string answer = TakeBuffer(buffer, length);
    if (rc != 0 || length <= 0)
        return false;
    result = answer;
    return true;
}

std::string Convert(const char* entry, const std::string& text)
{
    auto convert = Entry<zq::abi::LdbConvertProc>(entry);
    char* buffer = nullptr;
    if (convert(text.data(), Length(text), &buffer) != 0) {
        TakeBuffer(buffer, 0);
        return {};
    }
    // The converted text has the input's length.
    return TakeBuffer(buffer, Length(text));
}

// The value "InstallPath" of the application's key; false when the key cannot be opened. An
// absent value reads as empty.
bool ReadInstallPath(const std::string& keyName, std::string& installPath)
{
    HKEY key = 0;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExA(key, "InstallPath", nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS && type == REG_SZ &&
        bytes > 0) {
        std::string value(bytes, '\0');
        if (RegQueryValueExA(key, "InstallPath", nullptr, &type, reinterpret_cast<LPBYTE>(value.data()), &bytes) ==
            ERROR_SUCCESS)
            installPath.assign(value.c_str());
    }
    RegCloseKey(key);
    return true;
}

}  // namespace

namespace zq {
bool IsMessageCode(const std::string& text)
{
    return text.size() == 7 || (text.size() > 7 && text[7] == ' ');
}
}  // namespace zq

std::map<std::string, uintptr_t>& TDLLWrapper::Modules()
{
    static std::map<std::string, uintptr_t> modules;
    return modules;
}

std::map<std::string, uintptr_t>& TDLLWrapper::Entries()
{
    static std::map<std::string, uintptr_t> entries;
    return entries;
}

const std::vector<std::string>& TDLLWrapper::EntryNames()
{
    static const std::vector<std::string> names = {
        "FreeBuffer",        "UnLoad",         "GetCurrentCharset",    "GetLanguageName",
        "GetSupportedLanguages", "SetCurrentLanguage", "GetVCLString", "GetString",
        "GetMappedString",   "UpdateResourceDB", "GB2Big5",            "Big52GB",
        "Init",              "GetFieldTransformDef", "GetImage",       "GetFieldDef",
        "GetInterfaceDef",   "GetRequestDef",  "GetInterfaceFieldDef", "GetRequestInterfaceDef"};
    return names;
}

bool TDLLWrapper::IsLoaded() { return Modules().count(kLdb) != 0; }

void TDLLWrapper::LoadDLLs(const char* appName)
{
    if (!appName)
        throw TException("appName is NULL at TDLLWrapper::LoadDLLs.");
    Modules().clear();
    Entries().clear();
    std::string installPath;
    if (!ReadInstallPath(std::string("SOFTWARE\\Talvik\\") + appName + "\\Application", installPath))
        throw TException("can't read registry at TDLLWrapper::LoadDLLs.");
    // Only an absolute folder: a relative one would load whatever the working folder holds.
    if (!zq::IsAbsoluteNativePath(installPath))
        throw TException("registry is not valid at TDLLWrapper::LoadDLLs.");
    LoadLdbEntryPoints(installPath + "Bin/ldb.dll");
}

void TDLLWrapper::LoadLdbEntryPoints(const std::string& path)
{
    HMODULE library = LoadLibraryA(path.c_str());
    if (!library)
        throw TException("Load library for LDB failed.");
    for (const std::string& name : EntryNames()) {
        FARPROC address = GetProcAddress(library, name.c_str());
        if (!address) {
            UnloadDLLs();
            FreeLibrary(library);
            throw TException("Get procaddress failed for: " + name + " in LDB.");
        }
        Entries()[kLdb + name] = reinterpret_cast<uintptr_t>(address);
    }
    Modules()[kLdb] = reinterpret_cast<uintptr_t>(library);
}

void TDLLWrapper::UnloadDLLs()
{
    for (const auto& [name, handle] : Modules())
        FreeLibrary(handle);
    Modules().clear();
    Entries().clear();
}

void* TDLLWrapper::FindLdbEntry(const std::string& name)
{
    auto it = Entries().find(kLdb + name);
    if (it == Entries().end())
        throw TException("Get function address failed for " + name + " in LDB.");
    return reinterpret_cast<void*>(it->second);
}

int LdbGetCurrentCharset()
{
    auto getCharset = Entry<zq::abi::LdbGetCurrentCharsetProc>("GetCurrentCharset");
    int32_t charset = -1;
    if (getCharset(&charset) != 0)
        throw TException("Get current charset failed.");
    return charset;
}

int32_t ReadVCLStringField(const char* data, int32_t available, std::string& field)
{
    if (available < 4)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    uint32_t count = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                     uint32_t(bytes[3]) << 24;
    if (count > static_cast<uint32_t>(available - 4))
        return 0;
    field.assign(data + 4, count);
    return static_cast<int32_t>(4 + count);
}

QJIniPlus LdbGetVCLString(const std::string& module, int charset, const std::string& form)
{
    auto getVCLString = Entry<zq::abi::LdbGetVCLStringProc>("GetVCLString");
    char* buffer = nullptr;
    int32_t length = 0;
    int32_t rc = getVCLString(module.data(), Length(module), charset, form.data(), Length(form), &buffer,
                              &length);
    std::string data = TakeBuffer(buffer, length);
    QJIniPlus table;
    if (rc != 0 || length <= 0)
        return table;
    int32_t consumed = 0;
    const int32_t total = Length(data);
    while (consumed < total) {
        QJProperty record;
        for (const char* key : {"control", "property", "content"}) {
            std::string field;
            int32_t used = ReadVCLStringField(data.data() + consumed, total - consumed, field);
            // A field that runs past the buffer: the whole answer is unusable.
            if (used == 0)
                return QJIniPlus();
            consumed += used;
            record.SetValue(key, field);
        }
        table.SetProperty(record.GetValue("control"), record, static_cast<unsigned>(-1));
    }
    return table;
}

QJIniPlus LdbGetVCLStringForCharset(const std::string& module, const std::string& form)
{
    return LdbGetVCLString(module, LdbGetCurrentCharset(), form);
}

QJIniPlus LdbGetModuleVCLString(const std::string& form) { return LdbGetVCLStringForCharset("ZQAssure", form); }

std::string LdbGetStringForCharset(const std::string& text, int charset, bool flag)
{
    if (!zq::IsMessageCode(text))
        return text;
    std::string result;
    if (AskString(text, charset, 1, flag, result) || AskString(text, charset, 5, flag, result))
        return result;
    return text;
}

std::string LdbGetString(const std::string& text, bool flag)
{
    if (!zq::IsMessageCode(text))
        return text;
    TDLLWrapper::FindLdbEntry("GetString");  // its own failure comes before the charset's
    return LdbGetStringForCharset(text, LdbGetCurrentCharset(), flag);
}

std::string LdbTranslateForCharset(const std::string& text, int charset, bool flag)
{
    if (!zq::IsMessageCode(text))
        return text;
    std::string result;
    return AskString(text, charset, 5, flag, result) ? result : text;
}

std::string LdbTranslateMessage(const std::string& text, bool flag)
{
    if (!zq::IsMessageCode(text))
        return text;
    TDLLWrapper::FindLdbEntry("GetString");
    return LdbTranslateForCharset(text, LdbGetCurrentCharset(), flag);
}

std::string LdbGetMappedForCharset(const std::string& text, int charset)
{
    if (charset == 936)
        return text;
    auto getMapped = Entry<zq::abi::LdbGetMappedStringProc>("GetMappedString");
    char* buffer = nullptr;
    int32_t length = 0;
    int32_t rc = getMapped(text.data(), Length(text), &buffer, &length);
    std::string mapped = TakeBuffer(buffer, length);
    if (rc == 0)
        return mapped;
    return charset == 950 ? LdbGB2Big5(text) : text;
}

std::string LdbGetMappedString(const std::string& text)
{
    TDLLWrapper::FindLdbEntry("GetMappedString");
    return LdbGetMappedForCharset(text, LdbGetCurrentCharset());
}

std::string LdbGB2Big5(const std::string& text) { return Convert("GB2Big5", text); }

std::string LdbBig52GB(const std::string& text) { return Convert("Big52GB", text); }

int LdbGetImage(const std::string& name, int charset, int kind, std::vector<char>& destination,
                int32_t& size)
{
    auto getImage = Entry<zq::abi::LdbGetImageProc>("GetImage");
    char* buffer = nullptr;
    int32_t rc = getImage(name.data(), Length(name), charset, kind, &buffer, &size);
    if (rc != 0) {
        TakeBuffer(buffer, 0);
        return rc;
    }
    if (size < 0 || static_cast<size_t>(size) > destination.size()) {
        TakeBuffer(buffer, 0);
        size = 0;
        return kLdbImageTooLarge;
    }
    if (size > 0 && buffer)
        std::memcpy(destination.data(), buffer, static_cast<size_t>(size));
    TakeBuffer(buffer, 0);
    return 0;
}

int LoadLdbMenuIcon(const std::string& name, int kind, TGraphic* graphic)
{
    std::vector<char> buffer(1024 * 1024);
    int32_t size = 0;
    int rc = LdbGetImage(name, LdbGetCurrentCharset(), kind, buffer, size);
    if (rc == 0 && size > 0 && graphic) {
        TMemoryStream stream;
        stream.Write(buffer.data(), size);
        stream.SetPosition(0);
        graphic->LoadFromStream(stream);
    }
    return rc;
}
