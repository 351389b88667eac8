#pragma once

#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "platform/win/wintypes.h"

// create true: true when this call took the named single-instance lock, held until the process
// ends; false when another holder has it. create false: closes the caller's handle, always true.
ZQ_EXPORT bool MutexRunning(HANDLE handle, const char* text, bool create, const char* name);
ZQ_EXPORT int GetWinVersion();
ZQ_EXPORT QJString GetCurrentDir();
ZQ_EXPORT bool IsFileExist(const std::string& path);
// Empties an absolute folder, never following links or leaving its file system; true when the
// folder could be listed to its end.
ZQ_EXPORT bool DeleteDir(const std::string& folder, bool removeFolder);
ZQ_EXPORT QJString GetLastErrMsg(const std::string& prefix);
ZQ_EXPORT bool ReadReg(HKEY root, const std::string& subKey, QJProperty& out);
ZQ_EXPORT bool WriteReg(HKEY root, const std::string& subKey, const QJProperty& record);
