#pragma once
// Every player's one-line summary of his season figures (text field 5): games, then passing,
// rushing, receiving, returns, tackles, interceptions, kicking and converts, each part present
// only when the player has figures for it. Every part ends with one blank.

#include "common/team.h"

#include <string>

// The summary line of one player, from his numeric fields.
std::string BuildSummaryLine(const PlayerRecord& player);

// Rebuilds the summary line of rows 1..NumPlayers.
void BuildSummaryLines(Team& team);
