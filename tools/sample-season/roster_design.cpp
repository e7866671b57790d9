/*
 * Builds one sample-season player and a team's lineups from fixed per-role tables and a Random
 * stream. MakePlayer clears the record, draws a full name not yet in usedNames, and copies the
 * role's five positions, type and import flag from Profile. It then draws games, years and
 * platoon, and SetFigures turns the role's Draw recipes from Figures into season totals through
 * the Set* helpers. Every figure takes numbers from rng in a fixed order, so reordering draws or
 * table entries changes the figures drawn after them for the same seed. MakeLineups fills every
 * formation's twelve slots with role numbers and uses no randomness.
 */
#include "roster_design.h"
#include "common/formations.h"
#include "common/lineup_places.h"

#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr const char* FirstNames[] = {
    "Aldo",  "Bram",   "Cass",  "Dorian", "Emmet", "Fitz",    "Gideon", "Hollis", "Ivo",
    "Jory",  "Kellan", "Lucan", "Marek",  "Nils",  "Orrin",   "Pascal", "Quill",  "Roan",
    "Soren", "Tobin",  "Ulric", "Vance",  "Wyatt", "Xander",  "Yannic", "Zeke",   "Anders",
    "Brock", "Cyril",  "Dane",  "Elias",  "Flint", "Garrick", "Hugo",   "Idris",  "Jonah",
    "Keir",  "Lyle",   "Milo",  "Nash",   "Otto",  "Perrin",  "Rafe",   "Silas",  "Thane"};
constexpr const char* NameStarts[] = {
    "Bran", "Cor",  "Dal", "Fen",  "Gar", "Hol",  "Jor",  "Kel",  "Lor",  "Mar",  "Nor",  "Orv",
    "Pell", "Quen", "Ros", "Sar",  "Tal", "Vor",  "Wen",  "Yar",  "Ashk", "Bel",  "Cald", "Dunn",
    "Elv",  "Farr", "Gil", "Hark", "Ist", "Lann", "Mott", "Prew", "Rusk", "Stav", "Tresk"};
constexpr const char* NameEnds[] = {"mont", "wick", "by",    "ston", "ridge", "holt",  "mere",
                                    "ford", "vale", "dale",  "ick",  "ley",   "worth", "bury",
                                    "ton",  "more", "sen",   "ard",  "ello",  "ovic",  "ager",
                                    "am",   "eck",  "inger", "olm",  "usk",   "aby",   "erly"};

// Roll(N) is taken as 1..N here, hence the minus one for a zero-based index.
template <std::size_t N> const char* Pick(const char* const (&names)[N], Random& rng) {
    return names[rng.Roll(static_cast<int>(N)) - 1];
}

// A whole number near base: base x (1 +- spread), spread a fraction.
int Near(double base, double spread, Random& rng) {
    // With R() from 0 to 1, the factor runs from 1 - spread to 1 + spread; Near(100, 0.12) lands
    // from 88 to 112. Negative results are clamped to 0.
    return std::max(0, NearestEven(base * (1 + spread * (2 * rng.R() - 1))));
}

// A whole number from lo to hi.
int Between(int lo, int hi, Random& rng) {
    // Between(20, 85) is 20 + Roll(66) - 1, so 20 to 85 inclusive.
    return lo + rng.Roll(hi - lo + 1) - 1;
}

// What a role on a roster plays: its five positions, its player type and whether it is an import.
struct RoleProfile {
    std::array<const char*, 5> positions;
    int type;
    bool import;
};

