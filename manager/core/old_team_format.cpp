/*
 * Reads and writes the older team-file layout and handles the export to it. LoadTeamOldFormat
 * fills CurrentTeam and OldSpecialTeams from such a file. ApplyOldTeamDefaults must follow, since
 * it turns those picks and the league's MaxDressed into lineups and dressed flags. Exports run
 * through ClickConvertToDos or SaveTeamDosFormat. Leftovers of a stopped program are finished
 * first and the name is vetted by CheckDosName. WriteDos then formats the team with
 * FormatDosTeamFile and copies the rebuilt summary lines back only after the write succeeds.
 */
#include "manager/core/old_team_format.h"
#include "common/formations.h"

#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/numbers.h"
#include "common/text_file.h"
#include "common/word_lists.h"
#include "manager/core/league_own_files.h"
#include "manager/core/summary_lines.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Per player, the older layout holds 5 texts and 40 numbers; 7 specialist picks follow the
// players.
constexpr int DosTexts = 5;
constexpr int DosNumbers = 40;
constexpr int DosPicks = 7;

std::string Named(const std::string& path) {
    return "The older-layout team file \"" + path + "\"";
}

} // namespace

bool LoadTeamOldFormat(Manager& m, const std::string& path, std::string* error,
                       FileVersion* version) {
    ItemReader in;
    auto fail = [&](const std::string& why) {
        // A failed read leaves CurrentTeam's values as they were but marks it not Loaded, so
        // TeamChanged reports no change.
        m.CurrentTeam.Loaded = false;
        if (error) *error = Named(path) + " " + why + ".";
        return false;
    };
    if (!in.open(path)) return fail(in.describeFailure());
    // A clean record: nothing of the team read before may remain in rows or lineups.
    auto scratch = std::make_unique<Team>();
    std::array<int, 8> picks{};
    const auto count = in.nextInt();
    if (!count) return fail(in.describeFailure());
    if (*count < 0 || *count > MaxPlayers)
        return fail("holds " + std::to_string(*count) + " players; a team holds 0 to " +
                    std::to_string(MaxPlayers));
    scratch->NumPlayers = *count;
    // All players' texts come first, then all their numbers. With 2 players, items 2..11 are texts
    // and items 12..91 are numbers.
    for (int p = 1; p <= *count; ++p)
        for (int f = 1; f <= DosTexts; ++f) {
            const auto text = in.nextText();
            if (!text) return fail(in.describeFailure());
            scratch->Players[p].text(f) = *text;
        }
    for (int p = 1; p <= *count; ++p)
        for (int f = 1; f <= DosNumbers; ++f) {
            const auto value = in.nextSingle();
            if (!value) return fail(in.describeFailure());
            scratch->Players[p].num(f) = *value;
        }
    for (int i = 1; i <= DosPicks; ++i) {
        const auto pick = in.nextInt();
        if (!pick) return fail(in.describeFailure());
        // Picks are checked against MaxPlayers, not the roster count; ApplyOldTeamDefaults empties
        // picks past NumPlayers.
        if (*pick < 0 || *pick > MaxPlayers)
            return fail("names roster row " + std::to_string(*pick) +
                        " as a specialist; a pick is a row 0 to " + std::to_string(MaxPlayers));
        picks[i] = *pick;
    }
    const auto alignment = in.nextInt();
    if (!alignment) return fail(in.describeFailure());
    if (*alignment < 1 || *alignment > 4)
        return fail("holds alignment " + std::to_string(*alignment) + "; alignments are 1 to 4");
    const auto penalties = in.nextSingle();
    if (!penalties) return fail(in.describeFailure());
    const auto runFreq = in.nextSingle();
    if (!runFreq) return fail(in.describeFailure());
    scratch->DefFormation = *alignment;
    scratch->PenaltyAverage = *penalties;
    scratch->RunFreq = *runFreq;
    // The read order holds no offence set, so the team starts on four receivers.
    scratch->OffFormation = OffenseSet::FourReceivers;

    // Only the Team part is replaced; ManagerTeam's own fields are set below or kept as they were.
    static_cast<Team&>(m.CurrentTeam) = *scratch;
    m.OldSpecialTeams = picks;
    m.CurrentTeam.FileName = path;
    m.CurrentTeam.Loaded = true;
    m.CurrentTeam.FromOldLayout = true;
    if (version) *version = in.version();
    return true;
}

