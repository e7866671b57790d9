#pragma once
// The game's one random generator: xoshiro256** seeded through splitmix64. R is a float in
// [0, 1) made from 24 bits, so the same seed gives the same game on every machine. Tests can
// script the exact sequence of draws.

#include "common/numbers.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

class Random {
  public:
    Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // The uniform draw R in [0, 1): the next scripted value if any, else the generator's. A game
    // makes thousands of draws, so the generator's path is inline and the scripted one apart.
    float R() {
        ++draws_;
        if (scriptedLeft_ != 0) [[unlikely]]
            return NextScripted();
        return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
    }

    // Integer roll 1..n: NearestEven(R*n + 0.5), kept within 1..n.
    int Roll(int n) {
        if (n < 1) return 1;
        // The product is taken in single precision, as the draw itself is.
        const float scaled = R() * static_cast<float>(n);
        return std::clamp(NearestEven(static_cast<double>(scaled) + 0.5), 1, n);
    }

    // Scripted draws are used first, in order; for tests.
    void Script(std::initializer_list<float> values);
    std::size_t ScriptedLeft() const { return scriptedLeft_; }
    std::uint64_t Draws() const { return draws_; }

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {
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

    std::uint64_t s_[4]{};
    float NextScripted();
    std::vector<float> scripted_; // the last scriptedLeft_ of them are still to come
    std::size_t scriptedLeft_ = 0;
    std::uint64_t draws_ = 0;
};
