#pragma once

#include <string>

namespace zq {

// A plug-in library named by the menu table, as found in the host's plug-in folder
// (the root folder's "Plugin" folder).
struct TPluginFile {
    enum State { Missing, Refused, Ready };
    State state = Missing;
    // Ready: the file to load, links resolved.
    std::string path;
};

// Ready only for a library that may be loaded: the root folder absolute, the name a bare file
// name (not empty; no "/", "\", NUL or ".."), the file a regular one inside the resolved plug-in
// folder, which is no link, and neither it, the folder nor any folder above it up to the root
// writable by group or others or owned by anyone but this process's user or root. Missing when there is no such file; Refused for any other failure.
TPluginFile CheckPluginFile(const std::string& rootDir, const std::string& fileName);

}  // namespace zq
