#pragma once
// The league leaders: the top 20 players of the league in one of 15 categories, ranked from
// every team's season statistics file, one page a category.

#include "game/engine/game.h"
#include "game/stats/page_output.h"

#include <array>
#include <string>

inline constexpr int LeaderPlaces = 20;
inline constexpr int LeaderCategoryCount = 15;

namespace LeaderCategory {
inline constexpr int Scoring = 0, Passing = 1, Rushing = 2, Receiving = 3, Kickoffs = 4, Punts = 5,
                     FieldGoals = 6, Converts = 7, KickoffReturns = 8, PuntReturns = 9,
                     Interceptions = 10, FumbleReturns = 11, Tackles = 12, SpecialTeams = 13,
                     Sacks = 14;
}

// One place of the list; an empty PlayerName marks an empty place, whose values are 0. Values
// 1..6 are a category's columns; a figure that has no divisor (a rushing average without
// carries) is NoFigure and prints nothing.
struct LeaderPlace {
    std::string PlayerName;
    std::string TeamName;
    std::array<double, 9> Values{};
};
// Places 1..20; place 21 receives the entry pushed off place 20 and is never shown.
using LeaderTable = std::array<LeaderPlace, LeaderPlaces + 2>;
extern const double NoFigure;

// How a candidate beats a place: a key (Values index) strictly greater than the place's, or,
// for converts, a ratio (Values 3) at least the place's and strictly more attempts (Values 1).
struct LeaderRanking {
    int key;
    bool converts = false;
};

// Puts the candidate at the first place 1..20 he beats, the places from there on moving one
// down (place 20 drops out). Returns the place, or 0 when he beats none: ties keep the player
// met first, and a key of 0 or less never enters, even an empty place holding 0.
int InsertLeader(LeaderTable& table, const LeaderPlace& candidate, LeaderRanking ranking);

struct LeaderCategoryInfo {
    const char* caption; // of the category button
    LeaderRanking ranking;
    std::array<const char*, 7> headings; // 1..6 at column 50 + 5k; nullptr: not printed
};
const LeaderCategoryInfo& LeaderCategoryOf(int category);

// The category's figures of one player (his 70 season columns) into values; false when he
// fails the category's entry test. A ratio is formed only where its divisor is above 0.
bool LeaderFigures(int category, const std::array<int, SeasonStatsColumns + 1>& columns,
                   std::array<double, 9>& values);

// Ranks category 0..14 over every team of the league and draws its page on
// ScreenState.StatsOutput. A team whose file cannot be read is left out and told in error (one
// line per team); the others are still ranked. Afterwards Game.season holds the last team read
// and StatsTeam is one past the last team number, which loads nothing. The list is returned.
LeaderTable ShowLeaders(Game& g, int category, std::string* error = nullptr);

// The 15 categories by name, for the window's buttons and the print job.
void ShowScoringLeaders(Game& g, std::string* error = nullptr);
void ShowPassingLeaders(Game& g, std::string* error = nullptr);
void ShowRushingLeaders(Game& g, std::string* error = nullptr);
void ShowReceivingLeaders(Game& g, std::string* error = nullptr);
void ShowKickoffLeaders(Game& g, std::string* error = nullptr);
void ShowPuntingLeaders(Game& g, std::string* error = nullptr);
void ShowFieldGoalLeaders(Game& g, std::string* error = nullptr);
void ShowConvertLeaders(Game& g, std::string* error = nullptr);
void ShowKickoffReturnLeaders(Game& g, std::string* error = nullptr);
void ShowPuntReturnLeaders(Game& g, std::string* error = nullptr);
void ShowInterceptionLeaders(Game& g, std::string* error = nullptr);
void ShowFumbleReturnLeaders(Game& g, std::string* error = nullptr);
void ShowTackleLeaders(Game& g, std::string* error = nullptr);
void ShowSpecialTeamsLeaders(Game& g, std::string* error = nullptr);
void ShowSackLeaders(Game& g, std::string* error = nullptr);
