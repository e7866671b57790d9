#pragma once
// Two small teams and game tables built in code for the running-game tests.
//
// Each side has 24 players: rows 1..12 stand in every offensive place (row s in slot s) and
// rows 13..24 in every defensive place (row 12 + s in slot s), in all four formations. Names
// are "V1"/"Vis1" .. for the visitors and "H1"/"Home1" .. for the home team (first/last).

#include "common/numbers.h"
#include "engine_fixture.h"

#include <string>

namespace running_fixture {

inline void FillTeam(GameTeam& t, const std::string& first, const std::string& last) {
    t.NumPlayers = 24;
    t.Loaded = true;
    for (int row = 1; row <= 24; ++row) {
        t.Players[row].text(PT::FirstName) = first + std::to_string(row);
        t.Players[row].text(PT::LastName) = last + std::to_string(row);
        t.Players[row].num(PF::Rating1) = 5; // never drawn again as a tackler
        t.Players[row].num(PF::RushLong) = 99;
    }
    engine_fixture::FillLineups(t);
    t.OffFormation = OffenseSet::FiveReceivers; // no backfield blocking
    t.DefFormation = Alignment::Def435;
    t.PenaltyAverage = 3;
}

// Yardage chart where every roll of column c gives c - 10 yards; defender charts in which slot 1
// takes every play.
inline void FillTables(GameTables& t) {
    for (int c = 1; c <= ChartColumns; ++c)
        for (int r = 1; r <= 10; ++r) t.YardageChart[c][r] = c - 10;
    for (int p = 1; p <= 8; ++p)
        for (int s = 1; s <= 12; ++s)
            for (int f = 1; f <= 4; ++f) t.RunDefenderChart[p][s][f] = 100;
    for (int p = 1; p <= 13; ++p)
        for (int s = 1; s <= 12; ++s)
            for (int f = 1; f <= 4; ++f) t.PassDefenderChart[p][s][f] = 100;
    t.Loaded = true;
}

struct Fixture : engine_fixture::GameFixture {
    Fixture() {
        FillTeam(g.team[TeamSide::Visitors], "V", "Vis");
        FillTeam(g.team[TeamSide::Home], "H", "Home");
        g.team[TeamSide::Visitors].Name = "Visitors City";
        g.team[TeamSide::Home].Name = "Home City";
        FillTables(g.tables);
        g.options.OvertimeRule = OvertimeRule::PlayOvertime;
        g.options.KickoffYardLine = 35;
        g.options.InjuryMode = InjuryMode::NoInjuries;
        g.options.InjuryChance = 0;
        g.options.PenaltyFrequency = 30000; // practically never a flag
        g.state.Possession = TeamSide::Visitors;
        g.state.Down = 1;
        g.state.YardsToGo = 10;
        SetBall(40);
    }

    GameTeam& offense() { return g.offense(); }
    GameTeam& defense() { return g.defense(); }
    PlayerRecord& offensePlayer(int row) { return offense().Players[row]; }
    PlayerRecord& defensePlayer(int row) { return defense().Players[row]; }
};

// A snap played whole. Every draw of it is scripted to one value v, so that a test holds
// whichever procedure of the snap draws how often: the snap and the carrier do not fumble
// (FumbleRate 0 and v above the snap chance), no flag is thrown (PenaltyFrequency 30000),
// nobody is hurt (no injuries). With the chart above, defenders rated 5, the tackler in slot 1
// (roster row 13) and a Pass call against "4-3-5", an inside run of roster row 2 reads column
// RushInColumn - 4 when v is at most 0.5 (no hole blocker) and RushInColumn + 1 above it.
struct Driver : Fixture {
    Driver() {
        g.call.DefensiveCall = DefensiveCall::Pass;
        g.call.SelectedPlayer = 2;
        g.call.PlayCode = PlayCode::LeftGuard;
    }
    void Draws(float v) {
        for (int i = 0; i < 200; ++i) g.rng.Script({v});
    }
    // An inside run of the carrier in row 2 that reads the given yards when v <= 0.5.
    void InsideRunFor(int yards) {
        offensePlayer(2).num(PF::RushInColumn) = static_cast<float>(yards + 14);
    }
    const std::array<int, SC::Count + 1>& Stats(int side, int row) {
        return g.side[side].GameStats[row];
    }
};

} // namespace running_fixture
