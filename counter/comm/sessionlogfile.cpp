#include "sessionlogfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace zq::comm {

namespace {

int Refuse(int fd, std::string& reason, std::string why)
{
    if (fd >= 0)
        ::close(fd);
    reason = std::move(why);
    return -1;
}

std::string SystemText(int error) { return std::generic_category().message(error); }

}  // namespace

int OpenSessionLogFile(const std::string& path, std::string& reason)
{
    if (path.empty())
        return Refuse(-1, reason, "no file is named");
    // Without waiting: a pipe's open would block until someone reads it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return Refuse(-1, reason, "it is a link");
        if (error == ENXIO)
            return Refuse(-1, reason, "it is a pipe");
        if (error == EISDIR)
            return Refuse(-1, reason, "it is a folder");
        return Refuse(-1, reason, SystemText(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Refuse(fd, reason, SystemText(errno));
    if (!S_ISREG(info.st_mode))
        return Refuse(fd, reason, S_ISFIFO(info.st_mode) ? "it is a pipe" : "it is no regular file");
    // A second name of the file is a link made elsewhere: what the windows sent would be read there.
    if (info.st_nlink != 1)
        return Refuse(fd, reason, "the file has another name (a hard link)");
    if (info.st_uid != ::geteuid())
        return Refuse(fd, reason, "the file belongs to another user");
    if (::fchmod(fd, 0600) != 0)
        return Refuse(fd, reason, SystemText(errno));
    // Every host holds a shared lock while it writes; only a log that nobody holds starts afresh.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ftruncate(fd, 0) != 0)
        return Refuse(fd, reason, SystemText(errno));
    if (::flock(fd, LOCK_SH) != 0)
        return Refuse(fd, reason, SystemText(errno));
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

}  // namespace zq::comm
