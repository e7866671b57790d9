#include "window_game_fixture.h"

#include "game/engine/ball.h"

#include <gtest/gtest.h>

#include <functional>

using namespace window_fixture;

namespace {

const std::map<std::string, Moment>& Moments() {
    static const auto moments = HarvestDecisions();
    return moments;
}

int Stat(const Game& g, int side, int column) {
    int n = 0;
    for (int row = 1; row <= MaxPlayers; ++row) n += g.side[side].GameStats[row][column];
    return n;
}
int FieldGoalAttempts(const Game& g, int side) {
    int n = 0;
    for (int c :
         {SC::FieldGoalAttemptsUnder20, SC::FieldGoalAttempts20To29, SC::FieldGoalAttempts30To39,
          SC::FieldGoalAttempts40To49, SC::FieldGoalAttempts50Plus})
        n += Stat(g, side, c);
    return n;
}

// What carrying out a decision with an option must have done, given the game before.
using Check = std::function<void(const Game& before, const Game& after, const MainPanels& p)>;

void KickedOffBy(const Game& before, const Game& after, int side) {
    EXPECT_EQ(Stat(after, side, SC::Kickoffs), Stat(before, side, SC::Kickoffs) + 1);
    EXPECT_EQ(Stat(after, OtherSide(side), SC::Kickoffs),
              Stat(before, OtherSide(side), SC::Kickoffs));
}
void NoKickoff(const Game& before, const Game& after) {
    EXPECT_EQ(KickoffsKicked(after), KickoffsKicked(before));
}
// First and 10 at the own 35 of the side, with its offence usable when it is the human's.
void TakenAt35(const Game& after, const MainPanels& p, int side) {
    EXPECT_EQ(after.state.Possession, side);
    EXPECT_EQ(after.state.Down, 1);
    EXPECT_EQ(after.state.YardsToGo, 10);
    EXPECT_EQ(after.state.BallPosition, side == TeamSide::Visitors ? 35 : 75);
    EXPECT_EQ(after.state.YardsToGoal, 75);
    if (after.options.ComputerRole != side) {
        EXPECT_TRUE(p.offenseVisible);
        EXPECT_TRUE(p.playTypeButtonsEnabled);
    } else {
        EXPECT_TRUE(p.defenseVisible);
    }
    EXPECT_FALSE(p.optionsVisible);
}

// A moment of the harvest: the decision posted and, where its options depend on it, the
// situation ("toss" or "convert", "in range" or "out of range").
struct MomentKey {
    PendingChoice choice;
    const char* situation = "";
};
std::string KeyOf(const MomentKey& m) {
    std::string key = std::to_string(PendingChoiceNumber(m.choice));
    if (*m.situation) key += std::string(" ") + m.situation;
    return key;
}
const Moment& MomentOf(const MomentKey& m) {
    return Moments().at(KeyOf(m));
}

struct Row {
    MomentKey moment;
    int option;
    bool carriedOut;
    Check check;
};

std::vector<Row> Table() {
    const auto possession = [](const Game& g) { return g.state.Possession; };
    return {
        {{PendingChoice::ComputerKicksOff},
         0,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::ComputerReceives},
         0,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::KickoffChoice, "toss"},
         1,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::KickoffChoice, "toss"},
         2,
         true,
         [](auto& b, auto& a, auto&) { NoKickoff(b, a); }},
        {{PendingChoice::KickoffChoice, "toss"},
         3,
         true,
         [=](auto& b, auto& a, auto&) {
             // The toss winner receives and kicks off the second half.
             EXPECT_EQ(a.state.SecondHalfKicker, possession(b));
             KickedOffBy(b, a, OtherSide(possession(b)));
         }},
        {{PendingChoice::KickoffChoice, "convert"},
         1,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::KickoffChoice, "convert"},
         2,
         true,
         [](auto& b, auto& a, auto&) { NoKickoff(b, a); }},
        {{PendingChoice::KickoffChoice, "convert"},
         3,
         false,
         nullptr}, // "Receive" is offered after the toss only
        {{PendingChoice::KickChoice, "in range"},
         1,
         true,
         [=](auto& b, auto& a, auto&) {
             EXPECT_EQ(Stat(a, possession(b), SC::Punts), Stat(b, possession(b), SC::Punts) + 1);
         }},
        {{PendingChoice::KickChoice, "in range"},
         2,
         true,
         [=](auto& b, auto& a, auto&) {
             EXPECT_EQ(Stat(a, possession(b), SC::Punts), Stat(b, possession(b), SC::Punts) + 1);
         }},
        {{PendingChoice::KickChoice, "in range"},
         3,
         true,
         [=](auto& b, auto& a, auto&) {
             EXPECT_EQ(FieldGoalAttempts(a, possession(b)),
                       FieldGoalAttempts(b, possession(b)) + 1);
         }},
        {{PendingChoice::KickChoice, "out of range"}, 3, false, nullptr},
        {{PendingChoice::KickChoice, "out of range"}, 0, false, nullptr},
        {{PendingChoice::ConvertChoice},
         1,
         true,
         [](auto&, auto& a, auto&) { EXPECT_EQ(a.result.TouchdownFlag, 0); }},
        {{PendingChoice::ConvertChoice},
         2,
         true,
         [](auto&, auto& a, auto&) { EXPECT_EQ(a.result.TouchdownFlag, 0); }},
        {{PendingChoice::ConvertChoice}, 3, false, nullptr},
        {{PendingChoice::ConcedeOrReturn},
         1,
         true,
         [=](auto& b, auto& a, auto&) {
             const int kicking = OtherSide(possession(b));
             EXPECT_EQ(a.state.Score[kicking], b.state.Score[kicking] + 1);
         }},
        {{PendingChoice::ConcedeOrReturn}, 2, true, nullptr},
        {{PendingChoice::ConcedeOrReturn}, 3, false, nullptr},
        {{PendingChoice::ComputerKickoffAfterConvert},
         0,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::AcceptOrDecline},
         1,
         true,
         [](auto& b, auto& a, auto&) {
             const int fouled = b.penalty.PenalizedTeam;
             EXPECT_EQ(a.tally[fouled].Penalties, b.tally[fouled].Penalties + 1);
         }},
        {{PendingChoice::AcceptOrDecline},
         2,
         true,
         [](auto& b, auto& a, auto&) {
             const int fouled = b.penalty.PenalizedTeam;
             EXPECT_EQ(a.tally[fouled].Penalties, b.tally[fouled].Penalties);
         }},
        {{PendingChoice::AcceptOrDecline}, 3, false, nullptr},
        {{PendingChoice::PassPenaltyDeclined}, 0, true, nullptr},
        {{PendingChoice::PenaltyAccepted},
         0,
         true,
         [](auto&, auto& a, auto& p) {
             if (a.state.PendingChoice == PendingChoice::None) {
                 EXPECT_TRUE(p.offenseVisible || p.defenseVisible);
             }
         }},
        {{PendingChoice::RunPenaltyDeclined}, 0, true, nullptr},
        {{PendingChoice::SafetyChoice},
         1,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::SafetyChoice},
         2,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, OtherSide(possession(b))); }},
        {{PendingChoice::SafetyChoice},
         3,
         true,
         [=](auto& b, auto& a, auto& p) {
             NoKickoff(b, a);
             TakenAt35(a, p, possession(b));
         }},
        {{PendingChoice::SafetyComputerReceives},
         0,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, OtherSide(possession(b))); }},
        {{PendingChoice::AfterFieldGoalChoice},
         1,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::AfterFieldGoalChoice},
         2,
         true,
         [=](auto& b, auto& a, auto& p) {
             NoKickoff(b, a);
             TakenAt35(a, p, OtherSide(possession(b)));
         }},
        {{PendingChoice::AfterFieldGoalChoice}, 3, false, nullptr},
        {{PendingChoice::ComputerReceivesAfterFieldGoal},
         0,
         true,
         [=](auto& b, auto& a, auto&) { KickedOffBy(b, a, possession(b)); }},
        {{PendingChoice::ComputerTakesBallAfterFieldGoal},
         0,
         true,
         [=](auto& b, auto& a, auto& p) {
             NoKickoff(b, a);
             TakenAt35(a, p, OtherSide(possession(b)));
         }},
        {{PendingChoice::AutomaticPenalty}, 0, true, nullptr},
        {{PendingChoice::HalfOver},
         0,
         true,
         [](auto& b, auto& a, auto&) { KickedOffBy(b, a, b.state.SecondHalfKicker); }},
        {{PendingChoice::InjuryLineup},
         0,
         true,
         [](auto& b, auto& a, auto&) {
             EXPECT_EQ(a.screen.LineupTeam, b.injury.InjuredTeam);
             NoKickoff(b, a);
         }},
    };
}

} // namespace

