#pragma once
// Writes the whole sample season from a fixed seed: Game.dat, Manager.dat, the league file, a
// team file and a zeroed season statistics file per team, and the auto-season schedule.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint64_t SampleSeasonSeed = 20261216;
inline constexpr int SampleTeamGames = 18;

// The names of the files written, relative to the folder, in the order they are written.
std::vector<std::string> SampleSeasonFiles();

// Writes every file into folder (which must exist). False, with error, when one cannot be made.
bool WriteSampleSeason(const std::string& folder, std::uint64_t seed, std::string* error);
