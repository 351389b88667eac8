#pragma once

#include <cstddef>

namespace zq::test {

// What the process's own accounting says of a stretch of work: the most the program's
// allocations held above where they stood at the start, what they hold at the end above the
// start, and the peak of the resident set above the start. The allocations are counted by
// allocator functions of this program in place of the C library's (not under a sanitizer, whose
// allocator takes that place); free heap goes back to the system first, so that the resident peak
// counts pages the work touched anew.
class TMemoryProbe {
public:
    TMemoryProbe();

    std::size_t PeakAbove() const;
    std::size_t HeldAbove() const;
    std::size_t ResidentPeakAbove() const;

    // Whether the allocations are counted.
    static bool Counts();

private:
    std::size_t resident_;
    std::size_t allocated_;
};

}  // namespace zq::test