// Every decision a game posts, with every option it offers and some it does not: what OK
// carries out, that it is carried out once, and that the frame is not left usable for it.
TEST(OptionDispatcher, EachDecisionAndOption) {
    const auto& moments = Moments();
    int tested = 0;
    for (const Row& row : Table()) {
        const auto it = moments.find(KeyOf(row.moment));
        if (it == moments.end()) {
            ADD_FAILURE() << "no game of the harvest posted " << KeyOf(row.moment);
            continue;
        }
        SCOPED_TRACE(testing::Message()
                     << "choice " << KeyOf(row.moment) << " option " << row.option);
        auto w = Restore(it->second);
        const Game before = w->g;
        const OkOutcome outcome = CarryOutChoice(w->g, row.option);
        if (!row.carriedOut) {
            EXPECT_EQ(outcome, OkOutcome::NothingToDo);
            EXPECT_EQ(w->g.state.PendingChoice, before.state.PendingChoice);
            EXPECT_EQ(w->recording.calls.size(), 0u);
            EXPECT_EQ(w->g.rng.Draws(), before.rng.Draws());
            continue;
        }
        ++tested;
        EXPECT_EQ(outcome, row.moment.choice == PendingChoice::InjuryLineup
                               ? OkOutcome::OpenInjuredLineup
                               : OkOutcome::CarriedOut);
        if (row.check) row.check(before, w->g, w->panels);
        // Taking the ball at the 35 shows it on the scoreboard, whichever decision led there.
        const PendingChoice choice = row.moment.choice;
        if ((choice == PendingChoice::SafetyChoice && row.option == 3) ||
            (choice == PendingChoice::AfterFieldGoalChoice && row.option == 2) ||
            choice == PendingChoice::ComputerTakesBallAfterFieldGoal) {
            EXPECT_TRUE(w->recording.Called("RefreshScoreboard"));
        }
        // Once: with nothing newly posted, OK finds nothing more to do.
        if (w->g.state.PendingChoice == PendingChoice::None) {
            EXPECT_TRUE(!w->panels.optionsVisible || !w->panels.okEnabled);
            const Game after = w->g;
            EXPECT_EQ(CarryOutChoice(w->g, row.option), OkOutcome::NothingToDo);
            EXPECT_EQ(w->g.rng.Draws(), after.rng.Draws());
        }
    }
    EXPECT_GE(tested, 30);
}

