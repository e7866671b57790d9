#pragma once
// The carrying out of a journal's plan (file_set_recovery_plan.h): the renames and removals that
// finish or undo a stopped change, the setting aside of a damaged journal and the sweep of
// leftover temporary files, each noted in the log. A writer that only looks never comes here.

#include "common/file_set_recovery_log.h"
#include "common/file_set_recovery_plan.h"

#include <filesystem>
#include <vector>

// A leftover temporary file, and the file of the set it belongs to (none for a journal's).
struct Leftover {
    std::filesystem::path path;
    const SetFile* file = nullptr;
    int writer = 0; // the process its name says made it
};

// Carries out the plan of a journal whose meaning is Damaged, Undo or Finish (nothing else is
// done for the others); what becomes of the journal and its files goes into the log. An opening
// tells every part of a change that waits for another league, a writer only those of a change it
// finished a part of.
void ApplyPlan(const FoundJournal& journal, JournalPlan& plan, RecoveryLog& log, bool opening);

// Removes the leftovers that no journal left in place names, at most a bounded number, each only
// once its lock is taken here, and an empty one only when the process that made it no longer
// runs: a writer that names its file before it locks it (where the file system cannot make a
// file without a name) holds it empty and unlocked for a moment.
void RemoveLeftovers(const std::vector<Leftover>& leftovers, RecoveryLog& log);
