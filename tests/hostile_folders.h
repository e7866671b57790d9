#pragma once
// Folders as a player might pass them on: what a folder holds (names, bytes, link targets), and
// journals crafted with a valid end line, for the tests that show the recovery of file sets
// touches nothing outside the files it is handed.

#include "common/file_set_journal.h"
#include "common/file_set_write.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Each entry of a folder (not entering subfolders) and what it is: a file's bytes, a link's
// target, or its kind. A FIFO is never opened.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            // A big file by its size and hash, so that its copies stay small.
            const std::string all = bytes.str();
            entries[name] = all.size() <= 4096
                                ? "file " + all
                                : "file of " + std::to_string(all.size()) + " bytes, hash " +
                                      std::to_string(ContentHash(all));
        } else {
            entries[name] = fs::is_directory(status) ? "folder" : "other";
        }
    }
    return entries;
}

// The snapshot after a journal was set aside: renamed with ".refused" added, bytes kept.
inline std::map<std::string, std::string> SetAside(std::map<std::string, std::string> entries,
                                                   const std::string& journal) {
    const auto node = entries.extract(journal);
    if (!node.empty()) entries[journal + ".refused"] = node.mapped();
    return entries;
}

// A journal entry whose new version is the given bytes.
inline JournalEntry EntryOf(const std::string& target, const std::string& temp,
                            const std::string& bytes) {
    return {target, temp, bytes.size(), ContentHash(bytes)};
}

// The text with the end line that makes a journal whole: "end <hash of the text>".
inline std::string WithEndLine(const std::string& text) {
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(ContentHash(text)));
    return text + "end " + sum + "\n";
}

// The journal the game crashed on at every start: whole by its end line, with a count of 2^62.
inline std::string CrashingJournalText() {
    return WithEndLine("vud file set\n4611686018427387904\n");
}

inline void MakeFifo(const std::string& path) {
    ::mkfifo(path.c_str(), 0600);
}
