#include "game/engine/random.h"

#include "common/numbers.h"

#include <algorithm>

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) s = SplitMix64(x);
    scripted_.clear();
    draws_ = 0;
}

std::uint64_t Random::next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

float Random::R() {
    ++draws_;
    if (!scripted_.empty()) {
        const float r = scripted_.front();
        scripted_.pop_front();
        return r;
    }
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

int Random::Roll(int n) {
    if (n < 1) return 1;
    // The product is taken in single precision, as the draw itself is.
    const float scaled = R() * static_cast<float>(n);
    return std::clamp(NearestEven(static_cast<double>(scaled) + 0.5), 1, n);
}
