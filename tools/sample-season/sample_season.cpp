/*
 * Writes a whole sample season into one folder: game and manager data, a team file and an all-zero
 * stats file for each of the nine teams, then a league file and a schedule. WriteSampleSeason
 * parses the manager tables first because every invented player is rated with them. MakeTeam then
 * refills one reused Team from a single seeded Random and rates each row as soon as it is made.
 * The same seed, taken through the same team order, gives the same draws, and usedNames spans the
 * whole league. The schedule is built on its own from a round robin plus two division cycles.
 */
#include "sample_season.h"

#include "common/league.h"
#include "common/league_file.h"
#include "common/numbers.h"
#include "common/season_stats_file.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "game_data_design.h"
#include "manager/core/manager_tables.h"
#include "manager/core/ratings_calculation.h"
#include "roster_design.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// color1 and color2 reach the league file only as decimal text.
struct TeamName {
    const char* city;
    const char* nickname;
    const char* file; // base of the team's file names
    int color1, color2;
};

// Invented places and nicknames; the first five play in the first division.
constexpr std::array<TeamName, 9> TeamNames{{
    {"Quillmoor", "Lanterns", "quillmoor", 14, 0},
    {"Tarrowvale", "Otters", "tarrowvale", 2, 15},
    {"Ostrevik", "Ironclads", "ostrevik", 7, 4},
    {"Marrowgate", "Comets", "marrowgate", 1, 14},
    {"Vellhaven", "Badgers", "vellhaven", 5, 15},
    {"Dunmallow", "Millers", "dunmallow", 6, 0},
    {"Skarrow Bay", "Gales", "skarrowbay", 3, 15},
    {"Harnbeck", "Stags", "harnbeck", 4, 14},
    {"Pelloran", "Wardens", "pelloran", 9, 15},
}};
// The first five TeamNames entries form division 1 and the other four form division 2, both in the
// league file and in the schedule's cycles.
constexpr int FirstDivisionTeams = 5;
constexpr const char* LeagueFileName = "sample.vud";
constexpr const char* ScheduleFileName = "sample.as";

// t is the 1-based team number, so only 1 to 9 index TeamNames.
std::string TeamFileName(int t) {
    return std::string(TeamNames[t - 1].file) + ".tm";
}
std::string StatFileName(int t) {
    return std::string(TeamNames[t - 1].file) + ".sts";
}
// Drawn by tools/pictures.
std::string LogoFileName(int t) {
    return std::string(TeamNames[t - 1].file) + ".jpg";
}

// A number to a few decimals, as a person would type it into a form.
float Typed(double value, int decimals) {
    // For example, value 0.3847 with 2 decimals gives scale 100, and 38.47 is rounded by
    // NearestEven to 38, which returns 0.38.
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return static_cast<float>(NearestEven(value * scale) / scale);
}

// Derives the player's game values with the manager's own calculation, and his ratings at his
// other four positions as the calculation would rate him there.
bool RatePlayer(Team& team, int row, const ManagerTables& tables, std::string* error) {
    // The calculation of a player on the manager's form: rejected longest gains first.
    auto rate = [&](PlayerRecord& player) {
        // A longest-gain problem is returned as the message, and the calculation is skipped.
        if (std::string problem = LongestGainProblem(player); !problem.empty()) return problem;
        std::string why;
        CalculatePlayerRatings(player, OptionsFromRecord(player, SampleTeamGames, team.RunFreq),
                               tables, nullptr, &why);
        // why stays empty on success, so an empty string means rated.
        return why;
    };
    PlayerRecord& player = team.Players[row];
    std::string message = rate(player);
    static constexpr std::array<int, 5> positionText{PT::Position1, PT::Position2, PT::Position3,
                                                     PT::Position4, PT::Position5};
    static constexpr std::array<int, 5> ratingField{PF::Rating1, PF::Rating2, PF::Rating3,
                                                    PF::Rating4, PF::Rating5};
    // Rating1 comes from the first call. For k from 1 to 4, a copy rated with position k+1 in
    // Position1 supplies Rating2 to Rating5. The loop stops at the first failure.
    for (int k = 1; k < 5 && message.empty(); ++k) {
        // A copy keeps the player's own Position1 and computed values untouched.
        PlayerRecord elsewhere = player;
        elsewhere.text(PT::Position1) = player.text(positionText[k]);
        message = rate(elsewhere);
        player.num(ratingField[k]) = elsewhere.num(PF::Rating1);
    }
    if (!message.empty() && error)
        *error = "Player " + std::to_string(row) + " cannot be rated: " + message;
    return message.empty();
}

