/*
 * Runs the player ratings calculation on one record. CalculatePlayerRatings first refuses when the
 * tables are not loaded, the team has no games, or a raw figure falls outside 16 bits. It then
 * builds one RatingsWork and runs the steps in a fixed order, each writing its results through
 * Show, which stores the number in its field and lists the text for the form. Later steps read
 * what earlier ones wrote, so the order matters: games and platoon come first, the completion rate
 * precedes its cut-off, and the first-position rating comes last.
 */
#include "manager/core/ratings_calculation.h"
#include "common/team_file.h"

#include "common/numbers.h"
#include "common/player_type.h"
#include "manager/core/box_text.h"
#include "manager/core/manager_tables.h"
#include "manager/core/ratings_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

// Each raw figure becomes a whole count by NearestEven, so the steps all round the same way.
int Count(float field) {
    return NearestEven(field);
}

namespace {

// The raw figures the steps take as whole counts. They must lie within 16 bits once rounded:
// the steps subtract and multiply them as whole numbers.
struct RawFigure {
    int field;
    const char* name;
};
// The figures are checked in this order, so the message names the first one listed that fails.
constexpr RawFigure RawFigures[] = {
    {PF::Games, "games"},
    {PF::Years, "years"},
    {PF::ImportStatus, "import status"},
    {PF::PassAttempts, "passes attempted"},
    {PF::PassCompletions, "passes completed"},
    {PF::PassTouchdowns, "passing touchdowns"},
    {PF::InterceptionsThrown, "interceptions thrown"},
    {PF::TimesSacked, "times sacked"},
    {PF::Carries, "carries"},
    {PF::RushingYards, "rushing yards"},
    {PF::RushLong, "longest run"},
    {PF::Catches, "catches"},
    {PF::ReceivingYards, "receiving yards"},
    {PF::ReceptionLong, "longest reception"},
    {PF::KickoffReturns, "kickoff returns"},
    {PF::KickoffReturnYards, "kickoff return yards"},
    {PF::KickoffReturnLong, "longest kickoff return"},
    {PF::PuntReturns, "punt returns"},
    {PF::PuntReturnYards, "punt return yards"},
    {PF::PuntReturnLong, "longest punt return"},
    {PF::Interceptions, "interceptions"},
    {PF::InterceptionReturnYards, "interception return yards"},
    {PF::InterceptionReturnLong, "longest interception return"},
    {PF::FumbleReturns, "fumble returns"},
    {PF::FumbleReturnYards, "fumble return yards"},
    {PF::FumbleReturnLong, "longest fumble return"},
    {PF::Sacks, "sacks"},
    {PF::Tackles, "tackles"},
    {PF::FieldGoalAttemptsUnder20, "field goals attempted under 20 yards"},
    {PF::FieldGoalsGoodUnder20, "field goals good under 20 yards"},
    {PF::FieldGoalAttempts20To29, "field goals attempted from 20 to 29 yards"},
    {PF::FieldGoalsGood20To29, "field goals good from 20 to 29 yards"},
    {PF::FieldGoalAttempts30To39, "field goals attempted from 30 to 39 yards"},
    {PF::FieldGoalsGood30To39, "field goals good from 30 to 39 yards"},
    {PF::FieldGoalAttempts40To49, "field goals attempted from 40 to 49 yards"},
    {PF::FieldGoalsGood40To49, "field goals good from 40 to 49 yards"},
    {PF::FieldGoalAttempts50Plus, "field goals attempted from 50 yards"},
    {PF::FieldGoalsGood50Plus, "field goals good from 50 yards"},
    {PF::FieldGoalAttemptsTotal, "field goals attempted"},
    {PF::FieldGoalsGoodTotal, "field goals good"},
    {PF::FieldGoalLong, "longest field goal"},
    {PF::ConvertAttempts, "converts attempted"},
    {PF::ConvertsGood, "converts good"},
    {PF::Kickoffs, "kickoffs"},
    {PF::KickoffYards, "kickoff yards"},
    {PF::Punts, "punts"},
    {PF::PuntYards, "punt yards"},
    {PF::MissedFieldGoals, "missed field goals"},
    {PF::MissedFieldGoalYards, "missed field goal yards"},
    {PF::Fumbles, "fumbles"},
};

// Names the first raw figure outside the whole numbers -32768..32767; empty when all fit.
std::string FigureOutOfRange(const PlayerRecord& p) {
    for (const RawFigure& raw : RawFigures) {
        const float value = p.num(raw.field);
        // An infinite or NaN value fails here and is named as "too large" in the message.
        if (std::isfinite(value) && NearestEven(value) >= -32768 && NearestEven(value) <= 32767)
            continue;
        const std::string shown = std::isfinite(value) ? BoxText(value) : "too large";
        return std::string("The ") + raw.name + " figure (" + shown +
               ") is outside -32768 to 32767. Correct it before calculating ratings.";
    }
    return {};
}

} // namespace

