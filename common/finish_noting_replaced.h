#pragma once
// A writer's finish of what stopped programs left over its files (FinishBeforeWriting,
// file_set_recovery.h) that also says which of them it put a new version in, so that the
// question about a file changed since it was read (changed_file_question.h) tells that change as
// what it was rather than as another program's.

#include "common/changed_file_question.h"

#include <string>
#include <vector>

// FinishBeforeWriting over files; by gets, for each of them in turn, FinishedHere when the finish
// renamed a new version over it (another file stands at its path after it than before), else
// Another.
bool FinishNotingReplaced(const std::string& leagueFile, const std::vector<std::string>& files,
                          const std::string& notWritten, std::string* told, std::string* error,
                          std::vector<ChangedBy>* by);
