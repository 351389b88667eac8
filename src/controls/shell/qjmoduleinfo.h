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

// A plug-in's optional entry point besides the module's own five (zq::abi).
namespace zq::plugin {
using InitReloginCriticalSectionProc = void (*)(_RTL_CRITICAL_SECTION* section);
}  // namespace zq::plugin
