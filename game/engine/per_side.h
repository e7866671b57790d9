#pragma once
// Per-team values indexed by TeamSide: 1 the visitors, 2 the home team. Any other index is a
// fault of the caller and throws.

#include <array>
#include <stdexcept>

namespace TeamSide {
inline constexpr int Visitors = 1;
inline constexpr int Home = 2;
} // namespace TeamSide

// Whether a value names one of the two sides (a possession of 0 before the coin toss does not).
inline constexpr bool IsTeamSide(int side) {
    return side == TeamSide::Visitors || side == TeamSide::Home;
}

// "visitors", "home team": a side in a message.
inline constexpr const char* SideName(int side) {
    return side == TeamSide::Visitors ? "visitors" : "home team";
}

inline int OtherSide(int side) {
    return side == TeamSide::Visitors ? TeamSide::Home : TeamSide::Visitors;
}

template <typename T> class PerSide {
  public:
    T& operator[](int side) { return items_[check(side)]; }
    const T& operator[](int side) const { return items_[check(side)]; }

  private:
    static int check(int side) {
        if (!IsTeamSide(side)) throw std::out_of_range("TeamSide must be 1 or 2");
        return side - 1;
    }
    std::array<T, 2> items_{};
};
