#pragma once
// The auto-season file ("*.as"): the options of a season played automatically and its games,
// each with the roster exchanges and specialists of its two sides.

#include "common/team.h"

#include <array>
#include <string>
#include <vector>

struct League;

inline constexpr int MaxAutoSeasonGames = 216;

// One game of the file: league rows of the two teams, five pairs of roster places to exchange
// per side (1, 2), (3, 4), ... (a pair whose first number is 0 or less is skipped), and roster
// places for the seven specialist places that hold a plain roster place, the kickoff kicker to
// the second punt returner (0 or less keeps the team file's choice); the converts kicker is not
// named.
struct AutoSeasonGame {
    static constexpr int SwapNumbers = 10, SpecialistsNamed = Specialist::PuntReturner2;
    int VisitorTeam = 0;
    int HomeTeam = 0;
    std::array<int, 11> VisitorSwaps{}; // 1..10
    std::array<int, 11> HomeSwaps{};
    std::array<int, SpecialistsNamed + 1> VisitorSpecialists{}; // 1..7
    std::array<int, SpecialistsNamed + 1> HomeSpecialists{};
};

struct AutoSeasonFile {
    int InjuryMode = 0;
    int OvertimeRule = 0;
    int QuotaEnforcedVisitors = 0;
    int QuotaEnforcedHome = 0;
    int KickoffYardLine = 0;
    int SavePlayByPlay = 0;
    std::vector<AutoSeasonGame> Games;
};

// Reads an auto-season file whole and checks it before any game is played: the game count
// (0..216), the six options (injury mode 0..2, overtime rule 1..2, kickoff line 35 or 45, the
// three flags 0..1), and in every game the swap and specialist numbers (roster places up to 72;
// a pair taken needs a second place of 1 or more). With a league, the team numbers are checked
// against it too. On failure file is unchanged and error names the file, the game and the fault.
bool ReadAutoSeasonFile(const std::string& path, AutoSeasonFile& file, std::string* error,
                        const League* league = nullptr);

// Why a game's numbers cannot be used ("" when they can): a team that is no team of the league
// (when one is given), an exchange or a specialist beyond the roster places.
std::string AutoSeasonGameFault(const AutoSeasonGame& game, const League* league);

// "visitors'" or "home team's", as the messages about a side's numbers say.
std::string SidesOwn(int side);
