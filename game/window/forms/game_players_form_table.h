#pragma once
// The design of the player form frmPlayers: a box for each text and number of a player, in
// groups with their captions, and the averages shown for the eye (light red).

#include "platform/form_builder.h"

#include <string>
#include <vector>

class QWidget;

namespace game_forms {

inline constexpr int PlayersFormWidth = 10830;
inline constexpr int PlayersFormHeight = 7470;
inline constexpr const char* PlayersFormCaption = "Enter Players";

const std::vector<platform::ControlSpec>& PlayersFormControls();
// The boxes with the light red background, as names FindControl takes.
const std::vector<std::string>& PlayersFormShadedBoxes();

void ApplyPlayersFormDesign(QWidget* form);

} // namespace game_forms