bool MakeTeam(Team& team, int t, const ManagerTables& tables, Random& rng,
              std::set<std::string>& usedNames, std::string* error) {
    // The buffer is reused for every team, so a reset keeps rows of the previous team from
    // carrying over.
    team = Team{};
    TeamQuality quality;
    // With R() from 0 to 1, offense and defense fall between 0.92 and 1.08, and kicking between
    // 0.9 and 1.1.
    quality.offense = 0.92 + 0.16 * rng.R();
    quality.defense = 0.92 + 0.16 * rng.R();
    quality.kicking = 0.9 + 0.2 * rng.R();
    // The 46 dressed rows are always filled, and Roll(4) more come from the four undressed roles
    // (Count 50 minus 46).
    team.NumPlayers = DressedRoles + rng.Roll(Role::Count - DressedRoles);
    team.RunFreq = Typed(0.36 + 0.06 * rng.R(), 2);
    team.PenaltyAverage = Typed(6.5 + 2.5 * rng.R(), 1);
    // The row number is the role, and rows start at 1.
    for (int row = 1; row <= team.NumPlayers; ++row) {
        MakePlayer(team.Players[row], row, t, quality, rng, usedNames);
        // The first unratable player aborts the team with its rows partly made.
        if (!RatePlayer(team, row, tables, error)) return false;
    }
    MakeLineups(team);
    return true;
}

League MakeLeague() {
    League league;
    league.LeagueName = "VUD Sample League";
    league.NumTeams = static_cast<int>(TeamNames.size());
    league.NumDivisions = 2;
    league.DivisionName[1] = "Northern Division";
    league.TeamsInDivision[1] = FirstDivisionTeams;
    league.DivisionName[2] = "Southern Division";
    league.TeamsInDivision[2] = league.NumTeams - FirstDivisionTeams;
    // Matches the 46 dressed roles of the roster.
    league.MaxDressed = DressedRoles;
    league.MaxImports = 20;
    for (int t = 1; t <= league.NumTeams; ++t) {
        LeagueTeam& row = league.Teams[t];
        row.City = TeamNames[t - 1].city;
        row.Nickname = TeamNames[t - 1].nickname;
        row.TeamFile = TeamFileName(t);
        row.StatFile = StatFileName(t);
        row.LogoFile = LogoFileName(t);
        row.Color1 = std::to_string(TeamNames[t - 1].color1);
        row.Color2 = std::to_string(TeamNames[t - 1].color2);
        row.Games = std::to_string(SampleTeamGames);
    }
    return league;
}

