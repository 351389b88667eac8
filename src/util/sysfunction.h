#pragma once

// System helpers over the Windows layer: the version as one number, the values of a registry
// key as a record, plain text onto the clipboard.

#include "core/qjtypes.h"
#include "platform/win/registry.h"

#include <string>

// 600 for NT 6.x, 520/510/500 for NT 5.2/5.1/5.0, 499 below NT 5, 400/410/490 for the 9x line,
// the major version times 100 on another platform, -1 otherwise or when the system cannot tell.
int GetWinVersionNumber();

// Every value of root\subKey into out, as text up to its first zero byte. False when the key
// cannot be opened (out untouched) or the enumeration fails (out keeps what was read).
bool ReadRegValues(HKEY root, const std::string& subKey, QJProperty& out);

// The text up to its first zero byte, replacing what the clipboard held.
void CopyToClipboard(const std::string& text);
