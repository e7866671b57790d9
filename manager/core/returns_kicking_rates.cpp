// Steps 5..16 of the ratings calculation: returns, interceptions, sacks, kicking, fumbles and
// the injury level.

#include "common/numbers.h"
#include "manager/core/box_text.h"
#include "manager/core/manager_tables.h"
#include "manager/core/ratings_steps.h"

#include <algorithm>
#include <array>

namespace {

// n returns for yards with a longest, as whole numbers.
struct Returns {
    // Each figure is rounded from the record's float field by Count, so a raw 2.5 returns is taken
    // as 2, with ties going to the even number.
    int n, yards, longest;

    Returns(const PlayerRecord& p, int countField, int yardsField, int longField)
        : n(Count(p.num(countField))), yards(Count(p.num(yardsField))),
          longest(Count(p.num(longField))) {}

    // The chart column: the longest return is left out of the average unless it holds all
    // the yards.
    int Column(const RatingsWork& w) const {
        // Worked example for the column average. With 4 returns for 60 yards and a longest of 30,
        // the average is (60-30)/3 = 10. With 2 returns for 40 yards and a longest of 40, that
        // gives 0, so the plain 40/2 = 20 is used instead. A single return keeps all its yards.
        double average = yards;
        if (n >= 2) {
            average = static_cast<double>(yards - longest) / (n - 1);
            if (average == 0 && yards > 0) average = static_cast<double>(yards) / n;
        }
        return LookupColumn(w.tables, static_cast<float>(average));
    }
    // The average box: the yards of one return, or the plain average of several.
    std::string ShownAverage() const {
        return ::AverageText(n == 1 ? yards : static_cast<double>(yards) / n);
    }
};

// These are the field indices of one kind of return, plus the column and longest shown for a
// player with no returns: one pair for a Speedster and one pair for everyone else.
struct ReturnFields {
    int count, yards, longest, column;
    int noneColumn, noneLong, speedsterColumn, speedsterLong;
};

// Kickoff and punt returns share everything but their fields and defaults.
void RateKickReturns(RatingsWork& w, const ReturnFields& r,
                     std::optional<std::string>& averageBox) {
    PlayerRecord& p = w.player;
    const Returns returns(p, r.count, r.yards, r.longest);
    // With no returns, the defaults replace both the column and the longest. With a negative
    // count, neither branch runs: the column stays as stored and the average box keeps what it
    // held. Every path ends by showing the column as it then stands.
    if (returns.n == 0) {
        const bool speedster = w.Is(PlayerType::Speedster);
        w.Show(r.column, speedster ? r.speedsterColumn : r.noneColumn);
        w.Show(r.longest, speedster ? r.speedsterLong : r.noneLong);
        averageBox = "0";
    } else if (returns.n > 0) {
        p.num(r.column) = static_cast<float>(returns.Column(w));
        averageBox = returns.ShownAverage();
    }
    w.Show(r.column, p.num(r.column));
}

} // namespace

void RateKickoffReturns(RatingsWork& w) {
    // A kickoff returner without returns gets column 35 and longest 25 if he is a Speedster,
    // otherwise column 18 and longest 12.
    RateKickReturns(w,
                    {PF::KickoffReturns, PF::KickoffReturnYards, PF::KickoffReturnLong,
                     PF::KickoffReturnColumn, 18, 12, 35, 25},
                    w.shown.kickoffReturnAverage);
}

void RatePuntReturns(RatingsWork& w) {
    // A punt returner without returns gets column 18 and longest 10 if he is a Speedster,
    // otherwise column 8 and longest 5.
    RateKickReturns(w,
                    {PF::PuntReturns, PF::PuntReturnYards, PF::PuntReturnLong, PF::PuntReturnColumn,
                     8, 5, 18, 10},
                    w.shown.puntReturnAverage);
}

void RateInterceptions(RatingsWork& w) {
    PlayerRecord& p = w.player;
    const Returns returns(p, PF::Interceptions, PF::InterceptionReturnYards,
                          PF::InterceptionReturnLong);
    const int n = returns.n;
    double rating = p.num(PF::InterceptionRating);
    double column = p.num(PF::InterceptionReturnColumn);
    // No interceptions means a rating of 0 and column 1. A negative count keeps both stored
    // values.
    if (n == 0) {
        rating = 0;
        column = 1;
        w.shown.interceptionAverage = "0";
    } else if (n > 0) {
        column = returns.Column(w);
        // Interceptions projected to an 18-game season.
        rating = NearestEven(n == 1 ? 18.0 / w.games : static_cast<double>(n) / w.games * 18);
        w.shown.interceptionAverage = returns.ShownAverage();
    }
    // Players with fewer than 6 games are capped at 6. For example, 2 interceptions in 4 games
    // project to 9 and are shown as 6.
    if (rating > 6 && w.games < 6) rating = 6;
    w.Show(PF::InterceptionRating, rating);
    w.Show(PF::InterceptionReturnColumn, column);
}

