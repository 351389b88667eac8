/*
 * Exchanges settings, tables, properties and object handles with the host through its command
 * library. BindHostCommands installs the one wrapper, the free functions forward to it, and
 * ReleaseHostCommands drops it. A forwarding call made while nothing is bound raises TException
 * "BLSCM01". Texts the host returns are copied into strings and their buffers handed straight
 * back, so callers never hold host memory.
 */
#include "host/sc.h"

#include "core/qjtypes.h"
#include "core/texception.h"

#include <memory>

namespace {

zq::THostInstance<SC>& Table()
{
    static constinit zq::THostInstance<SC> table("BLSCM01");
    return table;
}

const SC& Bound() { return Table().Bound(); }

}  // namespace

SC::SC(zq::abi::Handle library) : procs_(library, kOrdinals, "BLSCM01") {}

std::string SC::Take(char* buffer, int32_t length) const
{
    // The text getters all end here. A null buffer or a length below one gives the empty string,
    // so a caller can't tell a missing value from an empty one.
    return zq::TakeHostBuffer(buffer, length, Slot<zq::abi::HostFreeBufferProc>(18));
}

void SC::Init() const { Slot<zq::abi::HostInitProc>(2)(); }
void SC::Close() const { Slot<zq::abi::HostCloseProc>(3)(); }

std::string SC::GetValue(int32_t command, const std::string& key) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    // Here the buffer comes before the key and the length last; the other getters pass both at the
    // end.
    Slot<zq::abi::HostGetValueProc>(6)(command, &buffer, key.c_str(), &length);
    return Take(buffer, length);
}

int32_t SC::SetValue(int32_t command, const std::string& key, const std::string& text) const
{
    // The text's byte count goes along with it, while the key is passed only as a NUL-terminated
    // string.
    return Slot<zq::abi::HostSetValueProc>(7)(command, key.c_str(), text.c_str(),
                                               static_cast<int32_t>(text.size()));
}

zq::abi::Handle SC::GetObject(const std::string& name) const
{
    return Slot<zq::abi::HostGetObjectProc>(13)(zq::abi::kCmdGetObject, name.c_str());
}

int32_t SC::SetObject(const std::string& name, zq::abi::Handle handle) const
{
    return Slot<zq::abi::HostSetObjectProc>(12)(zq::abi::kCmdSetObject, name.c_str(), handle);
}

void SC::PublishTable(const std::string& table, const std::string& text) const
{
    // No length is passed here, unlike in SetValue, so the host can take the text only up to its
    // first NUL.
    Slot<zq::abi::HostPublishTableProc>(14)(zq::abi::kCmdPublishTable, table.c_str(), text.c_str());
}

std::string SC::GetSection(const std::string& table, const std::string& section) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    Slot<zq::abi::HostGetSectionProc>(17)(zq::abi::kCmdGetSection, table.c_str(), section.c_str(),
                                           &buffer, &length);
    return Take(buffer, length);
}

std::string SC::GetTable(const std::string& table) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    Slot<zq::abi::HostGetTableProc>(15)(zq::abi::kCmdGetTable, table.c_str(), &buffer, &length);
    return Take(buffer, length);
}

std::string SC::GetProperty(const std::string& table, const std::string& section,
                            const std::string& keyColumn, const std::string& keyValue,
                            const std::string& resultColumn) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    Slot<zq::abi::HostGetPropertyProc>(20)(zq::abi::kCmdGetProperty, table.c_str(), section.c_str(),
                                            keyColumn.c_str(), keyValue.c_str(),
                                            resultColumn.c_str(), &buffer, &length);
    return Take(buffer, length);
}

bool BindHostCommands(zq::abi::Handle library)
{
    // The old wrapper goes before the new one is built. If the new library lacks an ordinal, the
    // constructor throws and nothing stays bound, so later calls raise the error and do not reach
    // the previous library. The old library's Close is not called on this path.
    Table().Reset();
    Table().Reset(std::make_unique<SC>(library));
    // Init runs once the wrapper is installed. A failed bind shows as an exception, as the result
    // is true whenever the function returns.
    Table().Get()->Init();
    return true;
}

void ReleaseHostCommands(bool callClose)
{
    // Close is called through the wrapper's own procedures, so it has to come before the reset.
    // With callClose false the wrapper is dropped without a call to the host; with nothing bound
    // both steps do nothing.
    if (callClose && Table().Get())
        Table().Get()->Close();
    Table().Reset();
}

std::string GetHostValue(int command, const std::string& key) { return Bound().GetValue(command, key); }

// A setting is a value read under command 6: GetHostString("K") becomes GetValue(6, "K").
std::string GetHostString(const std::string& key) { return GetHostValue(zq::abi::kCmdGetSetting, key); }

int GetHostInt(const std::string& key) { return static_cast<int>(StringToLong(GetHostString(key))); }

// Only the exact text "Y" counts: "y", "Yes" and an empty value all give false.
bool IsHostFlagYes(const std::string& key) { return GetHostString(key) == "Y"; }

int32_t SetHostValue(int command, const std::string& key, const std::string& text)
{
    return Bound().SetValue(command, key, text);
}

int32_t SetHostTable(const std::string& name, const std::string& text)
{
    return SetHostValue(zq::abi::kCmdSetTable, name, text);
}

int32_t LogHostInfo(const std::string& text) { return SetHostValue(zq::abi::kCmdLogInfo, "INFO", text); }

int32_t SetHostObject(const std::string& name, zq::abi::Handle handle)
{
    return Bound().SetObject(name, handle);
}

zq::abi::Handle GetHostObject(const std::string& name) { return Bound().GetObject(name); }

std::string GetHostProperty(const std::string& table, const std::string& section,
                            const std::string& keyColumn, const std::string& keyValue,
                            const std::string& resultColumn)
{
    return Bound().GetProperty(table, section, keyColumn, keyValue, resultColumn);
}

void GetHostPropertyVector(const std::string& table, const std::string& section, QJPropertyVector& out)
{
    // The section is fetched before the parser is called, so when nothing is bound the exception
    // leaves out untouched.
    TextToPropertyVector(out, Bound().GetSection(table, section));
}

void GetHostIniPlus(const std::string& table, QJIniPlus& out)
{
    out.LoadFromText(Bound().GetTable(table));
}

void PublishHostTable(const std::string& table, const QJIniPlus& content)
{
    QJIniPlus copy = content;  // the writer is not const
    Bound().PublishTable(table, copy.SaveToText());
}

namespace zq {
// Gives null while nothing is bound, so a caller can test for the host without catching the
// exception that Bound raises.
SC* HostCommands() { return Table().Get(); }
}  // namespace zq
