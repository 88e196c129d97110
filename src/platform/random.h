#pragma once

#include <cstdint>

namespace pipkin {

/// A seeded generator that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `first` up to, but not including, `end`.
    int below(int first, int end) { return end > first ? first + int(next() % std::uint32_t(end - first)) : first; }
    float between(float low, float high) { return low + (high - low) * float(next() >> 8) / float(1 << 24); }
    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(below(0, int(list.size())));
    }

private:
    std::uint32_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return std::uint32_t((z ^ z >> 31) >> 32);
    }

    std::uint64_t state_;
};

/// The running game's generator.
Random& rng();

}  // namespace pipkin
