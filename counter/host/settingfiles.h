#pragma once

#include <optional>
#include <string>

#include "platform/win/wintypes.h"

namespace zq::counter {

// Why the host cannot use a setting file, nullopt when it can: "missing", "not a file", and for
// a sealed one "damaged: not a sealed file", "forged: its seal does not hold", "unreadable".
// The crypto library opens the sealed file as the configuration object would.
std::optional<std::string> SettingFileRefusal(const std::string& path);
std::optional<std::string> SealedFileRefusal(HMODULE cryptoLibrary, const std::string& path);

}  // namespace zq::counter
