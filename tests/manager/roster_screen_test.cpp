#include "common/lineup_places.h"
#include "common/numbers.h"
#include "manager/core/roster_screen.h"
#include "manager/core/slot_ratings.h"
#include "manager_fixture.h"

#include <cmath>

namespace {

// A 6-player team: rows 1..3 on offence places 1..3 (rated 3 at P1..P3), row 4 on defence
// place 1 (rated 4 at D1); imports in rows 2 and 5.
std::unique_ptr<Manager> FixtureTeam() {
    auto m = NewManager();
    ManagerTeam& t = m->CurrentTeam;
    static_cast<Team&>(t) = *MakeTeam(6);
    t.Loaded = true;
    t.Games = 18;
    for (int s = 1; s <= 3; ++s) {
        t.Players[s].text(PT::Position1) = "P" + std::to_string(s);
        t.Lineup.at(s, t.OffFormation, Unit::Offense) = s;
    }
    t.Players[4].text(PT::Position2) = "D1";
    t.Players[4].num(PF::Rating2) = 4;
    t.Lineup.at(1, t.DefFormation, Unit::Defense) = 4;
    t.Players[2].num(PF::ImportStatus) = 1;
    t.Players[5].num(PF::ImportStatus) = 1;
    t.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams) = 6;
    t.Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 5;
    t.Lineup.at(4, SpecialFormation::KickoffTeam, Unit::SpecialTeams) = 3;
    m->League.MaxDressed = 4;
    m->RosterMode = RosterMode::RosterShown;
    return m;
}

} // namespace

TEST(RosterScreen, TheRefreshShowsNamesLabelsRatingsTotalsAndDressedColors) {
    auto m = FixtureTeam();
    RosterScreen s;
    s.NameColor[6] = ButtonColor::LightCyan; // an earlier refresh's colour beyond MaxDressed
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.SelectedOffense, 1);
    EXPECT_EQ(s.SelectedDefense, 3);
    EXPECT_EQ(s.Offense[2], "N2");
    EXPECT_EQ(s.OffensePos[2], "P2");
    EXPECT_EQ(s.OffenseRating[2], "3");
    EXPECT_EQ(s.Offense[4], "");
    EXPECT_EQ(s.OffenseRating[4], "0");
    EXPECT_EQ(s.OffenseTotal, "9");
    EXPECT_EQ(s.Defense[1], "N4");
    EXPECT_EQ(s.DefensePos[1], "D1");
    EXPECT_EQ(s.DefenseRating[1], "4");
    EXPECT_EQ(s.DefenseTotal, "4");
    EXPECT_EQ(s.ST1[Specialist::Punter], "N5");
    EXPECT_EQ(s.ST3[4], "N3");
    // Converts entry 0: the field-goal kicker; 105: row 5.
    EXPECT_EQ(s.ST1[Specialist::ConvertKicker], "N6");
    m->CurrentTeam.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 105;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.ST1[Specialist::ConvertKicker], "N5");
    for (int r = 1; r <= 6; ++r) {
        EXPECT_TRUE(s.NameVisible[r]);
        EXPECT_EQ(s.NameCaption[r], "N" + std::to_string(r));
    }
    EXPECT_FALSE(s.NameVisible[7]);
    EXPECT_EQ(s.NameColor[1], ButtonColor::BrightWhite);
    EXPECT_EQ(s.NameColor[2], ButtonColor::LightCyan);
    EXPECT_EQ(s.NameColor[4], ButtonColor::BrightWhite);
    // Beyond MaxDressed the standard colour, also where an earlier refresh coloured the place.
    EXPECT_EQ(s.NameColor[5], ButtonColor::Standard);
    EXPECT_EQ(s.NameColor[6], ButtonColor::Standard);
    // A lower MaxDressed takes the colour off the places no longer dressed.
    m->League.MaxDressed = 1;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.NameColor[1], ButtonColor::BrightWhite);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.NameColor[r], ButtonColor::Standard) << r;
    m->League.MaxDressed = 4;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.txtPenAverage, "5.5");
    EXPECT_EQ(s.txtRushingPercent, "0.45");
    // Entries naming no roster row show no name and rate nothing.
    m->CurrentTeam.Lineup.at(5, 1, Unit::Offense) = 200;
    m->CurrentTeam.Lineup.at(2, 3, Unit::Defense) = -4;
    m->CurrentTeam.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 300;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.Offense[5], "");
    EXPECT_EQ(s.OffenseRating[5], "0");
    EXPECT_EQ(s.Defense[2], "");
    EXPECT_EQ(s.ST1[Specialist::ConvertKicker], "");
    EXPECT_EQ(s.OffenseTotal, "9");
    // A new team hides every roster button; a MaxDressed beyond 72 colours the 72 places only.
    m->RosterMode = RosterMode::RosterHidden;
    m->League.MaxDressed = 500;
    RefreshLineupScreen(*m, s);
    for (int r = 1; r <= MaxPlayers; ++r) EXPECT_FALSE(s.NameVisible[r]);
    EXPECT_EQ(s.Offense[1], "N1"); // the places still show their rows' names
}

