/*
 * Answers the Windows calls for files, folders and searches with POSIX ones. Paths are examined
 * with lstat, so a symbolic link is described as itself and not as its target. A search reads the
 * whole folder in FindFirstFileA and keeps the matches in a Search object behind a handle;
 * FindNextFileA steps through that list and FindClose frees it. Failures leave their reason in the
 * last error, mostly translated from errno. Apart from NativePath and IsAbsoluteNativePath, the
 * functions take paths as they are and convert no backslashes.
 */
#include "platform/win/files.h"

#include "platform/win/asciicase.h"
#include "platform/win/codepage.h"
#include "platform/win/lasterror.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kind of entry gives one base attribute, and the others are added to it: a folder ".cache"
// with mode 0555 gets 0x10 | 0x1 | 0x2 = 0x13. Just the owner's write bit counts for read-only.
DWORD AttributesOf(std::string_view name, const struct stat& info)
{
    DWORD attributes = 0;
    if (S_ISLNK(info.st_mode))
        attributes = FILE_ATTRIBUTE_REPARSE_POINT;
    else if (S_ISDIR(info.st_mode))
        attributes = FILE_ATTRIBUTE_DIRECTORY;
    else if (S_ISREG(info.st_mode))
        attributes = FILE_ATTRIBUTE_ARCHIVE;
    else
        attributes = FILE_ATTRIBUTE_SYSTEM;
    if (!S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (!name.empty() && name.front() == '.' && name != "." && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

// Closing slashes are dropped first, so "/a/.b/" gives ".b" and still counts as hidden. "/" gives
// an empty name.
std::string_view BaseName(std::string_view path)
{
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

FILETIME FileTime(const struct timespec& at)
{
    // 100-nanosecond steps since 1601-01-01
    const uint64_t steps = (static_cast<uint64_t>(at.tv_sec) + 11644473600ull) * 10000000ull
                           + static_cast<uint64_t>(at.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(steps & 0xFFFFFFFF), static_cast<DWORD>(steps >> 32)};
}

// "*" any run, "?" one byte, ASCII case ignored; "*.*" as a whole matches every name.
bool Matches(std::string_view pattern, std::string_view name)
{
    // Taken as a whole, or "*.*" would demand a dot and miss a name such as "Makefile".
    if (pattern == "*.*" || pattern == "*")
        return true;
    // star is the last "*" passed and resume the place in name where its run ends. On a mismatch
    // the run grows by one byte and matching restarts after the star. "*.txt" on "a.txt.txt" first
    // matches up to byte 5, finds text left over, and goes on until the second ".txt" ends the
    // name.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || zq::AsciiLower(pattern[p]) == zq::AsciiLower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // What is left of the pattern may match nothing: "ab*" accepts "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

struct Entry {
    std::string name;
    struct stat info;
};

// A snapshot: files deleted or added during the walk change neither the list nor the position.
class Search : public zq::KernelObject {
public:
    std::vector<Entry> entries;
    size_t next = 0;
};

void Fill(const Entry& entry, LPWIN32_FIND_DATAA found)
{
    std::memset(found, 0, sizeof *found);
    found->dwFileAttributes = AttributesOf(entry.name, entry.info);
    // struct stat has no creation time; this is the time of the last change to the inode.
    found->ftCreationTime = FileTime(entry.info.st_ctim);
    found->ftLastAccessTime = FileTime(entry.info.st_atim);
    found->ftLastWriteTime = FileTime(entry.info.st_mtim);
    const auto size = static_cast<uint64_t>(entry.info.st_size);
    found->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    found->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
    // Fits with its zero because FindFirstFileA skips names of MAX_PATH bytes or more.
    std::memcpy(found->cFileName, entry.name.c_str(), entry.name.size() + 1);
}

// Takes an errno value and returns FALSE, so that callers can set the error and return in one
// statement.
BOOL Fail(int error)
{
    SetLastError(zq::ErrorFromErrno(error));
    return FALSE;
}

}  // namespace

DWORD GetFileAttributesA(LPCSTR path)
{
    struct stat info {};
    if (path == nullptr || ::lstat(path, &info) != 0) {
        Fail(path ? errno : EINVAL);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(BaseName(path), info);
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    struct stat info {};
    if (path == nullptr || ::lstat(path, &info) != 0)
        return Fail(path ? errno : EINVAL);
    // chmod would follow the link and change its target.
    if (S_ISLNK(info.st_mode))
        return TRUE;  // a link has no permissions of its own
    mode_t mode = info.st_mode & 07777;
    // Read-only removes all three write bits, but clearing it restores the owner's alone: 0666
    // becomes 0444 and then 0644.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (::chmod(path, mode) != 0)
        return Fail(errno);
    return TRUE;
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA found)
{
    if (pattern == nullptr || found == nullptr || *pattern == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string_view text(pattern);
    const size_t slash = text.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "." : slash == 0 ? "/" : std::string(text.substr(0, slash));
    const std::string_view namePattern = slash == std::string_view::npos ? text : text.substr(slash + 1);
    const std::string prefix = slash == std::string_view::npos ? "" : std::string(text.substr(0, slash + 1));

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : zq::ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_unique<Search>();
    while (struct dirent* item = ::readdir(dir)) {
        const std::string_view name(item->d_name);
        if (name.size() >= MAX_PATH || !Matches(namePattern, name))
            continue;  // a name the record cannot hold is not handed out cut
        Entry entry{std::string(name), {}};
        // An entry that vanished since readdir is left out.
        if (::lstat((prefix + entry.name).c_str(), &entry.info) != 0)
            continue;
        search->entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    if (search->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    Fill(search->entries[0], found);
    // Entry 0 has just been handed out.
    search->next = 1;
    return zq::AddKernelObject(std::move(search));
}

BOOL FindNextFileA(HANDLE handle, LPWIN32_FIND_DATAA found)
{
    Search* search = zq::FindKernelObject<Search>(handle);
    if (search == nullptr || found == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    Fill(search->entries[search->next++], found);
    return TRUE;
}

BOOL FindClose(HANDLE handle)
{
    // The type is checked before taking, so a handle to another kind of object stays open.
    if (zq::FindKernelObject<Search>(handle) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    zq::TakeKernelObject(handle);
    return TRUE;
}

BOOL DeleteFileA(LPCSTR path)
{
    struct stat info {};
    if (path == nullptr || ::lstat(path, &info) != 0)
        return Fail(path ? errno : EINVAL);
    // A link to a folder is no folder for lstat, so the link itself is unlinked.
    if (S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return ::unlink(path) == 0 ? TRUE : Fail(errno);
}

BOOL CreateDirectoryA(LPCSTR path, void*)
{
    if (path == nullptr)
        return Fail(EINVAL);
    return ::mkdir(path, 0777) == 0 ? TRUE : Fail(errno);
}

BOOL RemoveDirectoryA(LPCSTR path)
{
    if (path == nullptr)
        return Fail(EINVAL);
    return ::rmdir(path) == 0 ? TRUE : Fail(errno);
}

namespace zq {

std::string NativePath(std::string_view windowsPath)
{
    std::string path(windowsPath);
    for (size_t i = 0; i < path.size(); ++i) {
        // In code page 932 the bytes 95 5C are one character; stepping over the trail byte keeps
        // its 5C from becoming "/".
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size())
            ++i;
        else if (path[i] == '\\')
            path[i] = '/';
    }
    return path;
}

// "\data" counts as absolute, "C:\data" does not.
bool IsAbsoluteNativePath(std::string_view windowsPath) { return NativePath(windowsPath).starts_with('/'); }

}  // namespace zq

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    std::vector<char> path(4096);
    while (::getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) {
            Fail(errno);
            return 0;
        }
        path.resize(path.size() * 2);
    }
    const auto length = static_cast<DWORD>(std::strlen(path.data()));
    // For "/tmp" a buffer of 5 bytes gets the path and the result 4; a smaller one is left
    // untouched and the result is 5.
    if (buffer == nullptr || size < length + 1)
        return length + 1;
    std::memcpy(buffer, path.data(), length + 1);
    return length;
}
