/*
 * Counts the heap bytes the program holds by standing in for the C library's allocator functions,
 * and reads resident-set figures from /proc. Each replacement gets its block from the C library,
 * directly or through another replacement here, and two atomic totals shared by all threads follow
 * the bytes held and their highest value. A probe takes its baseline from these when it is
 * constructed, and its later answers are differences from that. Constructing another probe resets
 * the shared peak, so two probes must not overlap if the first still needs its peak.
 */
#include "support/memoryprobe.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
namespace {

void Allocated(void* p)
{
    if (p == nullptr)
        return;
    // The usable size, not the requested one, is counted: it can be read again from the pointer
    // alone when the block is freed, so what was added is what is subtracted.
    const std::size_t bytes = malloc_usable_size(p);
    const std::size_t now = allocated.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop also ends when another thread has meanwhile
    // stored a higher peak.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void Freed(void* p)
{
    if (p != nullptr)
        allocated.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

}  // namespace

// The C library's allocator does the work; these count it. Every function that hands out or
// takes back a block is here, so that each block is counted once each way.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    void* p = __libc_malloc(size);
    Allocated(p);
    return p;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* p = __libc_calloc(count, size);
    Allocated(p);
    return p;
}

void* realloc(void* old, std::size_t size)
{
    // The old size must be read before the call, which may release the block.
    const std::size_t before = old ? malloc_usable_size(old) : 0;
    void* p = __libc_realloc(old, size);
    // A null result for a nonzero size leaves the old block alive, so it stays counted. The old
    // size goes off first: growing 100 usable bytes to 200 shows the peak 200, not 300.
    if (p != nullptr || size == 0) {
        allocated.fetch_sub(before, std::memory_order_relaxed);
        Allocated(p);
    }
    return p;
}

void* reallocarray(void* old, std::size_t count, std::size_t size)
{
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes))
        return nullptr;
    return realloc(old, bytes);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    void* p = __libc_memalign(alignment, size);
    Allocated(p);
    return p;
}

// Counted inside memalign; counting here too would double the block.
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return 22;  // EINVAL
    void* p = memalign(alignment, size);
    if (p == nullptr)
        return 12;  // ENOMEM
    *out = p;
    return 0;
}

void* valloc(std::size_t size)
{
    void* p = __libc_valloc(size);
    Allocated(p);
    return p;
}

void* pvalloc(std::size_t size)
{
    void* p = __libc_pvalloc(size);
    Allocated(p);
    return p;
}

void free(void* p)
{
    // This must come before the release, as the size cannot be read from a freed block.
    Freed(p);
    __libc_free(p);
}
}
#endif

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
            // The colon checked above keeps a name from matching a longer one that starts with it.
            std::sscanf(line + length + 1, "%zu", &kilobytes);
            break;
        }
    std::fclose(status);
    return kilobytes * 1024;
}

// Sets the peak resident set to the present one.
void ResetResidentPeak()
{
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// Unsigned subtraction would wrap below the baseline; 50 against 80 gives 0.
std::size_t Above(std::size_t now, std::size_t start) { return now > start ? now - start : 0; }

}  // namespace

TMemoryProbe::TMemoryProbe()
{
    // The order matters: pages go back first, then the peak is reset, and only then is the
    // resident baseline read.
    malloc_trim(0);
    ResetResidentPeak();
    resident_ = StatusBytes("VmRSS");
    allocated_ = allocated.load(std::memory_order_relaxed);
    peak.store(allocated_, std::memory_order_relaxed);
}

std::size_t TMemoryProbe::PeakAbove() const { return Above(peak.load(std::memory_order_relaxed), allocated_); }

std::size_t TMemoryProbe::HeldAbove() const { return Above(allocated.load(std::memory_order_relaxed), allocated_); }

std::size_t TMemoryProbe::ResidentPeakAbove() const { return Above(StatusBytes("VmHWM"), resident_); }

bool TMemoryProbe::Counts()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace zq::test
