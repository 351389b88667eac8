#pragma once

#include "host/hostabi.h"

#include <array>
#include <string>

// Proves at start that the host's print library is complete; the module calls none of it.
class TQJPrint {
public:
    static constexpr int kProcs = 12;
    static const std::array<const char*, kProcs> kNames;

    // Throws TException "BLPRT01" when a name is missing.
    TQJPrint(zq::abi::Handle library, const std::string& appName);

private:
    std::array<void*, kProcs> procs_{};
};

namespace zq {
extern TQJPrint* QJPrint;
}  // namespace zq
