#pragma once

#include <cstdint>

#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "host/hostabi.h"
#include "platform/win/wintypes.h"

// The critical section a host hands to its plug-ins; the start menu passes it on untouched.
struct _RTL_CRITICAL_SECTION;

// One plug-in library the start menu loaded: the menu table's file name and the loader's handle.
struct ZQ_EXPORT QJModuleInfo {
    QJString FileName;
    HMODULE Module = 0;
};

// The entry points of a plug-in business library, as this module exports its own.
namespace zq::plugin {
using GetConfigProc = void (*)(char** buffer);
using InitModuleProc = int32_t (*)(abi::Handle host);
using FreeBufferProc = void (*)(char* buffer);
using CallFuncProc = void (*)(const char* parameters, int32_t unused);
using SetAppHandleProc = void (*)(HWND window);
using InitReloginCriticalSectionProc = void (*)(_RTL_CRITICAL_SECTION* section);
}  // namespace zq::plugin
