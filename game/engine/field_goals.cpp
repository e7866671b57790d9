// Field goals: the try, its outcomes and the choice of the side scored upon.

#include "game/engine/field_goals.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/period_ends.h"
#include "game/engine/punts.h"
#include "game/engine/scoreboard.h"
#include "game/engine/singles.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

#include <algorithm>

namespace {

int FieldGoalKickerRow(const Game& g, int side) {
    return SpecialistRow(g.team[side], Specialist::FieldGoalKicker);
}

void FieldGoalIsGood(Game& g) {
    GameState& s = g.state;
    const int kicking = s.Possession;
    AnnounceNoBreak(g, " Field goal good!");
    s.Score[kicking] += 3;
    RefreshScoreboard(g);
    AddScoringLogRow(g, ScoringType::FieldGoal, kicking, g.kick.FieldGoalDistance,
                     LastName(g.team[kicking], FieldGoalKickerRow(g, kicking)));
    // The end-of-period check comes first, so a half or game ending on this kick posts no choice.
    // After that the human is asked when the scoring side is the computer's alone or both offences
    // are human; the computer chooses in every other case.
    if (HandleEndOfPeriod(g)) return;
    // The side scored upon chooses; the scoring side keeps the ball at the spot until then.
    if (g.ComputerPlaysAlone(s.Possession) ||
        g.options.ComputerRole == ComputerRole::HumanBothOffenses)
        AskAfterFieldGoal(g);
    else
        ComputerChoiceAfterFieldGoal(g);
}

void MissedThroughEndZone(Game& g) {
    GameState& s = g.state;
    const int kicking = s.Possession;
    const int kicker = FieldGoalKickerRow(g, kicking);
    AnnounceNoBreak(g, " Field goal missed!  Goes through endzone for a single point.");
    s.Score[kicking] += 1;
    AddStat(g.side[kicking], kicker, SC::FieldGoalSingles, 1);
    // RecordMissedFieldGoal reads Possession as the kicking side, so it runs before
    // ChangePossession; the restart spot is then taken for the new side.
    RecordMissedFieldGoal(g);
    AddScoringLogRow(g, ScoringType::MissedFieldGoalSingle, kicking, g.kick.FieldGoalDistance,
                     LastName(g.team[kicking], kicker));
    ChangePossession(g);
    FirstAndTenAt(g, SingleRestartSpot(g, s.Possession, true));
    RefreshScoreboard(g);
    // The options frame is hidden on the defence branch too, and no panel is shown when a period
    // ended.
    if (!HandleEndOfPeriod(g)) ApplyPanelRule(g, false, true);
}

void MissedIntoEndZone(Game& g) {
    GameState& s = g.state;
    const int landing = g.kick.MissedFieldGoalLanding;
    // This is the depth past the goal line: a landing at 118 is 8 yards deep in the home end zone,
    // and one at -6 is 6 deep in the visitors'.
    const int depth = landing > Field::HomeGoalLine ? landing - Field::HomeGoalLine : -landing;
    AnnounceNoBreak(g, " Field goal missed!  Fielded in the endzone," + std::to_string(depth) +
                           " yds deep.");
    RecordMissedFieldGoal(g);
    // The ball stays at its spot inside the end zone, with the kicked-to side in possession and
    // receiving.
    s.BallPosition = landing;
    ChangePossession(g);
    g.kick.ReceivingTeam = s.Possession;
    RefreshScoreboard(g);
    // The play is finished, with its end-of-period check, by whatever follows.
    SettleKickInEndZone(g);
}

void MissedShort(Game& g) {
    GameState& s = g.state;
    AnnounceNoBreak(g, " Field goal attempt comes up short.  ");
    RecordMissedFieldGoal(g);
    s.BallPosition = g.kick.MissedFieldGoalLanding;
    ChangePossession(g);
    g.kick.ReceivingTeam = s.Possession;
    RefreshScoreboard(g);
    // The short miss is played on as a punt return from the landing spot by the side that now has
    // the ball.
    ReturnPunt(g);
}

} // namespace

