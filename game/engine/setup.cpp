#include "game/engine/setup.h"

#include "common/changed_file_question.h"
#include "common/file_as_read.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/finish_noting_replaced.h"
#include "common/lineup_places.h"
#include "common/numbers.h"
#include "common/players_in_league.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/window_ops.h"

#include <algorithm>
#include <memory>

namespace {

inline constexpr int GameDataItems = 1967;

// The penalty table is not in Game.dat: it is the same for every season.
void BuildPenaltyTable(GameTables& t) {
    const PenaltyRow rows[] = {
        {"Illegal Procedure", 5},  {"Holding", 10},        {"Clipping", 15},
        {"Roughing", 15},          {"Offside", 5},         {"Facemasking", 15},
        {"Pass Interference", 10}, {"Roughng the QB", 15}, {"Roughing the kicker", 15},
        {"No Yards", 15},          {"Illegal Block", 15},
    };
    for (int k = PenaltyKind::IllegalProcedure; k <= PenaltyKind::IllegalBlock; ++k)
        t.PenaltyTable[k] = rows[k - 1];
}

// The league row of the side's chosen team, or null when the side has none.
const LeagueTeam* ChosenRow(const Game& g, int side) {
    const int index = g.team[side].TeamIndex;
    if (index < 1 || index > g.league.NumTeams || index >= static_cast<int>(g.league.Teams.size()))
        return nullptr;
    return &g.league.Teams[index];
}

bool LoadTeam(Game& g, int side, std::string* error, std::string* told) {
    GameTeam& team = g.team[side];
    const LeagueTeam* row = ChosenRow(g, side);
    if (!row) {
        team.Loaded = false;
        if (error)
            *error = "No team of the season is chosen for the " + std::string(SideName(side)) +
                     " (team number " + std::to_string(team.TeamIndex) + ").";
        return false;
    }
    // A change a stopped program left half made in the file is finished before it is read, so
    // that the side never holds what that change moved out of the team (or lacks what it moved in).
    std::string finished;
    if (!FinishBeforeWriting(g.seasonFile, {row->TeamFile}, "The team was not loaded.", &finished,
                             error)) {
        team.Loaded = false;
        return false;
    }
    if (told) *told = ToldInTurn({*told, finished});
    // Read into a copy: a file that fails leaves the side as it was, marked not loaded.
    // The version read is what Save Team expects to find in the file.
    FoundVersion found;
    if (!ReadAsFound(
            [&](FileVersion* read) {
                return ReadTeamFile(row->TeamFile, static_cast<Team&>(team), error, read);
            },
            &found)) {
        team.Loaded = false;
        return false;
    }
    team.Read = FileAsRead{row->TeamFile, found};
    team.Held = HeldVersion::AsRead;
    // Nothing of a team read before stays reachable: rows beyond the roster are empty records,
    // and a place naming one of them is an empty place.
    for (int r = team.NumPlayers + 1; r <= MaxPlayers; ++r) team.Players[r] = PlayerRecord{};
    ClearPlacesBeyondRoster(team);
    team.DefaultOffFormation = team.OffFormation;
    team.DefaultDefFormation = team.DefFormation;
    team.Name = row->City;
    team.Color1 = NearestEven(LeadingNumber(row->Color1));
    team.Color2 = NearestEven(LeadingNumber(row->Color2));
    team.LogoFile = row->LogoFile;
    team.Loaded = true;
    ForgetLineupStrength(g);
    g.window->ShowTeamLogo(side, team.LogoFile);
    return true;
}

} // namespace

bool LoadGameTables(Game& g, std::string* error, const std::string& path) {
    ItemReader in;
    auto fail = [&] {
        if (error) {
            *error = "The game tables file \"" + path + "\" " + in.describeFailure() + ".";
            if (in.failure() == ItemReader::Failure::End)
                *error += " It must hold " + std::to_string(GameDataItems) + " items.";
        }
        return false;
    };
    if (!in.open(path)) return fail();

    auto t = std::make_unique<GameTables>();
    for (int column = 1; column <= ChartColumns; ++column) {
        for (int roll = 1; roll <= 10; ++roll) {
            const auto yards = in.nextInt();
            if (!yards) return fail();
            t->YardageChart[column][roll] = *yards;
        }
    }
    // Defender charts: alignment, then play, then slot.
    auto readDefenderChart = [&in](auto& chart, int plays) {
        for (int formation = 1; formation <= FormationCount; ++formation) {
            for (int play = 1; play <= plays; ++play) {
                for (int slot = 1; slot <= LineupSlots; ++slot) {
                    const auto percent = in.nextSingle();
                    if (!percent) return false;
                    chart[play][slot][formation] = *percent;
                }
            }
        }
        return true;
    };
    if (!readDefenderChart(t->RunDefenderChart, 8)) return fail();
    if (!readDefenderChart(t->PassDefenderChart, 13)) return fail();
    // Nothing reads the reserved values; any item will do.
    for (int i = 1; i <= 23; ++i) {
        const auto item = in.nextText();
        if (!item) return fail();
        t->GameDataReserved[i] = static_cast<float>(LeadingNumber(*item));
    }
    for (int unit = 1; unit <= 2; ++unit) {
        for (int formation = 1; formation <= FormationCount; ++formation) {
            for (int slot = 1; slot <= LineupSlots; ++slot) {
                const auto label = in.nextText();
                if (!label) return fail();
                t->PositionLabel[slot][formation][unit] = *label;
            }
        }
    }
    BuildPenaltyTable(*t);
    t->Loaded = true;
    g.tables = *t;
    ForgetLineupStrength(g);
    return true;
}