TEST(RosterScreen, APlaceNamingARowBeyondTheRosterShowsNoOne) {
    // A team file written before places followed deletions: the row beyond the roster still
    // holds a player in the buffer, who is not on the team.
    auto m = FixtureTeam();
    ManagerTeam& t = m->CurrentTeam;
    t.Players[7] = MakePlayer("Gone");
    t.Players[7].text(PT::Position1) = "P4";
    t.Players[7].num(PF::Rating1) = 5;
    t.Lineup.at(4, 1, Unit::Offense) = 7;
    t.Lineup.at(Specialist::Punter, 1, Unit::SpecialTeams) = 7;
    t.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 107;
    RosterScreen s;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.Offense[4], "");
    EXPECT_EQ(s.OffenseRating[4], "0");
    EXPECT_EQ(s.OffenseTotal, "9");
    EXPECT_EQ(s.ST1[Specialist::Punter], "");
    EXPECT_EQ(s.ST1[Specialist::ConvertKicker], "");
    EXPECT_EQ(t.Players[7].text(PT::Position1), "P4");
}

TEST(RosterScreen, DropsFillPlacesAndTheConvertPlaceStoresRowPlus100) {
    auto m = FixtureTeam();
    RosterScreen s;
    RefreshLineupScreen(*m, s);
    ManagerTeam& t = m->CurrentTeam;
    DropOnOffense(*m, s, 5, 4);
    EXPECT_EQ(t.Lineup.at(5, 1, Unit::Offense), 4);
    EXPECT_EQ(s.Offense[5], "N4");
    DropOnOffense(*m, s, 6, 1); // the same player in two places
    t.Players[1].text(PT::Position2) = "P6";
    t.Players[1].num(PF::Rating2) = 2;
    DropOnOffense(*m, s, 6, 1);
    EXPECT_EQ(s.OffenseRating[6], "2");
    EXPECT_EQ(s.OffenseTotal, "11");
    DropOnSpecialTeams(*m, s, SpecialFormation::Specialists, Specialist::ConvertKicker, 5);
    EXPECT_EQ(t.Lineup.at(8, 1, Unit::SpecialTeams), 105);
    EXPECT_EQ(s.ST1[8], "N5");
    DropOnSpecialTeams(*m, s, SpecialFormation::PuntFieldGoalTeam, 12, 2);
    EXPECT_EQ(t.Lineup.at(12, 2, Unit::SpecialTeams), 2);
    // A place or row out of range changes nothing.
    const Lineup before = t.Lineup;
    DropOnOffense(*m, s, 13, 1);
    DropOnDefense(*m, s, 1, 73);
    DropOnSpecialTeams(*m, s, SpecialFormation::Specialists, 9, 1);
    EXPECT_EQ(t.Lineup.Place, before.Place);
}