const RoleProfile& Profile(int role) {
    using namespace Role;
    // Built once, on the first call, by an immediately invoked lambda; roles index the array
    // directly, so slot 0 is never set, and .at() throws std::out_of_range for a role above Count.
    static const std::array<RoleProfile, Count + 1> profiles = [] {
        std::array<RoleProfile, Count + 1> s{};
        auto set = [&](int role, std::array<const char*, 5> positions, int type, bool import) {
            s[role] = {positions, type, import};
        };
        set(QB1, {"QB", "RB", "SB", "WR", "DH"}, 5, true);
        set(QB2, {"RB", "QB", "SB", "WR", "S"}, 7, true);
        set(QB3, {"QB", "RB", "WR", "SB", "DH"}, 5, true);
        set(RB1, {"RB", "SB", "WR", "QB", "DH"}, 3, true);
        set(RB2, {"RB", "SB", "WR", "CB", "DH"}, 4, true);
        set(FB, {"RB", "SB", "T", "G", "MLB"}, 1, false);
        set(RB3, {"RB", "SB", "WR", "OLB", "S"}, 3, false);
        set(Returner, {"RB", "WR", "SB", "CB", "DH"}, 4, false);
        set(WR1, {"WR", "SB", "RB", "CB", "DH"}, 2, true);
        set(WR2, {"WR", "SB", "RB", "CB", "S"}, 4, true);
        set(WR3, {"WR", "SB", "RB", "DH", "CB"}, 2, true);
        set(WR4, {"WR", "SB", "RB", "CB", "S"}, 2, false);
        set(WR5, {"WR", "SB", "RB", "DH", "CB"}, 4, false);
        set(SB1, {"SB", "WR", "RB", "DH", "S"}, 2, true);
        set(SB2, {"SB", "WR", "RB", "CB", "DH"}, 2, true);
        set(SB3, {"SB", "WR", "RB", "S", "CB"}, 6, false);
        set(SB4, {"SB", "WR", "RB", "DH", "CB"}, 4, false);
        set(C1, {"C", "G", "T", "DT", "DE"}, 0, false);
        set(C2, {"C", "G", "T", "DT", "DE"}, 0, false);
        set(G1, {"G", "T", "C", "DT", "DE"}, 0, false);
        set(G2, {"G", "T", "C", "DT", "DE"}, 0, false);
        set(G3, {"G", "T", "C", "DT", "DE"}, 0, false);
        set(T1, {"T", "G", "C", "DE", "DT"}, 0, false);
        set(T2, {"T", "G", "C", "DE", "DT"}, 0, false);
        set(T3, {"T", "G", "C", "DE", "DT"}, 0, false);
        set(OL4, {"G", "T", "C", "DT", "DE"}, 0, false);
        set(DE1, {"DE", "DT", "OLB", "T", "G"}, 0, true);
        set(DE2, {"DE", "DT", "OLB", "T", "G"}, 0, true);
        set(DE3, {"DE", "DT", "OLB", "T", "G"}, 0, false);
        set(DT1, {"DT", "DE", "MLB", "G", "T"}, 0, true);
        set(DT2, {"DT", "DE", "MLB", "G", "T"}, 0, false);
        set(DT3, {"DT", "DE", "MLB", "G", "T"}, 0, false);
        set(DL4, {"DT", "DE", "OLB", "G", "T"}, 0, false);
        set(OLB1, {"OLB", "MLB", "DE", "S", "RB"}, 1, true);
        set(OLB2, {"OLB", "MLB", "DE", "S", "RB"}, 1, false);
        set(OLB3, {"OLB", "MLB", "DE", "S", "RB"}, 1, false);
        set(MLB1, {"MLB", "OLB", "DT", "S", "RB"}, 1, true);
        set(MLB2, {"MLB", "OLB", "DT", "S", "RB"}, 1, false);
        set(LB4, {"MLB", "OLB", "DE", "S", "RB"}, 1, false);
        set(CB1, {"CB", "DH", "S", "WR", "SB"}, 8, true);
        set(CB2, {"CB", "DH", "S", "WR", "SB"}, 8, true);
        set(CB3, {"CB", "DH", "S", "WR", "SB"}, 8, true);
        set(DH1, {"DH", "CB", "S", "WR", "OLB"}, 8, true);
        set(DH2, {"DH", "CB", "S", "SB", "OLB"}, 8, true);
        set(DH3, {"DH", "S", "CB", "WR", "OLB"}, 8, false);
        set(S1, {"S", "DH", "CB", "OLB", "WR"}, 8, true);
        set(S2, {"S", "DH", "CB", "OLB", "SB"}, 8, false);
        set(S3, {"S", "DH", "CB", "OLB", "WR"}, 8, false);
        set(K, {"K", "WR", "SB", "DH", "S"}, 9, false);
        set(P, {"K", "WR", "SB", "DH", "S"}, 9, false);
        return s;
    }();
    return profiles.at(role);
}

// The eleven roles returning true are exactly the kickoff team's places in MakeLineups other than
// K; MakePlayer gives them 6 to 16 special-teams tackles.
bool Covers(int role) { // plays on the kick and punt teams
    using namespace Role;
    switch (role) {
    case RB3:
    case WR4:
    case WR5:
    case SB4:
    case DE3:
    case OLB3:
    case MLB2:
    case CB3:
    case DH3:
    case S2:
    case S3:
        return true;
    default:
        return false;
    }
}

// The game adds its own blocking, match-up, blitz, coverage and breakaway gains to what the chart
// gives a player's average, so players are given averages somewhat below those the games should
// show (measured with vud-sim over the whole league).
constexpr double RushYardsScale = 0.78;
// Multiplies the per-play average in SetGains before yards are drawn, so the written average sits
// below the one the role table names.
constexpr double ReceivingYardsScale = 0.675;