void ApplyOldTeamDefaults(Manager& m) {
    Team& t = m.CurrentTeam;
    FillDefaultUnits(t);
    // A specialist whose row the roster does not reach is left empty too.
    const auto row = [&t](int r) { return r <= t.NumPlayers ? r : 0; };
    for (int i = 1; i <= DosPicks; ++i)
        t.Lineup.at(i, SpecialFormation::Specialists, Unit::SpecialTeams) =
            row(m.OldSpecialTeams[i]);
    // Rows 8..12 of the punt and field goal team copy the offence lineup of the team's set, or of
    // four receivers when that set is not a formation.
    const int off = IsFormation(t.OffFormation) ? t.OffFormation : OffenseSet::FourReceivers;
    for (int i = 8; i <= 12; ++i)
        t.Lineup.at(i, SpecialFormation::PuntFieldGoalTeam, Unit::SpecialTeams) =
            t.Lineup.at(i, off, Unit::Offense);
    // The first MaxDressed rows, clamped to 0..MaxPlayers, are marked dressed.
    const int dressed = std::clamp(m.League.MaxDressed, 0, MaxPlayers);
    for (int row = 1; row <= dressed; ++row) t.Players[row].num(PF::Dressed) = 1;
}

std::string FormatDosTeamFile(const Team& team) {
    // Players past DosMaxPlayers are dropped; DosExportNotice tells the keeper.
    const int count = std::clamp(team.NumPlayers, 0, DosMaxPlayers);
    std::vector<std::string> lines;
    // Each player takes 45 lines (5 texts, 40 numbers); the count, 7 picks and the closing line
    // add 9, so 10 players reserve 459.
    lines.reserve(static_cast<std::size_t>(45 * count + 9));
    lines.push_back(PrintNumber(count));
    for (int p = 1; p <= count; ++p)
        for (int f = 1; f <= DosTexts; ++f) lines.push_back(team.Players[p].text(f));
    for (int p = 1; p <= count; ++p)
        for (int f = 1; f <= DosNumbers; ++f) {
            float value = team.Players[p].num(f);
            // The older layout knows receiving frequencies 1..5 only, and no block rating 3.
            if (f == PF::ReceivingFreq)
                value = static_cast<float>(std::clamp(NearestEven(value), 1, 5));
            if (f == PF::BlockRating && value == 3) value = 2;
            lines.push_back(PrintNumber(value));
        }
    for (int i = 1; i <= DosPicks; ++i)
        lines.push_back(
            PrintNumber(team.Lineup.at(i, SpecialFormation::Specialists, Unit::SpecialTeams)));
    lines.push_back(
        PrintZones({PrintNumber(4), PrintNumber(team.PenaltyAverage), PrintNumber(team.RunFreq)}));
    return LinesEndedByCrLf(lines);
}

DosNameVerdict CheckDosName(const Manager& m, const std::optional<std::string>& answer,
                            std::string* message) {
    auto say = [message](DosNameVerdict verdict, const std::string& text) {
        if (message) *message = text;
        return verdict;
    };
    if (!answer || answer->find_first_not_of(" \t") == std::string::npos)
        return say(DosNameVerdict::Nothing, {});
    const std::string& name = *answer;
    // Checks run in this order, so a name that is both a working file and an existing file is
    // refused, never offered for replacement.
    if (SplitsItems(name)) return say(DosNameVerdict::Refused, "\"" + name + "\" is no file name.");
    constexpr const char* another = ". Choose another name for the DOS version.";
    // The programs' own working files: the next load or save would remove it.
    if (const std::string working = WorkingFileNameProblem(name); !working.empty())
        return say(DosNameVerdict::Refused, "\"" + name + "\" " + working + another);
    // The league's own files: writing over one would destroy it.
    if (const auto own = OwnFileNamed(m, name))
        return say(DosNameVerdict::Refused, "\"" + name + "\" is " + own->What + another);
    std::error_code ec;
    // An error from exists counts as no file, so the verdict is Write.
    if (std::filesystem::exists(name, ec))
        return say(DosNameVerdict::AskReplace,
                   "The file \"" + name + "\" already exists. Do you want to replace it?");
    return say(DosNameVerdict::Write, {});
}

