#include "manager/core/team_buffers.h"
#include "common/formations.h"

#include "common/changed_file_question.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/finish_noting_replaced.h"
#include "common/lineup_places.h"
#include "common/team_file.h"
#include "common/word_lists.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

std::string TeamName(const LeagueTeam& row) {
    const std::string name = row.City.empty() ? row.Nickname : row.City;
    return name.empty() ? "The team" : name;
}

} // namespace

std::vector<LeagueTeamFile> LeagueTeamFilesOf(const Manager& m) {
    std::vector<LeagueTeamFile> files = LeagueTeamFiles(m.League, LeagueRows::ByDivision);
    for (LeagueTeamFile& file : files) file.named = FileInMessage(m, file.path);
    return files;
}

namespace {

constexpr const char* TeamNotLoaded = "The team was not loaded.";

// The team file at path read whole into team (as ReadTeamFile reads it) once what a stopped
// program left over it is finished (told in told), with the version read in found.
bool ReadTeamAsFound(const Manager& m, const std::string& path, const std::string& notRead,
                     Team& team, FoundVersion& found, std::string* error, std::string* told) {
    std::string finished;
    if (!FinishBeforeWriting(m.League.FileName, {path}, notRead, &finished, error)) return false;
    if (told) *told = finished;
    auto scratch = std::make_unique<Team>();
    const bool read = ReadAsFound(
        [&](FileVersion* version) {
            *scratch = team;
            return ReadTeamFile(path, *scratch, error, version);
        },
        &found);
    if (!read) {
        if (error) *error = ToldInTurn({finished, NamingFolders(m, *error, {path})});
        return false;
    }
    team = *scratch;
    return true;
}

// The team on the roster screen written to path, its league row's file, only while the file holds
// the version this program last read or wrote (CurrentTeam.Read), or after a Yes to ask (null: no
// question, a changed file is not written); by says what changed the file, if it changed. Read
// becomes the version written. A failure is told in error, naming the file.
WriteOutcome WriteHeldTeam(Manager& m, const std::string& path, ChangedBy by, const AskYesNo* ask,
                           std::string* error) {
    ManagerTeam& team = m.CurrentTeam;
    const std::string content = FormatTeamFile(team);
    std::string failure;
    const WriteOutcome written = WriteFilesAsking(
        {{path, content, ExpectedVersion(team.Read, path)}},
        [&](std::size_t) {
            if (!ask || !*ask) return false;
            TeamFileQuestion q;
            const LeagueTeam& row = *CurrentLeagueRow(m);
            q.asked = {TeamFileOf(row, FileInMessage(m, path)), &team};
            q.here = &team;
            q.league = LeagueTeamFilesOf(m);
            q.leagueFile = m.League.FileName;
            q.by = by;
            q.writing = "Saving writes the team as it is here";
            q.keepBoth = "To keep both changes, answer No, then load the team again and redo the "
                         "edit.";
            q.ask = "Save anyway?";
            return (*ask)(ChangedTeamFileQuestion(q));
        },
        &failure);
    if (written == WriteOutcome::Failed && error) *error = NamingFolders(m, failure, {path});
    if (written == WriteOutcome::Written) team.Read = WrittenAs(path, content);
    return written;
}

} // namespace

bool LoadTeamNewFormat(Manager& m, const std::string& path, std::string* error, std::string* told) {
    if (told) told->clear();
    FoundVersion found;
    if (!ReadTeamAsFound(m, path, TeamNotLoaded, m.CurrentTeam, found, error, told)) {
        m.CurrentTeam.Loaded = false;
        return false;
    }
    m.CurrentTeam.FileName = path;
    m.CurrentTeam.Loaded = true;
    m.CurrentTeam.FromOldLayout = false;
    m.CurrentTeam.Read = FileAsRead{path, found};
    return true;
}

namespace {

constexpr const char* TeamNotSaved =
    "The team was not saved; it keeps its changes until a save succeeds.";

// Why the team on the roster screen cannot be saved, found before any file is looked at; empty
// when it can.
std::string SaveProblem(const Manager& m) {
    if (!m.CurrentTeam.Loaded)
        return "The team was not read whole from its file, so it is not saved.";
    const LeagueTeam* row = CurrentLeagueRow(m);
    if (!row) return "No league row is chosen for the team, so it is not saved.";
    if (row->TeamFile.empty())
        return "Row " + std::to_string(m.CurrentTeamRow) + " of division " +
               std::to_string(m.CurrentDivision) + " names no team file, so the team is not saved.";
    // The game would field an empty record (or a row of another team) in such a place.
    if (const std::string beyond = PlaceBeyondRosterText(m.CurrentTeam); !beyond.empty())
        return TeamName(*row) + " is not saved: " + beyond +
               ". Put a player of the team in that place first.";
    return {};
}

// The team written to its league row's file once what a stopped program left over that file is
// finished; with ask, SaveTeamQuestion is put between the two (the question reads the file).
bool Save(Manager& m, const AskYesNo* ask, std::string* error, std::string* told) {
    if (error) error->clear();
    if (told) told->clear();
    if (const std::string why = SaveProblem(m); !why.empty()) {
        if (error) *error = why;
        return false;
    }
    const std::string path = CurrentLeagueRow(m)->TeamFile;
    std::string finished;
    std::vector<ChangedBy> by;
    if (!FinishNotingReplaced(m.League.FileName, {path}, TeamNotSaved, &finished, error, &by))
        return false;
    if (ask) {
        const std::string question = SaveTeamQuestion(m);
        if (!question.empty() && !(*ask && (*ask)(question))) {
            if (told) *told = finished;
            return false;
        }
    }
    if (!TeamFileWritable(path, m.CurrentTeam, error)) {
        if (error) *error = ToldInTurn({finished, NamingFolders(m, *error, {path})});
        return false;
    }
    m.CurrentTeam.FileName = path;
    // The file is replaced only while it holds what this program read of it, or after a Yes.
    std::string failure;
    const WriteOutcome written = WriteHeldTeam(m, path, by.front(), ask, &failure);
    if (written == WriteOutcome::ChangedSinceRead) {
        // After a No nothing is said but what was finished; without a question, why.
        if (ask) {
            if (told) *told = finished;
        } else if (error) {
            *error = ToldInTurn({finished, "The team file \"" + FileInMessage(m, path) +
                                               "\" has changed since this program read it. " +
                                               TeamNotSaved});
        }
        return false;
    }
    if (written == WriteOutcome::Failed) {
        if (error) *error = ToldInTurn({finished, failure});
        return false;
    }
    m.CurrentTeam.FromOldLayout = false;
    MarkTeamSaved(m);
    if (told) *told = finished;
    return true;
}

} // namespace

