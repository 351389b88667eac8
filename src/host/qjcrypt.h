#pragma once

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "host/hostabi.h"
#include "host/hostlibrary.h"

#include <array>
#include <cstdint>
#include <string>

// The host's encryption library: 28 procedures by ordinal, all required.
class QJCrypt {
public:
    static constexpr int kSlots = 28;
    static constexpr std::array<int, kSlots> kOrdinals = {13, 18, 22, 23, 20, 28, 29, 30, 1,  2,
                                                          3,  9,  4,  27, 15, 10, 8,  14, 26, 6,
                                                          16, 19, 21, 17, 32, 33, 34, 31};

    // Throws TException "BLCPT01" when an ordinal is missing.
    explicit QJCrypt(zq::abi::Handle library);

    int32_t Init(const std::string& appName) const;
    bool ReadFile(const std::string& fileName, std::string& text) const;
    int32_t WriteFile(const std::string& fileName, const std::string& text) const;

private:
    zq::TOrdinalProcs<kSlots> procs_;
};

int32_t CreateCryptLib(zq::abi::Handle library, const std::string& appName);
void ReleaseCryptLib();
bool ReadEncryptFile(const std::string& fileName, std::string& text);
bool LoadEncryptIniPlusFile(const std::string& fileName, QJIniPlus& table);
int32_t SaveEncryptFile(const std::string& fileName, const std::string& text);

namespace zq {
// The one instance, null before CreateCryptLib and after ReleaseCryptLib.
QJCrypt* Crypt();
}  // namespace zq
