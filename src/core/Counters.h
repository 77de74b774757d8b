#pragma once
// The game's counters are 32-bit and a save file may hold any 32-bit value,
// so every change to one stops at the limits instead of wrapping.
#include <cstdint>
#include <limits>

namespace core {

inline void addClamped(int32_t& counter, int32_t amount) {
    const int64_t sum = int64_t{counter} + int64_t{amount};
    if (sum > std::numeric_limits<int32_t>::max()) counter = std::numeric_limits<int32_t>::max();
    else if (sum < std::numeric_limits<int32_t>::min()) counter = std::numeric_limits<int32_t>::min();
    else counter = static_cast<int32_t>(sum);
}

}  // namespace core
