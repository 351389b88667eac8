#pragma once

#include <cstddef>

namespace zq::test {

// What the process's own accounting says of a stretch of work: the peak of its resident set above
// where it stood at the start, and the heap it holds at the end above the start. Free heap goes
// back to the system first, so that the peak counts pages the work touched anew.
class TMemoryProbe {
public:
    TMemoryProbe();

    std::size_t PeakAbove() const;
    std::size_t HeldAbove() const;

    // Whether the figures count what the program allocates (not under a sanitizer's allocator).
    static bool Counts();

private:
    std::size_t resident_;
    std::size_t heap_;
};

}  // namespace zq::test
