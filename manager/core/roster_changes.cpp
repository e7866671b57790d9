/*
 * Turns prompt answers into roster rows and carries out the roster changes on the current team's
 * records. DeletePlayer moves the records first and then FollowDeletedRow renumbers the lineup
 * places to match. Each click handler checks its answer through RowFromAnswer before anything is
 * changed. AddPlayer and OpenPlayer point the player form at a row and record the team's games for
 * it.
 */
#include "manager/core/roster_changes.h"

#include "common/lineup_places.h"

#include <cmath>
#include <utility>

std::optional<int> RowFromAnswer(const std::optional<std::string>& answer, int numPlayers) {
    if (!answer) return std::nullopt;
    const auto row = WholeNumberOfText(*answer);
    // A row is also capped at MaxPlayers, so a count above the roster's capacity cannot yield a
    // row past it.
    if (!row || *row < 1 || *row > numPlayers || *row > MaxPlayers) return std::nullopt;
    return row;
}

void FollowDeletedRow(Lineup& lineup, int k) {
    ForEachPlayerPlace([&](const LineupPlace& place) {
        const int row = RowInPlace(lineup, place);
        // Places on earlier rows, and empty places, are left alone. For example, with k = 5, a
        // place on row 5 becomes 0 and one on row 8 becomes 7.
        if (row < k) return;
        int& entry = lineup.at(place.slot, place.formation, place.unit);
        // The stored entry is decremented rather than the row, so the convert kicker keeps his
        // +100 offset: 108 becomes 107.
        entry = row == k ? 0 : entry - 1;
    });
}

bool DeletePlayer(Team& team, int k) {
    if (!IsPlayerRow(team, k)) return false;
    // Adjacent swaps carry the removed record up to row NumPlayers before the count shrinks.
    for (int r = k; r < team.NumPlayers; ++r) std::swap(team.Players[r], team.Players[r + 1]);
    --team.NumPlayers;
    FollowDeletedRow(team.Lineup, k);
    return true;
}

bool SwapPlayers(Team& team, int a, int b) {
    if (!IsPlayerRow(team, a) || !IsPlayerRow(team, b)) return false;
    if (a != b) std::swap(team.Players[a], team.Players[b]);
    return true;
}

std::string AddPlayer(Manager& m) {
    ManagerTeam& t = m.CurrentTeam;
    if (t.NumPlayers >= MaxPlayers)
        return "The team holds " + std::to_string(MaxPlayers) +
               " players, the most a roster holds. Delete or transfer a player first.";
    m.RosterMode = RosterMode::RosterShown;
    ++t.NumPlayers;
    // The new row is blanked because a deletion leaves the removed record sitting just beyond the
    // count.
    t.Players[t.NumPlayers] = PlayerRecord{};
    m.Player.CurrentPlayer = t.NumPlayers;
    m.Player.CurrentTeamGames = t.Games;
    m.Player.Clear();
    return {};
}

bool OpenPlayer(Manager& m, int row) {
    if (!IsPlayerRow(m.CurrentTeam, row)) return false;
    m.Player.CurrentPlayer = row;
    m.Player.CurrentTeamGames = m.CurrentTeam.Games;
    m.Player.Fill();
    return true;
}

bool ClickDeletePlayer(Manager& m, const std::optional<std::string>& answer) {
    const auto row = RowFromAnswer(answer, m.CurrentTeam.NumPlayers);
    return row && DropOnDelete(m, *row);
}

bool DropOnDelete(Manager& m, int row) {
    if (!IsPlayerRow(m.CurrentTeam, row)) return false;
    // PlayerToMove is set to the row before the deletion runs.
    m.PlayerToMove = row;
    return DeletePlayer(m.CurrentTeam, m.PlayerToMove);
}

bool ClickSwapPlayers(Manager& m, const std::optional<std::string>& first,
                      const std::optional<std::string>& second) {
    const auto a = RowFromAnswer(first, m.CurrentTeam.NumPlayers);
    if (!a) return false;
    const auto b = RowFromAnswer(second, m.CurrentTeam.NumPlayers);
    // The second answer is only read once the first names a row.
    return b && SwapPlayers(m.CurrentTeam, *a, *b);
}

bool ChooseTransferPlayer(Manager& m, const std::optional<std::string>& answer) {
    const auto row = RowFromAnswer(answer, m.CurrentTeam.NumPlayers);
    if (!row) return false;
    // This only records the row; the roster itself is not changed here.
    m.PlayerToMove = *row;
    return true;
}
