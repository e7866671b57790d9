#include "manager/core/ratings_calculation.h"

#include "common/numbers.h"
#include "manager/core/manager_tables.h"
#include "manager/core/player_form.h"
#include "manager/core/ratings_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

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
        if (std::isfinite(value) && NearestEven(value) >= -32768 && NearestEven(value) <= 32767)
            continue;
        const std::string shown = std::isfinite(value) ? BoxText(value) : "too large";
        return std::string("The ") + raw.name + " figure (" + shown +
               ") is outside -32768 to 32767. Correct it before calculating ratings.";
    }
    return {};
}

} // namespace

bool CalculatePlayerRatings(PlayerForm& form, const ManagerTables& tables, std::string* error) {
    if (!tables.Loaded) {
        // Without the cut-offs every looked-up column would be the last one.
        if (error) *error = ManagerTablesMissing;
        return false;
    }
    if (form.CurrentTeamGames == 0) {
        // Sacks per game and the season projections divide by the team's games.
        if (error)
            *error = "The team's number of games is 0. Enter the team's games in the league "
                     "before calculating ratings.";
        return false;
    }
    if (std::string why = FigureOutOfRange(form.Player()); !why.empty()) {
        if (error) *error = why;
        return false;
    }
    RatingsWork w{form, tables};
    w.teamGames = form.CurrentTeamGames;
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
    PlayerForm& f = w.form;
    w.games = NearestEven(LeadingNumber(f.txtRecords[PF::Games]));
    if (w.games == 0) {
        f.SetNumber(PF::Games, 18);
        w.games = 18;
    }
    const double platoon = LeadingNumber(f.txtRecords[PF::Platoon]);
    f.SetNumber(PF::Platoon, platoon == 0 ? 1 : platoon);
    w.type = Count(f.Player().num(PF::PlayerType));
}

void RatePassing(RatingsWork& w) {
    PlayerForm& f = w.form;
    PlayerRecord& p = f.Player();
    const bool quarterback = w.type == PlayerKind::PocketQB || w.type == PlayerKind::MobileQB;
    double cutoff;
    if (p.num(PF::PassAttempts) > 0) {
        f.ShowNumber(PF::CompletionRate,
                     static_cast<double>(p.num(PF::PassCompletions)) / p.num(PF::PassAttempts));
        if (p.num(PF::InterceptionsThrown) == 0)
            cutoff = p.num(PF::CompletionRate) + 0.01;
        else
            cutoff = static_cast<double>(p.num(PF::InterceptionsThrown)) / p.num(PF::PassAttempts) +
                     p.num(PF::CompletionRate);
    } else {
        f.ShowNumber(PF::CompletionRate, quarterback ? 0.45 : 0.30);
        cutoff = quarterback ? 0.48 : 0.40;
    }
    f.ShowNumber(PF::InterceptionCutoff, cutoff);
    f.ShowNumber(PF::SackLossColumn, 28);

    int sacked = NearestEven(LeadingNumber(f.txtRecords[PF::TimesSacked]));
    if (sacked == 0) {
        f.SetNumber(PF::TimesSacked, 27);
        sacked = 27;
    }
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
    if (years == 1) --mobility;
    if (years >= 5) ++mobility;
    f.ShowNumber(PF::QBMobility, std::clamp(mobility, 1, 5));
}

void RateRushing(RatingsWork& w) {
    PlayerForm& f = w.form;
    PlayerRecord& p = f.Player();
    const int carries = Count(p.num(PF::Carries));
    const int yards = Count(p.num(PF::RushingYards));
    const int longest = Count(p.num(PF::RushLong));
    double in = p.num(PF::RushInColumn), out = p.num(PF::RushOutColumn);

    if (carries == 0) {
        struct NoCarries {
            int in, out, longest;
        };
        static constexpr std::array<NoCarries, 10> byType{{{2, 1, 5},
                                                           {3, 1, 10},
                                                           {2, 1, 6},
                                                           {3, 3, 10},
                                                           {1, 3, 10},
                                                           {1, 1, 5},
                                                           {2, 1, 5},
                                                           {2, 3, 10},
                                                           {1, 2, 7},
                                                           {1, 2, 10}}};
        if (w.type >= 0 && w.type <= 9) {
            in = byType[w.type].in;
            out = byType[w.type].out;
            p.num(PF::RushLong) = static_cast<float>(byType[w.type].longest);
        }
        f.txtRushAvg = "0";
        f.ShowNumber(PF::RushLong, p.num(PF::RushLong));
    } else if (carries == 1 || carries == 2) {
        const double average = std::max(static_cast<double>(yards) / carries, 1.0);
        const int column = LookupColumn(w.tables, static_cast<float>(average));
        in = out = std::max(column - 1, w.type == PlayerKind::Tailback ? 3 : 1);
        f.txtRushAvg = AverageText(average);
    } else if (carries >= 3) {
        const double average = static_cast<double>(yards - longest) / (carries - 1);
        f.txtRushAvg = AverageText(static_cast<double>(yards) / carries);
        const int column = LookupColumn(w.tables, static_cast<float>(average));
        switch (w.type) {
        case 0:
            in = column - 1, out = column - 2;
            break;
        case 1:
        case 6:
            in = column, out = column - 2;
            break;
        case 2:
        case 5:
        case 8:
        case 9:
            in = column - 1, out = column;
            break;
        case 3:
            in = column + 1, out = column - 1;
            break;
        case 4:
        case 7:
            in = column - 2, out = column + 2;
            break;
        default:
            break; // no rule of the type: the columns keep what they held
        }
        // Whatever the type, both columns are then at least 2.
        in = std::max(in, 2.0), out = std::max(out, 2.0);
    }
    f.ShowNumber(PF::RushInColumn, in);
    f.ShowNumber(PF::RushOutColumn, out);
    f.ShowNumber(PF::RushFreq, static_cast<float>(carries) / static_cast<float>(w.games));
}

