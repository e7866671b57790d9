#pragma once
// Pictures (GIF, JPEG and whatever else Qt's image plugins read) shown stretched in image boxes.
// A picture that is missing or unreadable leaves its box empty; it never stops the program.

#include <string>

class QLabel;

namespace platform {

// Loads the picture named by file (resolved by ResolveFileName inside folder) into box, stretched
// to the box's size. False, with the box emptied, when it cannot be read or file is empty.
bool LoadPicture(QLabel* box, const std::string& file, const std::string& folder = ".");

// Empties an image box.
void ClearPicture(QLabel* box);

} // namespace platform
