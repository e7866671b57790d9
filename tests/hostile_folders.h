#pragma once
// Folders as a player might pass them on: what a folder holds (names, bytes, link targets),
// journals crafted with a valid end line, and leagues kept as users keep them (a backup copy
// beside the league, a row naming a file in another league's folder) with a change a killed
// program left half made, for the tests that show the recovery of file sets touches nothing
// outside the files it is handed and leaves no genuine change half made.

#include "common/content_hash.h"
#include "common/file_set_journal.h"
#include "common/file_set_write.h"
#include "common/league_file.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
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
    JournalEntry entry;
    entry.target = target;
    entry.temp = temp;
    entry.version = VersionOfBytes(bytes);
    return entry;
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

// Writes the change as a program killed at the given step leaves it: what the step's callback
// throws ends the write there, and the locks go with it as with the killed program.
inline void WriteKilledAt(FileSetStep at, const std::vector<FileChange>& change) {
    struct Stopped {};
    SetFileSetStepForTests([at](FileSetStep step) {
        if (step == at) throw Stopped{};
    });
    try {
        WriteFileSet(change, nullptr);
        ADD_FAILURE() << "the write was not stopped";
    } catch (const Stopped&) {
    }
    SetFileSetStepForTests(nullptr);
}

// What a change left in a folder: journals and temporary files of the system.
inline std::vector<std::string> ChangeLeftovers(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& [name, what] : FolderSnapshot(folder))
        if (name.ends_with(".journal") || name.ends_with(".vudtmp")) names.push_back(name);
    return names;
}

// A league file of one division whose rows name the given team and statistics files, written as
// the manager writes it (which the game reads too); NumTeams as given (the manager saves a
// league whose NumTeams is not its division's count after asking).
inline void WriteLeague(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& rows,
                        int numTeams = -1) {
    League league;
    league.LeagueName = "L";
    league.NumTeams = numTeams < 0 ? static_cast<int>(rows.size()) : numTeams;
    league.NumDivisions = 1;
    league.DivisionName[1] = "East";
    league.TeamsInDivision[1] = static_cast<int>(rows.size());
    league.MaxDressed = 40;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        LeagueTeam& row = league.Teams[DivisionRow(1, static_cast<int>(r) + 1)];
        row.City = "City" + std::to_string(r + 1);
        row.TeamFile = rows[r].first;
        row.StatFile = rows[r].second;
    }
    std::string error;
    EXPECT_TRUE(WriteLeagueFile(path, league, LeagueRows::ByDivision, &error)) << error;
}

// A league of two teams and its backup copy in one folder ("league.vud" and "league-copy.vud",
// the same rows), with the game of Auto Season on league.vud (both statistics files and its
// progress record) that a program killed after its first rename left half made: "a.sts" holds
// its new version, "b.sts" and the progress record do not yet.
struct LeagueWithCopy {
    TempDir dir{"vud_league_copy"};
    std::string path = dir.path("league.vud"), copy = dir.path("league-copy.vud");
    std::string a = dir.file("a.sts", "old a"), b = dir.file("b.sts", "old b");
    std::string progress = dir.file("league.vud.progress", "old progress");

    LeagueWithCopy() {
        const std::vector<std::pair<std::string, std::string>> rows = {
            {dir.file("a.tm", "team a"), a}, {dir.file("b.tm", "team b"), b}};
        WriteLeague(path, rows);
        WriteLeague(copy, rows);
        WriteKilledAt(FileSetStep::FirstFileRenamed,
                      {{a, "new a"}, {b, "new b"}, {progress, "new progress"}});
    }
    // What the league that made the change tells once it has finished it, opened first: the
    // stopped program had renamed a.sts already.
    std::string Finished() const {
        return "A change that a program stopped part-way was finished: \"" + b +
               "\" and \"league.vud.progress\" were given their new versions.";
    }
    // What the copy tells: its part of the change is finished, and the rest waits for the league
    // that made it.
    std::string CopyFinishesItsPart() const {
        return "A change that a program stopped part-way was finished: \"" + b +
               "\" was given its new version.\r\nA change that a program stopped part-way also "
               "changes \"league.vud.progress\", which this league does not name: that part "
               "waits for the league \"league.vud\" to be opened.";
    }
    // What the league that made the change tells once the copy was opened first.
    static std::string FinishedAfterTheCopy() {
        return "A change that a program stopped part-way was finished: \"league.vud.progress\" "
               "was given its new version.";
    }
    void ExpectFinished() const {
        EXPECT_EQ(Slurp(a), "new a");
        EXPECT_EQ(Slurp(b), "new b");
        EXPECT_EQ(Slurp(progress), "new progress");
        EXPECT_TRUE(ChangeLeftovers(dir.dir).empty());
    }
};
