#pragma once
// Draws the field picture's primitives (twips of the picture) on the main window's Field box.

#include "game/window/core/field_view.h"

#include <vector>

namespace platform {
class Canvas;
}

namespace game_forms {

// Draws in order; an empty list leaves the picture as it was.
void PaintField(platform::Canvas* field, const std::vector<FieldPrimitive>& primitives);

} // namespace game_forms