void RateReceiving(RatingsWork& w) {
    PlayerForm& f = w.form;
    PlayerRecord& p = f.Player();
    const int catches = Count(p.num(PF::Catches));
    const int yards = Count(p.num(PF::ReceivingYards));
    const int longest = Count(p.num(PF::ReceptionLong));
    const std::string& position = p.text(PT::Position1);
    // Hook, Out, Dump, Screen, Post, Flag, Streak: fields 9..15.
    std::array<double, 7> route;
    for (int k = 0; k < 7; ++k) route[k] = p.num(PF::HookColumn + k);

    if (catches == 0) {
        route = {29, 28, 18, 18, 39, 39, 51};
        p.num(PF::ReceptionLong) = 10;
        f.txtRecAvg = "0";
        f.ShowNumber(PF::ReceivingFreq, 0.25);
        if (position == "WR" || position == "SB" || position == "RB") {
            route = {31, 30, 23, 23, 43, 42, 55};
            p.num(PF::ReceptionLong) = 20;
            f.txtRecAvg = "0";
            f.ShowNumber(PF::ReceivingFreq, 0.5);
        }
    } else if (catches > 0) {
        static constexpr std::array<int, 7> fewCatches{-1, -1, -3, -3, 10, 10, 20};
        static constexpr std::array<std::array<int, 7>, 10> byType{
            {{-1, -3, -4, -5, 10, 10, 15},  // 0
             {2, 1, 0, -1, 9, 10, 20},      // 1
             {-1, 0, -4, -5, 11, 12, 25},   // 2
             {1, 1, -1, -2, 11, 12, 20},    // 3
             {-3, -1, -5, -4, 12, 13, 30},  // 4
             {-1, 0, -4, -5, 11, 12, 25},   // 5
             {2, -1, -4, -5, 10, 10, 25},   // 6
             {-3, -1, -5, -4, 12, 13, 30},  // 7
             {-1, 0, -4, -5, 11, 12, 25},   // 8
             {-1, 0, -4, -5, 11, 12, 25}}}; // 9
        if (catches <= 2) {
            const double average = std::max(static_cast<double>(yards) / catches, 1.0);
            const int column = LookupColumn(w.tables, static_cast<float>(average));
            for (int k = 0; k < 7; ++k) route[k] = column + fewCatches[k];
            p.num(PF::ReceptionLong) = static_cast<float>(longest);
            f.txtRecAvg = AverageText(average);
        } else {
            const double average = static_cast<double>(yards - longest) / (catches - 1);
            f.txtRecAvg = AverageText(static_cast<double>(yards) / catches);
            const int column = LookupColumn(w.tables, static_cast<float>(average));
            if (w.type >= 0 && w.type <= 9)
                for (int k = 0; k < 7; ++k) route[k] = column + byType[w.type][k];
        }
        static constexpr std::array<int, 7> low{30, 30, 18, 23, 38, 38, 51};
        static constexpr std::array<int, 7> high{36, 36, 29, 31, 45, 45, 61};
        for (int k = 0; k < 7; ++k)
            route[k] = std::min(std::max(route[k], 1.0 * low[k]), 1.0 * high[k]);
        const float perGame = static_cast<float>(catches) / static_cast<float>(w.games);
        f.ShowNumber(PF::ReceivingFreq, std::max(perGame, 0.5f));
    }
    for (int k = 0; k < 7; ++k) f.ShowNumber(PF::HookColumn + k, route[k]);
}
