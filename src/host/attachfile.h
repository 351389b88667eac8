#pragma once

#include <string>

// Saves a server attachment to a local file: when it returns, the file holds exactly the
// attachment's bytes; otherwise it throws, and a file that was there before is untouched.
void DownloadAttachToFile(const std::string& attachId, const std::string& path);

namespace zq {
// A file name that came from the server, without any folder part.
std::string BareFileName(const std::string& name);
}  // namespace zq
