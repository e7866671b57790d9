#pragma once
// The design of the roster screen frmLineups: its controls and their look.

#include "platform/form_builder.h"

#include <vector>

inline constexpr int LineupsFormWidth = 11880; // twips
inline constexpr int LineupsFormHeight = 8355;
inline constexpr const char* LineupsFormCaption = "VUD - Choose Lineup";

const std::vector<platform::ControlSpec>& LineupsFormControls();
