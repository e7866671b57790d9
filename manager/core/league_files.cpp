#include "manager/core/league_files.h"

#include "common/auto_season_progress.h"
#include "common/changed_file_question.h"
#include "common/file_as_read.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/finish_noting_replaced.h"
#include "common/league_file.h"
#include "common/league_file_set.h"
#include "common/league_folders.h"
#include "common/regular_file.h"
#include "common/word_lists.h"
#include "manager/core/league_own_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

bool IsLeagueFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".vud";
}

namespace {

// The message for a league file given to the other layout's button: which button reads it.
std::string OtherLayoutText(const std::string& path, LeagueFormat reads) {
    return "The league file \"" + path + "\" looks like the " +
           (reads == LeagueFormat::Old ? "older" : "new") + " layout. Read it with the \"" +
           (reads == LeagueFormat::Old ? LoadOldCaption : LoadNewCaption) + "\" button.";
}

bool Load(Manager& m, const std::string& path, int textsPerRow, std::string* error,
          std::string* repairs, std::string* folders) {
    // The older layout's rows read from a file in the new layout would be its texts taken four
    // at a time: such a file is refused. The new layout's reader fails on an older-layout file.
    if (textsPerRow == 4 && LeagueFileLayout(path) == LeagueLayout::New) {
        if (error) *error = OtherLayoutText(path, LeagueFormat::New);
        return false;
    }
    // A clean league: no division, row or field of the league held before survives the read.
    auto read = std::make_unique<ManagerLeague>();
    FoundVersion found;
    if (!ReadAsFound(
            [&](FileVersion* version) {
                *read = ManagerLeague{};
                return ReadLeagueFileByDivision(path, *read, error, textsPerRow, version);
            },
            &found)) {
        if (textsPerRow == 8 && error && LeagueFileLayout(path) == LeagueLayout::Older)
            *error = OtherLayoutText(path, LeagueFormat::Old);
        return false;
    }
    // A change of the league's files that a killed program left half made (a transfer, a game
    // of Auto Season) is finished or undone before any of them is read; while that cannot be
    // done now (another program still writes them, a file cannot be read or replaced now), the
    // league is not loaded.
    const FileSetRecovery recovery =
        RecoverFileSets(LeagueFiles(path, *read, LeagueRows::ByDivision));
    if (!recovery.ready) {
        if (error) *error = FileSetRecoveryText(recovery);
        return false;
    }
    m.League = std::move(*read);
    m.League.FileName = path;
    NoteLeagueFile(m.League, FileAsRead{path, found});
    if (folders) *folders = LeagueFolderNotice(path, m.League, LeagueRows::ByDivision);
    if (repairs) *repairs = FileSetRecoveryText(recovery);
    return true;
}

} // namespace

bool LoadLeagueOldFormat(Manager& m, const std::string& path, std::string* error,
                         std::string* repairs, std::string* folders) {
    return Load(m, path, 4, error, repairs, folders);
}

bool LoadLeagueNewFormat(Manager& m, const std::string& path, std::string* error,
                         std::string* repairs, std::string* folders) {
    return Load(m, path, 8, error, repairs, folders);
}

namespace {

// Why the game will not read the league as the screen shows it; empty when it will.
std::string CountProblem(const League& league) {
    const int rows = RowsInLeagueFile(league).Total();
    const std::string teams = std::to_string(league.NumTeams);
    if (league.NumTeams > MaxGameTeams)
        return "Number of Teams is " + teams + ", but the game reads at most " +
               std::to_string(MaxGameTeams) + " teams, so it will not read this league as shown.";
    if (league.MaxDressed > MaxPlayers)
        return "Max Dressed is " + std::to_string(league.MaxDressed) +
               ", but a roster holds at most " + std::to_string(MaxPlayers) +
               " players, so the game will not read this league.";
    if (league.NumTeams != rows)
        return "Number of Teams is " + teams + ", but the divisions hold " + std::to_string(rows) +
               " teams. The game reads the first " + teams +
               " team rows as one list, so it will not read this league as shown.";
    return {};
}

// "division 1 (East)"
std::string DivisionText(const League& league, int d) {
    std::string text = "division " + std::to_string(d);
    if (!league.DivisionName[d].empty()) text += " (" + league.DivisionName[d] + ")";
    return text;
}

} // namespace

