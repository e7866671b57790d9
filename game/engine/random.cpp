/*
 * Fills the generator's state words by SplitMix64 steps from one seed. It also keeps a queue of
 * scripted floats that NextScripted returns oldest first.
 */
#include "game/engine/random.h"

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) s = SplitMix64(x);
    scripted_.clear();
    scriptedLeft_ = 0;
    draws_ = 0;
}

void Random::Script(std::initializer_list<float> values) {
    // New values go behind any unread ones; the queue is cleared only once it is used up.
    if (scriptedLeft_ == 0) scripted_.clear();
    scripted_.insert(scripted_.end(), values);
    scriptedLeft_ += values.size();
}

float Random::NextScripted() {
    // With 3 queued and 3 left, this reads index 0 and leaves 2.
    return scripted_[scripted_.size() - scriptedLeft_--];
}
