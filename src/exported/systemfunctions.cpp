#include "exported/systemfunctions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/win/codepage.h"
#include "platform/win/kernelobjects.h"
#include "platform/win/lasterror.h"
#include "platform/win/registry.h"
#include "util/filehelpers.h"
#include "util/sysfunction.h"

namespace {

constexpr std::size_t kBlockBytes = 128;

// The user's runtime folder, or a private one of ours in the temporary folder.
std::string RuntimeFolder()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const std::string folder = "/tmp/zqassure-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    struct stat st {};
    // Someone else's folder, or a link planted in its place, is not ours to lock in.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder;
}

// The name is spelled in hex, so no name can reach outside the folder.
std::string LockFileName(std::string_view name)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string file = "zqmutex-";
    for (unsigned char c : name) {
        file += kHex[c >> 4];
        file += kHex[c & 0x0F];
    }
    return file + ".lock";
}

std::vector<std::string> ListNames(DIR* dir, bool& complete)
{
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* e = readdir(dir);
        if (e == nullptr) {
            complete = errno == 0;
            return names;
        }
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
}

// Deletes what the open folder holds; takes the descriptor.
bool EmptyFolder(int fd, dev_t device)
{
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        close(fd);
        return false;
    }
    bool complete = true;
    const std::vector<std::string> names = ListNames(dir, complete);
    const int at = dirfd(dir);
    for (const std::string& name : names) {
        struct stat st {};
        if (fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(st.st_mode)) {
            unlinkat(at, name.c_str(), 0);  // a link goes, its target stays
            continue;
        }
        if (st.st_dev != device)
            continue;
        if ((st.st_mode & S_IRWXU) != S_IRWXU)
            fchmodat(at, name.c_str(), st.st_mode | S_IRWXU, AT_SYMLINK_NOFOLLOW);
        const int sub = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            complete = false;
            continue;
        }
        if (!EmptyFolder(sub, device))
            complete = false;
        unlinkat(at, name.c_str(), AT_REMOVEDIR);
    }
    closedir(dir);
    return complete;
}

std::string_view FullWidthColon()
{
    switch (GetACP()) {
    case 936:
        return "\xa3\xba";
    case 950:
        return "\xa1\x47";
    default:
        return ":";
    }
}

}  // namespace

bool MutexRunning(HANDLE handle, const char* text, bool create, const char* name)
{
    // A release closes the handle its caller holds; our lock is never handed out and stays.
    if (!create) {
        if (handle != 0) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            SetLastError(error);
        }
        return true;
    }
    if (name == nullptr)
        return false;
    const std::string_view body = text == nullptr ? std::string_view("") : std::string_view(text);
    if (body.size() + 1 > kBlockBytes)
        return false;
    const std::string file = LockFileName(name);
    if (file.size() > NAME_MAX)
        return false;
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return false;
    const std::string path = folder + "/" + file;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    char block[kBlockBytes] = {};
    std::memcpy(block, body.data(), body.size());
    if (ftruncate(fd, 0) != 0 || pwrite(fd, block, kBlockBytes, 0) != static_cast<ssize_t>(kBlockBytes)) {
        close(fd);
        return false;
    }
    // The descriptor stays open: the lock lives until the process ends.
    return true;
}

int GetWinVersion()
{
    return GetWinVersionNumber();
}

QJString GetCurrentDir()
{
    // Folders here may be longer than a fixed buffer: the system sizes the text.
    std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    if (!folder)
        return {};
    return QJString(folder.get());
}

bool IsFileExist(const std::string& path) { return IsPathExist(path); }

bool DeleteDir(const std::string& folder, bool removeFolder)
{
    if (folder.empty() || folder[0] != '/')
        return false;
    std::string path = std::filesystem::path(folder).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path == "/")
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close(fd);
        return false;
    }
    const bool complete = EmptyFolder(fd, st.st_dev);
    if (removeFolder)
        rmdir(path.c_str());
    return complete;
}

QJString GetLastErrMsg(const std::string& prefix)
{
    const DWORD code = GetLastError();
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0,
        nullptr);
    QJString out = prefix;
    out.append(FullWidthColon());
    if (length != 0 && text != nullptr)
        out.append(text, length);
    if (text != nullptr)
        LocalFree(text);
    return out;
}

bool ReadReg(HKEY root, const std::string& subKey, QJProperty& out)
{
    return ReadRegValues(root, subKey, out);
}

bool WriteReg(HKEY root, const std::string& subKey, const QJProperty& record)
{
    HKEY key = 0;
    if (RegCreateKeyA(root, subKey.c_str(), &key) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    for (const auto& [name, value] : record) {
        const LONG r = RegSetValueExA(key, name.c_str(), 0, REG_SZ,
                                      reinterpret_cast<const BYTE*>(value.c_str()),
                                      static_cast<DWORD>(value.size() + 1));
        if (r != ERROR_SUCCESS) {
            ok = false;
            break;
        }
    }
    RegCloseKey(key);
    return ok;
}
