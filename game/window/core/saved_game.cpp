#include "game/window/core/saved_game.h"

#include "common/file_as_read.h"
#include "common/file_set_recovery.h"
#include "common/lineup_places.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "game/engine/ball.h"
#include "game/engine/decisions.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/period_clock.h"
#include "game/engine/scoreboard.h"
#include "game/engine/setup.h"
#include "game/engine/window_ops.h"
#include "game/window/core/option_dispatcher.h"
#include "game/window/core/test_setup.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
constexpr int LineupSlots = 12, LineupFormations = 4, LineupUnits = 3;
constexpr int VisitorsFirstText = 1, HomeFirstText = 0, LastSavedText = 10;
constexpr int SavedScoringRows = 30, ScoringColumns = 7;

// The records a saved game holds. Reading starts from a copy of the game's own records, so that
// what the file does not hold keeps its value in memory.
struct SavedRecords {
    int reserved = 0;
    std::string leagueName;
    int numTeams = 0, numDivisions = 0, maxImports = 0, maxDressed = 0;
    GameState state;
    PerSide<GameTeam> team;
    PerSide<SideInGame> side;
    PerSide<TeamTally> tally;
    GameOptions options;
    int pendingChoice = 0; // the number the file holds
    // The working values of the last play and of an injury, which the answer of a decision
    // reads (those of a game not begun when the file ends with the game, an older version's).
    WorkingRecords work;
    // What the window showed: whether the computer's loop played the game (Game::playedByLoop)
    // and the result label's text. A file without them is an older version's.
    bool hasShownValues = false;
    int playedByLoop = 0;
    std::string resultText;
    // Whether the computer's loop played the game: the file's word, or for an older version's
    // file what its role and decision tell.
    bool byLoop = false;
};

std::unique_ptr<SavedRecords> CopyOf(const Game& g) {
    auto r = std::make_unique<SavedRecords>();
    r->reserved = g.screen.SaveReserved;
    r->leagueName = g.league.LeagueName;
    r->numTeams = g.league.NumTeams;
    r->numDivisions = g.league.NumDivisions;
    r->maxImports = g.league.MaxImports;
    r->maxDressed = g.league.MaxDressed;
    r->state = g.state;
    r->team = g.team;
    r->side = g.side;
    r->tally = g.tally;
    r->options = g.options;
    r->pendingChoice = PendingChoiceNumber(g.state.PendingChoice);
    r->work = g;
    r->playedByLoop = g.playedByLoop ? 1 : 0;
    r->resultText = g.screen.DisplayText;
    return r;
}

// A range a value must lie in to be taken; the writer ignores it.
struct Range {
    int lo = -32768, hi = 32767;
    const char* what = nullptr;
    bool endsOnly = false; // only lo or hi, nothing between
};

// The yards a play gains or a return runs, either way: the engine's gains come from the yardage
// charts and the players' longest returns, and no play of the game reaches this far.
constexpr Range PlayYards{-150, 150, "yards of a play"};
// Where the ball can lie when the game can be saved. Between plays it lies on the field, but a
// decision can wait on a play that ended beyond a goal line or an end line: a return or a run
// that scored (the convert waits), a pass intercepted deep in an end zone (a penalty waits), a
// kick that came down in an end zone. Such a play started within the end zones and ran at most
// a play's yards from there.
constexpr Range BallReach{Field::VisitorsEndLine - PlayYards.hi, Field::HomeEndLine + PlayYards.hi,
                          "the ball position"};
// A penalty's yards: at most 15 from the table, 25 for pass interference (10 and up to 15
// more), never negative.
constexpr Range PenaltyYards{0, 25, "penalty yards"};

