/*
 * Reads and checks a whole auto-season file: the game count, then the six options in the order of
 * OptionRules, then each game's numbers. Each game is checked by AutoSeasonGameFault as soon as
 * its numbers are read. Everything goes into a scratch copy, which replaces the caller's file only
 * after the last game passes, so any failure leaves that file as it was. PrepareAutoSeasonGame
 * calls AutoSeasonGameFault again before it plays a game.
 */
#include "game/window/core/auto_season_file.h"

#include "common/league.h"
#include "common/team.h"
#include "common/text_file.h"
#include "game/engine/per_side.h"

#include <memory>

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
constexpr int SwapNumbers = AutoSeasonGame::SwapNumbers;
constexpr int SpecialistsNamed = AutoSeasonGame::SpecialistsNamed;

// One option's check: the file field it fills (a member pointer), its name for messages, and its
// inclusive range. With endsOnly, only lo or hi itself passes.
struct OptionRule {
    int AutoSeasonFile::*field;
    const char* name;
    int lo, hi;
    bool endsOnly; // only lo or hi
};

// The options are read from the file in this order, right after the game count.
const OptionRule OptionRules[] = {
    {&AutoSeasonFile::InjuryMode, "injury mode", 0, 2, false},
    {&AutoSeasonFile::OvertimeRule, "overtime rule", 1, 2, false},
    {&AutoSeasonFile::QuotaEnforcedVisitors, "visitors' import rule", 0, 1, false},
    {&AutoSeasonFile::QuotaEnforcedHome, "home team's import rule", 0, 1, false},
    {&AutoSeasonFile::KickoffYardLine, "kickoff yard line", 35, 45, true},
    {&AutoSeasonFile::SavePlayByPlay, "play-by-play option", 0, 1, false},
};

} // namespace

std::string AutoSeasonGameFault(const AutoSeasonGame& game, const League* league) {
    if (league) {
        for (int team : {game.VisitorTeam, game.HomeTeam})
            if (team < 1 || team > league->NumTeams)
                return "team " + std::to_string(team) + " is not a team of the season (1 to " +
                       std::to_string(league->NumTeams) + ")";
    }
    for (int side : {V, H}) {
        const auto& swaps = side == V ? game.VisitorSwaps : game.HomeSwaps;
        // k runs over the first place of each pair (1, 3, ... 9); k / 2 + 1 turns it into the
        // exchange number, so k = 9 gives exchange 5.
        for (int k = 1; k <= SwapNumbers; k += 2) {
            if (swaps[k] <= 0) continue; // a pair not taken
            // A pair is checked only when its first number is above 0, and then both places must
            // be roster rows, so (3, 0) is refused.
            if (!IsRosterRow(swaps[k]) || !IsRosterRow(swaps[k + 1]))
                return "the " + SidesOwn(side) + " exchange " + std::to_string(k / 2 + 1) +
                       " names places " + std::to_string(swaps[k]) + " and " +
                       std::to_string(swaps[k + 1]) + "; roster places are 1 to " +
                       std::to_string(MaxPlayers);
        }
        const auto& specialists = side == V ? game.VisitorSpecialists : game.HomeSpecialists;
        // Specialists are bounded only above, so 0 or less passes and keeps the team file's
        // choice.
        for (int j = 1; j <= SpecialistsNamed; ++j)
            if (specialists[j] > MaxPlayers)
                return "the " + SidesOwn(side) + " specialist " + std::to_string(j) +
                       " names place " + std::to_string(specialists[j]) +
                       "; roster places are 1 to " + std::to_string(MaxPlayers);
    }
    return {};
}

std::string SidesOwn(int side) {
    return side == V ? "visitors'" : "home team's";
}

bool ReadAutoSeasonFile(const std::string& path, AutoSeasonFile& file, std::string* error,
                        const League* league) {
    const std::string named = "The auto-season file \"" + path + "\" ";
    ItemReader in;
    const auto fail = [&](const std::string& why) {
        if (error) *error = named + why + ".";
        return false;
    };
    if (!in.open(path)) return fail(in.describeFailure());
    // A count that cannot be read, or one outside 0..MaxAutoSeasonGames, fails before any option
    // is read.
    const auto count = in.nextInt();
    if (!count) return fail(in.describeFailure());
    if (*count < 0 || *count > MaxAutoSeasonGames)
        return fail("holds " + std::to_string(*count) + " games; a season plays 0 to " +
                    std::to_string(MaxAutoSeasonGames));
    auto scratch = std::make_unique<AutoSeasonFile>();
    for (const OptionRule& rule : OptionRules) {
        const auto value = in.nextInt();
        if (!value) return fail(in.describeFailure());
        // between is true only strictly inside the range. For the kickoff line, 40 lies between 35
        // and 45 and is refused, while 35 and 45 pass.
        const bool between = *value > rule.lo && *value < rule.hi;
        if (*value < rule.lo || *value > rule.hi || (rule.endsOnly && between))
            return fail("holds " + std::to_string(*value) + " as the " + rule.name + " (line " +
                        std::to_string(in.line()) + "); it must be " + std::to_string(rule.lo) +
                        (rule.endsOnly ? " or " : " to ") + std::to_string(rule.hi));
        (*scratch).*rule.field = *value;
    }
    scratch->Games.resize(*count);
    for (int number = 1; number <= *count; ++number) {
        AutoSeasonGame& game = scratch->Games[number - 1];
        // A game's numbers come in this order: the two teams, the visitors' ten swap numbers, the
        // home team's ten, then each side's specialists, all read as plain integers.
        std::vector<int*> items = {&game.VisitorTeam, &game.HomeTeam};
        for (int k = 1; k <= SwapNumbers; ++k) items.push_back(&game.VisitorSwaps[k]);
        for (int k = 1; k <= SwapNumbers; ++k) items.push_back(&game.HomeSwaps[k]);
        for (int j = 1; j <= SpecialistsNamed; ++j) items.push_back(&game.VisitorSpecialists[j]);
        for (int j = 1; j <= SpecialistsNamed; ++j) items.push_back(&game.HomeSpecialists[j]);
        for (int* item : items) {
            const auto value = in.nextInt();
            if (!value) return fail(in.describeFailure() + " in game " + std::to_string(number));
            *item = *value;
        }
        // Without a league, the team numbers are not checked here.
        if (const std::string why = AutoSeasonGameFault(game, league); !why.empty())
            return fail("cannot be played: in game " + std::to_string(number) + " " + why);
    }
    // The caller's file is replaced only here, after every game has been read and checked.
    file = std::move(*scratch);
    return true;
}
