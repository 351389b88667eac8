#include "platform/win/atomicsave.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(int fd, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The temporary, created new and locked by this save; -1 with errno when it cannot be had.
int OpenTemporary(const std::string& temp, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            // A save that found the name unlocked may have removed it before the lock was held.
            if (::flock(fd, LOCK_EX) == 0 && SameFile(fd, temp))
                return fd;
            ::close(fd);
            continue;
        }
        if (errno != EEXIST)
            return -1;
        // Another save's temporary: a running save holds its lock until it has renamed it, a
        // killed one holds none.
        const int other = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (other < 0) {
            if (errno == ENOENT)
                continue;
            return -1;
        }
        if (::flock(other, LOCK_EX) == 0 && SameFile(other, temp))
            ::unlink(temp.c_str());
        ::close(other);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

namespace zq {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string AtomicSaveTemporary(const std::string& path) { return path + ".zqsave"; }

TSaveFailure SaveFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode)
{
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) {
        errno = S_ISDIR(target.st_mode) ? EISDIR : EINVAL;
        return TSaveFailure::Create;
    }
    // Never more open than the target, not even while it is written.
    const mode_t mode = exists ? target.st_mode & 07777 : newFileMode;
    const std::string temp = AtomicSaveTemporary(path);
    const int fd = OpenTemporary(temp, mode);
    if (fd < 0)
        return TSaveFailure::Create;
    auto fail = [&](TSaveFailure failure) {
        const int error = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        errno = error;
        return failure;
    };
    // The creation mask may have taken bits of the target's mode away.
    struct stat made {};
    if (exists && (::fstat(fd, &made) != 0 || (made.st_mode & 07777) != mode) && ::fchmod(fd, mode) != 0)
        return fail(TSaveFailure::Create);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(TSaveFailure::Write);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(TSaveFailure::Replace);
    // The lock is held until the rename is done; a waiting save then finds the name free.
    ::close(fd);
    // The folder's entry is synced too, so that a power loss keeps the new file.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return TSaveFailure::Synced;
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced ? TSaveFailure::None : TSaveFailure::Synced;
}

}  // namespace zq
