/*
 * Resolves target paths by making only their folder canonical, caches that per folder text within
 * one PathResolver, lists a folder's names through opendir and readdir, and syncs each distinct
 * parent folder once.
 */
#include "common/folder_paths.h"

#include "common/text_file.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

std::optional<fs::path> ResolvedPath(const fs::path& path) {
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec);
    // A path ending in a separator, ".", or ".." has no own name to keep unresolved, so it gets
    // nothing.
    if (ec || !whole.has_filename() || whole.filename() == "." || whole.filename() == "..")
        return std::nullopt;
    // Only the folder goes through weakly_canonical, so a link at the target itself is kept as a
    // name and not followed.
    const fs::path folder = fs::weakly_canonical(whole.parent_path(), ec);
    if (ec) return std::nullopt;
    return folder / whole.filename();
}

std::optional<fs::path> PathResolver::resolved(const fs::path& path) {
    // The own name as ResolvedPath takes it: making the path whole changes only its folder.
    const fs::path name = path.filename();
    if (path.empty() || name.empty() || name == "." || name == "..") return std::nullopt;
    const fs::path given = path.parent_path();
    // Keyed on the folder exactly as written: "a/x" and "./a/x" resolve separately. A folder that
    // failed is cached as nothing, so later files in it get nothing without asking the system
    // again.
    for (const auto& [folder, resolved] : folders_)
        if (folder == given.native())
            return resolved ? std::optional<fs::path>(*resolved / name) : std::nullopt;
    const std::optional<fs::path> whole = ResolvedPath(path);
    folders_.emplace_back(given.native(),
                          whole ? std::optional<fs::path>(whole->parent_path()) : std::nullopt);
    return whole;
}

void ForEachNameIn(const fs::path& folder, const std::function<void(std::string_view name)>& each) {
    DIR* listing = ::opendir(folder.c_str());
    // An unlistable folder hands out no names and reports no error.
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        each(name);
    }
    ::closedir(listing);
}

void SyncFoldersOf(const std::vector<fs::path>& paths) {
    std::vector<fs::path> folders;
    for (const fs::path& path : paths)
        if (std::find(folders.begin(), folders.end(), path.parent_path()) == folders.end())
            folders.push_back(path.parent_path());
    // SyncFolderOf takes a path inside the folder; the name "x" only makes folder its parent.
    for (const fs::path& folder : folders) SyncFolderOf((folder / "x").string());
}