// Builds options from the stored record instead of the form's boxes; the options not set here keep
// RatingsOptions' defaults.
RatingsOptions OptionsFromRecord(const PlayerRecord& player, int teamGames, float teamRunFreq) {
    RatingsOptions options;
    options.teamGames = teamGames;
    options.teamRunFreq = teamRunFreq;
    options.games = player.num(PF::Games);
    options.platoon = player.num(PF::Platoon);
    options.timesSacked = player.num(PF::TimesSacked);
    return options;
}

std::string LongestGainProblem(const PlayerRecord& p) {
    // Carries are checked before catches, so a player failing both gets only the carry message.
    if (p.num(PF::Carries) > 0 && p.num(PF::RushLong) == 0) return "Check longest carry for error";
    if (p.num(PF::Catches) > 0 && p.num(PF::ReceptionLong) == 0)
        return "Check longest reception for error";
    return {};
}

// A text the field refuses is neither stored nor listed, so its box keeps the old text. A field
// shown twice is listed twice, and the later text wins when the form copies the list.
void RatingsWork::ShowText(int i, const std::string& text) {
    const std::optional<float> value = PlayerNumberOfText(i, text);
    if (!value) return;
    player.num(i) = *value;
    shown.fields.push_back({i, text});
}

// The value is stored through its text, so the field holds exactly the number its shown text reads
// as.
void RatingsWork::Show(int i, double value) {
    ShowText(i, BoxText(value));
}

bool CalculatePlayerRatings(PlayerRecord& player, const RatingsOptions& options,
                            const ManagerTables& tables, RatingsShown* shown, std::string* error) {
    if (!tables.Loaded) {
        // Without the cut-offs every looked-up column would be the last one.
        if (error) *error = ManagerTablesMissing;
        return false;
    }
    if (options.teamGames == 0) {
        // Sacks per game and the season projections divide by the team's games.
        if (error)
            *error = "The team's number of games is 0. Enter the team's games in the league "
                     "before calculating ratings.";
        return false;
    }
    if (std::string why = FigureOutOfRange(player); !why.empty()) {
        if (error) *error = why;
        return false;
    }
    RatingsShown ignored;
    // When the caller wants no shown texts, the steps write into a local that is thrown away.
    RatingsWork w{player, tables, options, shown ? *shown : ignored};
    w.teamGames = options.teamGames;
    PrepareGamesAndPlatoon(w);
    RatePassing(w);
    RateRushing(w);
    RateReceiving(w);
    RateKickoffReturns(w);
    RatePuntReturns(w);
    RateInterceptions(w);
    RateFumbleReturns(w);
    RateSacks(w);
    RateFieldGoals(w);
    RateConverts(w);
    RateKickoffs(w);
    RatePunts(w);
    AverageMissedFieldGoals(w);
    RateFumbles(w);
    SetInjuryLevel(w);
    RateFirstPosition(w);
    return true;
}

void PrepareGamesAndPlatoon(RatingsWork& w) {
    // A game count that rounds to 0 (0.4, for instance) becomes 18 both in the record and for
    // every later division by the player's games.
    w.games = NearestEven(w.options.games);
    if (w.games == 0) {
        w.Show(PF::Games, 18);
        w.games = 18;
    }
    const double platoon = w.options.platoon;
    // Platoon 0 is stored as 1; any other value is shown again as it is.
    w.Show(PF::Platoon, platoon == 0 ? 1 : platoon);
    // The rounded type can lie outside 0..9, which is why later table lookups first check
    // IsPlayerType.
    w.type = Count(w.player.num(PF::PlayerType));
}

