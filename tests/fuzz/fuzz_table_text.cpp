// The table text reader of host tables. Reading drops comment lines and empty records, so one
// write and read may lose records; from then on the text must stay as it is.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/keyvaluetext.h"
#include "core/qjtypes.h"
#include "fuzz/fuzzcheck.h"

namespace {

std::string ReadAndWrite(const std::string& text)
{
    QJPropertyVector records;
    TextToPropertyVector(records, text);
    return PropertyVectorToText(records, " ;", "\r\n", true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    const std::string twice = ReadAndWrite(once);
    ZQ_FUZZ_CHECK(ReadAndWrite(twice) == twice);
    return 0;
}