std::string RowsNotSavedText(const League& league) {
    const LeagueFileRows held = RowsInLeagueFile(league);
    std::string lines;
    for (int d = 1; d <= MaxDivisions; ++d) {
        if (d > held.Divisions) {
            bool holds = !league.DivisionName[d].empty() || league.TeamsInDivision[d] != 0;
            for (int r = 1; r <= MaxTeamsPerDivision; ++r)
                holds = holds || RowHoldsSomething(league.Teams[DivisionRow(d, r)]);
            if (holds)
                lines += "\n  The whole of " + DivisionText(league, d) +
                         ": Number of Divisions is " + std::to_string(league.NumDivisions) + ".";
            continue;
        }
        for (int r = held.Rows[d] + 1; r <= MaxTeamsPerDivision; ++r) {
            const LeagueTeam& row = league.Teams[DivisionRow(d, r)];
            if (!RowHoldsSomething(row)) continue;
            lines += "\n  Row " + std::to_string(r) +
                     (row.City.empty() ? "" : " (" + row.City + ")") + " of " +
                     DivisionText(league, d) + ": its # of Teams is " +
                     std::to_string(league.TeamsInDivision[d]) + ".";
        }
    }
    if (lines.empty()) return {};
    return "The league file holds only the rows within each division's # of Teams and the "
           "divisions within Number of Divisions, so these will not be saved:" +
           lines +
           "\nThey stay on the screen, and the league still counts as not saved. Raise the "
           "count to save them.";
}

std::string OlderLayoutSaveQuestion(const std::string& path) {
    if (path.empty() || LeagueFileLayout(path) != LeagueLayout::Older) return {};
    return "The league file \"" + path +
           "\" holds a league in the older layout. Saving replaces it with the new layout, which "
           "\"" +
           std::string(LoadOldCaption) + "\" cannot read. Save in the new layout?";
}