// Nothing pending, a value beyond the table, or no option chosen: OK does nothing at all.
TEST(OptionDispatcher, ValuesWithNothingToDo) {
    WindowGame w;
    for (PendingChoice choice : {PendingChoice::None, PendingChoiceFromNumber(20),
                                 PendingChoiceFromNumber(99), PendingChoiceFromNumber(-1)}) {
        for (int option : {0, 1, 2, 3}) {
            w.g.state.PendingChoice = choice;
            EXPECT_EQ(CarryOutChoice(w.g, option), OkOutcome::NothingToDo)
                << PendingChoiceNumber(choice);
            EXPECT_EQ(w.g.state.PendingChoice, choice);
        }
    }
    EXPECT_TRUE(w.recording.calls.empty());
    // The OK button of a frame not shown, or not enabled, does nothing either.
    const auto& m = MomentOf({PendingChoice::ComputerKickoffAfterConvert});
    auto r = Restore(m);
    r->panels.okEnabled = false;
    EXPECT_EQ(PressOk(r->g), OkOutcome::NothingToDo);
    r->panels.okEnabled = true;
    r->panels.optionsVisible = false;
    EXPECT_EQ(PressOk(r->g), OkOutcome::NothingToDo);
    EXPECT_EQ(r->g.state.PendingChoice, PendingChoice::ComputerKickoffAfterConvert);
}