bool SaveTeamNewFormat(Manager& m, std::string* error, std::string* told) {
    return Save(m, nullptr, error, told);
}

std::string SaveTeamQuestion(const Manager& m) {
    if (!m.CurrentTeam.Loaded || !m.CurrentTeam.FromOldLayout) return {};
    const LeagueTeam* row = CurrentLeagueRow(m);
    std::error_code ec;
    if (!row || row->TeamFile.empty() || !std::filesystem::exists(row->TeamFile, ec)) return {};
    const std::string& path = row->TeamFile;
    const std::string named = FileInMessage(m, path);
    // A file that reads whole in the new layout is a team file of its own, not the older-layout
    // file this team came from.
    auto scratch = std::make_unique<Team>();
    if (ReadTeamFile(path, *scratch, nullptr))
        return "\"" + named +
               "\" holds a team file in the new layout. Saving replaces it with this team, "
               "read from an older-layout file. Save anyway?";
    return "\"" + named +
           "\" holds the team in the older layout. Saving replaces it with the new layout, which "
           "the older layout's Load cannot read. Save in the new layout?";
}

bool SaveTeamAsked(Manager& m, const AskYesNo& ask, std::string* error, std::string* told) {
    return Save(m, &ask, error, told);
}

std::string SavedTeamNotice(const Manager& m, const std::string& told) {
    const std::string places = EmptyPlacesNotice(m);
    if (told.empty()) return places;
    const LeagueTeam* row = CurrentLeagueRow(m);
    return ToldInTurn({told, places.empty()
                                 ? (row ? TeamName(*row) : std::string("The team")) + " is saved."
                                 : places});
}

std::string EmptyPlacesNotice(const Manager& m) {
    if (!HasEmptyNeededPlace(m.CurrentTeam)) return {};
    const LeagueTeam* row = CurrentLeagueRow(m);
    return (row ? TeamName(*row) : std::string("The team")) +
           " is saved, but the game will not play it yet.\n" + EmptyNeededPlacesText(m.CurrentTeam);
}

bool LoadTransferTeam(Manager& m, const std::string& path, std::string* error, std::string* told) {
    if (told) told->clear();
    FoundVersion found;
    if (!ReadTeamAsFound(m, path, "The receiving team was not loaded.", m.TransferTeam, found,
                         error, told))
        return false;
    m.TransferTeam.FileName = path;
    m.TransferTeam.Read = FileAsRead{path, found};
    return true;
}

void CreateTeam(Manager& m, int row) {
    m.RosterMode = RosterMode::RosterHidden;
    m.CurrentTeamRow = row;
    // A lineup left by an earlier team would name rows this team does not have.
    static_cast<Team&>(m.CurrentTeam) = Team{};
    m.CurrentTeam.PenaltyTotal = 0;
    m.CurrentTeam.OffenseTotal = 0;
    m.CurrentTeam.DefenseTotal = 0;
    const LeagueTeam* leagueRow = CurrentLeagueRow(m);
    m.CurrentTeam.Games = leagueRow ? WholeNumberOfText(leagueRow->Games).value_or(0) : 0;
    m.CurrentTeam.NumPlayers = 0;
    m.CurrentTeam.OffFormation = OffenseSet::FourReceivers;
    m.CurrentTeam.DefFormation = Alignment::Def426;
    m.CurrentTeam.Loaded = true;
    m.CurrentTeam.FromOldLayout = false;
    // The new team replaces what its row's file holds now (Create asks first when it holds
    // something): a save asks again when the file changes before it.
    m.CurrentTeam.Read.reset();
    if (leagueRow && !leagueRow->TeamFile.empty()) {
        const FileLook look = LookAtFile(leagueRow->TeamFile);
        // A file that cannot be looked at now is taken as changed: the save looks again.
        m.CurrentTeam.Read =
            FileAsRead{leagueRow->TeamFile, look.look == Look::Found ? look.found : NoFileHolds};
    }
}