// Every team meets every other at home and away (16 games), then plays its division
// neighbours once more each, home and away in turn, for 18.
std::vector<std::pair<int, int>> Schedule() {
    constexpr int teams = static_cast<int>(TeamNames.size());
    std::vector<std::pair<int, int>> games;
    // The circle method over 10 places, place 10 being the bye.
    std::array<int, 10> ring{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::pair<int, int>> firstHalf;
    for (int round = 0; round < 9; ++round) {
        for (int i = 0; i < 5; ++i) {
            int a = ring[i], b = ring[9 - i];
            // Slot 10 is the bye, so each round yields 4 games. Over 9 rounds that is 36, every
            // pair once.
            if (a > teams || b > teams) continue;
            // Swapping on the parity of round plus i alternates which side visits.
            if ((round + i) % 2 == 1) std::swap(a, b);
            firstHalf.push_back({a, b});
        }
        // Rotates places 2 to 10 one step while place 1 stays fixed, as the circle method needs.
        std::rotate(ring.begin() + 1, ring.begin() + 9, ring.end());
    }
    games = firstHalf;
    // Each pair's return game reverses visitor and home, giving 72 games and 16 per team.
    for (auto [visitor, home] : firstHalf) games.push_back({home, visitor});
    auto cycle = [&](int first, int count) {
        // Team i visits the next team of its division, the last visiting the first. For example,
        // cycle(1,5) gives 1 at 2, 2 at 3, …, 5 at 1, so each team adds one home and one away
        // game. The total becomes 81 games, 18 each.
        for (int i = 0; i < count; ++i) games.push_back({first + i, first + (i + 1) % count});
    };
    cycle(1, FirstDivisionTeams);
    cycle(FirstDivisionTeams + 1, teams - FirstDivisionTeams);
    return games;
}

std::string ScheduleText() {
    const auto games = Schedule();
    std::vector<std::string> lines;
    auto add = [&](int value) { lines.push_back(PrintNumber(value)); };
    // The first line is the game count, 81, and each game then takes 36 lines.
    add(static_cast<int>(games.size()));
    add(2);  // injuries enforced, the computer substitutes
    add(1);  // overtime rule
    add(0);  // import rule of the visitors
    add(0);  // and of the home team
    add(35); // kickoff spot
    add(0);  // no play-by-play
    for (auto [visitor, home] : games) {
        add(visitor);
        add(home);
        for (int i = 0; i < 20; ++i) add(0); // no exchanges of roster places
        for (int i = 0; i < 14; ++i) add(0); // the team files' specialists
    }
    // Lines are joined with CR LF endings.
    return LinesEndedByCrLf(lines);
}

} // namespace

// Lists the 22 names in the order they are written. Logos are not among them.
std::vector<std::string> SampleSeasonFiles() {
    std::vector<std::string> files{"Game.dat", "Manager.dat"};
    for (int t = 1; t <= static_cast<int>(TeamNames.size()); ++t) {
        files.push_back(TeamFileName(t));
        files.push_back(StatFileName(t));
    }
    files.push_back(LeagueFileName);
    files.push_back(ScheduleFileName);
    return files;
}

bool WriteSampleSeason(const std::string& folder, std::uint64_t seed, std::string* error) {
    // A slash is appended unless the folder is empty or already ends in one. An empty folder gives
    // bare file names.
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::string managerData = ManagerDataText();
    ManagerTables tables;
    // The tables are parsed from the same text that becomes Manager.dat, before any file is
    // written.
    if (!ParseManagerTables(tables, managerData, error)) return false;
    if (!WriteFileSafely(dir + "Game.dat", GameDataText(), error)) return false;
    if (!WriteFileSafely(dir + "Manager.dat", managerData, error)) return false;

    Random rng(seed);
    const League league = MakeLeague();
    auto team = std::make_unique<Team>();
    std::set<std::string> usedNames;
    for (int t = 1; t <= league.NumTeams; ++t) {
        // Files go out team by team, so a failure leaves the earlier teams' files in place.
        if (!MakeTeam(*team, t, tables, rng, usedNames, error)) return false;
        if (!WriteTeamFile(dir + TeamFileName(t), *team, error)) return false;
        if (!WriteZeroSeasonStatsFile(dir + StatFileName(t), *team, error)) return false;
    }
    if (!WriteLeagueFile(dir + LeagueFileName, league, LeagueRows::List, error)) return false;
    return WriteFileSafely(dir + ScheduleFileName, ScheduleText(), error);
}
