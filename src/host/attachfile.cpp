#include "host/attachfile.h"

#include "core/texception.h"
#include "host/tqjcom.h"
#include "platform/win/atomicsave.h"

void DownloadAttachToFile(const std::string& attachId, const std::string& path)
{
    if (!zq::QJCom)
        throw TException("BLCOM01");
    std::string first;
    std::string content;
    zq::QJCom->DownloadAttachFile(attachId, first, content);

    // Written beside the target and renamed over it only when complete.
    switch (zq::SaveFileAtomically(path, content, 0644)) {
    case zq::TSaveFailure::None:
        return;
    case zq::TSaveFailure::Write:
        throw TException("BLFMU02");
    default:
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