void RatePassing(RatingsWork& w) {
    PlayerRecord& p = w.player;
    const bool quarterback = w.Is(PlayerType::PocketQB) || w.Is(PlayerType::MobileQB);
    double cutoff;
    if (p.num(PF::PassAttempts) > 0) {
        // For example, 150 of 250 completed gives 0.6. With no interceptions the cut-off is then
        // 0.61; with 10 interceptions it is 0.04 + 0.6 = 0.64.
        w.Show(PF::CompletionRate,
               static_cast<double>(p.num(PF::PassCompletions)) / p.num(PF::PassAttempts));
        if (p.num(PF::InterceptionsThrown) == 0)
            cutoff = p.num(PF::CompletionRate) + 0.01;
        else
            cutoff = static_cast<double>(p.num(PF::InterceptionsThrown)) / p.num(PF::PassAttempts) +
                     p.num(PF::CompletionRate);
    } else {
        // Without attempts, quarterbacks get a 45 % rate and a 0.48 cut-off, every other type 30 %
        // and 0.40.
        w.Show(PF::CompletionRate, quarterback ? 0.45 : 0.30);
        cutoff = quarterback ? 0.48 : 0.40;
    }
    w.Show(PF::InterceptionCutoff, cutoff);
    w.Show(PF::SackLossColumn, 28);

    // Times sacked comes from the typed figure; 0 is stored as 27 and used as 27.
    int sacked = NearestEven(w.options.timesSacked);
    if (sacked == 0) {
        w.Show(PF::TimesSacked, 27);
        sacked = 27;
    }
    // Sacks are taken per team game, not per player game. For example, 27 sacks over 18 games is
    // exactly 1.5, which is not below 1.5 and gives a mobility of 4.
    const float perGame = static_cast<float>(sacked) / static_cast<float>(w.teamGames);
    int mobility;
    if (perGame < 1.5f)
        mobility = 5;
    else if (perGame <= 2.0f)
        mobility = 4;
    else if (perGame <= 2.5f)
        mobility = 3;
    else if (perGame <= 3.0f)
        mobility = 2;
    else
        mobility = 1;
    const int years = Count(p.num(PF::Years));
    // A one-year player loses a point and one of five or more years gains one; the clamp then
    // keeps the result at 1..5.
    if (years == 1) --mobility;
    if (years >= 5) ++mobility;
    w.Show(PF::QBMobility, std::clamp(mobility, 1, 5));
}

void RateRushing(RatingsWork& w) {
    PlayerRecord& p = w.player;
    const int carries = Count(p.num(PF::Carries));
    const int yards = Count(p.num(PF::RushingYards));
    const int longest = Count(p.num(PF::RushLong));
    double in = p.num(PF::RushInColumn), out = p.num(PF::RushOutColumn);

    // With no carries each type has fixed columns and a longest run. A type outside the table
    // keeps the stored columns and longest run, which are shown again unchanged.
    if (carries == 0) {
        struct NoCarries {
            int in, out, longest;
        };
        static constexpr std::array<NoCarries, PlayerTypeCount> byType{{{2, 1, 5},
                                                                        {3, 1, 10},
                                                                        {2, 1, 6},
                                                                        {3, 3, 10},
                                                                        {1, 3, 10},
                                                                        {1, 1, 5},
                                                                        {2, 1, 5},
                                                                        {2, 3, 10},
                                                                        {1, 2, 7},
                                                                        {1, 2, 10}}};
        if (IsPlayerType(w.type)) {
            in = byType[w.type].in;
            out = byType[w.type].out;
            p.num(PF::RushLong) = static_cast<float>(byType[w.type].longest);
        }
        w.shown.rushAverage = "0";
        w.Show(PF::RushLong, p.num(PF::RushLong));
    } else if (carries == 1 || carries == 2) {
        // One or two carries take the plain average, at least 1, and set both columns to one below
        // its column. The floor here is 3 for a tailback and 1 for every other type, not the 2 of
        // the branch below.
        const double average = std::max(static_cast<double>(yards) / carries, 1.0);
        const int column = LookupColumn(w.tables, static_cast<float>(average));
        in = out = std::max(column - 1, w.Is(PlayerType::Tailback) ? 3 : 1);
        w.shown.rushAverage = AverageText(average);
    } else if (carries >= 3) {
        // Three or more carries leave the longest run out of the looked-up average. For example,
        // 80 yards on 10 carries with a 26-yard long looks up 54 / 9 = 6.0, while the shown
        // average is 8.0.
        const double average = static_cast<double>(yards - longest) / (carries - 1);
        w.shown.rushAverage = AverageText(static_cast<double>(yards) / carries);
        const int column = LookupColumn(w.tables, static_cast<float>(average));
        // Each type shifts the two columns differently from the looked-up one; after the switch
        // both are raised to at least 2, even for a type the switch does not name.
        switch (static_cast<PlayerType>(w.type)) {
        case PlayerType::Lineman:
            in = column - 1, out = column - 2;
            break;
        case PlayerType::Blocker:
        case PlayerType::BigTE:
            in = column, out = column - 2;
            break;
        case PlayerType::Possession:
        case PlayerType::PocketQB:
        case PlayerType::DB:
        case PlayerType::Kicker:
            in = column - 1, out = column;
            break;
        case PlayerType::Tailback:
            in = column + 1, out = column - 1;
            break;
        case PlayerType::Speedster:
        case PlayerType::MobileQB:
            in = column - 2, out = column + 2;
            break;
        default:
            break; // no rule of the type: the columns keep what they held
        }
        // Whatever the type, both columns are then at least 2.
        in = std::max(in, 2.0), out = std::max(out, 2.0);
    }
    w.Show(PF::RushInColumn, in);
    w.Show(PF::RushOutColumn, out);
    // The rush frequency is carries per player game, which is never 0 after the games step.
    w.Show(PF::RushFreq, static_cast<float>(carries) / static_cast<float>(w.games));
}

