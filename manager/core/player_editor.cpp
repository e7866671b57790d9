/*
 * Decides what leaving the player form does. A trailing blank row made by Add Player is simply
 * dropped, a duplicate ID stops the return, and otherwise the team goes through SaveTeamAsked,
 * whose error and told texts choose between SaveFailed, Unsaved and Returned.
 */
#include "manager/core/player_editor.h"

#include "manager/core/team_buffers.h"

bool CheckDuplicateId(const Team& team, int row) {
    if (!IsRosterRow(row)) return false;
    const std::string& id = team.Players[row].text(PT::PlayerId);
    for (int i = 1; i <= team.NumPlayers && i <= MaxPlayers; ++i)
        if (i != row && team.Players[i].text(PT::PlayerId) == id) return true;
    return false;
}

ReturnResult ClickReturn(Manager& m, const AskYesNo& ask) {
    ManagerTeam& t = m.CurrentTeam;
    const int row = m.Player.CurrentPlayer;
    // Only the last row can be dropped this way, so lowering NumPlayers removes it without moving
    // any other row; NewRow is cleared so the next return is judged normally.
    if (m.Player.NewRow && row == t.NumPlayers && IsRosterRow(row) &&
        IsBlankPlayer(t.Players[row])) {
        --t.NumPlayers;
        m.Player.NewRow = false;
        return {ReturnOutcome::DroppedBlank, {}};
    }
    if (CheckDuplicateId(t, row)) return {ReturnOutcome::DuplicateId, DuplicateIdMessage};
    std::string error, told;
    if (!SaveTeamAsked(m, ask, &error, &told)) {
        if (error.empty()) return {ReturnOutcome::Unsaved, told};
        return {ReturnOutcome::SaveFailed, error};
    }
    // The form tells nothing after a plain save; what the save finished first is told.
    return {ReturnOutcome::Returned, told.empty() ? told : SavedTeamNotice(m, told)};
}
