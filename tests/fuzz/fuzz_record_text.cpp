// The record text readers: the pair reader of records and of the command parameter text, and
// the reader with a given separator (" ;" for the parameter text, CR LF for setting files).
// What a reader gives, written and read again, must come back the same record.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/keyvaluetext.h"
#include "core/qjtypes.h"
#include "fuzz/fuzzcheck.h"

namespace {

void CheckSeparator(const std::string& text, const std::string& separator)
{
    QJProperty first;
    ParseKeyValueText(first, text, separator);
    QJProperty second;
    ParseKeyValueText(second, PropertyToText(first, separator, false, true), separator);
    ZQ_FUZZ_CHECK(second == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    QJProperty first(text);
    QJProperty second(PropertyToText(first, " ;", false, true));
    ZQ_FUZZ_CHECK(second == first);

    CheckSeparator(text, " ;");
    CheckSeparator(text, "\r\n");
    return 0;
}