void RateReceiving(RatingsWork& w) {
    PlayerRecord& p = w.player;
    const int catches = Count(p.num(PF::Catches));
    const int yards = Count(p.num(PF::ReceivingYards));
    const int longest = Count(p.num(PF::ReceptionLong));
    const std::string& position = p.text(PT::Position1);
    // Hook, Out, Dump, Screen, Post, Flag, Streak: fields 9..15.
    std::array<double, 7> route;
    // The route columns start from the stored fields, so a case that sets no route shows those
    // values again.
    for (int k = 0; k < 7; ++k) route[k] = p.num(PF::HookColumn + k);

    if (catches == 0) {
        // Without catches the routes, longest reception and frequency are fixed values, replaced
        // by larger ones for a WR, SB or RB.
        route = {29, 28, 18, 18, 39, 39, 51};
        p.num(PF::ReceptionLong) = 10;
        w.shown.receptionAverage = "0";
        w.Show(PF::ReceivingFreq, 0.25);
        if (position == "WR" || position == "SB" || position == "RB") {
            route = {31, 30, 23, 23, 43, 42, 55};
            p.num(PF::ReceptionLong) = 20;
            w.shown.receptionAverage = "0";
            w.Show(PF::ReceivingFreq, 0.5);
        }
    } else if (catches > 0) {
        static constexpr std::array<int, 7> fewCatches{-1, -1, -3, -3, 10, 10, 20};
        static constexpr std::array<std::array<int, 7>, PlayerTypeCount> byType{
            {{-1, -3, -4, -5, 10, 10, 15},  // Lineman
             {2, 1, 0, -1, 9, 10, 20},      // Blocker
             {-1, 0, -4, -5, 11, 12, 25},   // Possession
             {1, 1, -1, -2, 11, 12, 20},    // Tailback
             {-3, -1, -5, -4, 12, 13, 30},  // Speedster
             {-1, 0, -4, -5, 11, 12, 25},   // PocketQB
             {2, -1, -4, -5, 10, 10, 25},   // BigTE
             {-3, -1, -5, -4, 12, 13, 30},  // MobileQB
             {-1, 0, -4, -5, 11, 12, 25},   // DB
             {-1, 0, -4, -5, 11, 12, 25}}}; // Kicker
        if (catches <= 2) {
            // One or two catches take the plain average, at least 1, and add the fixed few-catch
            // offsets to its column.
            const double average = std::max(static_cast<double>(yards) / catches, 1.0);
            const int column = LookupColumn(w.tables, static_cast<float>(average));
            for (int k = 0; k < 7; ++k) route[k] = column + fewCatches[k];
            p.num(PF::ReceptionLong) = static_cast<float>(longest);
            w.shown.receptionAverage = AverageText(average);
        } else {
            // Three or more catches leave the longest reception out of the looked-up average, as
            // rushing does; a type outside the table keeps the stored routes.
            const double average = static_cast<double>(yards - longest) / (catches - 1);
            w.shown.receptionAverage = AverageText(static_cast<double>(yards) / catches);
            const int column = LookupColumn(w.tables, static_cast<float>(average));
            if (IsPlayerType(w.type))
                for (int k = 0; k < 7; ++k) route[k] = column + byType[w.type][k];
        }
        static constexpr std::array<int, 7> low{30, 30, 18, 23, 38, 38, 51};
        static constexpr std::array<int, 7> high{36, 36, 29, 31, 45, 45, 61};
        // Every route with catches is held between its low and high bound; a Hook column of 40,
        // for instance, becomes 36.
        for (int k = 0; k < 7; ++k)
            route[k] = std::min(std::max(route[k], 1.0 * low[k]), 1.0 * high[k]);
        const float perGame = static_cast<float>(catches) / static_cast<float>(w.games);
        // The frequency is catches per player game, at least 0.5; for example, 6 catches in 18
        // games gives 0.33, which is raised to 0.5.
        w.Show(PF::ReceivingFreq, std::max(perGame, 0.5f));
    }
    // All seven route fields are shown in every branch, including the no-catch defaults.
    for (int k = 0; k < 7; ++k) w.Show(PF::HookColumn + k, route[k]);
}