namespace {

// What stands where the league would be saved.
enum class TargetIs { Missing, Empty, League, Folder, Unreadable, NoLeague, MoreThanALeague };
struct SaveTarget {
    TargetIs is = TargetIs::NoLeague;
    LeagueInFile league; // when League
    std::string why;     // when Unreadable: why, after the file's name, in the system's words; when
                         // MoreThanALeague: the caption of the load that reads its first lines
};

// Whether a file holds nothing but blanks, line ends and the Ctrl-Z and NUL bytes of a file's
// end: nothing a save over it could lose.
bool HoldsNothing(const std::string& path, std::uint64_t size) {
    const std::optional<OpenFile> file = OpenRegularFile(path, Links::Follow);
    if (!file) return false;
    const std::optional<std::string> bytes = ReadWholeFile(*file, size);
    return bytes &&
           bytes->find_first_not_of(std::string_view(" \t\r\n\0\x1a", 6)) == std::string::npos;
}

SaveTarget LookAtTarget(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {TargetIs::Missing, {}, {}};
    if (fs::is_directory(status)) return {TargetIs::Folder, {}, {}};
    if (status.type() != fs::file_type::none && !fs::is_regular_file(status))
        return {TargetIs::Unreadable, {}, "is no regular file, which saving would replace"};
    // A file that cannot be looked at is said to be so, in the system's words: what it holds is
    // not known.
    const FileLook look = LookAtFile(path);
    if (look.look != Look::Found)
        return {TargetIs::Unreadable,
                {},
                LookFailure(look) +
                    ", so whether it holds a league is not known, and saving would replace what "
                    "it holds"};
    if (look.found.presence == Presence::Absent) return {TargetIs::Missing, {}, {}};
    if (HoldsNothing(path, look.found.version.size)) return {TargetIs::Empty, {}, {}};
    // Read as both loads read it: anything but a league file is refused.
    const LeagueInFile league = WholeLeagueFile(path);
    if (league.Layout != LeagueLayout::Neither) return {TargetIs::League, league, {}};
    // A load that reads a league from its first lines says nothing of what follows them: lines
    // of another file whose first items happen to read as a league, of no team too (a schedule,
    // a statistics file). The refusal names the load that reads it, the new layout's first.
    for (const int texts : {8, 4}) {
        auto scratch = std::make_unique<League>();
        if (ReadLeagueFileByDivision(path, *scratch, nullptr, texts))
            return {TargetIs::MoreThanALeague,
                    {},
                    std::string(texts == 8 ? LoadNewCaption : LoadOldCaption)};
    }
    return {TargetIs::NoLeague, {}, {}};
}

// The name in the Filename box as a save takes it: the file it writes is the name's own, or,
// where the name is a symbolic link, the file the link points at (followed to its end), which
// the save writes so that the link stays, as editors do.
struct SaveName {
    std::string path;     // the file written
    std::string link;     // for a link: the file it points at, as messages name it; empty for none
    bool nowhere = false; // a link that leads to no file
};

SaveName ReachedBy(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (name.empty() || !fs::is_symlink(fs::symlink_status(name, ec))) return {name, {}, false};
    const fs::path target = fs::canonical(name, ec);
    if (ec) return {name, fs::read_symlink(name, ec).string(), true};
    const fs::path shown = fs::proximate(target, ec);
    return {target.string(), (ec || shown.empty() ? target : shown).string(), false};
}

// The name as the messages of a save give it: "\"sample.vud\"", "\"link.vud\" (a link to
// \"last.vud\")".
std::string Quoted(const std::string& name, const SaveName& to) {
    const std::string quoted = "\"" + name + "\"";
    return to.link.empty() || to.nowhere ? quoted : quoted + " (a link to \"" + to.link + "\")";
}

// Whether a code point is a blank: one the file's name would keep, unseen (the Unicode White
// Space characters, the no-break spaces among them, and the zero-width ones).
bool IsBlankCodePoint(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// The code point a UTF-8 text begins with (from the front) or ends with; 0 for a byte that
// begins none.
char32_t CodePointAtEnd(const std::string& text, bool front) {
    std::size_t at = 0;
    if (!front) {
        at = text.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 &&
               text.size() - at < 4)
            --at;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > text.size() || (!front && at + length != text.size()))
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return c;
}

// "begins with a blank" ... for a name with a blank (a tab, a no-break space) at either end;
// empty for none.
std::string BlankAtEnds(const std::string& name) {
    const bool begins = IsBlankCodePoint(CodePointAtEnd(name, true)),
               ends = IsBlankCodePoint(CodePointAtEnd(name, false));
    if (!begins && !ends) return {};
    return begins && ends ? "begins and ends" : begins ? "begins" : "ends";
}

constexpr const char* ChooseAnotherName = " Choose another name for the league file.";

} // namespace

std::string SaveNameProblem(const Manager& m) {
    const std::string& name = m.League.FileName;
    if (name.empty()) return "Enter the league's file name in the Filename box first.";
    const SaveName to = ReachedBy(name);
    const std::string quoted = Quoted(name, to);
    if (const std::string blank = BlankAtEnds(name); !blank.empty())
        return quoted + " " + blank +
               " with a blank, which the file's name would keep. Take the blank out of the "
               "Filename box, or choose another name for the league file.";
    if (to.nowhere)
        return quoted + " is a link to \"" + to.link + "\", which is no file." + ChooseAnotherName;
    // The programs' own working files: the next load or save in the folder would remove it.
    for (const std::string& path : {name, to.path})
        if (const std::string working = WorkingFileNameProblem(path); !working.empty())
            return quoted + " " + working + "." + ChooseAnotherName;
    // The league file itself, read or named, is what a save writes.
    if (const auto own = OwnFileNamed(m, name, {OwnFileKind::LeagueFile}))
        return quoted + " is " + own->What + "." + ChooseAnotherName;
    // Any league's record of Auto Season, this one's or not, existing or not: a league written
    // there would be taken for the record.
    for (const std::string& path : {name, to.path})
        if (const auto league = LeagueOfProgressRecord(path))
            return quoted +
                   " is the name Auto Season gives its record of how far it got on the season "
                   "of \"" +
                   *league + "\"." + ChooseAnotherName;
    const SaveTarget target = LookAtTarget(to.path);
    switch (target.is) {
    case TargetIs::Folder:
        return quoted + " is a folder." + ChooseAnotherName;
    case TargetIs::Unreadable:
        return quoted + " " + target.why + "." + ChooseAnotherName;
    case TargetIs::NoLeague:
        return quoted + " is no league file: neither \"" + LoadOldCaption + "\" nor \"" +
               LoadNewCaption + "\" reads it as one, and saving would replace what it holds." +
               ChooseAnotherName;
    case TargetIs::MoreThanALeague:
        return quoted + " holds more than a league: \"" + target.why +
               "\" reads a league from its first lines, but more lines follow them, and saving "
               "would replace what it holds." +
               ChooseAnotherName;
    default:
        return {};
    }
}

