#pragma once
// What the programs tell of a change a stopped program left over the files a writer or a reader
// finished first, as the tests of several programs expect it word for word.

#include <string>

// A file of the change that was given its new version.
inline std::string FinishedText(const std::string& file) {
    return "A change that a program stopped part-way was finished: \"" + file +
           "\" was given its new version.";
}

// The rest of the change, in a file the writer does not write. When the writer's own league names
// that file (leagueFile), opening that league again finishes it; otherwise it waits for a league
// that names it.
inline std::string WaitsText(const std::string& file, const std::string& leagueFile = {}) {
    return "A change that a program stopped part-way also changes \"" + file +
           "\", which is not written here: that part " +
           (leagueFile.empty()
                ? "waits for a league that names it to be opened."
                : "is finished when the league \"" + leagueFile + "\" is opened again.");
}

// The new versions of a change stopped before its journal stood, removed beside their file.
inline std::string LeftoverRemovedText(const std::string& file) {
    return "Unfinished new versions that a program stopped while writing them were removed: \"" +
           file + "\" was left as it is.";
}
