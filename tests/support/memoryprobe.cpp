#include "support/memoryprobe.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace zq::test {
namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), as bytes; 0 when it is not there.
std::size_t StatusBytes(const char* name)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    const std::size_t length = std::strlen(name);
    char line[256];
    std::size_t kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            std::sscanf(line + length + 1, "%zu", &kilobytes);
            break;
        }
    std::fclose(status);
    return kilobytes * 1024;
}

// Sets the peak resident set to the present one.
void ResetPeak()
{
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t Above(std::size_t now, std::size_t start) { return now > start ? now - start : 0; }

}  // namespace

TMemoryProbe::TMemoryProbe()
{
    malloc_trim(0);
    ResetPeak();
    resident_ = StatusBytes("VmRSS");
    heap_ = HeapInUse();
}

std::size_t TMemoryProbe::PeakAbove() const { return Above(StatusBytes("VmHWM"), resident_); }

std::size_t TMemoryProbe::HeldAbove() const { return Above(HeapInUse(), heap_); }

bool TMemoryProbe::Counts()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace zq::test
