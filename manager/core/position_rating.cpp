// Steps 17..19 of the ratings calculation: the rating 1..5 at the player's first position, by
// the figures that matter for that position.

#include "common/numbers.h"
#include "manager/core/box_text.h"
#include "manager/core/ratings_steps.h"

#include <algorithm>

namespace {

// The figures every position rule reads, gathered once from the record and the work state; games
// is the player's games after the 0-to-18 default.
struct RatingInputs {
    const PlayerRecord& p;
    int games, teamGames;
    float runShare;
    float allStar, platoon, block;
    int years, import;
};

// The intermediate rating can run past the range, as in a quarterback at 5 with both bonuses and
// an all-star 3 reaching 9, which is returned as 5.
double Bounded(double r) {
    return std::clamp(r, 1.0, 5.0);
}

// A count per player game carried over the team's season, then to 18 games (yards divide by
// the team's games before they multiply by 18, catches after).
enum class Order { DivideFirst, MultiplyFirst };
// For example, 60 catches in 10 games for a 12-game team gives 72, then 72 × 18 / 12 = 108. That
// becomes 162 for platoon 2, with each step rounded by NearestEven.
int Projected(int count, const RatingInputs& in, Order order) {
    int projection = NearestEven(static_cast<double>(count) / in.games * in.teamGames);
    projection = order == Order::DivideFirst
                     ? NearestEven(static_cast<double>(projection) / in.teamGames * 18)
                     : NearestEven(static_cast<double>(projection) * 18 / in.teamGames);
    if (in.platoon == 2) projection = NearestEven(projection * 1.5);
    return projection;
}

double RateQuarterback(double r, const RatingInputs& in) {
    const float rate = in.p.num(PF::CompletionRate);
    const int attempts = Count(in.p.num(PF::PassAttempts));
    const int touchdowns = Count(in.p.num(PF::PassTouchdowns));
    const int interceptions = Count(in.p.num(PF::InterceptionsThrown));
    // Completion rate alone sets the base rating, from 1 below 50 % up to 5 from 61 %.
    if (rate < 0.50f)
        r = 1;
    else if (rate < 0.54f)
        r = 2;
    else if (rate < 0.58f)
        r = 3;
    else if (rate < 0.61f)
        r = 4;
    else
        r = 5;
    if (interceptions >= 1 && attempts >= 200 &&
        static_cast<double>(touchdowns) / interceptions >= 1.75)
        r += 1;
    // A touchdown rate of at least 1.75 per player game adds a further point on 200 or more
    // attempts; in.games is never 0 here.
    if (static_cast<double>(touchdowns) / in.games >= 1.75 && attempts >= 200) r += 1;
    if (rate < 0.52f && touchdowns >= 1 && attempts > 100 &&
        static_cast<double>(interceptions) / touchdowns >= 1)
        r -= 1;
    // The attempt caps come before the all-star bonus. For example, a 55 % passer on 40 attempts
    // starts at 3 and is capped to 2, but an all-star 3 still reaches 4.
    if (r > 3 && attempts < 100) r = 3;
    if (r > 2 && attempts < 50) r = 2;
    if (r > 3 && attempts < 200) r = 3;
    if (in.allStar == 1 || in.allStar == 2) r += 1;
    if (in.allStar == 3) r += 2;
    return Bounded(r);
}

double RateRunningBack(double r, const RatingInputs& in, RatingsShown& shown) {
    const int carries = Count(in.p.num(PF::Carries));
    const int yards = Count(in.p.num(PF::RushingYards));
    const int catches = Count(in.p.num(PF::Catches));
    // With no carries the per-carry figure is 2, but the adjustments that follow need more than 50
    // or 100 carries, so it changes nothing.
    const double perCarry = carries == 0 ? 2.0 : static_cast<double>(yards) / carries;
    const int projectedYards = Projected(yards, in, Order::DivideFirst);
    if (projectedYards < 300)
        r = 1;
    else if (projectedYards < 600)
        r = 2;
    else if (projectedYards < 900)
        r = 3;
    else if (projectedYards < 1250)
        r = 4;
    else
        r = 5;
    if (perCarry < 4 && carries > 50) r -= 1;
    if (perCarry >= 6 && carries > 100) r += 1;
    if (in.block == 3) r += 2;
    if (in.block == 2) r += 1;
    int projectedCatches = Projected(catches, in, Order::MultiplyFirst);
    // A team run share above 35 % raises the catches by (share − 0.30) of themselves. For example,
    // 0.45 on 40 catches gives 40 + 6 = 46; the figure is also shown as the projection.
    if (in.runShare > 0.35f)
        projectedCatches =
            NearestEven(projectedCatches + (in.runShare + 0.05 - 0.35) * projectedCatches);
    shown.projection = BoxText(projectedCatches);
    if (projectedCatches > 49) r += 1;
    // The carry and yard limits come last, after the block and catch bonuses, so they bound those
    // too.
    if (r > 3 && carries < 50) r = 3;
    if (r == 1 && yards > 100) r = 2;
    if (r == 5 && yards < 1000) r = 4;
    return Bounded(r);
}

double RateReceiver(double r, const RatingInputs& in, RatingsShown& shown) {
    const int catches = Count(in.p.num(PF::Catches));
    const int yards = Count(in.p.num(PF::ReceivingYards));
    int projection = Projected(catches, in, Order::MultiplyFirst);
    // 0.9 catch for each whole point of the team's run share away from 35 %.
    if (in.runShare <= 0.35f) {
        // Each whole point of run share moves the projection by 0.9 catch. For example, a share of
        // 0.30 on 50 projected catches gives 5 points and 50 − 4.5 before rounding.
        const int points = NearestEven((0.35 - in.runShare) * 100);
        projection = NearestEven(projection - points * 0.9);
    } else {
        const int points = NearestEven((in.runShare - 0.35) * 100);
        projection = NearestEven(projection + points * 0.9);
    }
    shown.projection = BoxText(projection);
    // With no catches the per-catch figure is 8, but the per-catch rules apply only from 31
    // catches.
    const double perCatch = catches == 0 ? 8.0 : static_cast<double>(yards) / catches;
    if (projection < 15)
        r = 1;
    else if (projection <= 35)
        r = 2;
    else if (projection <= 59)
        r = 3;
    else if (projection <= 89)
        r = 4;
    else
        r = 5;
    if (catches >= 31) {
        if (perCatch < 9) r -= 1;
        if (perCatch >= 20) r += 1;
    }
    if (r > 3 && catches < 30) r = 3;
    if (r == 1 && catches > 7) r = 2;
    // All-stars are raised to a floor after every other rule, so they are never below 4 (or 5 for
    // all-star 3).
    if (r < 4 && (in.allStar == 1 || in.allStar == 2)) r = 4;
    if (r < 5 && in.allStar == 3) r = 5;
    return Bounded(r);
}

// The all-star rule and the veterans' platoon rule shared by the linemen and linebackers.
double StarsAndVeterans(double r, const RatingInputs& in) {
    if (in.allStar == 3) r = 5;
    if (in.allStar == 1 || in.allStar == 2) r = 4;
    // Non-all-star veterans are set by platoon: 3 for platoon 1, 2 for any higher platoon, while
    // platoon 0 keeps the incoming rating.
    if (in.allStar == 0 && in.years > 1) {
        if (in.platoon == 1) r = 3;
        if (in.platoon > 1) r = 2;
    }
    return r;
}

double RateOffensiveLineman(double r, const RatingInputs& in) {
    r = StarsAndVeterans(r, in);
    // One-year players not named all-star are set by import status first, then by platoon. Any
    // other case keeps the typed rating, which this rule does not bound to 1..5.
    if (in.allStar == 0 && in.years == 1) {
        if (in.import == 1)
            r = 2;
        else if (in.platoon == 1 || in.platoon == 2)
            r = 2;
        else if (in.platoon == 3)
            r = 1;
    }
    return r;
}

double RateDefensiveLineman(double r, const RatingInputs& in) {
    const int tackles = Count(in.p.num(PF::Tackles));
    const float sackRating = in.p.num(PF::SackRating);
    r = StarsAndVeterans(r, in);
    // Imported rookies start at 1. They rise to 2 with more than one game, or with a single game
    // and either a sack rating of at least 1 or 2 tackles.
    if (in.allStar == 0 && in.years == 1 && in.import == 1) {
        r = 1;
        if (in.games > 1) r = 2;
        if (in.games == 1 && (sackRating >= 1 || tackles >= 2)) r = 2;
    }
    if (in.allStar == 0 && in.years == 1 && in.import != 1) {
        if (in.platoon == 1) r = 2;
        if (in.platoon == 2) r = tackles >= 5 ? 2 : 1;
        if (in.platoon == 3) r = 1;
    }
    // These floors only lift a rating below 3, so they leave all-stars and veterans untouched.
    if (r < 3 && in.games > 5 && sackRating >= 9) r = 3;
    if (r < 3 && tackles > 40) r = 3;
    return r;
}

double RateLinebacker(double r, const RatingInputs& in) {
    const int tackles = Count(in.p.num(PF::Tackles));
    r = StarsAndVeterans(r, in);
    if (in.allStar == 0 && in.years == 1 && in.import == 1) {
        if (in.games > 1) r = 2;
        if (in.games == 1) r = 1;
    }
    if (in.allStar == 0 && in.years == 1 && in.import != 1) {
        if (in.platoon == 1) r = 2;
        if (in.platoon == 2 && tackles > 5) r = 2;
        if (in.platoon == 2 && tackles < 5) r = 1;
        if (in.platoon == 3) r = 1;
    }
    // For example, 40 tackles in 10 games is exactly 4 per game but needs more than 9 games, which
    // 10 meets.
    if (static_cast<double>(tackles) / in.games >= 4 && in.games > 9) r = 4;
    if (r < 3 && tackles >= 60) r = 3;
    return r;
}

double RateDefensiveBack(double r, const RatingInputs& in) {
    const int tackles = Count(in.p.num(PF::Tackles));
    const int interceptionRating = Count(in.p.num(PF::InterceptionRating));
    if (in.allStar == 3) r = 5;
    if (in.allStar == 1 || in.allStar == 2) r = 4;
    // Non-all-star veterans get 3, or 1 when they play platoon 3.
    if (in.allStar == 0 && in.years > 1) r = in.platoon == 3 ? 1 : 3;
    if (in.allStar == 0 && in.years == 1 && in.import == 1) {
        if (in.platoon == 1 || in.platoon == 2) r = 2;
        if (in.platoon == 3) r = 1;
    }
    if (in.allStar == 0 && in.years == 1 && in.import != 1) {
        if (in.platoon == 1) r = 2;
        if (in.platoon == 2) r = tackles >= 5 ? 2 : 1;
    }
    const double perGame = static_cast<double>(tackles) / in.games;
    // For example, 25 tackles in 10 games is 2.5 per game and lifts a rating below 3 to 3, as does
    // an interception rating above 2.
    if (r < 3 && in.games > 9 && (interceptionRating > 2 || perGame >= 2.5)) r = 3;
    return r;
}

double RateKicker(double r, const RatingInputs& in) {
    if (in.allStar == 3) r = 5;
    if (in.allStar == 1 || in.allStar == 2) r = 4;
    // A non-all-star with 0 years matches none of these lines and keeps the typed rating.
    if (in.allStar == 0 && in.years > 1) r = 3;
    if (in.allStar == 0 && in.years == 1) r = 2;
    return r;
}

} // namespace

