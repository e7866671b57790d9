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
    if (ec || !whole.has_filename() || whole.filename() == "." || whole.filename() == "..")
        return std::nullopt;
    const fs::path folder = fs::weakly_canonical(whole.parent_path(), ec);
    if (ec) return std::nullopt;
    return folder / whole.filename();
}

void ForEachNameIn(const fs::path& folder, const std::function<void(std::string_view name)>& each) {
    DIR* listing = ::opendir(folder.c_str());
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
    for (const fs::path& folder : folders) SyncFolderOf((folder / "x").string());
}
