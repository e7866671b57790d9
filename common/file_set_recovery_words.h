#pragma once
// What a recovery (file_set_recovery.h) did, in the user's words: a short text whatever the
// folders hold, first why the files cannot be used now, then a line per kind for the files and a
// line per folder and kind for the journals not acted on.

#include "common/file_set_recovery.h"
#include "common/file_set_recovery_log.h"

// Puts every outcome of the log into its report's told (and problems), in words for purpose.
void TellRecovery(RecoveryLog& log, RecoveryFor purpose);
