#pragma once
// The designed fonts. "Arial" and "MS Sans Serif" do not exist on Linux desktops: both become
// Liberation Sans, which has Arial's metrics, so texts keep their designed widths.

#include <QFont>
#include <string>

namespace platform {

// The family that stands in for a designed family name.
std::string SubstituteFamily(const std::string& family);

// A designed font: family, size in points (8.25, 14.25 ...), bold or not. The size becomes a
// pixel size at 96 dots to the inch.
QFont DesignFont(const std::string& family, double points, bool bold = false);

// Registers the substitutions with Qt once, so a family name set elsewhere also resolves.
void InstallFontSubstitutions();

} // namespace platform