// An option button takes a click only while the frame shows it; the click makes OK usable.
TEST(OptionDispatcher, OptionClicks) {
    auto w = Restore(MomentOf({PendingChoice::KickChoice, "out of range"}));
    EXPECT_FALSE(w->panels.okEnabled);
    EXPECT_EQ(w->panels.optionCaption[1], "Punt");
    EXPECT_EQ(w->panels.optionCaption[2], "Punt Angled");
    EXPECT_FALSE(w->panels.optionVisible[3]);
    EXPECT_FALSE(ClickOption(w->g, 3));
    EXPECT_FALSE(w->panels.okEnabled);
    EXPECT_TRUE(ClickOption(w->g, 2));
    EXPECT_EQ(w->g.screen.ChosenOption, 2);
    EXPECT_EQ(w->panels.selectedOption, 2);
    EXPECT_TRUE(w->panels.OkUsable());
    EXPECT_EQ(PressOk(w->g), OkOutcome::CarriedOut);
}

// A decision hidden by another window (the lineup form, the coin's redraw) is shown again as
// it was posted when the main window comes back, and is still carried out once.
TEST(OptionDispatcher, HiddenDecisionIsOfferedAgain) {
    for (const auto& [key, moment] : Moments()) {
        SCOPED_TRACE(key);
        auto w = Restore(moment);
        const MainPanels shown = w->panels;
        const PendingChoice choice = w->g.state.PendingChoice;
        // The coin's redraw: the panels for the side with the ball, the frame hidden.
        HideOptionsFrame(w->g);
        ApplyPanelRule(w->g);
        ASSERT_FALSE(w->panels.optionsVisible);
        EXPECT_FALSE(HumanMayCallPlay(w->g)) << "a play while a decision is open";
        EXPECT_TRUE(OfferHiddenDecision(w->g));
        EXPECT_EQ(w->g.state.PendingChoice, choice);
        EXPECT_TRUE(w->panels.optionsVisible);
        EXPECT_EQ(w->panels.okEnabled, IsOkOnly(choice));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w->panels.optionVisible[i], shown.optionVisible[i]) << i;
            if (shown.optionVisible[i]) {
                EXPECT_EQ(w->panels.optionCaption[i], shown.optionCaption[i]);
            }
        }
        const int option = IsOkOnly(choice) ? 0 : 1;
        if (option) {
            ASSERT_TRUE(ClickOption(w->g, option));
        }
        EXPECT_NE(PressOk(w->g), OkOutcome::NothingToDo);
        if (w->g.state.PendingChoice == PendingChoice::None) {
            EXPECT_FALSE(OfferHiddenDecision(w->g));
        }
    }
}

