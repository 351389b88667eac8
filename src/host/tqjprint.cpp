/*
 * Looks up twelve functions by name in the print library it is handed and throws at the first one
 * absent, so a constructed object proves that all of them are there, each pointer at its name's
 * index.
 */
#include "host/tqjprint.h"

#include "core/texception.h"
#include "platform/win/library.h"

const std::array<const char*, TQJPrint::kProcs> TQJPrint::kNames = {
    "InitPrint",    "Preview",          "Print",           "VisualPreview",
    "NestingPrint", "Setup",            "FreePrtBuffer",   "GetAllSubReps",
    "AdjustNestingPos", "SetCustomFields", "GetCustomFields", "GetPrinterStatus"};

TQJPrint::TQJPrint(zq::abi::Handle library, const std::string& /*appName*/)
{
    for (int i = 0; i < kProcs; ++i) {
        procs_[i] = reinterpret_cast<void*>(GetProcAddress(library, kNames[i]));
        if (!procs_[i])
            throw TException("BLPRT01");
    }
}

namespace zq {
TQJPrint* QJPrint = nullptr;
}  // namespace zq
