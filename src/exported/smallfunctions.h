#pragma once

#include <cstdint>
#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"

ZQ_EXPORT QJString CheckSum(const std::string& text);
// A hexadecimal dump, two upper-case digits a byte.
ZQ_EXPORT QJString String2BCD(const std::string& text);
ZQ_EXPORT bool WriteToFile(const std::string& path, const std::string& content,
                           const std::string& mode);
// out changes only when the whole file was read. Only a reading mode ("r", "rb") is taken.
ZQ_EXPORT bool ReadFromFile(const std::string& path, std::string& out, const std::string& mode);
ZQ_EXPORT bool IsSimplePasswd(const std::string& password);
// Random values come from the system's source; a failure of it gives the empty text or -1.
ZQ_EXPORT QJString MakeRandom(int32_t n);
ZQ_EXPORT int32_t MakeRandomInt(int32_t n);
ZQ_EXPORT QJString MakeRandomKey(int32_t n, bool flag);
ZQ_EXPORT QJString GetSuffix(const std::string& name);
