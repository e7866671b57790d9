#pragma once
// The design of the roster screen frmLineups: its controls and their look.

#include "platform/form_builder.h"

#include <vector>

namespace manager_forms {

inline constexpr int RosterFormWidth = 11880; // twips
inline constexpr int RosterFormHeight = 8355;
inline constexpr const char* RosterFormCaption = "VUD - Choose Lineup";

const std::vector<platform::ControlSpec>& RosterFormControls();

} // namespace manager_forms
