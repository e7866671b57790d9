#pragma once
// Where the writer of a file puts it, the names a folder holds, and the putting of folders on
// disk, shared by the writer of files changed together (file_set_write.h) and its repair
// (file_set_recovery.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A path with its folder resolved (links, "..", relative to the working folder) and its own name
// kept, as the writer names a target: a target that is a link is replaced, not followed. Nothing
// when the folder cannot be resolved.
std::optional<std::filesystem::path> ResolvedPath(const std::filesystem::path& path);

// ResolvedPath for the paths of one look at a set of files or one write of them, each folder
// resolved once: the files of a league mostly share a folder, and resolving it asks the system
// about every folder above it. Kept no longer than such a step, in which nothing this program
// does moves a folder.
class PathResolver {
  public:
    std::optional<std::filesystem::path> resolved(const std::filesystem::path& path);

  private:
    // A folder as a path named it, and what it resolved to (nothing when it could not be).
    std::vector<std::pair<std::string, std::optional<std::filesystem::path>>> folders_;
};

// Hands each name the folder holds (not "." and "..") to each, in the folder's order; nothing
// when it cannot be listed, and no more once a listing fails.
void ForEachNameIn(const std::filesystem::path& folder,
                   const std::function<void(std::string_view name)>& each);

// Puts the folder of each path on disk, each folder once (SyncFolderOf): the names a set's
// writer or its repair made, renamed or removed there survive a power cut.
void SyncFoldersOf(const std::vector<std::filesystem::path>& paths);
