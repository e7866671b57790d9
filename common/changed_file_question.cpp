#include "common/changed_file_question.h"

#include "common/players_by_id.h"
#include "common/team_file.h"
#include "common/word_lists.h"

#include <memory>
#include <vector>

namespace {

// At most this many players are named on each side; the rest are counted.
constexpr std::size_t NamedPlayers = 5;

std::string Names(const std::vector<std::string>& names) {
    return ListInWordsAtMost(names, NamedPlayers);
}

std::string Changed(const std::string& kind, const std::string& named) {
    return "The " + kind + " \"" + named +
           "\" has changed since this program read it: another program, or an edit by hand, "
           "wrote it since.";
}

} // namespace

std::string ChangedFileQuestion(const std::string& kind, const std::string& named,
                                const std::string& writing, const std::string& ask) {
    return Changed(kind, named) + " " + writing + " over that change. " + ask;
}

std::string ChangedTeamFileQuestion(const std::string& named, const std::string& path,
                                    const Team& here, const std::string& writing,
                                    const std::string& ask) {
    std::string text = Changed("team file", named);
    auto now = std::make_unique<Team>();
    if (ReadTeamFile(path, *now, nullptr)) {
        const std::vector<std::string> added = PlayersNotIn(*now, here);
        const std::vector<std::string> gone = PlayersNotIn(here, *now);
        if (!added.empty())
            text += " It now holds " + Names(added) +
                    (added.size() == 1 ? ", who is" : ", who are") + " not on the team here.";
        if (!gone.empty())
            text += " It no longer holds " + Names(gone) +
                    (gone.size() == 1 ? ", who is" : ", who are") + " on the team here.";
    } else {
        text += " It cannot be read as a team file now.";
    }
    return text + " " + writing + " over that change. " + ask;
}