bool LoadHomeTeam(Game& g, std::string* error, std::string* told) {
    return LoadTeam(g, TeamSide::Home, error, told);
}

bool LoadVisitorTeam(Game& g, std::string* error, std::string* told) {
    return LoadTeam(g, TeamSide::Visitors, error, told);
}

namespace {

const char* Possessive(int side) {
    return side == TeamSide::Visitors ? "visitors'" : "home team's";
}

// The question when the side's file holds what this game's Save Team wrote there from the other
// side (a team that plays itself): empty when it holds anything else.
std::string SavedFromOtherSide(const Game& g, int side, const std::string& path) {
    const GameTeam& other = g.team[OtherSide(side)];
    if (other.Held != HeldVersion::AsSaved) return {};
    const std::optional<FoundVersion> saved = ExpectedVersion(other.Read, path);
    const FileLook look = LookAtFile(path);
    if (!saved || look.look != Look::Found || look.found != *saved) return {};
    const char* theirs = Possessive(OtherSide(side));
    const char* ours = Possessive(side);
    return "The team file \"" + path + "\" holds the " + theirs +
           " side as this game saved it there, after the file was last read or saved for the " +
           ours + " side. Saving writes the team as the " + ours +
           " side has it here over that save: what the " + theirs +
           " side has stays in this game, but not in the file. Save anyway?";
}

} // namespace

SaveTeamOutcome SaveTeamFile(Game& g, const std::function<bool(const std::string&)>& ask,
                             std::string* error, std::string* repairs) {
    const int side =
        g.screen.LineupTeam == TeamSide::Visitors ? TeamSide::Visitors : TeamSide::Home;
    GameTeam& team = g.team[side];
    // A side whose team file failed to read holds another team's players: never write them.
    if (!team.Loaded) {
        if (error)
            *error = "The " + std::string(SideName(side)) +
                     " were not loaded from a team file, so there is nothing to save.";
        return SaveTeamOutcome::Failed;
    }
    const LeagueTeam* row = ChosenRow(g, side);
    if (!row || row->TeamFile.empty()) {
        if (error)
            *error = "The season names no team file for the " + std::string(SideName(side)) + ".";
        return SaveTeamOutcome::Failed;
    }
    // A change a stopped program left half made in the file is finished first, or nothing is
    // written (the lineup stays as edited, to be saved later).
    const std::string& path = row->TeamFile;
    std::vector<ChangedBy> by;
    if (!FinishNotingReplaced(g.seasonFile, {path}, {}, repairs, error, &by) ||
        !TeamFileWritable(path, team, error))
        return SaveTeamOutcome::Failed;
    // The file is replaced only while it holds what the game read of it, or after a Yes: another
    // program (the manager's transfer, finished here first or not) may have changed it since, or
    // this game from the other side of a team that plays itself. A side restored from a saved
    // game was not read from its file: it is always asked about.
    const std::optional<FoundVersion> expected = ExpectedVersion(team.Read, path);
    const bool read = expected.has_value();
    const std::string content = FormatTeamFile(team);
    const std::string saving = "Saving writes the team as it is here";
    const auto question = [&] {
        if (!read)
            return "The team file \"" + path + "\" was not read by this game: the " +
                   std::string(SideName(side)) + " come from a saved game. " + saving +
                   " over what the file holds now. Save anyway?";
        if (std::string own = SavedFromOtherSide(g, side, path); !own.empty()) return own;
        TeamFileQuestion q;
        q.asked = {{row->City, path, path}, &team};
        q.here = &team;
        q.league = LeagueTeamFiles(g.league, LeagueRows::List);
        q.leagueFile = g.seasonFile;
        q.by = by.front();
        q.writing = saving;
        q.keepBoth = "To keep both changes, answer No, then choose the team again in New Game, "
                     "which starts a new game, and redo the edit.";
        q.ask = "Save anyway?";
        return ChangedTeamFileQuestion(q);
    };
    const WriteOutcome written = WriteFilesAsking(
        {{path, content, read ? *expected : NoFileHolds}},
        [&](std::size_t) { return ask && ask(question()); }, error);
    if (written == WriteOutcome::Written) {
        team.Read = WrittenAs(path, content);
        team.Held = HeldVersion::AsSaved;
    }
    if (written == WriteOutcome::ChangedSinceRead && !ask && error)
        *error = "The team file \"" + path + "\" " +
                 (read ? "has changed since this game read it"
                       : "was not read by this game (the " + std::string(SideName(side)) +
                             " come from a saved game)") +
                 ", so it was not saved.";
    return written == WriteOutcome::Written            ? SaveTeamOutcome::Saved
           : written == WriteOutcome::ChangedSinceRead ? SaveTeamOutcome::Declined
                                                       : SaveTeamOutcome::Failed;
}

void ResetGameData(Game& g) {
    ClearGame(g);
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& team = g.team[side];
        const int count = std::min(std::max(team.NumPlayers, 0), MaxPlayers);
        for (int row = 1; row <= count; ++row) team.Players[row].Num.fill(0.0f);
        team.Loaded = false;
    }
    ForgetLineupStrength(g);
}