namespace {

constexpr const char* DosNotWritten = "The DOS version was not written.";

// The export itself, once what a stopped program left over the file is finished.
bool WriteDos(Manager& m, const std::string& name, std::string* error) {
    // The summary lines are rebuilt on a copy and kept only when the file was written.
    auto rebuilt = std::make_unique<Team>(static_cast<const Team&>(m.CurrentTeam));
    BuildSummaryLines(*rebuilt);
    const int count = std::clamp(rebuilt->NumPlayers, 0, DosMaxPlayers);
    // Every text is checked before anything is written, so a comma or line break in any of them
    // leaves the file untouched.
    for (int p = 1; p <= count; ++p)
        for (int f = 1; f <= DosTexts; ++f)
            if (SplitsItems(rebuilt->Players[p].text(f))) {
                if (error)
                    *error = "The DOS version \"" + name + "\" cannot be written: text " +
                             std::to_string(f) + " of player " + std::to_string(p) + " (\"" +
                             rebuilt->Players[p].text(f) + "\") holds a comma or a line break.";
                return false;
            }
    if (!WriteSharedFile(name, FormatDosTeamFile(*rebuilt), error)) return false;
    // The rebuilt lines follow from the players' figures: the keeper changed nothing.
    const bool edited = TeamChanged(m);
    const int all = std::clamp(rebuilt->NumPlayers, 0, MaxPlayers);
    for (int p = 1; p <= all; ++p)
        m.CurrentTeam.Players[p].text(PT::SummaryLine) = rebuilt->Players[p].text(PT::SummaryLine);
    if (!edited) MarkTeamSaved(m);
    return true;
}

} // namespace

bool SaveTeamDosFormat(Manager& m, const std::string& name, std::string* error, std::string* told) {
    if (told) told->clear();
    std::string finished;
    // A failure here leaves error as FinishBeforeWriting set it and writes nothing.
    if (!FinishBeforeWriting(m.League.FileName, {name}, DosNotWritten, &finished, error))
        return false;
    if (!WriteDos(m, name, error)) {
        // What was finished before the failure is told first, then the write error.
        if (error) *error = ToldInTurn({finished, *error});
        return false;
    }
    if (told) *told = finished;
    return true;
}

std::string DosExportNotice(const Team& team, const std::string& name) {
    std::string text = "The DOS version of the team is written to \"" + name + "\".";
    if (team.NumPlayers > DosMaxPlayers)
        text += " It holds the first " + std::to_string(DosMaxPlayers) + " of the team's " +
                std::to_string(team.NumPlayers) + " players: the older layout holds no more.";
    return text;
}

bool ClickConvertToDos(Manager& m, const std::optional<std::string>& answer, const AskYesNo& ask,
                       std::string* message) {
    std::string said;
    if (message) message->clear();
    DosNameVerdict verdict = CheckDosName(m, answer, &said);
    if (verdict == DosNameVerdict::Nothing) return false;
    if (verdict == DosNameVerdict::Refused) {
        if (message) *message = said;
        return false;
    }
    // What a stopped program left over the file is finished before the file is looked at for
    // the question: a change it finishes may have made the file.
    const std::string& name = *answer;
    std::string told;
    if (!FinishBeforeWriting(m.League.FileName, {name}, DosNotWritten, &told, message))
        return false;
    // The name is checked again after finishing: finishing may have made a file the first check
    // did not see, and that file now needs the question.
    verdict = CheckDosName(m, answer, &said);
    if (verdict == DosNameVerdict::AskReplace) {
        // What was finished is told in front of the question: the file it asks about may be
        // the one just finished.
        const bool yes = ask && ask(ToldInTurn({told, said}));
        // Once asked, the finished text has already been shown in the question, so it is not
        // repeated in the message. Without ask, the answer is No and told becomes the message.
        if (ask) told.clear();
        if (!yes) {
            if (message) *message = told;
            return false;
        }
    }
    std::string error;
    if (!WriteDos(m, name, &error)) {
        if (message) *message = ToldInTurn({told, error});
        return false;
    }
    // On success, the message joins what was finished with the export notice.
    if (message) *message = ToldInTurn({told, DosExportNotice(m.CurrentTeam, name)});
    return true;
}
