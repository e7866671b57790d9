#include "game/window/core/scoreboard_view.h"
#include "game/engine/clock.h"
#include "game/engine/field.h"

#include "common/numbers.h"
#include "game/engine/game.h"

#include <algorithm>

int BallOnNumber(int ballPosition) {
    const int fromNearerGoal =
        ballPosition <= Field::Midfield ? ballPosition : Field::HomeGoalLine - ballPosition;
    // A ball in an end zone (after a touchdown, a safety or a kick) lies behind the goal line:
    // the field shows it there, at 0, never as a yard line below it.
    return std::max(fromNearerGoal, Field::VisitorsGoalLine);
}

std::string ClockText(int minutes, int seconds) {
    return PrintNumber(minutes) + ":" + FormatPicture(seconds, "00");
}

ScoreboardView MakeScoreboardView(const Game& g) {
    const GameState& s = g.state;
    const GameTeam& visitors = g.team[TeamSide::Visitors];
    const GameTeam& home = g.team[TeamSide::Home];
    // The visitors show Color1 on Color2, the home team the reverse.
    const auto inVisitorColors = [&](std::string text) {
        return LabelView{std::move(text), visitors.Color1, visitors.Color2};
    };
    const auto inHomeColors = [&](std::string text) {
        return LabelView{std::move(text), home.Color2, home.Color1};
    };

    ScoreboardView v;
    v.visitorName = inVisitorColors(visitors.Name);
    v.homeName = inHomeColors(home.Name);
    v.visitorPoints = inVisitorColors(PlainNumber(s.Score[TeamSide::Visitors]));
    v.homePoints = inHomeColors(PlainNumber(s.Score[TeamSide::Home]));
    // Each side shows the unit it has on the field; only Possession 1 counts as the visitors'
    // ball, so before the opening kickoff the home offence is shown.
    const bool visitorsHaveBall = s.Possession == TeamSide::Visitors;
    v.visitorRating.text =
        PlainNumber(visitorsHaveBall ? visitors.OffenseTotal : visitors.DefenseTotal);
    v.homeRating.text = PlainNumber(visitorsHaveBall ? home.DefenseTotal : home.OffenseTotal);
    v.down.text = PlainNumber(s.Down);
    v.yardsToGo = LabelView{FormatPicture(s.YardsToGo, "#0"),
                            s.LongOneYard == 1 ? PaletteYellow : PaletteBrightWhite, std::nullopt};
    v.ballOn = s.BallPosition < Field::Midfield
                   ? inVisitorColors(PlainNumber(BallOnNumber(s.BallPosition)))
                   : inHomeColors(PlainNumber(BallOnNumber(s.BallPosition)));
    v.quarter.text = PlainNumber(s.Quarter);
    v.clock =
        LabelView{ClockText(s.ClockMinutes, s.ClockSeconds), PaletteBrightWhite, std::nullopt};
    if (s.GameOverState == GameOverState::GameOver) {
        // A finished game shows the end of the period its last play began in, not the start of
        // the one the clock ran into (a game over in regulation shows the fourth).
        const PeriodClock end = ClockOfLastPlay(s);
        v.quarter.text = PlainNumber(end.quarter);
        v.clock.text = ClockText(end.seconds / 60, end.seconds % 60);
    }
    return v;
}
