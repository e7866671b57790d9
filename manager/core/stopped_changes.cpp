/*
 * Finishes what a stopped program left over a writer's files before the writer touches them, and
 * joins messages one per line.
 */
#include "manager/core/stopped_changes.h"

#include "common/file_set_recovery.h"

bool FinishBeforeWriting(const Manager& m, const std::vector<std::string>& files,
                         const std::string& notWritten, std::string* told, std::string* error) {
    if (told) told->clear();
    const FileSetRecovery finished = FinishStoppedChanges(m.League.FileName, files);
    if (!finished.ready) {
        // On refusal the recovery text comes first, then notWritten.
        if (error) *error = ToldInTurn({FileSetRecoveryText(finished), notWritten});
        return false;
    }
    if (told) *told = FileSetRecoveryText(finished);
    return true;
}

std::string ToldInTurn(std::initializer_list<std::string> texts) {
    std::string all;
    for (const std::string& text : texts)
        if (!text.empty()) all += (all.empty() ? "" : "\r\n") + text;
    return all;
}
