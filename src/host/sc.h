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

// The host command library bound by ordinal: 22 procedures, all required.
class SC {
public:
    static constexpr int kSlots = 22;
    // The ordinal of each slot, slot 0 first.
    static constexpr std::array<int, kSlots> kOrdinals = {1, 22, 13, 14, 10, 2, 3, 4, 5, 6, 7,
                                                          8, 12, 11, 16, 19, 17, 18, 9, 15, 20, 21};

    // Binds every slot from the library; throws TException "BLSCM01" when one is missing.
    explicit SC(zq::abi::Handle library);

    void Init() const;
    void Close() const;
    std::string GetValue(int32_t command, const std::string& key) const;
    int32_t SetValue(int32_t command, const std::string& key, const std::string& text) const;
    zq::abi::Handle GetObject(const std::string& name) const;
    int32_t SetObject(const std::string& name, zq::abi::Handle handle) const;
    void PublishTable(const std::string& table, const std::string& text) const;
    std::string GetSection(const std::string& table, const std::string& section) const;
    std::string GetTable(const std::string& table) const;
    std::string GetProperty(const std::string& table, const std::string& section,
                            const std::string& keyColumn, const std::string& keyValue,
                            const std::string& resultColumn) const;

private:
    template <class Proc>
    Proc Slot(int slot) const { return procs_.Slot<Proc>(static_cast<size_t>(slot)); }
    std::string Take(char* buffer, int32_t length) const;

    zq::TOrdinalProcs<kSlots> procs_;
};

// Releases an earlier table (without its close), binds a new one and calls its init.
bool BindHostCommands(zq::abi::Handle library);
void ReleaseHostCommands(bool callClose);

std::string GetHostValue(int command, const std::string& key);
std::string GetHostString(const std::string& key);
int GetHostInt(const std::string& key);
bool IsHostFlagYes(const std::string& key);
int32_t SetHostValue(int command, const std::string& key, const std::string& text);
int32_t SetHostTable(const std::string& name, const std::string& text);
int32_t LogHostInfo(const std::string& text);
int32_t SetHostObject(const std::string& name, zq::abi::Handle handle);
zq::abi::Handle GetHostObject(const std::string& name);
std::string GetHostProperty(const std::string& table, const std::string& section,
                            const std::string& keyColumn, const std::string& keyValue,
                            const std::string& resultColumn);
void GetHostPropertyVector(const std::string& table, const std::string& section, QJPropertyVector& out);
void GetHostIniPlus(const std::string& table, QJIniPlus& out);
void PublishHostTable(const std::string& table, const QJIniPlus& content);

namespace zq {
// The bound table, null before the bind and after the release.
SC* HostCommands();
}  // namespace zq