void RateFumbleReturns(RatingsWork& w) {
    PlayerRecord& p = w.player;
    const Returns returns(p, PF::FumbleReturns, PF::FumbleReturnYards, PF::FumbleReturnLong);
    // No fumble returns gives column 1. A negative count leaves the stored column untouched.
    if (returns.n == 0) {
        p.num(PF::FumbleReturnColumn) = 1;
        w.shown.fumbleReturnAverage = "0";
    } else if (returns.n > 0) {
        p.num(PF::FumbleReturnColumn) = static_cast<float>(returns.Column(w));
        w.shown.fumbleReturnAverage = returns.ShownAverage();
    }
    w.Show(PF::FumbleReturnColumn, p.num(PF::FumbleReturnColumn));
}

void RateSacks(RatingsWork& w) {
    // This uses the same 18-game projection and the same cap as interceptions. For example, 5
    // sacks in 15 games give 6.
    int rating = NearestEven(static_cast<double>(Count(w.player.num(PF::Sacks))) / w.games * 18);
    if (rating > 6 && w.games < 6) rating = 6;
    w.Show(PF::SackRating, rating);
}

void RateFieldGoals(RatingsWork& w) {
    PlayerRecord& p = w.player;
    std::array<float, 5> rate;
    for (int b = 0; b < 5; ++b) rate[b] = p.num(PF::FieldGoalRateUnder20 + b);
    int attempts, good;
    if (w.options.useSubtotals) {
        static constexpr std::array<float, 5> low{0.75f, 0.6f, 0.5f, 0.3f, 0.01f};
        static constexpr std::array<float, 5> high{0.95f, 0.9f, 0.8f, 0.6f, 0.3f};
        double attemptSum = 0, goodSum = 0;
        for (int b = 0; b < 5; ++b) {
            // A band's attempts and makes are read at a stride of 2 from their first-band fields.
            // Each band's rate is clamped to its limits, including a stored rate for a band with
            // no attempts. For example, 1 of 1 from 50+ gives 1.0, which is clamped to 0.3.
            const float bandAttempts = p.num(PF::FieldGoalAttemptsUnder20 + 2 * b);
            const float bandGood = p.num(PF::FieldGoalsGoodUnder20 + 2 * b);
            if (bandAttempts > 0) rate[b] = bandGood / bandAttempts;
            rate[b] = std::max(std::min(rate[b], high[b]), low[b]);
            attemptSum += bandAttempts;
            goodSum += bandGood;
        }
        // The totals are rounded from the band sums, not from the stored total fields.
        attempts = NearestEven(attemptSum);
        good = NearestEven(goodSum);
        w.Show(PF::FieldGoalAttemptsTotal, attempts);
        w.Show(PF::FieldGoalsGoodTotal, good);
        w.Show(PF::FieldGoalRateTotal, attempts < 1 ? 0.0 : static_cast<double>(good) / attempts);
    } else {
        attempts = Count(p.num(PF::FieldGoalAttemptsTotal));
        good = Count(p.num(PF::FieldGoalsGoodTotal));
        const double total = attempts < 1 ? 0.0 : static_cast<double>(good) / attempts;
        w.Show(PF::FieldGoalRateTotal, total);
        const float season = static_cast<float>(total);
        const int longest = Count(p.num(PF::FieldGoalLong));
        // The band rates are derived from the season rate. With a rate of 0.8 and a longest of 55,
        // the bands are 0.95, min(0.95, 0.9) = 0.9, 0.8, max(0.7, 0.2) = 0.7 and (55-50)*0.02+0.1
        // = 0.2. A longest of 50 or less gives 0.04.
        rate[0] = 0.95f;
        rate[1] = std::min(static_cast<float>(total + 0.15), 0.9f);
        rate[2] = season;
        rate[3] = std::max(static_cast<float>(total - 0.1), 0.2f);
        rate[4] = longest < 51 ? 0.04f : static_cast<float>((longest - 50) * 0.02 + 0.1);
    }
    // With no attempts, whichever rates were just worked out are replaced by defaults: kicker
    // defaults if his first position is K, lower ones otherwise. Every field from the under-20
    // attempts through the 50+ makes is then shown as 0.
    if (attempts == 0) {
        if (p.text(PT::Position1) == "K")
            rate = {0.6f, 0.4f, 0.3f, 0.2f, 0.03f};
        else
            rate = {0.3f, 0.2f, 0.1f, 0.05f, 0.01f};
        for (int field = PF::FieldGoalAttemptsUnder20; field <= PF::FieldGoalsGood50Plus; ++field)
            w.Show(field, 0);
    }
    for (int b = 0; b < 5; ++b) w.Show(PF::FieldGoalRateUnder20 + b, rate[b]);
}

