// The host's command library: settings, objects, named tables and the host log, kept in memory
// for the life of the process. The counter host and the tests fill it through the same
// procedures the module calls.

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "host/hostabi.h"
#include "host/lentbuffers.h"
#include "platform/win/library.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

using zq::abi::Handle;

constexpr std::size_t kKeptLogLines = 1000;

struct HostState {
    std::map<std::string, std::string> settings;
    std::map<std::string, Handle> objects;
    std::map<std::string, QJIniPlus> tables;
    // The latest lines only: a long session would otherwise keep every line it ever logged.
    std::deque<std::string> log;
    zq::abi::LentBuffers buffers;  // handed out and not yet given back
    int32_t inits = 0;
    int32_t closes = 0;
};

HostState& State()
{
    static HostState state;
    return state;
}

std::string Text(const char* p) { return p ? std::string(p) : std::string(); }

void HandOut(const std::string& text, char** buffer, int32_t* length)
{
    if (!buffer || !length)
        return;
    char* out = State().buffers.Lend(text);
    *buffer = out;
    *length = static_cast<int32_t>(text.size());
}

QJIniPlus* FindTable(const char* name)
{
    auto it = State().tables.find(Text(name));
    return it == State().tables.end() ? nullptr : &it->second;
}

void ReplaceTable(const std::string& name, const std::string& text)
{
    QJIniPlus table;
    table.LoadFromText(text);
    State().tables[name] = table;
}

}  // namespace

extern "C" {

// Ordinal 13 and 14: the host counts them; a module may bind and init again.
__attribute__((visibility("default"))) void CmdInit() noexcept { ++State().inits; }
__attribute__((visibility("default"))) void CmdClose() noexcept { ++State().closes; }

// Ordinal 3.
__attribute__((visibility("default"))) void CmdGetValue(int32_t command, char** buffer, const char* key,
                                                      int32_t* length)
try {
    if (command != zq::abi::kCmdGetSetting || !key)
        return;
    auto it = State().settings.find(key);
    if (it != State().settings.end())
        HandOut(it->second, buffer, length);
} catch (...) {
}

// Ordinal 4.
__attribute__((visibility("default"))) int32_t CmdSetValue(int32_t command, const char* key, const char* text,
                                                         int32_t length)
try {
    if (!key || length < 0 || (length > 0 && !text))
        return -1;
    std::string value(text ? text : "", static_cast<size_t>(length));
    switch (command) {
    case zq::abi::kCmdSetSetting:
        State().settings[key] = value;
        return 0;
    case zq::abi::kCmdSetTable:
        ReplaceTable(key, value);
        return 0;
    case zq::abi::kCmdLogInfo:
    case zq::abi::kCmdLogError:
        if (State().log.size() == kKeptLogLines)
            State().log.pop_front();
        State().log.push_back(std::string(key) + ": " + value);
        return 0;
    default:
        return -1;
    }
} catch (...) {
    return -1;
}

// Ordinal 9.
__attribute__((visibility("default"))) void CmdFreeBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}

// Ordinal 11.
__attribute__((visibility("default"))) Handle CmdGetObject(int32_t command, const char* name)
try {
    if (command != zq::abi::kCmdGetObject || !name)
        return 0;
    auto it = State().objects.find(name);
    return it == State().objects.end() ? 0 : it->second;
} catch (...) {
    return 0;
}

// Ordinal 12.
__attribute__((visibility("default"))) int32_t CmdSetObject(int32_t command, const char* name, Handle handle)
try {
    if (command != zq::abi::kCmdSetObject || !name)
        return -1;
    State().objects[name] = handle;
    return 0;
} catch (...) {
    return -1;
}

// Ordinal 16.
__attribute__((visibility("default"))) void CmdPublishTable(int32_t command, const char* table, const char* text)
try {
    if (command == zq::abi::kCmdPublishTable && table)
        ReplaceTable(table, Text(text));
} catch (...) {
}

// Ordinal 18.
__attribute__((visibility("default"))) void CmdGetSection(int32_t command, const char* table, const char* section,
                                                        char** buffer, int32_t* length)
try {
    QJIniPlus* found = command == zq::abi::kCmdGetSection ? FindTable(table) : nullptr;
    if (!found || !section || !found->IsSectionExist(section))
        return;
    HandOut(PropertyVectorToText(found->GetSectionCopy(section), " ;", "\r\n", true), buffer, length);
} catch (...) {
}

// Ordinal 19.
__attribute__((visibility("default"))) void CmdGetTable(int32_t command, const char* table, char** buffer,
                                                      int32_t* length)
try {
    QJIniPlus* found = command == zq::abi::kCmdGetTable ? FindTable(table) : nullptr;
    if (found)
        HandOut(found->SaveToText(), buffer, length);
} catch (...) {
}

