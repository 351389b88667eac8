// The sectioned text reader of setting files and saved tables. Reading drops what the table
// text reader drops; after one write and read the text must stay as it is.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/qjiniplus.h"
#include "fuzz/fuzzcheck.h"

namespace {

std::string ReadAndWrite(const std::string& text)
{
    QJIniPlus table;
    table.LoadFromText(text);
    return table.SaveToText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    const std::string twice = ReadAndWrite(once);
    ZQ_FUZZ_CHECK(ReadAndWrite(twice) == twice);
    return 0;
}