void RateConverts(RatingsWork& w) {
    const int attempts = Count(w.player.num(PF::ConvertAttempts));
    const int good = Count(w.player.num(PF::ConvertsGood));
    // A player with no convert attempts gets a rate of 0.1.
    w.Show(PF::ConvertRate, attempts < 1 ? 0.1 : static_cast<double>(good) / attempts);
}

namespace {

// Kickoffs and punts: the average kick to a column, or a default column without kicks.
void RateKicks(RatingsWork& w, int countField, int yardsField, int columnField, int noneColumn,
               std::optional<std::string>& averageBox) {
    const int n = Count(w.player.num(countField));
    const int yards = Count(w.player.num(yardsField));
    int column = noneColumn;
    // With no kicks, the column is the default: 66 for kickoffs and 51 for punts. For example, 5
    // punts for 210 yards average 42, and LookupColumn turns that into a column.
    if (n < 1) {
        averageBox = "0";
    } else {
        const double average = static_cast<double>(yards) / n;
        column = LookupColumn(w.tables, static_cast<float>(average));
        averageBox = AverageText(average);
    }
    w.Show(columnField, column);
}

} // namespace

void RateKickoffs(RatingsWork& w) {
    RateKicks(w, PF::Kickoffs, PF::KickoffYards, PF::KickoffColumn, 66, w.shown.kickoffAverage);
}

void RatePunts(RatingsWork& w) {
    RateKicks(w, PF::Punts, PF::PuntYards, PF::PuntColumn, 51, w.shown.puntAverage);
}

void AverageMissedFieldGoals(RatingsWork& w) {
    const int n = Count(w.player.num(PF::MissedFieldGoals));
    const int yards = Count(w.player.num(PF::MissedFieldGoalYards));
    // This writes no field; only the average box is set.
    w.shown.missedFieldGoalAverage = n < 1 ? "0" : AverageText(static_cast<double>(yards) / n);
}

void RateFumbles(RatingsWork& w) {
    const PlayerRecord& p = w.player;
    // The touches are summed from the raw float fields, without Count.
    const float handled = p.num(PF::Interceptions) + p.num(PF::PuntReturns) +
                          p.num(PF::KickoffReturns) + p.num(PF::Carries) + p.num(PF::PassAttempts) +
                          p.num(PF::Catches);
    // With no touches the rate starts at 0.05. Any rate is capped at 0.1, so 30 fumbles in 200
    // touches (0.15) becomes 0.1. For example, 2 fumbles in 400 touches (0.005) shows below 0.01
    // and is raised.
    float rate = 0.05f;
    if (handled > 0) rate = p.num(PF::Fumbles) / handled;
    rate = std::min(rate, 0.1f);
    // The box shows three decimals, so the field keeps the rate as shown. A rate that shows
    // below 0.01 is raised to it: no player fumbles less often than one who never fumbled.
    std::string shown = FormatPicture(rate, "#.###");
    if (LeadingNumber(shown) < 0.01) shown = FormatPicture(0.01f, "#.###");
    w.ShowText(PF::FumbleRate, shown);
    w.shown.handled = BoxText(handled);
}

void SetInjuryLevel(RatingsWork& w) {
    // When keepInjuryLevel is set, the injury level field is left exactly as stored.
    if (w.options.keepInjuryLevel) return;
    const int g = w.games;
    // More than 18 games gives the injury box an empty text rather than a level.
    if (g > 18) {
        w.ShowText(PF::InjuryLevel, "");
        return;
    }
    int level;
    // Fewer games give a higher level. 18 games give 0, 16-17 give 1, 14-15 give 2, 12-13 give 3,
    // 10-11 give 4, and under 10 give 5. For example, 13 games give 3.
    if (g == 18)
        level = 0;
    else if (g >= 16)
        level = 1;
    else if (g >= 14)
        level = 2;
    else if (g >= 12)
        level = 3;
    else if (g >= 10)
        level = 4;
    else
        level = 5;
    w.Show(PF::InjuryLevel, level);
}
