#pragma once

// Reading a whole file, for every reader of the module and of the host's libraries.

#include <string>
#include <string_view>

namespace zq {

// The whole content of the regular file at path. A folder, a device, a pipe or a socket is
// refused before anything is read from it: a pipe's open would wait for a writer and a
// device's read may never end. On failure bytes is unchanged and reason, when given, says why
// ("it is a folder", or the system's text of the error) for a message that names the path.
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string* reason = nullptr);
// The same for a file that must not be a symbolic link ("it is a link"): one put in its place
// would have another file read, and its lines shown in errors.
bool ReadRegularFileNoLink(const std::string& path, std::string& bytes, std::string* reason = nullptr);

// Whether an fopen mode only reads ("r", "rb", "rt"): any other would create or empty the file
// or allow writing to it.
bool IsReadingMode(std::string_view mode);

}  // namespace zq