// Carries or catches: count, yards, longest gain and touchdowns in the fields of one kind.
struct GainFields {
    int count, yards, longest, touchdowns;
    double scale, playsPerTouchdown;
};
// The last number is plays per touchdown: touchdowns are Near(plays / 28, 0.4) for carries, so 190
// carries give about 4 to 10.
constexpr GainFields Rushing{PF::Carries,           PF::RushingYards, PF::RushLong,
                             PF::RushingTouchdowns, RushYardsScale,   28.0};
constexpr GainFields Receiving{PF::Catches,         PF::ReceivingYards,
                               PF::ReceptionLong,   PF::ReceivingTouchdowns,
                               ReceivingYardsScale, 11.0};

// A team's best backs and receivers break a long one now and then: their longest gain of the
// season reaches this much further, and their season's yards grow by as much, so that their
// average without the longest (what the calculation rates) stays as it was.
constexpr int BreakawayYards = 25;

// Nothing is written, and no number is drawn here, when plays is 0 or less; SetFigures has already
// drawn longest and perPlay by then. Example: 190 carries at 5.3 yards scale to 785.46, drawn
// within 6% and then raised by the breakaway of 25. Longest gets the same breakaway and is clamped
// to 1..yards, and stays at least 1 when yards is 0.
void SetGains(PlayerRecord& p, const GainFields& f, int plays, double perPlay, int longest,
              Random& rng, int breakaway = 0) {
    if (plays <= 0) return;
    p.num(f.count) = static_cast<float>(plays);
    const int yards = Near(plays * (perPlay * f.scale), 0.06, rng) + breakaway;
    p.num(f.yards) = static_cast<float>(yards);
    p.num(f.longest) = static_cast<float>(std::clamp(longest + breakaway, 1, std::max(1, yards)));
    p.num(f.touchdowns) = static_cast<float>(Near(plays / f.playsPerTouchdown, 0.4, rng));
}

// The yards field is taken to sit right after the count field, and the longest field is picked by
// which count field was given: kickoff returns or otherwise punt returns. Example: 42 kickoff
// returns at 26.5 yards give about 1113, within 5%.
void SetReturns(PlayerRecord& p, int countField, int n, double average, int longest, Random& rng) {
    if (n <= 0) return;
    const int yards = Near(n * average, 0.05, rng);
    p.num(countField) = static_cast<float>(n);
    p.num(countField + 1) = static_cast<float>(yards);
    p.num(countField == PF::KickoffReturns ? PF::KickoffReturnLong : PF::PuntReturnLong) =
        static_cast<float>(std::clamp(longest, 1, std::max(1, yards)));
}

// About 13 return yards a pick, within 40%; the longest is a draw from 20 to 85 capped by the
// total yards and kept at least 1, and one pick in five is returned for a touchdown.
void SetInterceptions(PlayerRecord& p, int n, Random& rng) {
    if (n <= 0) return;
    const int yards = Near(n * 13.0, 0.4, rng);
    p.num(PF::Interceptions) = static_cast<float>(n);
    p.num(PF::InterceptionReturnYards) = static_cast<float>(yards);
    p.num(PF::InterceptionReturnLong) =
        static_cast<float>(std::max(1, std::min(yards, Between(20, 85, rng))));
    p.num(PF::InterceptionReturnTouchdowns) = rng.R() < 0.2f ? 1.0f : 0.0f;
}

// Tackles and sacks are written even when they are 0; sack yards run about 7.5 a sack. With a 35%
// chance the player gets 1 or 2 fumble returns whose longest equals their total yards.
void SetDefense(PlayerRecord& p, int tackles, int sacks, Random& rng) {
    p.num(PF::Tackles) = static_cast<float>(tackles);
    p.num(PF::Sacks) = static_cast<float>(sacks);
    p.num(PF::SackYards) = static_cast<float>(Near(sacks * 7.5, 0.15, rng));
    if (rng.R() < 0.35f) {
        const int returns = Between(1, 2, rng);
        const int yards = Near(returns * 4.0, 0.8, rng);
        p.num(PF::FumbleReturns) = static_cast<float>(returns);
        p.num(PF::FumbleReturnYards) = static_cast<float>(yards);
        p.num(PF::FumbleReturnLong) = static_cast<float>(yards);
    }
}

// Completions are rounded from attempts times rate: 540 attempts at 0.69 give 372.6, so 373.
// Touchdowns run about 5% of attempts and interceptions about 2.4%.
void SetPassing(PlayerRecord& p, int attempts, double rate, double perCompletion, Random& rng) {
    const int completions = NearestEven(attempts * rate);
    p.num(PF::PassAttempts) = static_cast<float>(attempts);
    p.num(PF::PassCompletions) = static_cast<float>(completions);
    p.num(PF::PassingYards) = static_cast<float>(Near(completions * perCompletion, 0.03, rng));
    p.num(PF::PassTouchdowns) = static_cast<float>(Near(attempts * 0.05, 0.2, rng));
    p.num(PF::InterceptionsThrown) = static_cast<float>(Near(attempts * 0.024, 0.25, rng));
}

