#include "common/changed_file_question.h"

#include "common/team_file.h"
#include "common/word_lists.h"

#include <memory>
#include <set>
#include <vector>

namespace {

// At most this many players are named on each side; the rest are counted.
constexpr std::size_t NamedPlayers = 5;

std::string Names(const std::vector<std::string>& names) {
    return ListInWordsAtMost(names, NamedPlayers);
}

std::set<std::string> Ids(const Team& team) {
    std::set<std::string> ids;
    for (int p = 1; p <= team.NumPlayers && p <= MaxPlayers; ++p)
        ids.insert(team.Players[p].text(PT::PlayerId));
    return ids;
}

// The players of from whose ID other does not hold, by name.
std::vector<std::string> OnlyIn(const Team& from, const Team& other) {
    const std::set<std::string> ids = Ids(other);
    std::vector<std::string> names;
    for (int p = 1; p <= from.NumPlayers && p <= MaxPlayers; ++p)
        if (!ids.contains(from.Players[p].text(PT::PlayerId)))
            names.push_back(FullName(from.Players[p]));
    return names;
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
        const std::vector<std::string> added = OnlyIn(*now, here);
        const std::vector<std::string> gone = OnlyIn(here, *now);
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
