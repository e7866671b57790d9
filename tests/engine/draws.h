#pragma once
// The draw R a test scripts to get roll k of 1..n: the middle of the roll's band, where
// NearestEven(R*n + 0.5) gives k without a tie to settle.

inline float RollDraw(int k, int n) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(n);
}