// Makes in a band are its attempts times bandRate scaled by rate / 0.86 (capped at 1), so at rate
// 0.86 each band makes its listed rate. Example with 50 attempts: the bands get 2, 15, 16, 13 and
// 4, and at 0.86 make 2, 15, 14, 10 and 2, 43 in all. The totals are sums of the rounded bands, so
// they can differ from the attempts passed in.
void SetFieldGoals(PlayerRecord& p, int attempts, double rate, Random& rng) {
    // Attempts by band: under 20, 20-29, 30-39, 40-49, 50 and more; makes by the band's rate.
    static constexpr std::array<double, 5> share{0.04, 0.3, 0.32, 0.26, 0.08};
    static constexpr std::array<double, 5> bandRate{1.0, 0.97, 0.9, 0.78, 0.5};
    int totalAttempts = 0, totalGood = 0;
    for (int b = 0; b < 5; ++b) {
        const int a = NearestEven(attempts * share[b]);
        const int g = std::min(a, NearestEven(a * std::min(1.0, bandRate[b] * rate / 0.86)));
        // Attempts and makes alternate field by field, so each band sits two fields after the one
        // before.
        p.num(PF::FieldGoalAttemptsUnder20 + 2 * b) = static_cast<float>(a);
        p.num(PF::FieldGoalsGoodUnder20 + 2 * b) = static_cast<float>(g);
        totalAttempts += a;
        totalGood += g;
    }
    p.num(PF::FieldGoalAttemptsTotal) = static_cast<float>(totalAttempts);
    p.num(PF::FieldGoalsGoodTotal) = static_cast<float>(totalGood);
    p.num(PF::FieldGoalLong) = static_cast<float>(Between(49, 55, rng));
    const int missed = totalAttempts - totalGood;
    p.num(PF::MissedFieldGoals) = static_cast<float>(missed);
    p.num(PF::MissedFieldGoalYards) = static_cast<float>(Near(missed * 44.0, 0.05, rng));
    p.num(PF::MissedFieldGoalLong) = static_cast<float>(missed > 0 ? Between(46, 58, rng) : 0);
    p.num(PF::FieldGoalSingles) = static_cast<float>(Between(0, 3, rng));
}

void SetKicking(PlayerRecord& p, double kicking, Random& rng) {
    // The success rate runs from 0.86 up to 0.86 + 0.06 x kicking.
    SetFieldGoals(p, Near(50, 0.1, rng), 0.86 + 0.06 * rng.R() * kicking, rng);
    p.num(PF::ConvertAttempts) = static_cast<float>(Near(46, 0.1, rng));
    // Between zero and two converts are missed.
    p.num(PF::ConvertsGood) = p.num(PF::ConvertAttempts) - static_cast<float>(Between(0, 2, rng));
    p.num(PF::Kickoffs) = static_cast<float>(Near(92, 0.08, rng));
    p.num(PF::KickoffYards) =
        static_cast<float>(Near(p.num(PF::Kickoffs) * (57.0 + 3 * rng.R()), 0.01, rng));
    p.num(PF::KickoffLong) = static_cast<float>(Between(72, 80, rng));
    p.num(PF::KickoffSingles) = static_cast<float>(Between(1, 6, rng));
}

void SetPunting(PlayerRecord& p, double kicking, Random& rng) {
    // About 100 punts within 12%, averaging 43 yards plus up to 3 x kicking.
    p.num(PF::Punts) = static_cast<float>(Near(100, 0.12, rng));
    p.num(PF::PuntYards) =
        static_cast<float>(Near(p.num(PF::Punts) * (43.0 + 3 * rng.R() * kicking), 0.01, rng));
    p.num(PF::PuntLong) = static_cast<float>(Between(64, 80, rng));
    p.num(PF::PuntSingles) = static_cast<float>(Between(4, 12, rng));
}

// Which team quality scales a figure: the base of an About, the width of a Plus.
enum class By { Nothing, Offense, Defense };

// How one figure is drawn; an absent figure is not drawn at all.
struct Draw {
    // Absent is the default, so every figure a role's table does not name stays undrawn; Take
    // returns 0 for it.
    enum class Kind { Absent, Fixed, About, Range, Plus } kind = Kind::Absent;
    double a = 0, b = 0;
    By by = By::Nothing;
};
constexpr Draw Fixed(double value) {
    return {Draw::Kind::Fixed, value};
}
// A whole number near base: base x (1 +- spread).
constexpr Draw About(double base, double spread, By by = By::Nothing) {
    return {Draw::Kind::About, base, spread, by};
}
// A whole number from lo to hi.
constexpr Draw Range(int lo, int hi) {
    return {Draw::Kind::Range, double(lo), double(hi)};
}
// base plus up to width.
constexpr Draw Plus(double base, double width, By by = By::Nothing) {
    return {Draw::Kind::Plus, base, width, by};
}

