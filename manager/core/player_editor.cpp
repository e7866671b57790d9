#include "manager/core/player_editor.h"

#include "manager/core/team_buffers.h"

bool CheckDuplicateId(const Team& team, int row) {
    if (!IsRosterRow(row)) return false;
    const std::string& id = team.Players[row].text(PT::PlayerId);
    for (int i = 1; i <= team.NumPlayers && i <= MaxPlayers; ++i)
        if (i != row && team.Players[i].text(PT::PlayerId) == id) return true;
    return false;
}

ReturnResult ClickReturn(Manager& m) {
    if (CheckDuplicateId(m.CurrentTeam, m.Player.CurrentPlayer))
        return {ReturnOutcome::DuplicateId, DuplicateIdMessage};
    std::string error;
    if (!SaveTeamNewFormat(m, &error)) return {ReturnOutcome::SaveFailed, error};
    return {};
}
