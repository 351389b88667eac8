// The control-string buffer of the language library: records of three counted fields (control,
// property, content). A buffer that reads gives every byte to some field; written again in the
// table's order it reads back the same table. One that does not read gives nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/qjiniplus.h"
#include "fuzz/fuzzcheck.h"
#include "host/tdllwrapper.h"
#include "platform/win/library.h"

namespace {

const std::string* answer = nullptr;

void FreeBuffer(char* buffer) { std::free(buffer); }

int32_t GetVCLString(const char*, int32_t, int32_t, const char*, int32_t, char** buffer, int32_t* length)
{
    *length = static_cast<int32_t>(answer->size());
    *buffer = static_cast<char*>(std::malloc(answer->size() + 1));
    std::memcpy(*buffer, answer->data(), answer->size());
    return 0;
}

int32_t Refuse() { return 1; }

void AppendField(std::string& out, const std::string& field)
{
    const auto n = static_cast<uint32_t>(field.size());
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xFF);
    out += field;
}

// The language library the wrapper binds, answering every form with the fuzzed buffer.
struct Library {
    Library()
    {
        std::vector<zq::ModuleProc> procs;
        for (const std::string& name : TDLLWrapper::EntryNames()) {
            if (name == "FreeBuffer")
                procs.push_back(zq::Proc(0, name, &FreeBuffer));
            else if (name == "GetVCLString")
                procs.push_back(zq::Proc(0, name, &GetVCLString));
            else
                procs.push_back(zq::Proc(0, name, &Refuse));
        }
        zq::RegisterModule("/fuzz/Bin/ldb.dll", std::move(procs));
        TDLLWrapper::LoadLdbEntryPoints("/fuzz/Bin/ldb.dll");
    }
};

QJIniPlus Read(const std::string& buffer)
{
    static Library library;
    answer = &buffer;
    return LdbGetVCLString("ZQAssure", 936, "TForm1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string buffer(reinterpret_cast<const char*>(data), size);
    const QJIniPlus table = Read(buffer);
    if (table.empty())
        return 0;

    std::string written;
    for (const std::string& control : QJIniPlus::GetSectionNames(table))
        for (const QJProperty& record : table.GetSectionCopy(control)) {
            ZQ_FUZZ_CHECK(record.GetValue("control") == control);
            AppendField(written, record.GetValue("control"));
            AppendField(written, record.GetValue("property"));
            AppendField(written, record.GetValue("content"));
        }
    ZQ_FUZZ_CHECK(written.size() == buffer.size());
    ZQ_FUZZ_CHECK(Read(written) == table);
    return 0;
}