void FieldGoal(Game& g) {
    GameState& s = g.state;
    if (EndGameIfOvertimeOver(g)) return;
    BeginSnap(g);
    // The kick's spot is kept here because RecordMissedFieldGoal measures a miss through the end
    // zone from it after the ball has moved.
    g.snap.BallPosition = s.BallPosition;
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::FieldGoal;
    HideOptions(g);
    g.kick.SingleSource = SingleSource::MissedFieldGoal;
    // Seven yards are added to the yards to the goal: from 25 yards out, the try is 32 yards.
    g.kick.FieldGoalDistance = s.YardsToGoal + 7;
    g.result.TouchdownFlag = 0;
    g.kick.FieldGoalGood = 0;

    RunGameClock(g);
    DrawFieldGoalSuccess(g);
    RecordFieldGoalStats(g);
    // A miss's flight is drawn even when the kick is good, so every try draws both R and Roll(7)
    // and redraws the field.
    ComputeMissedFieldGoalFlight(g);

    if (g.kick.FieldGoalGood == 1)
        FieldGoalIsGood(g);
    else if (g.kick.MissedFieldGoalFlight == MissedFieldGoalFlight::ThroughEndZone)
        MissedThroughEndZone(g);
    else if (g.kick.MissedFieldGoalFlight == MissedFieldGoalFlight::InEndZone)
        MissedIntoEndZone(g);
    else
        MissedShort(g);
}

void DrawFieldGoalSuccess(Game& g) {
    const float r = g.rng.R();
    const int distance = g.kick.FieldGoalDistance;
    struct Band {
        int below; // the band holds distances under this
        int rateField;
        int attemptsColumn;
    };
    static constexpr Band bands[] = {
        {20, PF::FieldGoalRateUnder20, SC::FieldGoalAttemptsUnder20},
        {30, PF::FieldGoalRate20To29, SC::FieldGoalAttempts20To29},
        {40, PF::FieldGoalRate30To39, SC::FieldGoalAttempts30To39},
        {50, PF::FieldGoalRate40To49, SC::FieldGoalAttempts40To49},
        {1 << 30, PF::FieldGoalRate50Plus, SC::FieldGoalAttempts50Plus},
    };
    // The last band's bound of 1 << 30 means find_if always finds a band; a 32-yard try falls in
    // the 30 to 39 band.
    const Band& band = *std::find_if(std::begin(bands), std::end(bands),
                                     [&](const Band& b) { return distance < b.below; });
    const GameTeam& team = g.team[g.state.Possession];
    g.result.ChartColumn =
        RosterPlayer(team, FieldGoalKickerRow(g, g.state.Possession)).num(band.rateField);
    g.kick.FieldGoalBandColumn = band.attemptsColumn;
    // ChartColumn keeps the kicker's rate for the band, and the kick is good when that rate is at
    // least the draw r.
    g.kick.FieldGoalGood = g.result.ChartColumn >= r ? 1 : 0;
}

void RecordFieldGoalStats(Game& g) {
    SideInGame& teamFigures = g.side[g.state.Possession];
    const int kicker = FieldGoalKickerRow(g, g.state.Possession);
    AddStat(teamFigures, kicker, g.kick.FieldGoalBandColumn, 1);
    // Attempts are counted on every try; the makes, yards and long are counted only on a good one.
    if (g.kick.FieldGoalGood != 1) return;
    AddStat(teamFigures, kicker, g.kick.FieldGoalBandColumn + 1, 1); // the band's makes
    AddStat(teamFigures, kicker, SC::FieldGoalYards, g.kick.FieldGoalDistance);
    AddStat(teamFigures, kicker, SC::FieldGoalLong, g.kick.FieldGoalDistance);
}

