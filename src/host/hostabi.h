#pragma once

// The procedures of the host's libraries as the module calls them. The host's own libraries are
// built against these too, so that both sides of every call agree on its arguments. Handles are
// pointer-sized; numbers and lengths are 32-bit.

#include <cstdint>

class QJIniPlus;

namespace zq::abi {

using Handle = std::uintptr_t;

// A business module's entry points, as a host or the start menu binds them (a window is a Handle).
using InitModuleProc = std::int32_t (*)(Handle commandLibrary);
using CallFuncProc = void (*)(const char* parameters, std::int32_t unused);
using FreeBufferProc = void (*)(char* buffer);
using GetConfigProc = void (*)(char** buffer);
using SetAppHandleProc = void (*)(Handle window);

// Host command library.
using HostInitProc = void (*)();
using HostCloseProc = void (*)();
using HostGetValueProc = void (*)(std::int32_t command, char** buffer, const char* key, std::int32_t* length);
using HostSetValueProc = std::int32_t (*)(std::int32_t command, const char* key, const char* text,
                                          std::int32_t length);
using HostFreeBufferProc = void (*)(char* buffer);
using HostGetObjectProc = Handle (*)(std::int32_t command, const char* name);
using HostSetObjectProc = std::int32_t (*)(std::int32_t command, const char* name, Handle handle);
using HostPublishTableProc = void (*)(std::int32_t command, const char* table, const char* text);
using HostGetSectionProc = void (*)(std::int32_t command, const char* table, const char* section,
                                    char** buffer, std::int32_t* length);
using HostGetTableProc = void (*)(std::int32_t command, const char* table, char** buffer,
                                  std::int32_t* length);
using HostGetPropertyProc = void (*)(std::int32_t command, const char* table, const char* section,
                                     const char* keyColumn, const char* keyValue,
                                     const char* resultColumn, char** buffer, std::int32_t* length);

// Command numbers the module passes first.
inline constexpr std::int32_t kCmdSetSetting = 1;  // the host's own: settings are the host's data
inline constexpr std::int32_t kCmdSetTable = 5;
inline constexpr std::int32_t kCmdGetSetting = 6;
inline constexpr std::int32_t kCmdSetObject = 8;
inline constexpr std::int32_t kCmdGetObject = 9;
inline constexpr std::int32_t kCmdLogInfo = 11;
inline constexpr std::int32_t kCmdLogError = 13;
inline constexpr std::int32_t kCmdPublishTable = 15;
inline constexpr std::int32_t kCmdGetTable = 16;
inline constexpr std::int32_t kCmdGetSection = 18;
inline constexpr std::int32_t kCmdGetProperty = 19;

// Encryption library.
using CryptInitProc = std::int32_t (*)(const char* appName);
using CryptReadFileProc = bool (*)(const char* fileName, char** buffer, std::int32_t* length);
using CryptFreeBufferProc = void (*)(char* buffer);
using CryptWriteFileProc = std::int32_t (*)(const char* fileName, const char* text, std::int32_t length);

// File-management and spreadsheet libraries: the procedures the module calls.
using FileManageInitProc = std::int32_t (*)(const char* appName);
using ExcelInitDllProc = std::int32_t (*)(const char* appName);

// Language database library: texts cross as pointer and byte length, results are 0 on success.
using LdbFreeBufferProc = void (*)(char* buffer);
using LdbGetCurrentCharsetProc = std::int32_t (*)(std::int32_t* charset);
using LdbGetVCLStringProc = std::int32_t (*)(const char* module, std::int32_t moduleLength,
                                             std::int32_t charset, const char* form,
                                             std::int32_t formLength, char** buffer,
                                             std::int32_t* length);
using LdbGetStringProc = std::int32_t (*)(const char* text, std::int32_t length, std::int32_t charset,
                                          std::int32_t kind, std::uint8_t flag, char** buffer,
                                          std::int32_t* outLength);
using LdbGetMappedStringProc = std::int32_t (*)(const char* text, std::int32_t length, char** buffer,
                                                std::int32_t* outLength);
using LdbConvertProc = std::int32_t (*)(const char* text, std::int32_t length, char** buffer);
using LdbGetImageProc = std::int32_t (*)(const char* name, std::int32_t length, std::int32_t charset,
                                         std::int32_t kind, char** buffer, std::int32_t* size);

// Common module: the request and reply packets cross as the tables themselves.
using CommonCallFuncProc = std::int32_t (*)(QJIniPlus* request, QJIniPlus* reply);

}  // namespace zq::abi
