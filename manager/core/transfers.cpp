#include "manager/core/transfers.h"

#include "common/changed_file_question.h"
#include "common/file_as_read.h"
#include "common/file_set_recovery.h"
#include "common/file_set_write.h"
#include "common/finish_noting_replaced.h"
#include "common/numbers.h"
#include "common/team_file.h"
#include "common/word_lists.h"
#include "manager/core/roster_changes.h"
#include "manager/core/team_buffers.h"

#include <algorithm>
#include <memory>

namespace {

TransferResult Say(TransferOutcome outcome, std::string message) {
    return {outcome, std::move(message)};
}

} // namespace

std::vector<TransferRow> BuildTransferList(const Manager& m) {
    std::vector<TransferRow> list;
    ForEachLeagueRow(m, [&list](int d, int r, const LeagueTeam& row) {
        list.push_back({row.City, row.TeamFile, d, r});
    });
    return list;
}

std::vector<std::string> TransferListLines(const std::vector<TransferRow>& list) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines.push_back(PrintNumber(static_cast<int>(i + 1)) + " " + list[i].City);
    return lines;
}

std::string TransferHeading(const Manager& m) {
    const ManagerTeam& current = m.CurrentTeam;
    const int k = m.PlayerToMove;
    if (k < 1 || k > current.NumPlayers || k > MaxPlayers) return "Transfer to:";
    return "Transfer " + FullName(current.Players[k]) + " to:";
}

