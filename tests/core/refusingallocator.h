#pragma once

#include <cstddef>

namespace zq::test {

// While alive, every allocation of at least the given size fails as if memory had run out.
class RefuseLargeAllocations {
public:
    explicit RefuseLargeAllocations(std::size_t from);
    ~RefuseLargeAllocations();
    RefuseLargeAllocations(const RefuseLargeAllocations&) = delete;
    RefuseLargeAllocations& operator=(const RefuseLargeAllocations&) = delete;
};

} // namespace zq::test
