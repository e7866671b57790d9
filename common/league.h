#pragma once
// The league (season) file's records: header values and eight texts per team.

#include <array>
#include <string>

inline constexpr int MaxGameTeams = 24; // teams the game holds
inline constexpr int MaxDivisions = 4;
inline constexpr int MaxTeamsPerDivision = 8; // the manager's layout: 4 divisions of 8

struct LeagueTeam {
    std::string City; // the team's name everywhere in the game
    std::string Nickname;
    std::string TeamFile;
    std::string StatFile;
    std::string LogoFile;
    std::string Color1; // palette code 0..15 as text
    std::string Color2;
    std::string Games;
};

struct League {
    std::string LeagueName;
    int NumTeams = 0;
    int NumDivisions = 0;
    std::array<std::string, MaxDivisions + 1> DivisionName{}; // index 0 unused
    std::array<int, MaxDivisions + 1> TeamsInDivision{};
    int MaxDressed = 0;
    int MaxImports = 0;
    // Rows 1..NumTeams in file order; room for the manager's 4 x 8.
    std::array<LeagueTeam, MaxDivisions * MaxTeamsPerDivision + 1> Teams{};
};
