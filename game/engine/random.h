#pragma once
// The game's one random generator: xoshiro256** seeded through splitmix64. R is a float in
// [0, 1) made from 24 bits, so the same seed gives the same game on every machine. Tests can
// script the exact sequence of draws.

#include <cstdint>
#include <deque>

class Random {
  public:
    Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // The uniform draw R in [0, 1): the next scripted value if any, else the generator's.
    float R();

    // Integer roll 1..n: NearestEven(R*n + 0.5), kept within 1..n.
    int Roll(int n);

    // Scripted draws are used first, in order; for tests.
    void Script(std::initializer_list<float> values) { scripted_.insert(scripted_.end(), values); }
    std::size_t ScriptedLeft() const { return scripted_.size(); }
    std::uint64_t Draws() const { return draws_; }

  private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
    std::deque<float> scripted_;
    std::uint64_t draws_ = 0;
};