// The layout of the file, once, for the writer and the reader alike.
template <class Io> void WalkSavedGame(Io& io, SavedRecords& r) {
    const Range formation{1, 4, "a formation"};
    GameState& s = r.state;
    GameOptions& o = r.options;
    GameTeam& tv = r.team[V];
    GameTeam& th = r.team[H];

    io.Int(r.reserved);
    io.Text(r.leagueName);
    io.Int(r.numTeams, {1, MaxGameTeams, "the number of teams"});
    io.Int(r.numDivisions, {1, MaxDivisions, "the number of divisions"});
    io.Text(tv.Name);
    io.Text(th.Name);
    io.Int(tv.TeamIndex);
    io.Int(th.TeamIndex);
    io.Int(tv.NumPlayers, {1, MaxPlayers, "a roster count"});
    io.Int(th.NumPlayers, {1, MaxPlayers, "a roster count"});
    io.Int(tv.OffenseTotal);
    io.Int(tv.DefenseTotal);
    io.Int(th.OffenseTotal);
    io.Int(th.DefenseTotal);
    io.Int(s.Score[V]);
    io.Int(s.Score[H]);
    io.Int(tv.OffFormation, formation);
    io.Int(tv.DefFormation, formation);
    io.Int(th.OffFormation, formation);
    io.Int(th.DefFormation, formation);
    io.Single(tv.PenaltyAverage);
    io.Single(th.PenaltyAverage);
    io.Int(s.Possession, {0, 2, "the side with the ball"});
    io.Int(s.Quarter, {0, 32767, "the quarter"});
    io.Int(s.QuarterSeconds, {0, 900, "the seconds of the quarter"});
    io.Int(s.ClockSeconds, {0, 59, "the clock's seconds"});
    io.Int(s.ClockMinutes, {0, 15, "the clock's minutes"});
    io.Int(s.GameOverState, {0, 2, "the end-of-game state"});
    io.Int(o.InjuryMode, {0, 2, "the injury mode"});
    io.Int(o.ComputerRole, {1, 4, "the computer's role"});
    io.Int(o.SteppedMode, {0, 1, "the stepped mode"});
    io.Int(o.QuotaEnforced[V], {0, 1, "an import rule"});
    io.Int(o.QuotaEnforced[H], {0, 1, "an import rule"});
    io.Int(o.KickoffYardLine, {35, 45, "the kickoff yard line", true});
    io.Int(r.maxImports, {0, MaxPlayers, "the most imports dressed"});
    io.Int(r.maxDressed, {1, MaxPlayers, "the players dressed"});
    io.Int(tv.Color1);
    io.Int(tv.Color2);
    io.Int(th.Color1);
    io.Int(th.Color2);
    io.Int(s.Down, {0, 3, "the down"});
    io.Int(s.BallPosition, {BallReach.lo, BallReach.hi, "the ball position"});
    io.Int(s.YardsToGoal, {BallReach.lo, BallReach.hi, "the yards to the goal"});
    io.Int(s.YardsToGo, {BallReach.lo, BallReach.hi, "the yards to go"});
    io.Int(s.KickoffPending, {0, 1, "the pending kickoff"});
    io.Int(o.SoundOn, {0, 1, "the sound option"});
    io.Single(tv.RunFreq);
    io.Single(th.RunFreq);
    io.Int(s.SecondHalfKicker, {0, 2, "the second-half kicker"});
    io.Int(r.pendingChoice, {0, PendingChoiceCount, "the pending decision"});
    io.Int(o.OvertimeRule, {1, 2, "the overtime rule"});
    io.Int(r.side[H].Coverage, {0, 2, "a coverage"});
    io.Int(r.side[V].Coverage, {0, 2, "a coverage"});
    io.Int(tv.DefaultOffFormation, formation);
    io.Int(tv.DefaultDefFormation, formation);
    io.Int(th.DefaultOffFormation, formation);
    io.Int(th.DefaultDefFormation, formation);

    for (GameTeam* t : {&tv, &th}) {
        for (int slot = 1; slot <= LineupSlots; ++slot)
            for (int f = 1; f <= LineupFormations; ++f)
                for (int unit = 1; unit <= LineupUnits; ++unit) {
                    const bool convert = unit == Unit::SpecialTeams &&
                                         f == SpecialFormation::Specialists &&
                                         slot == Specialist::ConvertKicker;
                    io.Int(t->Lineup.at(slot, f, unit),
                           {0, convert ? MaxPlayers + ConvertKickerOffset : MaxPlayers,
                            "a lineup place"});
                }
    }
    for (GameTeam* t : {&tv, &th}) {
        const int first = t == &tv ? VisitorsFirstText : HomeFirstText;
        for (int p = 1; p <= MaxPlayers; ++p)
            for (int field = first; field <= LastSavedText; ++field)
                io.Text(t->Players[p].Text[field]);
    }
    for (GameTeam* t : {&tv, &th})
        for (int p = 1; p <= MaxPlayers; ++p)
            for (int field = 1; field <= PF::Count; ++field) io.Single(t->Players[p].Num[field]);
    for (int side : {V, H})
        for (int p = 1; p <= MaxPlayers; ++p)
            for (int c = 1; c <= SC::Count; ++c) io.Int(r.side[side].GameStats[p][c]);
    io.Int(s.ScoringPlays, {0, ScoringLogRows, "the number of scoring plays"});
    for (int row = 1; row <= SavedScoringRows; ++row)
        for (int c = 1; c <= ScoringColumns; ++c) io.Text(s.ScoringLog[row][c]);
    for (int side : {V, H}) {
        TeamTally& t = r.tally[side];
        for (int* value : {&t.FirstDownsRushing, &t.FirstDownsPassing, &t.FirstDownsPenalty,
                           &t.Penalties, &t.PenaltyYards, &t.PossessionSeconds})
            io.Int(*value);
    }
}

