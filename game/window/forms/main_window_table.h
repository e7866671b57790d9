#pragma once
// The design of the main window frmVUDMain: its controls, its menus and their look.

#include "platform/form_builder.h"

#include <vector>

class QWidget;

namespace game_forms {

// The main window opens maximised: its controls fit a screen 1024 pixels wide, and the design's
// height.
inline constexpr int MainWindowCheckWidth = 15360;
inline constexpr int MainWindowDesignWidth = 11910;
inline constexpr int MainWindowDesignHeight = 8340;

const std::vector<platform::ControlSpec>& MainWindowControls();
const std::vector<platform::MenuSpec>& MainWindowMenus();

// Colours, fonts, alignment, borders, and what is hidden or disabled at design, applied to the
// controls built from MainWindowControls() on form (the window's client area).
void ApplyMainWindowDesign(QWidget* form);

// The controls and menu items the engine sets directly, as names FindControl and FindAction take.
const std::vector<std::string>& ControlsTheEngineSets();
const std::vector<std::string>& MenuItemsTheEngineSets();

} // namespace game_forms
