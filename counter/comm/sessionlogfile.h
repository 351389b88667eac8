#pragma once

#include <string>

namespace zq::comm {

// Opens the session log at path for writing, readable by its owner only, also when the file was
// there before. Only a regular file of this user with no other name is used: a link, a hard
// link, a pipe, a device or a folder is refused. A log that no other host writes starts afresh;
// one that another host holds open is appended to, so that neither destroys the other's entries.
// Gives the descriptor, or -1 and the reason. The host opens it before it loads any library.
int OpenSessionLogFile(const std::string& path, std::string& reason);

}  // namespace zq::comm
