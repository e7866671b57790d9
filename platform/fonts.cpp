/*
 * Maps the two designed family names to Liberation Sans, when DesignFont builds a font and, after
 * InstallFontSubstitutions, wherever Qt resolves a family.
 */
#include "platform/fonts.h"

#include "platform/geometry.h"

namespace platform {

std::string SubstituteFamily(const std::string& family) {
    if (family == "Arial" || family == "MS Sans Serif") return "Liberation Sans";
    return family;
}

QFont DesignFont(const std::string& family, double points, bool bold) {
    QFont font(QString::fromStdString(SubstituteFamily(family)));
    // A pixel size rather than a point size: 8.25 points becomes 11 pixels, whatever the screen
    // reports.
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

} // namespace platform