// The team quality multiplies the base of About and the width of Plus; Fixed and Range ignore it.
// With q.offense = 1.1, About(190, 0.12, Offense) draws Near(209, 0.12). About and Range give
// whole numbers, Plus a fraction.
double Take(const Draw& d, const TeamQuality& q, Random& rng) {
    const double scale = d.by == By::Offense ? q.offense : d.by == By::Defense ? q.defense : 1.0;
    switch (d.kind) {
    case Draw::Kind::Fixed:
        return d.a;
    case Draw::Kind::About:
        return Near(d.a * scale, d.b, rng);
    case Draw::Kind::Range:
        return Between(static_cast<int>(d.a), static_cast<int>(d.b), rng);
    case Draw::Kind::Plus:
        return d.a + d.b * rng.R() * scale;
    case Draw::Kind::Absent:
        break;
    }
    return 0;
}

struct PassDraws {
    Draw attempts, rate, perCompletion;
};
struct GainDraws {
    // A gain slot left at its default has no fields, and SetFigures skips it, so a role lists one
    // or two kinds of gains.
    const GainFields* fields = nullptr; // none: the role gains no yards this way
    Draw plays, perPlay, longest;
    int breakaway = 0;
};
constexpr GainDraws Carries(Draw plays, Draw perPlay, Draw longest, int breakaway = 0) {
    return {&Rushing, plays, perPlay, longest, breakaway};
}
constexpr GainDraws Catches(Draw plays, Draw perPlay, Draw longest, int breakaway = 0) {
    return {&Receiving, plays, perPlay, longest, breakaway};
}
struct ReturnDraws {
    Draw count, average, longest;
};

// The raw season figures of a role, drawn in the order of the fields (the gains in the order
// listed). Offensive linemen carry none; kickers and punters have their own code above.
struct RoleFigures {
    // Every member defaults to Absent, so each table entry names only the figures its role has.
    PassDraws passing = {};
    Draw timesSacked = {};
    std::array<GainDraws, 2> gains = {};
    ReturnDraws kickoffReturns = {}, puntReturns = {};
    Draw fumbles = {}, blockRating = {};
    Draw tackles = {}, sacks = {}, interceptions = {};
};

