/*
 * Records the device and inode standing at each path before FinishBeforeWriting runs and compares
 * them after, so that a path now holding another file is credited to this finish rather than to
 * another program.
 */
#include "common/finish_noting_replaced.h"

#include "common/file_set_recovery.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

namespace {

// Which file stands at path, known without reading it: a file renamed over it is another.
std::optional<std::pair<dev_t, ino_t>> FileAt(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

} // namespace

bool FinishNotingReplaced(const std::string& leagueFile, const std::vector<std::string>& files,
                          const std::string& notWritten, std::string* told, std::string* error,
                          std::vector<ChangedBy>* by) {
    std::vector<std::optional<std::pair<dev_t, ino_t>>> before;
    // Taken before the finish even when by is null, so that before matches files index by index.
    for (const std::string& file : files) before.push_back(FileAt(file));
    const bool finished = FinishBeforeWriting(leagueFile, files, notWritten, told, error);
    if (by) {
        by->clear();
        for (std::size_t i = 0; i < files.size(); ++i) {
            // A path gone after the finish counts as Another; one absent before but present now
            // counts as FinishedHere, since an empty optional compares unequal to a value.
            const auto after = FileAt(files[i]);
            by->push_back(after && after != before[i] ? ChangedBy::FinishedHere
                                                      : ChangedBy::Another);
        }
    }
    return finished;
}
