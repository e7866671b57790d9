#pragma once
// The design of the statistics window frmGameStats: its controls and their look. The window
// itself is the drawing surface of the statistics pages (StatsCanvas, stats_window.h).

#include "platform/form_builder.h"

#include <vector>

class QWidget;

namespace game_forms {

// The window opens maximised; its controls fit within this design size (twips), the Print and
// Exit buttons at line 32 included.
inline constexpr int StatsWindowCheckWidth = 12000;
inline constexpr int StatsWindowCheckHeight = 8400;

// The category buttons optCatagory(0..14).
inline constexpr int StatsCategoryButtons = 15;

const std::vector<platform::ControlSpec>& StatsWindowControls();

// Fonts and colours applied to the controls built from StatsWindowControls() on form.
void ApplyStatsWindowDesign(QWidget* form);

} // namespace game_forms