// Ordinal 20.
__attribute__((visibility("default"))) void CmdGetProperty(int32_t command, const char* table, const char* section,
                                                         const char* keyColumn, const char* keyValue,
                                                         const char* resultColumn, char** buffer,
                                                         int32_t* length)
try {
    QJIniPlus* found = command == zq::abi::kCmdGetProperty ? FindTable(table) : nullptr;
    if (!found || !section || !keyColumn || !keyValue || !resultColumn)
        return;
    for (const QJProperty& record : found->GetSectionCopy(section)) {
        if (record.IsKeyExist(keyColumn) && record.GetValue(keyColumn) == keyValue) {
            HandOut(record.GetValue(resultColumn), buffer, length);
            return;
        }
    }
} catch (...) {
}

// The host's own procedures, which the module binds but never calls.

// Ordinal 1: how often the host was initialised and closed since its last reset.
__attribute__((visibility("default"))) void CmdSessionCounts(int32_t* inits, int32_t* closes)
try {
    if (inits)
        *inits = State().inits;
    if (closes)
        *closes = State().closes;
} catch (...) {
}

// Ordinal 22: the number of buffers handed out and not given back.
__attribute__((visibility("default"))) int32_t CmdOpenBuffers() noexcept { return static_cast<int32_t>(State().buffers.Out()); }

// Ordinal 10: 1 when a setting exists.
__attribute__((visibility("default"))) int32_t CmdHasValue(int32_t command, const char* key)
try {
    return command == zq::abi::kCmdGetSetting && key && State().settings.count(key) ? 1 : 0;
} catch (...) {
    return 0;
}

// Ordinal 2: removes a setting.
__attribute__((visibility("default"))) int32_t CmdDeleteValue(int32_t command, const char* key)
try {
    return command == zq::abi::kCmdSetSetting && key && State().settings.erase(key) ? 0 : -1;
} catch (...) {
    return -1;
}

// Ordinal 5: removes an object.
__attribute__((visibility("default"))) int32_t CmdDeleteObject(int32_t command, const char* name)
try {
    return command == zq::abi::kCmdSetObject && name && State().objects.erase(name) ? 0 : -1;
} catch (...) {
    return -1;
}

// Ordinal 6: 1 when a table exists.
__attribute__((visibility("default"))) int32_t CmdHasTable(const char* table)
try {
    return FindTable(table) ? 1 : 0;
} catch (...) {
    return 0;
}

// Ordinal 7: removes a table.
__attribute__((visibility("default"))) int32_t CmdDeleteTable(const char* table)
try {
    return table && State().tables.erase(table) ? 0 : -1;
} catch (...) {
    return -1;
}

// Ordinal 8: the record count of a table's section, -1 when absent.
__attribute__((visibility("default"))) int32_t CmdRecordCount(const char* table, const char* section)
try {
    QJIniPlus* found = FindTable(table);
    return found && section ? found->GetRecordCount(section) : -1;
} catch (...) {
    return -1;
}

// Ordinal 15: the section names of a table, one a line.
__attribute__((visibility("default"))) void CmdSectionNames(const char* table, char** buffer, int32_t* length)
try {
    QJIniPlus* found = FindTable(table);
    if (!found)
        return;
    std::string names;
    for (const auto& [name, records] : *found)
        names += name + "\r\n";
    HandOut(names, buffer, length);
} catch (...) {
}

// Ordinal 17: the host log, one line a record, "INFO: text" or "ERROR: text".
__attribute__((visibility("default"))) void CmdLogLines(char** buffer, int32_t* length)
try {
    std::string lines;
    for (const std::string& line : State().log)
        lines += line + "\r\n";
    HandOut(lines, buffer, length);
} catch (...) {
}

// Ordinal 21: forgets every setting, object, table and log line (a new session of the host).
__attribute__((visibility("default"))) void CmdReset()
try {
    HostState& s = State();
    s.settings.clear();
    s.objects.clear();
    s.tables.clear();
    s.log.clear();
    s.inits = 0;
    s.closes = 0;
} catch (...) {
}

}  // extern "C"

extern "C" ZQ_ORDINAL_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {
    {1, "CmdSessionCounts"}, {2, "CmdDeleteValue"},  {3, "CmdGetValue"},     {4, "CmdSetValue"},
    {5, "CmdDeleteObject"},  {6, "CmdHasTable"},     {7, "CmdDeleteTable"},  {8, "CmdRecordCount"},
    {9, "CmdFreeBuffer"},    {10, "CmdHasValue"},    {11, "CmdGetObject"},   {12, "CmdSetObject"},
    {13, "CmdInit"},         {14, "CmdClose"},       {15, "CmdSectionNames"}, {16, "CmdPublishTable"},
    {17, "CmdLogLines"},     {18, "CmdGetSection"},  {19, "CmdGetTable"},    {20, "CmdGetProperty"},
    {21, "CmdReset"},        {22, "CmdOpenBuffers"}, {0, nullptr}};
