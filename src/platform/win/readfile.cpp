/*
 * The type of a path is checked twice, by name before the open and through the descriptor after
 * it, and then the file is read in blocks until its end. The refusal helpers return false, so each
 * failing path can set the reason and give its result in one step. The caller's bytes are replaced
 * only after the last read has succeeded.
 */
#include "platform/win/readfile.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return "it is a link";
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    if (S_ISFIFO(mode))
        return "it is a pipe";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is no file";
}

bool Refuse(std::string* reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
    return false;
}

// Must run before any other call can change errno. An open with O_NOFOLLOW reports a link as
// ELOOP.
bool RefuseError(std::string* reason)
{
    return Refuse(reason, errno == ELOOP ? "it is a link" : std::generic_category().message(errno));
}

bool ReadRegular(const std::string& path, std::string& bytes, std::string* reason, bool followLinks)
{
    struct stat info {};
    // lstat describes the link itself, so KindOf can name it; stat describes its target.
    if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
        return RefuseError(reason);
    if (!S_ISREG(info.st_mode))
        return Refuse(reason, KindOf(info.st_mode));
    // Without waiting, in case the path names something else by now; checked again once open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return RefuseError(reason);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // When fstat itself failed, info still holds the regular type from the first check, which
        // selects the errno text. The reason is built before close, which may change errno.
        const bool refused = S_ISREG(info.st_mode) ? RefuseError(reason) : Refuse(reason, KindOf(info.st_mode));
        ::close(fd);
        return refused;
    }
    std::string content;
    // The size is only a hint: the loop reads to the end, even if the file has grown.
    content.reserve(static_cast<size_t>(info.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const bool refused = RefuseError(reason);
            ::close(fd);
            return refused;
        }
        if (n == 0)
            break;
        content.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes = std::move(content);
    return true;
}

}  // namespace

namespace zq {

bool IsReadingMode(std::string_view mode) { return !mode.empty() && mode[0] == 'r' && mode.find('+') == mode.npos; }

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string* reason)
{
    return ReadRegular(path, bytes, reason, true);
}

bool ReadRegularFileNoLink(const std::string& path, std::string& bytes, std::string* reason)
{
    return ReadRegular(path, bytes, reason, false);
}

}  // namespace zq