// An injury of the human's side waits for the open decision and is offered after its OK.
TEST(OptionDispatcher, WaitingInjuryIsOfferedAfterTheOk) {
    auto w = Restore(MomentOf({PendingChoice::AcceptOrDecline}));
    Game& g = w->g;
    const int human = g.IsComputerSide(TeamSide::Visitors) ? TeamSide::Home : TeamSide::Visitors;
    g.injury.InjuryWaiting = 1;
    g.injury.InjuredTeam = human;
    ASSERT_TRUE(ClickOption(g, 1));
    EXPECT_EQ(PressOk(g), OkOutcome::CarriedOut);
    if (g.state.GameOverState == GameOverState::GameOver) GTEST_SKIP();
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::InjuryLineup);
    EXPECT_EQ(g.injury.InjuryWaiting, 0);
    EXPECT_TRUE(w->panels.OkUsable());
    EXPECT_EQ(PressOk(g), OkOutcome::OpenInjuredLineup);
    EXPECT_EQ(g.screen.LineupTeam, human);
    EXPECT_EQ(g.state.PendingChoice, PendingChoice::None);
}

// Back from the lineup form, the game goes on: after the injury's OK the side to act gets its
// panel; a decision the form hid (the convert of a touchdown, a penalty) is offered again.
TEST(OptionDispatcher, ReturnFromLineupShowsWhatComesNext) {
    {
        auto w = Restore(MomentOf({PendingChoice::InjuryLineup}));
        Game& g = w->g;
        ASSERT_EQ(PressOk(g), OkOutcome::OpenInjuredLineup);
        ReturnFromLineup(g);
        if (g.state.PendingChoice != PendingChoice::None) {
            EXPECT_TRUE(w->panels.optionsVisible);
        } else if (g.state.Possession == g.options.ComputerRole) {
            EXPECT_TRUE(w->panels.defenseVisible);
            EXPECT_FALSE(w->panels.offenseVisible);
        } else {
            EXPECT_TRUE(HumanMayCallPlay(g));
            EXPECT_TRUE(w->panels.playTypeButtonsEnabled);
        }
    }
    for (PendingChoice posted : {PendingChoice::ConvertChoice, PendingChoice::AcceptOrDecline}) {
        SCOPED_TRACE(PendingChoiceNumber(posted));
        auto w = Restore(MomentOf({posted}));
        Game& g = w->g;
        const PendingChoice choice = g.state.PendingChoice;
        HideOptionsFrame(g); // the lineup form was opened from the menu
        ReturnFromLineup(g);
        EXPECT_EQ(g.state.PendingChoice, choice);
        EXPECT_TRUE(w->panels.optionsVisible);
        EXPECT_FALSE(HumanMayCallPlay(g));
        ASSERT_TRUE(ClickOption(g, 1));
        EXPECT_EQ(PressOk(g), OkOutcome::CarriedOut);
    }
}

// Game Options handing the game to the computer while any of the human's decisions is open:
// the computer answers it once and plays the game to its end.
TEST(OptionDispatcher, ComputerAnswersAnOpenDecisionWhenHandedTheGame) {
    for (const auto& [key, moment] : Moments()) {
        SCOPED_TRACE(key);
        auto w = Restore(moment);
        Game& g = w->g;
        const int tds = CountLogRows(g, {1, 2, 10, 11, 12, 13});
        const int converts = CountLogRows(g, {ScoringType::Convert, ScoringType::TwoPointConvert});
        OpenGameOptions(g);
        ChooseComputerRole(g, 4);
        EXPECT_EQ(PressDone(g).outcome, DoneOutcome::PlayedByComputer);
        EXPECT_EQ(g.state.GameOverState, GameOverState::GameOver);
        if (g.state.ScoringPlays < ScoringLogRows) {
            EXPECT_EQ(g.state.Score[TeamSide::Visitors], LoggedPoints(g, TeamSide::Visitors));
            EXPECT_EQ(g.state.Score[TeamSide::Home], LoggedPoints(g, TeamSide::Home));
        }
        EXPECT_LE(CountLogRows(g, {ScoringType::Convert, ScoringType::TwoPointConvert}) - converts,
                  CountLogRows(g, {1, 2, 10, 11, 12, 13}) - tds +
                      (key == KeyOf({PendingChoice::ConvertChoice}) ? 1 : 0));
        EXPECT_EQ(g.injury.InjuryWaiting, 0);
    }
}
