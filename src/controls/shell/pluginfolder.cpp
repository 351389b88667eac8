#include "controls/shell/pluginfolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/library.h"

namespace zq {
namespace {

bool BareName(const std::string& name)
{
    return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string Resolved(const std::string& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

// Nobody but this user (or root) may have put it there or change it.
bool Trusted(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && (info.st_uid == ::geteuid() || info.st_uid == 0);
}

// Whoever may change a folder above the plug-in folder may put another folder in its place: each
// one up to the root is this user's or root's and writable by nobody else (a shared folder whose
// sticky bit keeps others from renaming what is not theirs excepted).
bool TrustedAbove(const std::string& realFolder)
{
    std::string above = realFolder;
    while (above.size() > 1) {
        const std::size_t slash = above.rfind('/');
        above.resize(slash == 0 ? 1 : slash);
        struct stat info {};
        if (::stat(above.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0;
        if (othersWrite || (info.st_uid != ::geteuid() && info.st_uid != 0))
            return false;
    }
    return true;
}

}  // namespace

TPluginFile CheckPluginFile(const std::string& rootDir, const std::string& fileName)
{
    TPluginFile refused{TPluginFile::Refused, {}};
    std::string root = rootDir;
    std::replace(root.begin(), root.end(), '\\', '/');
    if (root.empty() || root.front() != '/' || root.find('\0') != std::string::npos || !BareName(fileName))
        return refused;
    const std::string folder = root + "/Plugin/";
    const std::string path = folder + StandInFileName(fileName);
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TPluginFile{} : refused;
    // The plug-in folder itself, not a link to some other folder of libraries.
    struct stat folderEntry {};
    if (::lstat((root + "/Plugin").c_str(), &folderEntry) != 0 || !S_ISDIR(folderEntry.st_mode))
        return refused;
    const std::string realFolder = Resolved(folder);
    const std::string realFile = Resolved(path);
    if (realFolder.empty() || realFile.empty() || !realFile.starts_with(realFolder + "/"))
        return refused;
    struct stat folderInfo {}, fileInfo {};
    if (::stat(realFolder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode) || !Trusted(folderInfo) ||
        ::stat(realFile.c_str(), &fileInfo) != 0 || !S_ISREG(fileInfo.st_mode) || !Trusted(fileInfo) ||
        !TrustedAbove(realFolder))
        return refused;
    return {TPluginFile::Ready, realFile};
}

}  // namespace zq
