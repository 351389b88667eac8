#include "host/attachfile.h"

#include "core/texception.h"
#include "host/tqjcom.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

void DownloadAttachToFile(const std::string& attachId, const std::string& path)
{
    if (!zq::QJCom)
        throw TException("BLCOM01");
    std::string first;
    std::string content;
    zq::QJCom->DownloadAttachFile(attachId, first, content);

    // Written beside the target and renamed over it only when complete.
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        throw TException("BLFMU01");
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    const bool complete = done == content.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!complete || !closed) {
        ::unlink(temp.c_str());
        throw TException("BLFMU02");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw TException("BLFMU01");
    }
}

namespace zq {
std::string BareFileName(const std::string& name)
{
    size_t slash = name.find_last_of("/\\");
    std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
    return bare == "." || bare == ".." ? std::string() : bare;
}
}  // namespace zq