const RoleFigures& Figures(int role) {
    using namespace Role;
    constexpr By O = By::Offense, D = By::Defense;
    static const std::array<RoleFigures, Count + 1> figures = [] {
        std::array<RoleFigures, Count + 1> s{};
        // Designated initializers must follow the member order of RoleFigures, so entries list
        // passing, sacks, gains, returns, fumbles and block rating in that order.
        s[QB1] = {.passing = {About(540, 0.08), Plus(0.67, 0.05, O), Plus(11.5, 1.3)},
                  .timesSacked = Range(30, 44),
                  .gains = {Carries(Range(45, 75), Plus(5.2, 1.2), Range(22, 40))},
                  .fumbles = Range(4, 8)};
        s[QB2] = {.passing = {About(70, 0.3), Plus(0.60, 0.06), Plus(11.5, 1)},
                  .gains = {Carries(Range(20, 35), Plus(5.0, 1), Range(15, 30))},
                  .fumbles = Range(1, 3)};
        s[QB3] = {.passing = {Range(5, 20), Fixed(0.55), Fixed(10.5)},
                  .gains = {Carries(Range(2, 6), Fixed(4.0), Fixed(9))}};
        // Carries come first for RB1, so they are drawn before the catches; SB4 lists catches
        // first and draws them first.
        s[RB1] = {.gains = {Carries(About(190, 0.12, O), Plus(5.3, 0.9, O), Range(45, 80),
                                    BreakawayYards),
                            Catches(About(40, 0.25), Plus(8.5, 1), Range(28, 50))},
                  .fumbles = Range(2, 5),
                  .blockRating = Fixed(1)};
        s[RB2] = {.gains = {Carries(About(60, 0.25), Plus(5.5, 1), Range(30, 60)),
                            Catches(About(18, 0.3), Plus(9.0, 1), Range(20, 45))},
                  .kickoffReturns = {About(18, 0.3), Fixed(21.5), Range(45, 95)},
                  .fumbles = Range(1, 3),
                  .blockRating = Fixed(1)};
        s[FB] = {.gains = {Carries(About(32, 0.25), Plus(4.6, 0.6), Range(12, 22)),
                           Catches(About(14, 0.3), Fixed(7.5), Range(15, 28))},
                 .fumbles = Fixed(1),
                 .blockRating = Fixed(3)};
        s[RB3] = {.gains = {Carries(About(18, 0.3), Plus(4.8, 1), Range(12, 30)),
                            Catches(About(5, 0.4), Fixed(7.5), Range(10, 20))},
                  .blockRating = Fixed(2)};
        s[Returner] = {.gains = {Carries(About(10, 0.3), Fixed(6.0), Range(20, 45)),
                                 Catches(About(8, 0.4), Fixed(10.0), Range(20, 45))},
                       .kickoffReturns = {About(42, 0.15), Plus(25.5, 2), Range(75, 105)},
                       .puntReturns = {About(60, 0.15), Plus(13.0, 2), Range(60, 95)},
                       .fumbles = Range(2, 5),
                       .blockRating = Fixed(0)};
        s[WR1] = {
            .gains = {Catches(About(88, 0.12, O), Plus(14.0, 1), Range(38, 75), BreakawayYards)},
            .fumbles = Range(0, 2)};
        s[WR2] = {
            .gains = {Catches(About(72, 0.12, O), Plus(15.5, 1), Range(38, 75), BreakawayYards)},
            .fumbles = Range(0, 2)};
        s[WR3] = {.gains = {Catches(About(38, 0.12, O), Plus(13.0, 1), Range(38, 75))},
                  .fumbles = Range(0, 2)};
        s[WR4] = {.gains = {Catches(About(16, 0.12, O), Plus(12.0, 1), Range(38, 75))},
                  .fumbles = Range(0, 2)};
        s[WR5] = {.gains = {Catches(About(9, 0.12, O), Plus(11.5, 1), Range(38, 75))},
                  .puntReturns = {About(10, 0.3), Fixed(8.5), Range(25, 50)},
                  .fumbles = Range(0, 2)};
        s[SB1] = {
            .gains = {Catches(About(82, 0.12, O), Plus(12.5, 1), Range(35, 70), BreakawayYards)},
            .fumbles = Range(0, 2)};
        s[SB2] = {.gains = {Catches(About(64, 0.12, O), Plus(12.0, 1), Range(35, 70))},
                  .fumbles = Range(0, 2)};
        s[SB3] = {.gains = {Catches(About(46, 0.12, O), Plus(11.5, 1), Range(35, 70))},
                  .fumbles = Range(0, 2)};
        s[SB4] = {.gains = {Catches(About(22, 0.12, O), Plus(12.5, 1), Range(35, 70)),
                            Carries(Range(4, 9), Fixed(7.0), Range(15, 35))},
                  .fumbles = Range(0, 2)};
        // DE1 and DE2 share one recipe but each player still draws his own figures.
        for (int r : {DE1, DE2}) s[r] = {.tackles = About(34, 0.2, D), .sacks = About(10, 0.3, D)};
        s[DE3] = {.tackles = About(14, 0.3), .sacks = About(3, 0.5)};
        for (int r : {DT1, DT2}) s[r] = {.tackles = About(36, 0.2, D), .sacks = About(5, 0.4, D)};
        // About(1.5, 0.6) spans 0.6 to 2.4, so these players get 1 or 2 sacks after rounding.
        for (int r : {DT3, DL4}) s[r] = {.tackles = About(12, 0.3), .sacks = About(1.5, 0.6)};
        for (int r : {OLB1, OLB2})
            s[r] = {.tackles = About(70, 0.15, D),
                    .sacks = About(3, 0.6),
                    .interceptions = Range(0, 2)};
        s[MLB1] = {
            .tackles = About(92, 0.12, D), .sacks = About(3, 0.6), .interceptions = Range(0, 2)};
        // About(1, 1.0) spans 0 to 2 sacks.
        for (int r : {OLB3, MLB2, LB4}) s[r] = {.tackles = About(22, 0.3), .sacks = About(1, 1.0)};
        s[DH1] = {.tackles = About(48, 0.15, D),
                  .sacks = Range(0, 1),
                  .interceptions = About(3.5, 0.5, D)};
        s[S1] = {.tackles = About(58, 0.15, D),
                 .sacks = Range(0, 1),
                 .interceptions = About(3.5, 0.5, D)};
        for (int r : {CB1, CB2, DH2}) // first-year starters
            s[r] = {
                .tackles = About(34, 0.15, D), .sacks = Range(0, 1), .interceptions = Range(0, 1)};
        for (int r : {CB3, DH3, S3})
            s[r] = {.tackles = About(16, 0.3), .sacks = Fixed(0), .interceptions = Range(0, 2)};
        s[S2] = {.tackles = About(34, 0.3), .sacks = Fixed(0), .interceptions = Range(0, 2)};
        return s;
    }();
    // Roles without an entry, the offensive linemen, K and P among them, get all figures Absent
    // here; K and P get theirs in SetFigures.
    return figures.at(role);
}

