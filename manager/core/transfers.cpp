#include "manager/core/transfers.h"

#include "common/numbers.h"
#include "common/team_file.h"
#include "common/text_file.h"
#include "manager/core/roster_changes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace {

// A file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::string> Contents(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Why a team cannot be written: a text that would split into two items; empty when it can.
std::string UnwritableText(const Team& team, const std::string& name) {
    for (int p = 1; p <= team.NumPlayers; ++p)
        for (int f = 1; f <= PT::Count; ++f)
            if (SplitsItems(team.Players[p].text(f)))
                return "Text " + std::to_string(f) + " of player " + std::to_string(p) + " of " +
                       name + " (\"" + team.Players[p].text(f) +
                       "\") holds a comma or a line break; nothing was transferred.";
    return {};
}

TransferResult Say(TransferOutcome outcome, std::string message) {
    return {outcome, std::move(message)};
}

} // namespace

std::vector<TransferRow> BuildTransferList(const Manager& m) {
    std::vector<TransferRow> list;
    const int divisions = std::clamp(m.League.NumDivisions, 0, MaxDivisions);
    for (int d = 1; d <= divisions; ++d) {
        const int rows = std::clamp(m.League.TeamsInDivision[d], 0, MaxTeamsPerDivision);
        for (int r = 1; r <= rows; ++r) {
            const LeagueTeam* row = LeagueRow(m, d, r);
            list.push_back({row->City, row->TeamFile, d, r});
        }
    }
    return list;
}

std::vector<std::string> TransferListLines(const std::vector<TransferRow>& list) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines.push_back(PrintNumber(static_cast<int>(i + 1)) + " " + list[i].City);
    return lines;
}

TransferResult TransferPlayer(Manager& m, const std::vector<TransferRow>& list,
                              const std::string& teamBoxText, const AskYesNo& ask) {
    if (teamBoxText.empty()) return {};
    const auto target = WholeNumberOfText(teamBoxText);
    if (!target || *target < 1 || *target > static_cast<int>(list.size())) return {};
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

    // The receiving team first: nothing changes when it cannot be read.
    auto receiver = std::make_unique<TransferBuffer>();
    static_cast<Team&>(*receiver) = m.TransferTeam;
    std::string error;
    if (to.TeamFile.empty())
        return Say(TransferOutcome::Failed,
                   to.City + " has no team file; nothing was transferred.");
    if (!ReadTeamFile(to.TeamFile, *receiver, &error))
        return Say(TransferOutcome::Failed, error + " Nothing was transferred.");
    receiver->FileName = to.TeamFile;
    if (receiver->NumPlayers >= MaxPlayers)
        return Say(TransferOutcome::Refused, to.City + " already has " +
                                                 std::to_string(MaxPlayers) +
                                                 " players; nothing was transferred.");
    const PlayerRecord& player = current.Players[k];
    for (int i = 1; i <= receiver->NumPlayers; ++i) {
        if (receiver->Players[i].text(PT::PlayerId) != player.text(PT::PlayerId)) continue;
        const std::string question =
            FullName(player) + "'s ID \"" + player.text(PT::PlayerId) + "\" is already held by " +
            FullName(receiver->Players[i]) + " of " + to.City +
            ". The ID joins a player to his season statistics. Transfer him anyway?";
        if (!(ask && ask(question))) return Say(TransferOutcome::Declined, {});
        break;
    }

    // Both teams as they will be, apart from the ones in memory.
    ++receiver->NumPlayers;
    receiver->Players[receiver->NumPlayers] = player;
    auto remaining = std::make_unique<Team>(static_cast<const Team&>(current));
    DeletePlayer(*remaining, k);
    for (const std::string& why :
         {UnwritableText(*remaining, "the team on the screen"), UnwritableText(*receiver, to.City)})
        if (!why.empty()) return Say(TransferOutcome::Refused, why);

    // The team on the screen, then the receiver; when the second write fails the first file
    // gets its previous bytes back (or goes again when it was new).
    const std::optional<std::string> before = Contents(homePath);
    if (!WriteTeamFile(homePath, *remaining, &error))
        return Say(TransferOutcome::Failed, error + " Nothing was transferred.");
    if (!WriteTeamFile(receiver->FileName, *receiver, &error)) {
        std::string undo;
        bool restored = false;
        if (before) {
            restored = WriteFileSafely(homePath, *before, &undo);
        } else {
            restored = std::remove(homePath.c_str()) == 0;
        }
        if (!restored)
            return Say(TransferOutcome::Failed,
                       error + " The team file \"" + homePath +
                           "\" already holds the team without the player and could not be put "
                           "back: save the team again.");
        return Say(TransferOutcome::Failed, error + " Nothing was transferred.");
    }

    static_cast<Team&>(current) = *remaining;
    current.FileName = homePath;
    m.TransferTeam = std::move(*receiver);
    return Say(TransferOutcome::Moved, {});
}
