#pragma once

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TGraphic;

// Finds, loads and binds the language database library. Its tables are static: one library for
// the whole module.
class TDLLWrapper {
public:
    static void LoadDLLs(const char* appName);
    static void LoadLdbEntryPoints(const std::string& path);
    static void UnloadDLLs();
    static void* FindLdbEntry(const std::string& name);
    static bool IsLoaded();

    // Entry points in the order they are bound; all are required.
    static const std::vector<std::string>& EntryNames();

private:
    static std::map<std::string, uintptr_t>& Modules();
    static std::map<std::string, uintptr_t>& Entries();
};

// Result of the picture call when the picture does not fit its destination.
inline constexpr int kLdbImageTooLarge = -2;

int LdbGetCurrentCharset();
QJIniPlus LdbGetVCLString(const std::string& module, int charset, const std::string& form);
QJIniPlus LdbGetVCLStringForCharset(const std::string& module, const std::string& form);
QJIniPlus LdbGetModuleVCLString(const std::string& form);
std::string LdbGetStringForCharset(const std::string& text, int charset, bool flag);
std::string LdbGetString(const std::string& text, bool flag);
std::string LdbTranslateForCharset(const std::string& text, int charset, bool flag);
std::string LdbTranslateMessage(const std::string& text, bool flag);
std::string LdbGetMappedForCharset(const std::string& text, int charset);
std::string LdbGetMappedString(const std::string& text);
std::string LdbGB2Big5(const std::string& text);
std::string LdbBig52GB(const std::string& text);
// The destination holds at most destination.size() bytes; a larger picture is not copied.
int LdbGetImage(const std::string& name, int charset, int kind, std::vector<char>& destination,
                int32_t& size);

// The picture of a menu entry into the graphic; the library's result, 0 on success. A picture
// over 1 MiB is not loaded and gives kLdbImageTooLarge.
int LoadLdbMenuIcon(const std::string& name, int kind, TGraphic* graphic);

// One field of a control-string record: a 4-byte little-endian count, then the bytes. Reads at
// most `available` bytes; returns the bytes consumed, 0 when the field runs past them.
int32_t ReadVCLStringField(const char* data, int32_t available, std::string& field);

namespace zq {
// True for a message code: exactly seven bytes, or longer with a blank as the eighth.
bool IsMessageCode(const std::string& text);
}  // namespace zq
