#pragma once
// One team's season statistics file: the won-lost record, twenty team totals and, per player
// entry, his names, his ID and his 70 statistics columns.

#include "common/content_hash.h"
#include "common/team.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int SeasonStatsColumns = 70;
inline constexpr int SeasonTotalsCount = 20;
inline constexpr int SeasonReservedLines = 5;
inline constexpr int SeasonStatsHeaderLines = 1 + SeasonTotalsCount + SeasonReservedLines; // 26
inline constexpr int SeasonStatsEntryLines = 3 + SeasonStatsColumns;                       // 73

// The team totals, lines 2..21 of the file.
namespace SeasonTotal {
inline constexpr int Wins = 1;
inline constexpr int Losses = 2;
inline constexpr int Ties = 3;
inline constexpr int PointsFor = 4;
inline constexpr int PointsAgainst = 5;
inline constexpr int FirstDownsRushing = 6;
inline constexpr int OppFirstDownsRushing = 7;
inline constexpr int FirstDownsPassing = 8;
inline constexpr int OppFirstDownsPassing = 9;
inline constexpr int FirstDownsPenalty = 10;
inline constexpr int OppFirstDownsPenalty = 11;
inline constexpr int Penalties = 12;
inline constexpr int PenaltyYards = 13;
inline constexpr int OppPenalties = 14;
inline constexpr int OppPenaltyYards = 15;
inline constexpr int OppRushingYards = 16;
inline constexpr int OppPassingYards = 17;
inline constexpr int OppSacks = 18;
inline constexpr int PossessionSeconds = 19;    // 32-bit
inline constexpr int OppPossessionSeconds = 20; // 32-bit
} // namespace SeasonTotal

// The values a season file may hold, as its reader accepts them: the counting totals 1..18 in
// 16 bits, the seconds of possession and every player's column in 32.
struct SeasonValueRange {
    long long lowest;
    long long highest;
};
SeasonValueRange SeasonTotalRange(int total);
SeasonValueRange SeasonColumnRange();

// The team totals of a file, values 1..20 (0 unused).
using SeasonTotals = std::array<int, SeasonTotalsCount + 1>;

struct SeasonStats {
    int NumPlayers = 0;
    // Per entry 1..72: 1 first name, 2 last name, 3 player ID.
    std::array<std::array<std::string, 4>, MaxPlayers + 1> Names{};
    // Per entry 1..72: the 70 columns of the season, 32-bit.
    std::array<std::array<int, SeasonStatsColumns + 1>, MaxPlayers + 1> Stats{};
    SeasonTotals Totals{}; // values 1..20
    std::string FileName;
};

// The file's text. The game writes the five reserved lines empty; the manager writes them 0.
enum class ReservedLines { Empty, Zero };
std::string SeasonStatsText(const SeasonStats& stats, ReservedLines reserved);

// The text of a file as the manager creates it before a season, to be written at path: the
// roster's names and IDs in roster order, every figure 0. Nothing, with why, when the team cannot
// have one (a count beyond the roster, a name or an ID that would split its line and shift every
// line after it).
std::optional<std::string> ZeroSeasonStatsText(const std::string& path, const Team& team,
                                               std::string* error);
// Writes that file. The previous file survives a failed write.
bool WriteZeroSeasonStatsFile(const std::string& path, const Team& team, std::string* error);

// Reads a file into stats. On any fault (missing, short, not a number, a count above 72, a total
// out of range) stats stays as it was and error names the file and the fault. Entries above the
// file's count keep what they held.
bool ReadSeasonStatsFile(const std::string& path, SeasonStats& stats, std::string* error);
bool ParseSeasonStats(std::string content, SeasonStats& stats, std::string* error,
                      const std::string& name);

// The games of a season: its Wins + Losses + Ties.
int SeasonGames(const SeasonTotals& totals);
int SeasonGames(const SeasonStats& stats);
// Whether a team total only grows as games are added to the season (every count, the seconds of
// possession); the opponents' rushing and passing yards fall after a game of lost yards.
bool GrowsWithEveryGame(int total);
// A count of games in words: "1 game", "3 games".
std::string GamesText(int n);

// A file looked at for the games it holds (and its team totals), read whole as ReadSeasonStatsFile
// reads it (never beyond ItemFileSizeLimit): its games and the version of the bytes read, or, when
// it cannot be read whole, what is wrong with it in words that follow its name ("cannot be
// opened.", "is 5242880 bytes long; such a file is at most 4194304 bytes long.", "cannot be read:
// line 3 ...").
struct SeasonFileGames {
    std::optional<int> games;
    FileVersion version;   // when games
    SeasonTotals totals{}; // when games
    std::string fault;     // when no games
};
SeasonFileGames GamesInSeasonFile(const std::string& path);
