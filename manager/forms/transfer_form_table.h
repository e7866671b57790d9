#pragma once
// The design of the transfer screen frmTransfer.

#include "platform/form_builder.h"

#include <vector>

namespace manager_forms {

inline constexpr int TransferFormWidth = 3510; // twips
inline constexpr int TransferFormHeight = 6255;

const std::vector<platform::ControlSpec>& TransferFormControls();

} // namespace manager_forms
