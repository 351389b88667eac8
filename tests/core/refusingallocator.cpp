/*
 * Replaces the program's global new and delete with versions over malloc and free that can refuse
 * large requests. A RefuseLargeAllocations object sets the limit that Allocate reads, and its
 * destructor lifts it.
 */
#include "core/refusingallocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Zero means that nothing is refused. Atomic because any thread may allocate while a test changes
// it.
std::atomic<std::size_t> refuseFrom{0};

void* Allocate(std::size_t size)
{
    const std::size_t limit = refuseFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit)
        throw std::bad_alloc();
    // malloc(0) may return null, but operator new must return a pointer for size zero, so one byte
    // is requested.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace zq::test {

RefuseLargeAllocations::RefuseLargeAllocations(std::size_t from)
{
    refuseFrom.store(from);
}

RefuseLargeAllocations::~RefuseLargeAllocations()
{
    // Goes back to zero, not to an earlier limit, so the end of an inner object also ends an outer
    // one's effect.
    refuseFrom.store(0);
}

} // namespace zq::test

// The whole test program allocates through these, so the library's allocations can be refused.
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
