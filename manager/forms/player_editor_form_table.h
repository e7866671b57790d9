#pragma once
// The design of the player form frmPlayers: its controls and their look.

#include "platform/form_builder.h"

#include <string>
#include <vector>

class QWidget;

namespace manager_forms {

inline constexpr int PlayerEditorFormWidth = 11025; // twips
inline constexpr int PlayerEditorFormHeight = 8160;
inline constexpr const char* PlayerEditorFormCaption = "Enter Players";

const std::vector<platform::ControlSpec>& PlayerEditorFormControls();

// The display boxes, which belong to no field.
const std::vector<std::string>& PlayerDisplayBoxNames();

// Colours of the boxes (pale red for the values the calculation derives, pale green for the
// receiver's share, white for the rest), access keys of the section captions, and the captions
// that stand too close to their neighbours drawn to fit.
void ApplyPlayerEditorFormDesign(QWidget* form);

} // namespace manager_forms