bool Drawn(const Draw& d) {
    return d.kind != Draw::Kind::Absent;
}

// The raw season figures of the role. Where one call takes several drawn figures, they are drawn
// last first: the committed sample season was made in that order.
void SetFigures(PlayerRecord& p, int role, const TeamQuality& q, Random& rng) {
    const RoleFigures& f = Figures(role);
    // Take draws from rng at each call, so the order of these calls is the order numbers leave the
    // stream.
    auto take = [&](const Draw& d) { return Take(d, q, rng); };
    auto whole = [&](const Draw& d) { return static_cast<int>(take(d)); };
    if (Drawn(f.passing.attempts)) {
        const double perCompletion = take(f.passing.perCompletion);
        const double rate = take(f.passing.rate);
        SetPassing(p, whole(f.passing.attempts), rate, perCompletion, rng);
    }
    if (Drawn(f.timesSacked)) p.num(PF::TimesSacked) = static_cast<float>(take(f.timesSacked));
    for (const GainDraws& g : f.gains) {
        // Gain slots with no fields take no numbers from rng.
        if (!g.fields) continue;
        const int longest = whole(g.longest);
        const double perPlay = take(g.perPlay);
        SetGains(p, *g.fields, whole(g.plays), perPlay, longest, rng, g.breakaway);
    }
    // One loop handles both kinds of return by pairing each count field with its recipe; kickoff
    // returns are drawn before punt returns.
    for (const auto& [field, r] : {std::pair{PF::KickoffReturns, &f.kickoffReturns},
                                   std::pair{PF::PuntReturns, &f.puntReturns}}) {
        if (!Drawn(r->count)) continue;
        const int longest = whole(r->longest);
        const double average = take(r->average);
        SetReturns(p, field, whole(r->count), average, longest, rng);
    }
    if (Drawn(f.fumbles)) p.num(PF::Fumbles) = static_cast<float>(take(f.fumbles));
    if (Drawn(f.blockRating)) p.num(PF::BlockRating) = static_cast<float>(take(f.blockRating));
    if (Drawn(f.tackles)) {
        // Sacks are drawn only for roles with tackles, and before the tackles.
        const int sacks = whole(f.sacks);
        SetDefense(p, whole(f.tackles), sacks, rng);
    }
    if (Drawn(f.interceptions)) SetInterceptions(p, whole(f.interceptions), rng);
    // Kickers and punters have no Figures entry, so these calls are the only place their season
    // figures are set.
    if (role == Role::K) SetKicking(p, q.kicking, rng);
    if (role == Role::P) SetPunting(p, q.kicking, rng);
}

} // namespace

