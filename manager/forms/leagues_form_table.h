#pragma once
// The design of the league screen frmLeagues: its controls and their look.

#include "platform/form_builder.h"

#include <vector>

class QWidget;

namespace manager_forms {

inline constexpr int LeaguesFormWidth = 11325; // twips
inline constexpr int LeaguesFormHeight = 5970;
inline constexpr const char* LeaguesFormCaption = "VIZ Evuzezav uro Durizad Manager";

const std::vector<platform::ControlSpec>& LeaguesFormControls();

// The names of the header boxes in the order of HeaderBox, and of the grid's box columns in the
// order of GridColumn (1..8; index 0 unused).
const std::vector<std::string>& LeagueHeaderBoxNames();
const std::vector<std::string>& LeagueGridBoxNames();

} // namespace manager_forms