// Whatever a drop or Copy Lineups changes, no label keeps what the places held before: the
// Converts place that shows the field-goal kicker, the ratings and the totals.
TEST(RosterScreen, DropsAndCopyLineupsDrawTheConvertsPlaceRatingsAndTotalsAgain) {
    auto m = FixtureTeam();
    RosterScreen s;
    RefreshLineupScreen(*m, s);
    ASSERT_EQ(s.ST1[Specialist::ConvertKicker], "N6");
    DropOnSpecialTeams(*m, s, SpecialFormation::Specialists, Specialist::FieldGoalKicker, 2);
    EXPECT_EQ(s.ST1[Specialist::FieldGoalKicker], "N2");
    EXPECT_EQ(s.ST1[Specialist::ConvertKicker], "N2"); // he kicks the converts too

    // Row 1 in a second offensive place: the player rated at P3 there too.
    m->CurrentTeam.Players[1].text(PT::Position3) = "P4";
    m->CurrentTeam.Players[1].num(PF::Rating3) = 5;
    DropOnOffense(*m, s, 4, 1);
    EXPECT_EQ(s.OffenseRating[4], "5");
    EXPECT_EQ(s.OffenseTotal, "14");

    ASSERT_EQ(s.DefenseRating[1], "4");
    CopyLineups(*m, s); // defence place 1 takes row 13, beyond the 6 players: empty
    EXPECT_EQ(s.Defense[1], "");
    EXPECT_EQ(s.DefenseRating[1], "0");
    EXPECT_EQ(s.DefenseTotal, "0");
    EXPECT_EQ(s.OffenseRating[4], "0"); // row 4 at P4: no match
    EXPECT_EQ(s.OffenseTotal, "9");
}

TEST(RosterScreen, AnotherFormationShowsItsOwnLineupAndTheFirstComesBack) {
    auto m = FixtureTeam();
    RosterScreen s;
    m->CurrentTeam.OffFormation = 2;
    m->CurrentTeam.Lineup.at(1, 2, Unit::Offense) = 3;
    RefreshLineupScreen(*m, s);
    EXPECT_EQ(s.Offense[1], "N3");
    ClickOffenseOption(*m, s, 4);
    EXPECT_EQ(s.SelectedOffense, 4);
    EXPECT_EQ(s.Offense[1], "");
    EXPECT_EQ(s.OffenseTotal, "0");
    ClickOffenseOption(*m, s, 2);
    EXPECT_EQ(s.Offense[1], "N3");
    ClickDefenseOption(*m, s, 3);
    EXPECT_EQ(s.Defense[1], "N4");
    ClickOffenseOption(*m, s, 5); // no such option
    EXPECT_EQ(m->CurrentTeam.OffFormation, 2);
}

TEST(RosterScreen, PenaltiesPerGameAndTeamsOfNoGames) {
    auto m = FixtureTeam();
    RosterScreen s;
    EXPECT_TRUE(ChangePenTotal(*m, s, "35"));
    EXPECT_EQ(s.txtPenAverage, "1.944444");
    EXPECT_EQ(m->CurrentTeam.PenaltyTotal, 35);
    EXPECT_EQ(PenTotalProblem(*m, s), "");
    // A total beyond 16 bits is refused as typed: the box keeps the total it showed.
    EXPECT_FALSE(ChangePenTotal(*m, s, "350000"));
    EXPECT_EQ(s.txtPenTotal, "35");
    EXPECT_EQ(m->CurrentTeam.PenaltyTotal, 35);
    // With no games every keystroke is taken without a word; why no average is formed is told
    // when the value is taken.
    m->CurrentTeam.Games = 0;
    EXPECT_TRUE(ChangePenTotal(*m, s, "4"));
    EXPECT_TRUE(ChangePenTotal(*m, s, "40"));
    EXPECT_EQ(s.txtPenTotal, "40");
    EXPECT_EQ(m->CurrentTeam.PenaltyTotal, 40);
    EXPECT_TRUE(std::isfinite(m->CurrentTeam.PenaltyAverage));
    EXPECT_EQ(s.txtPenAverage, "1.944444");
    const std::string problem = PenTotalProblem(*m, s);
    EXPECT_NE(problem.find("games are 0"), std::string::npos) << problem;
    EXPECT_TRUE(ChangePenTotal(*m, s, ""));
    EXPECT_EQ(PenTotalProblem(*m, s), ""); // an empty box asks for no average
    ChangeRushingPercent(*m, s, ".52 of plays");
    EXPECT_EQ(m->CurrentTeam.RunFreq, 0.52f);
}