// After the game's 28000 lines: what the answer of a decision reads of the last play, of its
// penalty and kick, and of an injury, and the games each player is out injured. A reader of the
// 28000 lines alone reads the file as before; this one finds these values after their marker.
template <class Io> void WalkDecisionValues(Io& io, SavedRecords& r) {
    const Range row{0, MaxPlayers, "a roster row"};
    const Range side{0, 2, "a side"};
    const Range flag{0, 1, "a flag"};
    const Range yards = PlayYards;
    const Range spot{Field::VisitorsEndLine, Field::HomeEndLine, "a spot of the field"};
    PlayCall& c = r.work.call;
    io.Int(c.PlayCode, {PlayCode::Kick, PlayCode::Option, "a play code"});
    io.Int(c.PlayType, {0, PlayType::Kick, "a play type"});
    io.Int(c.KickType, {0, KickType::Convert, "a kind of kick"});
    io.Int(c.SelectedPlayer, row);
    io.Int(c.QBSneak, flag);
    io.Int(c.AngledPunt, flag);
    PlayResult& p = r.work.result;
    io.Int(p.Gain, yards);
    io.Int(p.TouchdownFlag, flag);
    io.Int(p.FirstDownFlag, flag);
    io.Int(p.FumbleFlag, flag);
    io.Int(p.PassOutcome, {PassOutcome::None, PassOutcome::Sacked, "a pass outcome"});
    io.Int(p.Tackler, row);
    io.Int(p.CoveringDefender, row);
    io.Int(p.ReturnYards, yards);
    SnapState& snap = r.work.snap;
    io.Int(snap.Possession, side);
    io.Int(snap.Down, {0, 3, "the down"});
    io.Int(snap.BallPosition, spot);
    io.Int(snap.YardsToGo, {BallReach.lo, BallReach.hi, "the yards to go"});
    io.Int(snap.YardsToGoal, {BallReach.lo, BallReach.hi, "the yards to the goal"});
    PenaltyState& pen = r.work.penalty;
    io.Int(pen.PenaltyOnPlay, flag);
    io.Int(pen.PenaltyKind, {0, PenaltyKind::Count, "a penalty kind"});
    io.Int(pen.PenaltyYardage, PenaltyYards);
    io.Int(pen.PenalizedTeam, side);
    io.Int(pen.PenaltyDecider, {0, PenaltyDecider::Computer, "who decides a penalty"});
    io.Int(pen.PenaltyOnOffense, flag);
    io.Int(pen.AutomaticPenalty, flag);
    KickState& k = r.work.kick;
    io.Int(k.Kicker, row);
    io.Int(k.ReceivingTeam, side);
    io.Int(k.PuntLanding);
    io.Int(k.SingleSource, {SingleSource::Punt, SingleSource::MissedFieldGoal, "a kind of single"});
    io.Int(k.MissedFieldGoalFlight, {0, MissedFieldGoalFlight::Short, "a missed kick's flight"});
    io.Int(k.MissedFieldGoalLength, yards);
    io.Int(k.MissedFieldGoalLanding);
    InjuryState& inj = r.work.injury;
    io.Int(inj.InjuryOccurred, flag);
    io.Int(inj.InjuredTeam, side);
    io.Int(inj.InjuredPlayer, row);
    io.Int(inj.InjuredUnit, {0, Unit::Defense, "a unit"});
    io.Int(inj.InjuredSlot, {0, LineupSlots, "a lineup slot"});
    io.Text(inj.InjuredPosition);
    io.Int(inj.InjuryLevel);
    io.Int(inj.InjuryGames);
    io.Int(inj.InjuryWaiting, flag);
    for (int s : {V, H})
        for (int p = 1; p <= MaxPlayers; ++p) io.Int(r.side[s].GamesInjured[p]);
}

// After the decision values: what the window showed at the save. Whether the computer's loop
// played the game tells Game Options' Done how to hand a decision it left back to it; the
// result label's text is what the decision was posted with (it may hold commas and line
// breaks, so it is written escaped, on one line).
template <class Io> void WalkShownValues(Io& io, SavedRecords& r) {
    io.Int(r.playedByLoop, {0, 1, "a flag"});
    io.Label(r.resultText);
}