SaveChangesAsk LeagueSaveChangesQuestion(const Manager& m, const std::string& loading,
                                         LeagueFormat loadingAs) {
    const std::string asked = SaveChangesQuestion(LeagueTitle(m));
    // A name the save refuses is told after the Yes, which writes nothing.
    if (!SaveNameProblem(m).empty()) return {asked};
    const std::string& name = m.League.FileName;
    const SaveName to = ReachedBy(name);
    const std::string file = Quoted(name, to);
    const SaveTarget target = LookAtTarget(to.path);
    std::string yes;
    bool lost = false;
    switch (target.is) {
    case TargetIs::Missing:
        yes = "Yes saves them to the new file " + file;
        break;
    case TargetIs::Empty:
        yes = "Yes saves them to " + file + ", an empty file";
        break;
    default: {
        // The league's own file: one it was read from or saved to, under any name, that still
        // holds what this program read or wrote there.
        const std::optional<FoundVersion> held = ExpectedLeagueVersion(m.League, to.path);
        const FileLook look = LookAtFile(to.path);
        if (target.is == TargetIs::League && held && look.look == Look::Found &&
            look.found == *held) {
            yes = "Yes saves them to " + file;
            break;
        }
        const std::string& league = target.league.LeagueName;
        yes = "Yes saves them over " + file + ", which holds " +
              (target.is != TargetIs::League ? std::string("something else")
               : league.empty()              ? std::string("a league with no Display Name")
                                             : "the league \"" + league + "\"") +
              (target.league.Layout == LeagueLayout::Older ? " in the older layout" : "") +
              ", not the league as this program last read or saved it there: what it holds is "
              "lost";
        lost = true;
    }
    }
    // Enter never writes over the file the load is about to read. What the load does then is
    // said as it is: the older layout's load cannot read the new layout a Yes writes, and after a
    // No a load reads only a file of its own layout.
    const bool reads = !loading.empty() && SamePath(loading, name);
    if (reads) {
        const bool old = loadingAs == LeagueFormat::Old;
        const LeagueLayout layout =
            target.is == TargetIs::League ? target.league.Layout : LeagueLayout::Neither;
        const bool readsNow = layout == LeagueLayout::Both ||
                              layout == (old ? LeagueLayout::Older : LeagueLayout::New);
        yes += (old ? "; the file then holds them in the new layout, which \"" +
                          std::string(LoadOldCaption) + "\" cannot read, so the load reads nothing"
                    : std::string(", and the load then reads that file back with them")) +
               (readsNow                         ? "; No reads it as it is"
                : target.is == TargetIs::Missing ? "; No reads nothing, as the file does not exist"
                : old ? "; No leaves it as it is, which the load cannot read either"
                      : "; No leaves it as it is, which the load cannot read");
    }
    return {asked + "\n\n" + yes + ".", lost || reads};
}

std::string LeagueSaveQuestion(const League& league) {
    std::string text = CountProblem(league);
    if (const std::string rows = RowsNotSavedText(league); !rows.empty())
        text += (text.empty() ? "" : "\n\n") + rows;
    return text.empty() ? text : text + "\n\nSave the league anyway?";
}