TransferResult TransferPlayer(Manager& m, RosterScreen& screen,
                              const std::vector<TransferRow>& list, const std::string& teamBoxText,
                              const AskYesNo& ask) {
    const auto first = teamBoxText.find_first_not_of(' ');
    if (first == std::string::npos) return {}; // an empty box
    const std::string typed =
        teamBoxText.substr(first, teamBoxText.find_last_not_of(' ') - first + 1);
    const auto target = WholeNumberOfText(typed);
    if (!target || *target < 1 || *target > static_cast<int>(list.size()))
        return Say(TransferOutcome::Refused, "There is no team " + typed + " in this league");
    const TransferRow& to = list[static_cast<std::size_t>(*target - 1)];

    ManagerTeam& current = m.CurrentTeam;
    const int k = m.PlayerToMove;
    if (k < 1 || k > current.NumPlayers)
        return Say(TransferOutcome::Refused, "Player " + std::to_string(k) +
                                                 " is not on the roster; nothing was transferred.");
    if (!current.Loaded)
        return Say(TransferOutcome::Refused,
                   "The team was not read whole from its file; nothing was transferred.");
    const LeagueTeam* home = CurrentLeagueRow(m);
    if (!home || home->TeamFile.empty())
        return Say(TransferOutcome::Refused,
                   "The team's league row names no team file; nothing was transferred.");
    const std::string homePath = home->TeamFile;
    if ((to.Division == m.CurrentDivision && to.Row == m.CurrentTeamRow) ||
        SamePath(to.TeamFile, homePath))
        return Say(TransferOutcome::Refused, FullName(current.Players[k]) + " already plays for " +
                                                 to.City + "; choose another team.");

    if (to.TeamFile.empty())
        return Say(TransferOutcome::Failed,
                   to.City + " has no team file; nothing was transferred.");

    // What a stopped program left half made over either team file is finished before the
    // receiving team is read: the player joins the team its file holds once that change is
    // whole, and nothing it moved is lost.
    std::string told, error;
    std::vector<ChangedBy> by;
    if (!FinishNotingReplaced(m.League.FileName, {homePath, to.TeamFile},
                              "Nothing was transferred.", &told, &error, &by))
        return Say(TransferOutcome::Refused, error);
    // Whatever happens next, what was finished is told first.
    const auto tell = [&told](TransferOutcome outcome, const std::string& message) {
        return Say(outcome, ToldInTurn({told, message}));
    };

    // The receiving team first: nothing changes when it cannot be read.
    // The version read is what its write expects to find still there.
    auto receiver = std::make_unique<TransferBuffer>();
    FoundVersion receiverRead;
    if (!ReadAsFound(
            [&](FileVersion* read) {
                static_cast<Team&>(*receiver) = m.TransferTeam;
                return ReadTeamFile(to.TeamFile, *receiver, &error, read);
            },
            &receiverRead))
        return tell(TransferOutcome::Failed,
                    NamingFolders(m, error, {to.TeamFile}) + " Nothing was transferred.");
    receiver->FileName = to.TeamFile;
    const auto asRead = std::make_unique<Team>(*receiver);
    if (receiver->NumPlayers >= MaxPlayers)
        return tell(TransferOutcome::Refused, to.City + " already has " +
                                                  std::to_string(MaxPlayers) +
                                                  " players; nothing was transferred.");
    const PlayerRecord& player = current.Players[k];
    for (int i = 1; i <= receiver->NumPlayers; ++i) {
        if (receiver->Players[i].text(PT::PlayerId) != player.text(PT::PlayerId)) continue;
        const std::string question =
            FullName(player) + "'s ID \"" + player.text(PT::PlayerId) + "\" is already held by " +
            FullName(receiver->Players[i]) + " of " + to.City +
            ". The ID joins a player to his season statistics. Transfer him anyway?";
        if (!(ask && ask(question))) return tell(TransferOutcome::Declined, {});
        break;
    }

    // Both teams as they will be, apart from the ones in memory.
    ++receiver->NumPlayers;
    receiver->Players[receiver->NumPlayers] = player;
    auto remaining = std::make_unique<Team>(static_cast<const Team&>(current));
    DeletePlayer(*remaining, k);
    if (!TeamFileWritable(homePath, *remaining, &error) ||
        !TeamFileWritable(receiver->FileName, *receiver, &error))
        return tell(TransferOutcome::Refused,
                    NamingFolders(m, error, {homePath, receiver->FileName}) +
                        " Nothing was transferred.");

    // The screen shows the team without him before the files are written: its refresh renames
    // the position codes of the players who move up into offensive places, and the file holds
    // them as shown. A failed write puts the team and the screen back as they were.
    const auto before = std::make_unique<ManagerTeam>(current);
    const auto shown = std::make_unique<RosterScreen>(screen);
    static_cast<Team&>(current) = std::move(*remaining);
    RefreshLineupScreen(m, screen);
    // Both files change as one step: the player is never on both teams or on neither, even
    // when the program is killed part-way. Neither is replaced while it holds another version
    // than the one this program read, unless the keeper says so: the team on the screen may
    // have been changed by another program since it was read (a player moved out of it or into
    // it), and writing it would undo that change.
    const std::vector<FileChange> files = {
        {homePath, FormatTeamFile(current), ExpectedVersion(before->Read, homePath)},
        {receiver->FileName, FormatTeamFile(*receiver), receiverRead}};
    // Each file's question says what a Yes leaves where: the same Yes writes both files.
    const std::string name = FullName(before->Players[k]);
    const TeamFileWrite writes[] = {
        {TeamFileOf(*home, FileInMessage(m, homePath)), &current},
        {{to.City, receiver->FileName, FileInMessage(m, receiver->FileName)}, receiver.get()}};
    const auto question = [&](std::size_t i) {
        if (!ask) return false;
        TeamFileQuestion q;
        q.asked = writes[i];
        q.here = i == 0 ? static_cast<const Team*>(before.get()) : asRead.get();
        q.alsoWritten = {writes[1 - i]};
        q.league = LeagueTeamFilesOf(m);
        q.leagueFile = m.League.FileName;
        q.by = by[i];
        q.writing =
            "The transfer writes " + std::string(i == 0 ? "the team" : to.City) + " as it is here";
        q.keepBoth = i == 0 ? "To keep both changes, answer No, then load the team again, redo "
                              "any edit not yet saved and transfer " +
                                  name + " again."
                            : "To keep both changes, answer No and transfer " + name +
                                  " again: the transfer reads " + to.City + " anew.";
        q.ask = "Transfer " + name + " anyway?";
        return ask(ChangedTeamFileQuestion(q));
    };
    const WriteOutcome written = WriteFilesAsking(files, question, &error);
    if (written != WriteOutcome::Written) {
        current = *before;
        screen = *shown;
        if (written == WriteOutcome::ChangedSinceRead) return tell(TransferOutcome::Declined, {});
        return tell(TransferOutcome::Failed,
                    NamingFolders(m, error, {homePath, receiver->FileName}) +
                        " Nothing was transferred.");
    }
    current.Read = WrittenAs(homePath, files[0].content);
    receiver->Read = WrittenAs(receiver->FileName, files[1].content);
    current.FileName = homePath;
    // The team on the screen is its file again, written in the current layout.
    current.FromOldLayout = false;
    MarkTeamSaved(m);
    m.TransferTeam = std::move(*receiver);
    // A team that loses a player may lose whom the game needs in a place: said at once. After
    // what was finished first, the move itself is said too, so that the box tells all of it.
    const PlayerRecord& moved = m.TransferTeam.Players[m.TransferTeam.NumPlayers];
    const std::string where =
        told.empty() ? std::string() : FullName(moved) + " was transferred to " + to.City + ".";
    return tell(TransferOutcome::Moved, ToldInTurn({where, EmptyPlacesNotice(m)}));
}