void RateFirstPosition(RatingsWork& w) {
    // With Rating1 kept as typed, nothing is rated, no projection is set and the focus is not
    // moved.
    if (w.options.keepRating1) return;
    const PlayerRecord& p = w.player;
    const RatingInputs in{p,
                          w.games,
                          w.teamGames,
                          w.options.teamRunFreq,
                          p.num(PF::AllStar),
                          p.num(PF::Platoon),
                          p.num(PF::BlockRating),
                          Count(p.num(PF::Years)),
                          Count(p.num(PF::ImportStatus))};
    const std::string& position = p.text(PT::Position1);
    // A position outside the list keeps its typed Rating1, yet it is still shown and counted as
    // rated.
    double r = p.num(PF::Rating1);
    if (position == "QB")
        r = RateQuarterback(r, in);
    else if (position == "RB")
        r = RateRunningBack(r, in, w.shown);
    else if (position == "SB" || position == "WR")
        r = RateReceiver(r, in, w.shown);
    else if (position == "C" || position == "G" || position == "T")
        r = RateOffensiveLineman(r, in);
    else if (position == "DE" || position == "DT")
        r = RateDefensiveLineman(r, in);
    else if (position == "OLB" || position == "MLB")
        r = RateLinebacker(r, in);
    else if (position == "CB" || position == "DH" || position == "S")
        r = RateDefensiveBack(r, in);
    else if (position == "K")
        r = RateKicker(r, in);
    w.Show(PF::Rating1, r);
    w.shown.ratedFirstPosition = true;
}