namespace {

constexpr const char* LeagueNotSaved =
    "The league was not saved; it keeps its changes until a save succeeds.";

// The league written to League.FileName once what a stopped program left over that file is
// finished; with ask, the questions that apply to it are put between the two (the first reads
// the file).
bool Save(Manager& m, const AskYesNo* ask, std::string* error, std::string* told) {
    if (error) error->clear();
    if (told) told->clear();
    // What cannot be written is said before anything else.
    if (const std::string own = SaveNameProblem(m); !own.empty()) {
        if (error) *error = own;
        return false;
    }
    if (const std::string shape = LeagueShapeProblem(m.League); !shape.empty()) {
        if (error) *error = shape + " The league is not saved.";
        return false;
    }
    // A link's file is written, and the link stays.
    const std::string name = m.League.FileName;
    const std::string path = ReachedBy(name).path;
    std::string finished;
    std::vector<ChangedBy> by;
    if (!FinishNotingReplaced(path, {path}, LeagueNotSaved, &finished, error, &by)) return false;
    // The file is replaced only after a Yes to each question that applies to it.
    if (ask)
        for (const std::string& question :
             {OlderLayoutSaveQuestion(name), LeagueSaveQuestion(m.League)})
            if (!question.empty() && !(*ask && (*ask)(question))) {
                if (told) *told = finished;
                return false;
            }
    if (!LeagueFileWritable(name, m.League, LeagueRows::ByDivision, error)) {
        if (error) *error = ToldInTurn({finished, *error});
        return false;
    }
    // The file is replaced only while it holds what this program read or wrote of it, or after a
    // Yes: another program's save of the league since would be lost.
    const std::string content = FormatLeagueFile(m.League, LeagueRows::ByDivision);
    std::string failure;
    const WriteOutcome written = WriteFilesAsking(
        {{path, content, ExpectedLeagueVersion(m.League, path)}},
        [&](std::size_t) {
            return ask && *ask &&
                   (*ask)(ChangedFileQuestion(
                       "league file", name, by.front(), "Saving writes the league as it is here",
                       "To keep both changes, answer No, then load the league again and redo the "
                       "edit.",
                       "Save anyway?"));
        },
        &failure);
    if (written == WriteOutcome::ChangedSinceRead) {
        if (ask) {
            if (told) *told = finished;
        } else if (error) {
            *error = ToldInTurn({finished, "The league file \"" + name +
                                               "\" has changed since this program read it. " +
                                               LeagueNotSaved});
        }
        return false;
    }
    if (written == WriteOutcome::Failed) {
        if (error) *error = ToldInTurn({finished, failure});
        return false;
    }
    NoteLeagueFile(m.League, WrittenAs(name, content));
    MarkLeagueSaved(m);
    if (told) *told = finished;
    return true;
}

} // namespace

bool SaveLeagueNewFormat(Manager& m, std::string* error, std::string* told) {
    return Save(m, nullptr, error, told);
}

namespace {

// A league file read in either layout: a failed read keeps the league and the screen as they
// were; a read one is shown with no box keeping a text or colour of the league shown before.
bool OpenLeague(Manager& m, LeagueScreen& s, const std::optional<std::string>& name,
                LeagueFormat format, std::string* error, std::string* repairs,
                std::string* folders) {
    if (error) error->clear();
    if (repairs) repairs->clear();
    if (folders) folders->clear();
    if (!name || name->empty()) return false;
    const bool old = format == LeagueFormat::Old;
    if (!(old ? LoadLeagueOldFormat(m, *name, error, repairs, folders)
              : LoadLeagueNewFormat(m, *name, error, repairs, folders)))
        return false;
    m.LeagueFormatInUse = format;
    s = LeagueScreen{};
    if (old)
        ShowLeagueOld(m, s);
    else
        ShowLeagueNew(m, s);
    MarkLeagueSaved(m);
    return true;
}

} // namespace

bool ClickLoadOld(Manager& m, LeagueScreen& s, const std::optional<std::string>& answer,
                  std::string* error, std::string* repairs, std::string* folders) {
    return OpenLeague(m, s, answer, LeagueFormat::Old, error, repairs, folders);
}

bool ClickLoadNew(Manager& m, LeagueScreen& s, const std::optional<std::string>& path,
                  std::string* error, std::string* repairs, std::string* folders) {
    return OpenLeague(m, s, path, LeagueFormat::New, error, repairs, folders);
}

std::string SavedLeagueNotice(const std::string& told) {
    return told.empty() ? told : ToldInTurn({told, "The league is saved."});
}

bool ClickSaveNew(Manager& m, const AskYesNo& ask, std::string* error, std::string* told) {
    return Save(m, &ask, error, told);
}