void MakePlayer(PlayerRecord& p, int role, int teamNumber, const TeamQuality& quality, Random& rng,
                std::set<std::string>& usedNames) {
    using namespace Role;
    // Resetting first leaves nothing from a player made earlier in the same record.
    p = PlayerRecord{};
    const RoleProfile& profile = Profile(role);
    // Draws again until the full name is new to usedNames; the insert also records it, so names
    // stay unique across every player sharing the set. There are 45 x 35 x 28 = 44,100 possible
    // names.
    do {
        p.text(PT::FirstName) = Pick(FirstNames, rng);
        p.text(PT::LastName) = std::string(Pick(NameStarts, rng)) + Pick(NameEnds, rng);
    } while (!usedNames.insert(p.text(PT::FirstName) + " " + p.text(PT::LastName)).second);
    p.text(PT::Position1) = profile.positions[0];
    p.text(PT::Position2) = profile.positions[1];
    p.text(PT::Position3) = profile.positions[2];
    p.text(PT::Position4) = profile.positions[3];
    p.text(PT::Position5) = profile.positions[4];
    // For example, team 3 and role 12 give "3012".
    p.text(PT::PlayerId) = std::to_string(teamNumber * 1000 + role);

    // Roles numbered up to DressedRoles dress for games; the rest are kept off the dressed count.
    const bool dressed = role <= DressedRoles;
    const bool starter = role == QB1 || role == RB1 || (role >= WR1 && role <= WR2) ||
                         (role >= SB1 && role <= SB3) || role == C1 || role == G1 || role == G2 ||
                         role == T1 || role == T2 || role == DE1 || role == DE2 || role == DT1 ||
                         role == DT2 || role == OLB1 || role == OLB2 || role == MLB1 ||
                         role == CB1 || role == CB2 || role == DH1 || role == DH2 || role == S1 ||
                         role == K || role == P;
    // Starters mostly play every game; backups and the players not dressed fewer.
    const int games = starter ? (rng.R() < 0.7f ? 18 : Between(14, 17, rng))
                              : (dressed ? Between(12, 18, rng) : Between(2, 9, rng));
    // Starters play 18 games seven times in ten and 14 to 17 otherwise; dressed backups play 12 to
    // 18, the others 2 to 9.
    p.num(PF::Games) = static_cast<float>(games);
    // Equal to games for dressed roles, 0 for the rest.
    p.num(PF::Dressed) = static_cast<float>(dressed ? games : 0);
    p.num(PF::Years) = static_cast<float>(starter ? Between(2, 12, rng) : Between(1, 5, rng));
    // About one starter in eight is an all-star, 1 to 3 times.
    p.num(PF::AllStar) = starter && rng.R() < 0.12f ? static_cast<float>(Between(1, 3, rng)) : 0;
    p.num(PF::Platoon) = starter ? 1.0f : (dressed ? 2.0f : 3.0f);
    // Every team starts three young defensive backs and shares two line places.
    if (role == CB1 || role == CB2 || role == DH2) p.num(PF::Years) = 1;
    if (role == G2 || role == T2) p.num(PF::Platoon) = 2;
    p.num(PF::PlayerType) = static_cast<float>(profile.type);
    p.num(PF::ImportStatus) = profile.import ? 1.0f : 0.0f;
    // Drawn before SetFigures, so this roll comes ahead of the season figures in the stream.
    if (role == QB1 && rng.R() < 0.4f) p.num(PF::PlayerType) = 7; // a mobile quarterback
    SetFigures(p, role, quality, rng);
    // What the calculation leaves alone: long returns, special-teams tackles.
    if (p.num(PF::FumbleReturnLong) == 0)
        p.num(PF::FumbleReturnLong) = static_cast<float>(Between(5, 15, rng));
    if (p.num(PF::InterceptionReturnLong) == 0)
        p.num(PF::InterceptionReturnLong) = static_cast<float>(Between(8, 25, rng));
    // Cover players get 6 to 16, other dressed backups 0 to 4, and starters and undressed players
    // 0.
    p.num(PF::SpecialTeamsTackles) = static_cast<float>(
        Covers(role) ? Between(6, 16, rng) : (dressed && !starter ? Between(0, 4, rng) : 0));
}

void MakeLineups(Team& team) {
    using namespace Role;
    Lineup& l = team.Lineup;
    // Reset first, so places this function does not set are left at the Lineup default.
    l = Lineup{};
    auto place = [&](int unit, int formation, std::array<int, 12> rows) {
        for (int slot = 1; slot <= 12; ++slot) l.at(slot, formation, unit) = rows[slot - 1];
    };
    // Slots follow the order PlaceLabel gives for the same formation, one role number per slot.
    place(Unit::Offense, 1, {QB1, RB1, FB, RB2, WR1, SB1, WR2, C1, G1, G2, T1, T2});
    place(Unit::Offense, 2, {QB1, RB1, FB, WR1, SB1, SB2, WR2, C1, G1, G2, T1, T2});
    place(Unit::Offense, 3, {QB1, RB1, WR1, SB1, SB2, SB3, WR2, C1, G1, G2, T1, T2});
    place(Unit::Offense, 4, {QB1, SB4, WR1, SB1, SB2, SB3, WR2, C1, G1, G2, T1, T2});
    place(Unit::Defense, 1, {DE1, DT1, DT2, DE2, OLB1, MLB1, OLB2, CB1, DH1, S1, DH2, CB2});
    place(Unit::Defense, 2, {DE1, DT1, DT2, DE2, OLB1, MLB1, DH3, CB1, DH1, S1, DH2, CB2});
    place(Unit::Defense, 3, {DE1, DT1, DE2, OLB1, MLB1, MLB2, OLB2, CB1, DH1, S1, DH2, CB2});
    place(Unit::Defense, 4, {DE1, DT1, DE2, OLB1, MLB1, OLB2, S2, CB1, DH1, S1, DH2, CB2});
    // Slot 3 repeats K and slots 9 to 12 stay 0.
    place(Unit::SpecialTeams, SpecialFormation::Specialists,
          {K, P, K, Returner, RB2, Returner, WR5, K + ConvertKickerOffset, 0, 0, 0, 0});
    place(Unit::SpecialTeams, SpecialFormation::PuntFieldGoalTeam,
          {P, C2, G3, T3, DE3, DT3, OLB3, MLB2, CB3, DH3, S3, RB3});
    place(Unit::SpecialTeams, SpecialFormation::KickoffTeam,
          {K, OLB3, MLB2, CB3, DH3, S3, S2, RB3, WR4, WR5, SB4, DE3});
    // The formations the team starts with.
    team.OffFormation = OffenseSet::FiveReceivers;
    team.DefFormation = Alignment::Def435;
}
