#pragma once
// The design of the transfer screen frmTransfer.

#include "platform/form_builder.h"

#include <vector>

inline constexpr int TransferFormWidth = 3510; // twips
inline constexpr int TransferFormHeight = 6255;

const std::vector<platform::ControlSpec>& TransferFormControls();
