#pragma once
// A manager with position labels of its own, players made to order, and a league of team files
// in a scratch folder.

#include "common/season_stats_file.h"
#include "manager/core/manager.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>

inline std::unique_ptr<Manager> NewManager() {
    auto m = std::make_unique<Manager>();
    // Every place asks for "P<slot>" on offence and "D<slot>" on defence, in every formation.
    for (int slot = 1; slot <= 12; ++slot)
        for (int f = 1; f <= 4; ++f) {
            m->Tables.PositionLabel[slot][f][Unit::Offense] = "P" + std::to_string(slot);
            m->Tables.PositionLabel[slot][f][Unit::Defense] = "D" + std::to_string(slot);
        }
    m->Tables.Loaded = true;
    return m;
}

// A player named by his last name, with an ID of his own and a rating of 3 at "P1".
inline PlayerRecord MakePlayer(const std::string& last, const std::string& id = "") {
    PlayerRecord p;
    p.text(PT::FirstName) = "F" + last;
    p.text(PT::LastName) = last;
    p.text(PT::Position1) = "P1";
    p.text(PT::PlayerId) = id.empty() ? "ID" + last : id;
    p.num(PF::Rating1) = 3;
    p.num(PF::Games) = 18;
    return p;
}

// A team of n players named N1..Nn.
inline std::unique_ptr<Team> MakeTeam(int n, const std::string& prefix = "N") {
    auto t = std::make_unique<Team>();
    t->NumPlayers = n;
    for (int r = 1; r <= n; ++r) t->Players[r] = MakePlayer(prefix + std::to_string(r));
    t->OffFormation = 1;
    t->DefFormation = 3;
    t->PenaltyAverage = 5.5f;
    t->RunFreq = 0.45f;
    return t;
}

// Puts a league row into division d, row r.
inline void SetRow(Manager& m, int d, int r, const std::string& city, const std::string& teamFile,
                   const std::string& statFile, const std::string& games = "18") {
    LeagueTeam& row = *LeagueRow(m, d, r);
    row.City = city;
    row.Nickname = city + "s";
    row.TeamFile = teamFile;
    row.StatFile = statFile;
    row.Games = games;
}

inline bool SameRows(const League& a, const League& b) {
    auto fields = [](const LeagueTeam& t) {
        return std::tie(t.City, t.Nickname, t.TeamFile, t.StatFile, t.LogoFile, t.Color1, t.Color2,
                        t.Games);
    };
    for (std::size_t i = 0; i < a.Teams.size(); ++i)
        if (fields(a.Teams[i]) != fields(b.Teams[i])) return false;
    return true;
}

// A season statistics file as a season leaves it (3 games won, no player), which Zero Stats Files
// and Create Stat File set to 0.
inline std::string LastSeasonStats() {
    auto stats = std::make_unique<SeasonStats>();
    stats->Totals[SeasonTotal::Wins] = 3;
    return SeasonStatsText(*stats, ReservedLines::Empty);
}

// The sample league copied into a scratch folder, which is the working folder while it lives.
struct SampleFolder {
    TempDir dir;
    InFolder in;
    explicit SampleFolder(const std::string& name) : dir(name), in(dir.dir) {
        for (const auto& entry : std::filesystem::directory_iterator(VUD_DATA))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), dir.path(entry.path().filename()));
    }
    // An older backup of the league beside it, whose Tarrowvale row names its own team file.
    void MakeBackup() const {
        std::string text = Slurp("sample.vud");
        text.replace(text.find("tarrowvale.tm"), 13, "tarrowvale2025.tm");
        dir.file("backup2025.vud", text);
        std::filesystem::copy_file("tarrowvale.tm", "tarrowvale2025.tm");
    }
};