// The result label's text on one line of the file: '%', ',', blanks and line breaks as %XX.
std::string EscapedLabel(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || u < 0x20) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// The label's text back; nullopt when an escape is not one EscapedLabel writes.
std::optional<std::string> UnescapedLabel(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%') {
            out += line[i];
            continue;
        }
        if (i + 2 >= line.size()) return std::nullopt;
        const int hi = HexDigit(line[i + 1]), lo = HexDigit(line[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Open Game starts the working values from those of a game not begun: nothing of the game in
// memory is answered with.
void ForgetWorkingValues(SavedRecords& r) {
    r.work = WorkingRecords{};
    for (int s : {V, H}) r.side[s].GamesInjured = {};
}

class Writer {
  public:
    void Int(int& v, Range = {}) { Line(PrintNumber(v)); }
    void Single(float& v) { Line(PrintNumber(v)); }
    void Text(std::string& v) {
        if (SplitsItems(v) && bad_.empty()) bad_ = v;
        Line(v);
    }
    void Label(std::string& v) { Line(EscapedLabel(v)); }
    std::string text;
    std::string bad_; // the first text that would not read back as one item

  private:
    void Line(const std::string& v) {
        text += v;
        text += "\r\n";
    }
};

// Why a number is refused: the value, what it stands for (a plain field is a 16-bit number), the
// line and the range it must lie in.
std::string OutOfRange(int value, const Range& range, int line) {
    std::string why = "holds ";
    why += std::to_string(value);
    why += " as ";
    why += range.what ? range.what : "a number";
    why += " (line ";
    why += std::to_string(line);
    why += "); it must be ";
    why += std::to_string(range.lo);
    if (range.hi != range.lo) {
        why += range.endsOnly ? " or " : " to ";
        why += std::to_string(range.hi);
    }
    return why;
}

// Why a saved game cannot be taken, in words that follow the file's name ("holds 0 as the down
// (line 41); ..."), and the value refused where one value of the game is (null where the file's
// form or the season is refused) with the values it must take, so that Save Game can name what
// set it and whether that can put it right.
struct Refusal {
    std::string why;
    const int* field = nullptr;
    int lo = 0, hi = 0;
    explicit operator bool() const { return !why.empty(); }
};

class Reader {
  public:
    explicit Reader(ItemReader& in) : in_(in) {}

    void Int(int& v, Range range = {}) {
        if (failed()) return;
        const auto item = in_.nextInt();
        if (!item) return Fail(in_.describeFailure());
        const bool between = *item > range.lo && *item < range.hi;
        if (*item < range.lo || *item > range.hi || (range.endsOnly && between))
            return Fail({OutOfRange(*item, range, in_.line()), &v, range.lo, range.hi});
        v = *item;
        if (range.what) lines[&v] = in_.line();
    }
    void Label(std::string& v) {
        if (failed()) return;
        const auto item = in_.nextText();
        if (!item) return Fail(in_.describeFailure());
        const auto text = UnescapedLabel(*item);
        if (!text) {
            return Fail("holds \"" + item->substr(0, 40) +
                        "\" where a result text is expected (line " + std::to_string(in_.line()) +
                        ")");
        }
        v = *text;
    }
    void Single(float& v) {
        if (failed()) return;
        const auto item = in_.nextSingle();
        if (!item) return Fail(in_.describeFailure());
        v = *item;
    }
    void Text(std::string& v) {
        if (failed()) return;
        const auto item = in_.nextText();
        if (!item) return Fail(in_.describeFailure());
        v = *item;
    }
    bool failed() const { return static_cast<bool>(failure); }
    Refusal failure;
    // The line each value with a range was read from, for a check of the whole game.
    std::unordered_map<const int*, int> lines;

  private:
    void Fail(const std::string& text) { failure = {text}; }
    void Fail(Refusal refusal) { failure = std::move(refusal); }
    ItemReader& in_;
};

// What the file must agree with beyond the ranges of single values: the season now open, and
// possession, which is 0 only before the coin toss.
std::string Disagreement(const Game& g, const SavedRecords& r) {
    if (g.league.NumTeams < 1) return "belongs to no season: no season is open";
    if (r.leagueName != g.league.LeagueName)
        return "belongs to the league \"" + r.leagueName + "\", not to the season open (\"" +
               g.league.LeagueName + "\")";
    for (int side : {V, H}) {
        const GameTeam& t = r.team[side];
        const char* who = SideName(side);
        if (t.TeamIndex < 1 || t.TeamIndex > g.league.NumTeams || t.TeamIndex > r.numTeams)
            return "names team " + std::to_string(t.TeamIndex) + " for the " + who +
                   "; the season has teams 1 to " + std::to_string(g.league.NumTeams);
        const std::string& city = g.league.Teams[t.TeamIndex].City;
        if (t.Name != city)
            return "names \"" + t.Name + "\" as the " + who + ", but team " +
                   std::to_string(t.TeamIndex) + " of the season is \"" + city + "\"";
    }
    // The file's counts of the season are the season's own, never taken from the file.
    const struct {
        int saved, open;
        const char* what;
    } counts[] = {{r.numTeams, g.league.NumTeams, "teams"},
                  {r.numDivisions, g.league.NumDivisions, "divisions"},
                  {r.maxDressed, g.league.MaxDressed, "players dressed"}};
    for (const auto& c : counts)
        if (c.saved != c.open)
            return "was saved with " + std::to_string(c.saved) + " " + c.what +
                   " in the season; the season open has " + std::to_string(c.open);
    return {};
}

// Why a value read within its range is refused in the game it belongs to: the value, the line
// and the range the rest of the game leaves it.
Refusal RefusedHere(int value, int lo, int hi, const char* what, const Reader& reader,
                    const int& field, const std::string& because) {
    const auto at = reader.lines.find(&field);
    return {OutOfRange(value, {lo, hi, what}, at == reader.lines.end() ? 0 : at->second) + " " +
                because,
            &field, lo, hi};
}

// The down of a snap, a kickoff's included, as the engine keeps it.
template <class Situation>
Refusal IllegalDown(const Situation& s, const Reader& reader, const std::string& because) {
    if (s.Down < 1 || s.Down > 3)
        return RefusedHere(s.Down, 1, 3, "the down", reader, s.Down, because);
    return {};
}

// A scrimmage snap's situation (of the game, or of the play a penalty waits on) as the engine
// keeps it before every snap: a down, the ball on the field (ballWhat names it), the yards to the
// goal those from the ball (toGoalBecause says why), a distance to gain.
template <class Situation>
Refusal IllegalSnap(const Situation& s, const Reader& reader, const char* ballWhat,
                    const std::string& because, const std::string& toGoalBecause) {
    if (Refusal why = IllegalDown(s, reader, because)) return why;
    if (s.BallPosition < Field::FirstSpot || s.BallPosition > Field::LastSpot)
        return RefusedHere(s.BallPosition, Field::FirstSpot, Field::LastSpot, ballWhat, reader,
                           s.BallPosition, because);
    const int toGoal = YardsToGoalFrom(s.Possession, s.BallPosition);
    if (s.YardsToGoal != toGoal)
        return RefusedHere(s.YardsToGoal, toGoal, toGoal, "the yards to the goal", reader,
                           s.YardsToGoal, toGoalBecause);
    if (s.YardsToGo < 1 || s.YardsToGo > Field::HomeGoalLine)
        return RefusedHere(s.YardsToGo, 1, Field::HomeGoalLine, "the yards to go", reader,
                           s.YardsToGo, because);
    return {};
}

// A decision whose answer finishes or enforces on the scrimmage play it was called on.
bool WaitsOnScrimmagePlay(PendingChoice choice, int penaltyKind) {
    switch (choice) {
    case PendingChoice::PassPenaltyDeclined:
    case PendingChoice::RunPenaltyDeclined:
        return true;
    case PendingChoice::AcceptOrDecline:
    case PendingChoice::AutomaticPenalty:
        // A penalty on a kick's return is enforced from the return, not from a snap.
        return penaltyKind != PenaltyKind::RoughingTheKicker &&
               penaltyKind != PenaltyKind::NoYards && penaltyKind != PenaltyKind::IllegalBlock;
    default:
        return false;
    }
}

// The game's own situation where a snap is made from it: the ball on the field, a down and a
// distance, the yards to the goal those from the ball.
Refusal IllegalGameSnap(const GameState& s, const Reader& reader, const std::string& because) {
    return IllegalSnap(s, reader, "the ball position", because,
                       "with the ball on " + std::to_string(s.BallPosition));
}

// A play whose penalty may be declined is finished from the game, which stands where the play
// was snapped until its penalty is settled (the clock cannot end the period meanwhile): the same
// side with the ball, down, ball and distance. Only the ball of a pass intercepted has moved, to
// where it was caught; the return is run from there, wherever that is.
Refusal NotWhereSnapped(const SavedRecords& r, const Reader& reader, bool intercepted) {
    const GameState& s = r.state;
    const SnapState& snap = r.work.snap;
    const struct {
        const int& game;
        int atSnap;
        const char* what;
    } same[] = {
        {s.Possession, snap.Possession, "the side with the ball"},
        {s.Down, snap.Down, "the down"},
        {s.BallPosition, intercepted ? s.BallPosition : snap.BallPosition, "the ball position"},
        {s.YardsToGo, snap.YardsToGo, "the yards to go"}};
    for (const auto& value : same)
        if (value.game != value.atSnap)
            return RefusedHere(value.game, value.atSnap, value.atSnap, value.what, reader,
                               value.game, "where the play the penalty waits on was snapped");
    return {};
}

// The play a declined penalty waited on, as the engine decided it at the snap and as its
// finisher reads it: a pass has an outcome, and only a completed one gains (an incomplete or
// intercepted pass gains 0, which leaves the ball where it lies); the touchdown and first-down
// flags say what the gain made of the snap's yards to the goal and to go.
Refusal DeclinedPlayDisagrees(const SavedRecords& r, const Reader& reader, PendingChoice choice) {
    const PlayResult& result = r.work.result;
    const SnapState& snap = r.work.snap;
    const bool run = DeclinedPlayFinishedAsRun(choice, r.work.call.PlayCode);
    const int outcome = result.PassOutcome;
    if (!run) {
        if (outcome != PassOutcome::Complete && outcome != PassOutcome::Intercepted &&
            outcome != PassOutcome::Incomplete)
            return RefusedHere(outcome, PassOutcome::Complete, PassOutcome::Incomplete,
                               "a pass outcome", reader, result.PassOutcome,
                               "for a pass whose penalty may be declined");
        if (outcome != PassOutcome::Complete && result.Gain != 0)
            return RefusedHere(result.Gain, 0, 0, PlayYards.what, reader, result.Gain,
                               outcome == PassOutcome::Incomplete ? "for an incomplete pass"
                                                                  : "for an intercepted pass");
    }
    const int gain = run || outcome == PassOutcome::Complete ? result.Gain : 0;
    const struct {
        const int& flag;
        bool set;
        const char* what;
    } flags[] = {{result.TouchdownFlag, gain > snap.YardsToGoal, "the touchdown flag"},
                 {result.FirstDownFlag, gain >= snap.YardsToGo, "the first-down flag"}};
    for (const auto& f : flags) {
        const int expected = f.set ? 1 : 0;
        if (f.flag != expected)
            return RefusedHere(f.flag, expected, expected, f.what, reader, f.flag,
                               "for a gain of " + std::to_string(gain) + " with " +
                                   std::to_string(snap.YardsToGoal) + " yards to the goal and " +
                                   std::to_string(snap.YardsToGo) + " to go");
    }
    return {};
}

// Values each within its range that together make a game the engine never holds: the first
// such value is refused, naming its line, so that no game opened is illegal.
Refusal IllegalState(const SavedRecords& r, const Reader& reader) {
    const GameState& s = r.state;
    // The end of a period finds the game over or overtime starting only once regulation has run
    // out, and the quarter never goes back: until then the game is played on (either state would
    // stop the computer's loop at once, and the game's clock would never run out). A game past
    // regulation brought back into it was put there by the test form's Quarter box.
    if (s.GameOverState != GameOverState::Playing && s.Quarter <= RegulationPeriods) {
        Refusal why = RefusedHere(s.GameOverState, GameOverState::Playing, GameOverState::Playing,
                                  "the end-of-game state", reader, s.GameOverState,
                                  "before the fourth quarter has run out (the quarter is " +
                                      std::to_string(s.Quarter) + ")");
        why.field = &s.Quarter;
        why.lo = RegulationPeriods + 1;
        why.hi = std::numeric_limits<std::int16_t>::max();
        return why;
    }
    if (s.Quarter < 1) return {};
    // Only the coin toss gives the ball to a side and settles who kicks off the second half
    // (without one the half would end with the ball given to none). A game past the toss without
    // them was put there by the test form's Quarter box, typed before the toss: that is what set
    // it, and no box takes the game back before the toss.
    const auto tossSkipped = [&s](Refusal why) {
        why.field = &s.Quarter;
        why.lo = why.hi = 0;
        return why;
    };
    if (s.Possession == 0) return tossSkipped({"gives the ball to no side in a game under way"});
    if (!IsTeamSide(s.SecondHalfKicker))
        return tossSkipped(RefusedHere(s.SecondHalfKicker, TeamSide::Visitors, TeamSide::Home,
                                       "the second-half kicker", reader, s.SecondHalfKicker,
                                       "once the coin toss is done (the quarter is " +
                                           std::to_string(s.Quarter) + ")"));
    if (s.GameOverState == GameOverState::GameOver) return {};
    const auto choice = PendingChoiceFromNumber(r.pendingChoice);
    // A kickoff is left pending only behind the decisions that kick it; behind any other the
    // next answer or snap would kick off from wherever the game stands.
    if (s.KickoffPending == 1 && !KickoffMayBePending(choice))
        return RefusedHere(s.KickoffPending, 0, 0, "the pending kickoff", reader, s.KickoffPending,
                           "when the decision waiting (line 50) is no kickoff after a convert "
                           "or a field goal");
    // What the next snap takes from the game, whoever answers the decision, as the engine keeps
    // it before every snap: a kickoff the down alone, a scrimmage snap the whole situation.
    const bool kickoffNext = KickoffComesNext(s.KickoffPending, s.Quarter, s.QuarterSeconds);
    Refusal why;
    switch (NextSnapAfterAnswer(choice, s.BallPosition, r.byLoop)) {
    case NextSnapFrom::TheGame:
        why = kickoffNext ? IllegalDown(s, reader, "when a kickoff comes next")
                          : IllegalGameSnap(s, reader, "when a snap comes next");
        break;
    case NextSnapFrom::ASnapFromTheGame:
        why = IllegalGameSnap(s, reader, "when a snap comes next");
        break;
    case NextSnapFrom::AKickoffOnTheGamesDown:
        why = IllegalDown(s, reader, "when a kickoff may come next");
        break;
    case NextSnapFrom::TheAnswer:
        break;
    }
    if (why) return why;
    // A kick to return or concede came down in the receivers' own end zone. A ball in the other
    // end zone lies where the kick left it: then the side with the ball is the one refused.
    if (choice == PendingChoice::ConcedeOrReturn) {
        const auto endZone = [](int side) {
            return side == TeamSide::Home
                       ? std::pair{Field::HomeGoalLine + 1, Field::HomeEndLine}
                       : std::pair{Field::VisitorsEndLine, Field::VisitorsGoalLine - 1};
        };
        const auto [lo, hi] = endZone(s.Possession);
        const auto [otherLo, otherHi] = endZone(OtherSide(s.Possession));
        if (s.BallPosition >= otherLo && s.BallPosition <= otherHi) {
            const int receivers = OtherSide(s.Possession);
            return RefusedHere(
                s.Possession, receivers, receivers, "the side with the ball", reader, s.Possession,
                std::string("for a kick down in the end zone of the ") + SideName(receivers) +
                    " (the ball on " + std::to_string(s.BallPosition) + ")");
        }
        if (s.BallPosition < lo || s.BallPosition > hi)
            return RefusedHere(s.BallPosition, lo, hi, "the ball position", reader, s.BallPosition,
                               "for a kick down in the receivers' end zone");
    }
    // The scrimmage play a penalty waits on, when the file knows it: snapped on the field, and a
    // gain that agrees with what the play was decided to be at the snap.
    // (A decision the computer's loop left has been settled: no answer reads its play.)
    const SnapState& snap = r.work.snap;
    if (r.byLoop || !IsTeamSide(snap.Possession) ||
        !WaitsOnScrimmagePlay(choice, r.work.penalty.PenaltyKind))
        return {};
    const std::string atSnap = "at the snap of the play the penalty waits on";
    if ((why = IllegalSnap(snap, reader, "a spot of the field", atSnap, atSnap))) return why;
    const PlayResult& result = r.work.result;
    // A play whose penalty may be declined (all but the automatic one, which is enforced from the
    // snap) is then finished from the game, which stands where the play was snapped; the ball of
    // a pass intercepted lies where it was caught, and the return starts from there.
    const int code = r.work.call.PlayCode;
    const bool declinable = choice != PendingChoice::AutomaticPenalty;
    const bool finishedAsRun = declinable && DeclinedPlayFinishedAsRun(choice, code);
    const bool intercepted =
        declinable && !finishedAsRun && result.PassOutcome == PassOutcome::Intercepted;
    if (declinable) {
        if (!intercepted &&
            (why = IllegalGameSnap(s, reader, "when the play the penalty waits on is finished")))
            return why;
        if ((why = NotWhereSnapped(r, reader, intercepted))) return why;
    }
    const int toGoal = snap.YardsToGoal;
    // The play carries the ball by its gain: a run, or a completed pass (for a declinable
    // penalty as its finisher reads the play, for the automatic one as it was called).
    const bool complete = result.PassOutcome == PassOutcome::Complete;
    const bool carried =
        declinable ? finishedAsRun || complete : IsRunCode(code) || (IsPassCode(code) && complete);
    if (carried) {
        // No further than the goal line without a touchdown, beyond it with one; never behind
        // the own end line.
        const int ownEndLine = -(Field::HomeGoalLine - toGoal) - Field::EndZoneDepth;
        if (result.TouchdownFlag == 1) {
            if (result.Gain <= toGoal)
                return RefusedHere(result.Gain, toGoal + 1, PlayYards.hi, PlayYards.what, reader,
                                   result.Gain,
                                   "for a touchdown from " + std::to_string(toGoal) + " yards out");
        } else if (result.Gain > toGoal || result.Gain < ownEndLine) {
            return RefusedHere(result.Gain, std::max(ownEndLine, PlayYards.lo), toGoal,
                               PlayYards.what, reader, result.Gain,
                               "for a play that scored no touchdown from " +
                                   std::to_string(toGoal) + " yards out");
        }
    }
    if (declinable) return DeclinedPlayDisagrees(r, reader, choice);
    return {};
}

// Reads a saved game from in into r (a copy of the game in memory, its working values those of a
// game not begun) and checks it as Open Game takes it: every value within its range, the season
// open when one is given (a game Save Game writes belongs to it), and values that together make
// a game the engine never holds. Gives why it cannot be taken, in words that follow the file's
// name ("holds 0 as the down (line 41); it must be 1 to 3 ..."), or nothing.
Refusal ReadCheckedGame(ItemReader& in, SavedRecords& r, const Game* season) {
    Reader reader(in);
    WalkSavedGame(reader, r);
    // A file that ends with the game, or goes on with something else, holds no decision values;
    // one of the last version ends with them, before what the window showed.
    if (!reader.failed() && !in.atEnd() && in.nextText() == SavedDecisionMarker) {
        WalkDecisionValues(reader, r);
        if (!reader.failed() && !in.atEnd() && in.nextText() == SavedShownMarker) {
            WalkShownValues(reader, r);
            r.hasShownValues = true;
        }
    }
    if (reader.failed()) return reader.failure;
    if (season)
        if (std::string why = Disagreement(*season, r); !why.empty()) return {why};
    // A file without it is an older version's: a game the computer played on both sides was
    // its loop's, and a decision the loop settles when it posts it has been carried out.
    r.byLoop = r.hasShownValues
                   ? r.playedByLoop == 1
                   : r.options.ComputerRole == ComputerRole::ComputerBoth &&
                         SettledWhenPostedByLoop(PendingChoiceFromNumber(r.pendingChoice));
    return IllegalState(r, reader);
}

// The test form's box that sets a value of the game, where one does: Save Game refuses what the
// form has made of the game, and the box is what the player puts right.
std::optional<TestBox> TestBoxSetting(const SavedRecords& r, const int* field) {
    const GameState& s = r.state;
    const struct {
        const int* field;
        TestBox box;
    } boxes[] = {{&s.Down, TestBox::Down},
                 {&s.BallPosition, TestBox::YardLine},
                 {&s.YardsToGoal, TestBox::YardLine}, // recomputed by the Yard Line box
                 {&s.Possession, TestBox::Team},
                 {&s.QuarterSeconds, TestBox::Time},
                 {&s.Quarter, TestBox::Quarter},
                 {&s.YardsToGo, TestBox::YardsToGo},
                 {&s.Score[V], TestBox::VisitorPoints},
                 {&s.Score[H], TestBox::HomePoints}};
    for (const auto& b : boxes)
        if (field == b.field) return b.box;
    return std::nullopt;
}

} // namespace

std::string SaveGameText(const Game& g, std::string* error) {
    for (int side : {V, H}) {
        if (!g.team[side].Loaded) {
            if (error)
                *error = std::string("The ") + SideName(side) +
                         " hold no team read from its team file: there is no game to save.";
            return {};
        }
    }
    auto records = CopyOf(g);
    Writer out;
    out.text.reserve(SaveGameLines * 8);
    WalkSavedGame(out, *records);
    std::string marker = SavedDecisionMarker;
    out.Text(marker);
    WalkDecisionValues(out, *records);
    std::string shown = SavedShownMarker;
    out.Text(shown);
    WalkShownValues(out, *records);
    if (!out.bad_.empty()) {
        if (error)
            *error = "The game cannot be saved: the text \"" + out.bad_ +
                     "\" holds a comma or a line break and would not read back.";
        return {};
    }
    // Nothing Open Game would refuse is written: the text is read back by its reader, with its
    // checks, into the records it was written from.
    ItemReader in;
    in.openText(out.text);
    if (const Refusal refused = ReadCheckedGame(in, *records, nullptr)) {
        if (error) {
            *error = "The game cannot be saved: Open Game would refuse a file that " + refused.why +
                     ". Nothing was written.";
            // Only the test form puts the game where the engine never stands: its box is what
            // the player puts right. (Answering the decision would not always: a declined
            // penalty finishes its play from the game as the form left it.) A ball that must lie
            // in an end zone is beyond the box: there the answer moves the game on.
            if (const auto box = TestBoxSetting(*records, refused.field)) {
                const std::string named =
                    std::string("the test form's ") + TestBoxCaption(*box) + " box";
                if (TestBoxTakesAnyOf(*box, refused.lo, refused.hi))
                    *error += " Put right " + named + " and save again.";
                else if (g.state.PendingChoice != PendingChoice::None)
                    *error += " It was set in " + named +
                              ", which cannot put it right: answer the decision and save again.";
                else
                    *error += " It was set in " + named + ", which cannot put it right.";
            }
        }
        return {};
    }
    return out.text;
}

bool SavedGameHolds(const Game& g, const std::string& path) {
    const std::string text = SaveGameText(g);
    if (text.empty()) return false;
    const FileVersion version = VersionOfBytes(text);
    std::vector<FileVersion> known = {version};
    // The game as Open Game left it, from a file Save Game writes otherwise (an older version's,
    // which holds less): the game is that file's while neither has changed since.
    const auto& opened = g.openedSavedGame;
    const bool asOpened = opened && opened->path == path && opened->game == version;
    if (asOpened) known.push_back(opened->file);
    // The file is read only when it is as long as one of them.
    const std::optional<FileVersion> held = LookAgainst(path, known).version;
    return held == version || (asOpened && held == opened->file);
}

bool SaveGame(const Game& g, std::string* error, const std::string& path) {
    const std::string text = SaveGameText(g, error);
    if (text.empty()) return false;
    // What a Save Game killed before its rename left goes first.
    RemoveLeftoverTemporaryFiles(path);
    return WriteFileSafely(path, text, error);
}

OpenGameResult OpenGame(Game& g, const std::string& path, const std::string& tablesPath,
                        const std::function<bool()>& mayReplace) {
    OpenGameResult result;
    const std::string named = "The saved game \"" + path + "\" ";
    RemoveLeftoverTemporaryFiles(path);
    ItemReader in;
    if (!in.open(path)) {
        result.error = named + in.describeFailure() + ".";
        return result;
    }
    auto r = CopyOf(g);
    ForgetWorkingValues(*r);
    if (const Refusal refused = ReadCheckedGame(in, *r, &g)) {
        result.error = named + refused.why + ".";
        return result;
    }
    const bool playedByLoop = r->byLoop;
    // The game in memory is replaced only after its question (asked only of a file that can be
    // taken); then the tables before anything else: a missing Game.dat changes nothing either.
    if (mayReplace && !mayReplace()) return result;
    if (!LoadGameTables(g, &result.error, tablesPath)) return result;

    // Take the saved game. The team records come wholly from the file.
    g.screen.SaveReserved = r->reserved;
    g.league.LeagueName = r->leagueName;
    g.league.NumTeams = r->numTeams;
    g.league.NumDivisions = r->numDivisions;
    g.league.MaxImports = r->maxImports;
    g.league.MaxDressed = r->maxDressed;
    g.state = r->state;
    g.team = r->team;
    g.side = r->side;
    ForgetLineupStrength(g);
    for (int side : {V, H}) {
        g.team[side].Loaded = true;
        // Restored from the file, not read from its team file: Save Team asks before it writes.
        g.team[side].Read.reset();
        g.team[side].Held = HeldVersion::AsRead;
    }
    // The logos are not in the file: the season's rows of the saved teams (their cities checked
    // above) name them, as for a team read from its team file.
    for (int side : {V, H}) {
        g.team[side].LogoFile = g.league.Teams[g.team[side].TeamIndex].LogoFile;
        g.window->ShowTeamLogo(side, g.team[side].LogoFile);
    }
    g.tally = r->tally;
    g.options = r->options;
    g.state.PendingChoice = PendingChoiceFromNumber(r->pendingChoice);
    static_cast<WorkingRecords&>(g) = r->work;
    g.playedByLoop = playedByLoop;
    const std::string resultText = r->resultText;
    const bool textKnown = r->hasShownValues;
    r.reset();
    // What the decision's answer reads and an older file does not hold is taken from the game.
    CompleteDecisionValues(g);

    // Nothing the last game showed stays: its last play's text and odds. The result label shows
    // what it showed at the save, whatever the moment (a decision the text it was posted with,
    // so that the player knows what its OK answers): the game opened is the file's, which Save
    // Game writes back as it was and which ending the game loses nothing of. A file of an older
    // version holds no text: the label is emptied.
    g.screen.DisplayText = textKnown ? resultText : std::string();
    ShowPlayResult(g);
    ClearPlayFigures(g);
    RefreshScoreboard(g);
    DrawFormation(g);
    // Game Options too: whoever plays which side, the user can always hand a side over.
    for (GameCommand command :
         {GameCommand::SaveGame, GameCommand::VisitorsStats, GameCommand::HomeStats,
          GameCommand::Lineups, GameCommand::VisitorsLineup, GameCommand::HomeLineup,
          GameCommand::TestSetup, GameCommand::Options, GameCommand::GameOptions})
        g.window->EnableCommand(command, true);
    // The game in memory is another one now: the last game's Update Statistics must not add it
    // (a finished game saved after its update would otherwise count twice). Its own end
    // enables the item again.
    g.statisticsToAdd = false;
    g.window->EnableCommand(GameCommand::UpdateStats, false);

    result.ok = true;
    result.pendingChoice = g.state.PendingChoice;
    if (const std::string text = SaveGameText(g); !text.empty())
        g.openedSavedGame = Game::OpenedSavedGame{path, in.version(), VersionOfBytes(text)};
    else
        g.openedSavedGame.reset();
    if (g.state.Quarter == 0) {
        // Saved after New Game, before the toss: the coin again, and the prompt.
        result.resume = ResumePoint::CoinToss;
        HideOffensePanel(g);
        HideDefensePanel(g);
        HideOptionsFrame(g);
        g.window->ShowCoinPicture(CoinFace::BeforeToss);
        ShowPregamePrompt(g);
        // The prompt the game was saved with, or the text it showed instead.
        if (textKnown && g.screen.DisplayText != resultText) {
            g.screen.DisplayText = resultText;
            ShowPlayResult(g);
        }
    } else if (g.state.GameOverState == GameOverState::GameOver) {
        // A finished game: nothing to play; New Game starts the next one.
        result.resume = ResumePoint::GameOver;
        HideOffensePanel(g);
        HideDefensePanel(g);
        HideOptionsFrame(g);
        g.window->HidePlayerLabels();
    } else if (g.options.ComputerRole == ComputerRole::ComputerBoth) {
        // Nothing is played: the offence panel, and a decision posted stays for Game Options'
        // Done, through which the computer takes the game over again.
        result.resume = ResumePoint::ComputerTakesOver;
        HideOptionsFrame(g);
        HideDefensePanel(g);
        ShowOffensePanel(g);
        EnablePlayButtons(g);
        DisableOptionsFrame(g);
    } else if (g.state.PendingChoice != PendingChoice::None) {
        // The decision that was open is offered again.
        result.resume = ResumePoint::Decision;
        HideOffensePanel(g);
        HideDefensePanel(g);
        DisablePlayButtons(g);
        ShowOptionsFrame(g);
        if (IsOkOnly(g.state.PendingChoice))
            ShowOkOnly(g);
        else
            PostChoice(g, g.state.PendingChoice);
    } else if (g.ComputerPlaysAlone(g.state.Possession)) {
        result.resume = ResumePoint::DefensePanel;
        HideOffensePanel(g);
        ShowDefensePanel(g);
    } else {
        result.resume = ResumePoint::OffensePanel;
        HideDefensePanel(g);
        ShowOffensePanel(g);
        EnablePlayButtons(g);
        DisableOptionsFrame(g);
    }
    return result;
}
