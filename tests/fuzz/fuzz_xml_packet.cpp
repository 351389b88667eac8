// The server's answer packet. A packet that reads must be written again, unless a value holds
// a control byte the writer refuses, and the written text must read back the same table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/qjiniplus.h"
#include "core/texception.h"
#include "fuzz/fuzzcheck.h"
#include "host/xmlpacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QJIniPlus first;
    try {
        if (!XmlToIniPlus(std::string(reinterpret_cast<const char*>(data), size), first))
            return 0;
    } catch (const TException&) {
        return 0;  // the handler refused the packet's shape
    }

    std::string written;
    try {
        written = IniPlusToXml(first);
    } catch (const TException&) {
        return 0;  // a character reference brought in a control byte
    }
    QJIniPlus second;
    bool read = false;
    try {
        read = XmlToIniPlus(written, second);
    } catch (const TException&) {
    }
    ZQ_FUZZ_CHECK(read);
    ZQ_FUZZ_CHECK(second == first);
    return 0;
}
