#pragma once
// A small game for the sheet and summary pages: one roster with a passer, a rusher who lost
// yards, a kicker who tried only from 50 yards and more, a special-teams tackler, two injured
// players and ten receivers, so that the receiving section runs over the next heading.

#include "game/engine/game.h"

#include <memory>
#include <string>

inline int AddPlayer(GameTeam& team, const std::string& lastName) {
    const int row = ++team.NumPlayers;
    team.Players[row].text(PT::LastName) = lastName;
    team.Players[row].text(PT::PlayerId) = std::to_string(row);
    return row;
}

inline void FillSampleRoster(GameTeam& team, SideInGame& inGame) {
    auto& s = inGame.GameStats;
    int r = AddPlayer(team, "Passer");
    s[r][SC::PassAttempts] = 3;
    s[r][SC::PassCompletions] = 2;
    s[r][SC::PassingYards] = 40;
    s[r][SC::PassTouchdowns] = 2;
    r = AddPlayer(team, "Loser");
    s[r][SC::Carries] = 2;
    s[r][SC::RushingYards] = -6;
    s[r][SC::RushLong] = -2;
    s[r][SC::Fumbles] = 1;
    r = AddPlayer(team, "Kicker");
    s[r][SC::FieldGoalAttempts50Plus] = 2;
    s[r][SC::FieldGoalsGood50Plus] = 1;
    s[r][SC::FieldGoalYards] = 52;
    s[r][SC::FieldGoalLong] = 52;
    s[r][SC::FieldGoalSingles] = 1;
    s[r][SC::Kickoffs] = 3;
    s[r][SC::KickoffYards] = 185;
    s[r][SC::KickoffLong] = 70;
    s[r][SC::KickoffSingles] = 1;
    s[r][SC::ConvertAttempts] = 2;
    s[r][SC::ConvertsGood] = 2;
    s[r][SC::Punts] = 1;
    s[r][SC::PuntYards] = 44;
    s[r][SC::PuntLong] = 44;
    s[r][SC::MissedFieldGoals] = 1;
    s[r][SC::MissedFieldGoalYards] = 51;
    r = AddPlayer(team, "Special");
    s[r][SC::SpecialTeamsTackles] = 1;
    r = AddPlayer(team, "Rover");
    s[r][SC::Tackles] = 7;
    s[r][SC::Sacks] = 2;
    s[r][SC::Interceptions] = 2;
    s[r][SC::InterceptionReturnYards] = 35;
    s[r][SC::InterceptionReturnLong] = 35;
    s[r][SC::InterceptionReturnTouchdowns] = 1;
    s[r][SC::FumbleReturns] = 1;
    s[r][SC::FumbleReturnYards] = 0;
    r = AddPlayer(team, "Hurt0");
    inGame.GamesInjured[r] = 2;
    team.Players[r].num(PF::InjuryLevel) = 0;
    r = AddPlayer(team, "Hurt3");
    inGame.GamesInjured[r] = 4;
    team.Players[r].num(PF::InjuryLevel) = 3;
    s[r][SC::KickoffReturns] = 2;
    s[r][SC::KickoffReturnYards] = 45;
    s[r][SC::KickoffReturnLong] = 30;
    s[r][SC::PuntReturns] = 3;
    s[r][SC::PuntReturnYards] = 20;
    s[r][SC::PuntReturnLong] = 12;
    s[r][SC::PuntReturnTouchdowns] = 1;
    r = AddPlayer(team, "Fit");
    team.Players[r].num(PF::InjuryLevel) = 2; // no games to miss: not listed
    for (int i = 1; i <= 10; ++i) {
        r = AddPlayer(team, "Rec" + std::to_string(i));
        s[r][SC::Catches] = i == 10 ? 3 : 1;
        s[r][SC::ReceivingYards] = i == 10 ? 10 : 4;
        s[r][SC::ReceptionLong] = i == 10 ? 6 : 4;
        s[r][SC::ReceivingTouchdowns] = i == 1 ? 1 : 0;
    }
}

// A game whose visitors and home team both have the sample roster.
inline std::unique_ptr<Game> SampleSheetGame() {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    g->team[TeamSide::Visitors].Name = "Harnbeck";
    g->team[TeamSide::Home].Name = "Ostrevik";
    FillSampleRoster(g->team[TeamSide::Visitors], g->side[TeamSide::Visitors]);
    FillSampleRoster(g->team[TeamSide::Home], g->side[TeamSide::Home]);
    g->side[TeamSide::Home].GameStats[5][SC::Sacks] = 5; // the sides' sacks differ
    return g;
}

// A scoring log with a row of every code 1..13, an unknown code and a safety as the engine
// logs it (code and team only), and tallies for the summary's panel.
inline void FillSampleScoringLog(Game& g) {
    const std::array<std::string, 8> rows[] = {
        {"", "1", "Harnbeck", "1", "425", "12", "Loser", ""},
        {"", "2", "Ostrevik", "1", "0", "35", "Rec1", "Passer"},
        {"", "3", "Ostrevik", "1", "5", "", "Kicker", ""},
        {"", "4", "Harnbeck", "2", "61", "52", "Kicker", ""},
        {"", "5", "Harnbeck", "2", "300", "51", "Kicker", ""},
        {"", "6", "Ostrevik", "2", "899", "", "Kicker", ""},
        {"", "7", "Harnbeck", "3", "12", "", "Kicker", ""},
        {"", "8", "Ostrevik", "", "", "", "", ""},
        {"", "9", "Harnbeck", "3", "600", "", "", ""},
        {"", "10", "Ostrevik", "4", "30", "35", "Rover", ""},
        {"", "11", "Harnbeck", "4", "31", "7", "Rover", ""},
        {"", "12", "Ostrevik", "4", "32", "105", "Hurt3", ""},
        {"", "13", "Harnbeck", "4", "33", "80", "Hurt3", ""},
        {"", "14", "Ostrevik", "5", "120", "3", "Nobody", ""},
    };
    g.state.ScoringPlays = 0;
    for (const auto& row : rows) g.state.ScoringLog[++g.state.ScoringPlays] = row;
    auto& v = g.tally[TeamSide::Visitors];
    v.FirstDownsRushing = 4;
    v.FirstDownsPassing = 11;
    v.FirstDownsPenalty = 2;
    v.Penalties = 6;
    v.PenaltyYards = 55;
    v.PossessionSeconds = 1803;
    auto& h = g.tally[TeamSide::Home];
    h.FirstDownsRushing = 7;
    h.FirstDownsPassing = 9;
    h.FirstDownsPenalty = 0;
    h.Penalties = 8;
    h.PenaltyYards = 70;
    h.PossessionSeconds = 1797;
}
