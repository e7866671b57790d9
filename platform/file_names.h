#pragma once
// File names that league and team files carry. Files written on another system may use '\' as
// the separator or another letter case than the file on disk: such a name is resolved inside
// the given folder. Plain C++ (no Qt), so code outside the forms can use it as well.

#include <string>

namespace platform {

// The path a stored file name means: '\' becomes '/'; a relative name is taken from folder
// (default the working folder); when the exact name does not exist, each part of it is matched
// ignoring letter case. When nothing matches, the name as it would be read exactly.
std::string ResolveFileName(const std::string& name, const std::string& folder = ".");

} // namespace platform
