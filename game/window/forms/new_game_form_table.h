#pragma once
// The design of the new-game form frmNewGame: its controls and their look.

#include "platform/form_builder.h"

#include <vector>

class QWidget;

namespace game_forms {

inline constexpr int NewGameFormWidth = 5355;
inline constexpr int NewGameFormHeight = 6645;
inline constexpr const char* NewGameFormCaption = "VUD Riradevi Simulator";

const std::vector<platform::ControlSpec>& NewGameFormControls();

// Fonts, borders, frame captions, the list boxes' kind and the selections the form shows when
// it is first created, applied to the controls built from NewGameFormControls() on form.
void ApplyNewGameFormDesign(QWidget* form);

} // namespace game_forms