TEST(RosterScreen, ATeamJustOpenedShowsNoTotalOfTheTeamBefore) {
    auto m = FixtureTeam();
    RosterScreen s;
    ChangePenTotal(*m, s, "35");
    // The next team, read from its file; a code the drawing renames is no edit of the keeper.
    m->CurrentTeam.PenaltyAverage = 7.25f;
    m->CurrentTeam.Players[1].text(PT::Position1) = "TE";
    ShowOpenedTeam(*m, s);
    EXPECT_EQ(s.txtPenTotal, "");
    EXPECT_EQ(m->CurrentTeam.PenaltyTotal, 0);
    EXPECT_EQ(s.txtPenAverage, "7.25");
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::Position1), "WR");
    EXPECT_FALSE(TeamChanged(*m));
    ClickDefenseOption(*m, s, 4);
    EXPECT_TRUE(TeamChanged(*m)); // the alignment is written with the team
    ClickDefenseOption(*m, s, 3);
    EXPECT_FALSE(TeamChanged(*m));
}

TEST(RosterScreen, CopyLineupsPutsRowsInRosterOrderInEveryFormation) {
    auto m = NewManager();
    ManagerTeam& t = m->CurrentTeam;
    static_cast<Team&>(t) = *MakeTeam(20);
    t.Players[22].text(PT::LastName) = "Left behind"; // a row beyond the roster
    t.Lineup.at(1, 1, Unit::SpecialTeams) = 7;
    t.Lineup.at(3, 2, Unit::SpecialTeams) = 9;
    RosterScreen s;
    s.OffenseTotal = "old";
    CopyLineups(*m, s);
    for (int f = 1; f <= 4; ++f)
        for (int slot = 1; slot <= 12; ++slot) {
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Offense), slot);
            // Rows 21..24 are not on the roster: those places stay empty.
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Defense), slot + 12 <= 20 ? slot + 12 : 0);
        }
    for (int slot = 8; slot <= 12; ++slot) {
        EXPECT_EQ(t.Lineup.at(slot, 2, Unit::SpecialTeams), slot);
        EXPECT_EQ(s.ST2[slot], "N" + std::to_string(slot));
    }
    EXPECT_EQ(s.Offense[12], "N12");
    EXPECT_EQ(s.Defense[8], "N20");
    EXPECT_EQ(s.Defense[9], "");
    EXPECT_EQ(s.Defense[10], "");                        // never the row left behind
    EXPECT_EQ(t.Lineup.at(1, 1, Unit::SpecialTeams), 7); // the rest stays
    EXPECT_EQ(t.Lineup.at(3, 2, Unit::SpecialTeams), 9);
    EXPECT_EQ(s.OffenseTotal, PlainNumber(SumOffenseRatings(t, m->Tables))); // drawn again
    EXPECT_EQ(PlaceBeyondRosterText(t), "");

    // A roster shorter than the offence leaves its places beyond the roster empty too.
    static_cast<Team&>(t) = *MakeTeam(10);
    CopyLineups(*m, s);
    for (int f = 1; f <= 4; ++f)
        for (int slot = 1; slot <= 12; ++slot) {
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Offense), slot <= 10 ? slot : 0);
            EXPECT_EQ(t.Lineup.at(slot, f, Unit::Defense), 0);
        }
    EXPECT_EQ(t.Lineup.at(11, 2, Unit::SpecialTeams), 0);
    EXPECT_EQ(t.Lineup.at(10, 2, Unit::SpecialTeams), 10);
    EXPECT_EQ(s.Offense[11], "");
    EXPECT_EQ(PlaceBeyondRosterText(t), "");
}
