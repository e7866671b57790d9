#pragma once
// The design of the lineup form frmLineups: its controls and their look.

#include "platform/form_builder.h"

#include <vector>

class QWidget;

namespace game_forms {

inline constexpr int LineupsFormWidth = 11880;
inline constexpr int LineupsFormHeight = 7500;
inline constexpr const char* LineupsFormCaption = "VUD - Choose Lineup";
inline constexpr const char* LineupsHelpText =
    "Click on a player name to edit or view details.  Hold CTRL key down and drag players to "
    "lineup positions.";

const std::vector<platform::ControlSpec>& LineupsFormControls();

// Fonts, colours and borders applied to the controls built from LineupsFormControls().
void ApplyLineupsFormDesign(QWidget* form);

} // namespace game_forms