void ComputeMissedFieldGoalFlight(Game& g) {
    const GameState& s = g.state;
    KickState& k = g.kick;
    k.MissedFieldGoalLength = 40 + g.rng.Roll(7);
    int landing = 0;
    if (s.Possession == TeamSide::Visitors) {
        // Visitors kick toward 110: from the 80 with a flight of 43 the ball lands on 123, in the
        // end zone. A landing exactly on 130 still counts as in the end zone, and one on 110
        // counts as short.
        landing = s.BallPosition + k.MissedFieldGoalLength;
        k.MissedFieldGoalFlight = landing > Field::HomeEndLine
                                      ? MissedFieldGoalFlight::ThroughEndZone
                                  : landing > Field::HomeGoalLine ? MissedFieldGoalFlight::InEndZone
                                                                  : MissedFieldGoalFlight::Short;
    } else {
        landing = s.BallPosition - k.MissedFieldGoalLength;
        k.MissedFieldGoalFlight =
            landing < Field::VisitorsEndLine    ? MissedFieldGoalFlight::ThroughEndZone
            : landing < Field::VisitorsGoalLine ? MissedFieldGoalFlight::InEndZone
                                                : MissedFieldGoalFlight::Short;
    }
    k.MissedFieldGoalLanding = landing;
    DrawField(g);
}

void RecordMissedFieldGoal(Game& g) {
    KickState& k = g.kick;
    const int kicking = g.state.Possession;
    // Through the end zone the flight counts to one yard past the end line.
    if (k.MissedFieldGoalFlight == MissedFieldGoalFlight::ThroughEndZone)
        k.MissedFieldGoalLength = kicking == TeamSide::Visitors
                                      ? Field::HomeEndLine + 1 - g.snap.BallPosition
                                      : g.snap.BallPosition - Field::VisitorsEndLine + 1;
    SideInGame& teamFigures = g.side[kicking];
    const int kicker = FieldGoalKickerRow(g, kicking);
    AddStat(teamFigures, kicker, SC::MissedFieldGoals, 1);
    AddStat(teamFigures, kicker, SC::MissedFieldGoalYards, k.MissedFieldGoalLength);
}

void AskAfterFieldGoal(Game& g) {
    ShowOnly(g, std::string(CRLF) + "Choose an option below and click on OK");
    HideDefensePanel(g);
    HideOffensePanel(g);
    ShowOptionsFrame(g);
    DisablePlayButtons(g);
    // The choice waits for the OK of the options frame, whose answer CarryOutDecision carries out.
    PostChoice(g, PendingChoice::AfterFieldGoalChoice);
}

void ComputerChoiceAfterFieldGoal(Game& g) {
    GameState& s = g.state;
    const bool computerBoth = g.options.ComputerRole == ComputerRole::ComputerBoth;
    // A single draw decides: above 0.5 the computer receives a kickoff, otherwise it takes the
    // ball at its 35.
    if (g.rng.R() > 0.5f) {
        Announce(g, "They have chosen to receive a kickoff\r\nClick on OK to continue");
        HideDefensePanel(g);
        HideOffensePanel(g);
        ShowOptionsFrame(g);
        ShowOkOnly(g);
        // The choice is set directly here rather than through PostChoice. With the computer on
        // both sides, the kickoff is left pending for the next snap.
        g.state.PendingChoice = PendingChoice::ComputerReceivesAfterFieldGoal;
        s.KickoffPending = computerBoth ? 1 : 0;
        return;
    }
    Announce(g, "They have chosen to take the ball at their 35\r\nClick on OK to continue");
    HideDefensePanel(g);
    HideOffensePanel(g);
    ShowOptionsFrame(g);
    PostChoice(g, PendingChoice::ComputerTakesBallAfterFieldGoal);
    DisablePlayButtons(g);
    EnableOkButton(g);
    if (!computerBoth) return;
    // Nobody presses OK while the computer plays both teams: the ball is taken at once.
    ChangePossession(g);
    // The possession has just changed, so this 35 belongs to the side scored upon.
    FirstAndTenAt(g, OwnYardLineSpot(s.Possession, 35));
    if (g.ComputerPlaysAlone(s.Possession))
        ShowDefensePanel(g);
    else
        ShowOffensePanel(g);
    HideOptions(g);
}
