#pragma once
// The design of the player form frmPlayers: its controls and their look.

#include "platform/form_builder.h"

#include <string>
#include <vector>

class QWidget;

inline constexpr int PlayersFormWidth = 11025; // twips
inline constexpr int PlayersFormHeight = 8160;
inline constexpr const char* PlayersFormCaption = "Enter Players";

const std::vector<platform::ControlSpec>& PlayersFormControls();

// The display boxes, which belong to no field.
const std::vector<std::string>& PlayerDisplayBoxNames();

// Colours of the boxes (pale red for the values the calculation derives, pale green for the
// receiver's share, white for the rest), access keys of the section captions, and the captions
// that stand too close to their neighbours drawn to fit.
void ApplyPlayersFormDesign(QWidget* form);
