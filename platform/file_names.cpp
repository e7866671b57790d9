/*
 * Turns a stored file name into a path on this system. Separators are unified and a relative name
 * is joined to folder. When that exact path is missing, each part is looked up in its directory
 * ignoring case, through FindEntry and SameIgnoringCase.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of dir whose name equals part ignoring case, preferring the exact one.
bool FindEntry(const fs::path& dir, const std::string& part, fs::path& found) {
    std::error_code ec;
    // The exact spelling wins, so a folder holding both "A.gif" and "a.gif" yields the one asked
    // for.
    if (fs::exists(dir / part, ec)) {
        found = dir / part;
        return true;
    }
    // A directory that cannot be read ends the scan through the error code instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), part)) {
            found = it->path();
            return true;
        }
    }
    return false;
}
} // namespace

std::string ResolveFileName(const std::string& name, const std::string& folder) {
    std::string unified = name;
    std::replace(unified.begin(), unified.end(), '\\', '/');
    const fs::path given(unified);
    const fs::path exact = given.is_absolute() ? given : fs::path(folder) / given;
    std::error_code ec;
    // An empty name, or an exact path that exists, is returned without any search.
    if (unified.empty() || fs::exists(exact, ec)) return exact.string();

    fs::path current = given.is_absolute() ? given.root_path() : fs::path(folder);
    for (const auto& part : given.relative_path()) {
        const std::string p = part.string();
        if (p.empty() || p == ".") continue;
        // '..' is appended without a search, since there is no entry to match it against.
        if (p == "..") {
            current /= p;
            continue;
        }
        fs::path next;
        // One unmatched part abandons the search and returns the exact path, never a partly
        // resolved one.
        if (!FindEntry(current, p, next)) return exact.string();
        current = next;
    }
    return current.string();
}

} // namespace platform
