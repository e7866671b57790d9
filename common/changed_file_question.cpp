/*
 * Builds the question put before a changed file is overwritten: a sentence on what changed it,
 * then, for a team file, the players on one side only, where each is in the league now and after a
 * Yes, and last the ending, which names the write, how to keep both changes and the question
 * itself. ChangedTeamFileQuestion reads the file again, compares its players with the team held
 * here, and asks PlayersInLeague, built with every file the same Yes writes, where the named
 * players stand. Any other file gets only the opening and the ending.
 */
#include "common/changed_file_question.h"

#include "common/players_by_id.h"
#include "common/team_file.h"
#include "common/word_lists.h"

#include <memory>
#include <set>
#include <vector>

namespace {

// At most this many teams are named for each player; the rest are counted.
constexpr std::size_t NamedTeams = 3;

std::string Changed(const std::string& kind, const std::string& named, ChangedBy by) {
    return "The " + kind + " \"" + named + "\" has changed since this program read it: " +
           (by == ChangedBy::FinishedHere
                ? "a change that a program stopped part-way was finished in it just now."
                : "another program, or an edit by hand, wrote it since.");
}

// after goes between the writing sentence and keepBoth, so AfterYes's text (which starts with its
// own space) comes before how to keep both changes; other files pass it empty.
std::string Ending(const std::string& writing, const std::string& after,
                   const std::string& keepBoth, const std::string& ask) {
    return " " + writing + " over that change." + after + " " + keepBoth + " " + ask;
}

// A player named in the question: whether the file no longer holds him (he is on the team here)
// or holds him now (he is not).
struct Named {
    const PlayerRecord* player;
    bool gone;
};

std::string Teams(const std::vector<std::string>& teams) {
    return ListInWordsAtMost(teams, NamedTeams, " other teams");
}

// Where each named player is now, and which files were not looked in.
std::string WhereNow(const std::vector<Named>& named, const PlayersInLeague& where) {
    // When not every team file was looked in, the claim is limited to the files that were, since a
    // file not looked in may hold him.
    const std::string none = where.Complete() ? " is on no other team of the league"
                                              : " is on no other team whose file was looked in";
    std::vector<std::string> clauses;
    for (const Named& n : named) {
        // A player gone from the file left this team, so he is "now on" the others; one added
        // there is "also on" them.
        const std::vector<std::string> teams = where.HoldingNow(n.player->text(PT::PlayerId));
        clauses.push_back(
            FullName(*n.player) +
            (teams.empty() ? none : (n.gone ? " is now on " : " is also on ") + Teams(teams)));
    }
    std::string text;
    // The first clause opens with a space and the rest follow after semicolons, e.g. " A is now on
    // X; B is on no other team of the league."
    for (std::size_t i = 0; i < clauses.size(); ++i) text += (i == 0 ? " " : "; ") + clauses[i];
    text += ".";
    const auto notLooked = [&text](const std::vector<std::string>& files, const std::string& one,
                                   const std::string& more) {
        if (files.empty()) return;
        std::vector<std::string> quoted;
        for (const std::string& file : files) quoted.push_back("\"" + file + "\"");
        // Past NamedTeams files the rest are counted as " more files", not quoted.
        text += (files.size() == 1 ? " The file " : " The files ") +
                ListInWordsAtMost(quoted, NamedTeams, " more files") +
                (files.size() == 1 ? " was not looked in: " + one : " were not looked in: " + more);
    };
    notLooked(where.Unfinished(), "a change of it that a program began is not finished yet.",
              "changes of them that programs began are not finished yet.");
    notLooked(where.Unreadable(), "it cannot be read as a team file now.",
              "they cannot be read as team files now.");
    // Beyond counts the league's team files past the bound that were never opened at all.
    if (where.Beyond() > 0)
        text += " " + std::to_string(where.Beyond()) +
                (where.Beyond() == 1 ? " more team file of the league was not looked in."
                                     : " more team files of the league were not looked in.");
    return text;
}

// Where each named player is once the writes stand.
std::string AfterYes(const std::vector<Named>& named, const PlayersInLeague& where) {
    const bool complete = where.Complete();
    std::string text = complete ? " After a Yes, " : " After a Yes, of the teams looked in, ";
    for (std::size_t i = 0; i < named.size(); ++i) {
        const std::vector<std::string> teams =
            where.HoldingAfter(named[i].player->text(PT::PlayerId));
        std::string on;
        if (teams.empty())
            on = complete ? "on no team of the league" : "on none";
        else if (teams.size() == 1)
            on = "on " + teams.front() + " alone";
        else
            on = std::string(teams.size() == 2 ? "on both " : "on ") + Teams(teams);
        text += (i == 0 ? "" : "; ") + FullName(*named[i].player) + " is " + on;
    }
    return text + ".";
}

} // namespace

std::string ChangedFileQuestion(const std::string& kind, const std::string& named, ChangedBy by,
                                const std::string& writing, const std::string& keepBoth,
                                const std::string& ask) {
    return Changed(kind, named, by) + Ending(writing, {}, keepBoth, ask);
}

std::string ChangedTeamFileQuestion(const TeamFileQuestion& q) {
    std::string text = Changed("team file", q.asked.file.named, q.by);
    auto now = std::make_unique<Team>();
    // A file that cannot be read now cannot be loaded again either: no way to keep both is told.
    if (!q.here || !ReadTeamFile(q.asked.file.path, *now, nullptr))
        return text + " It cannot be read as a team file now. " + q.writing +
               " over that change. " + q.ask;
    // added holds players in the file now but not here, gone those here but not in the file; each
    // is compared by ID.
    const std::vector<const PlayerRecord*> added = PlayersNotIn(*now, *q.here);
    const std::vector<const PlayerRecord*> gone = PlayersNotIn(*q.here, *now);
    if (!added.empty()) text += " It now holds " + PlayersWhoAre(added) + " not on the team here.";
    if (!gone.empty()) text += " It no longer holds " + PlayersWhoAre(gone) + " on the team here.";
    // The players named, looked up in the league.
    std::vector<Named> named;
    std::set<std::string> ids;
    // At most PlayersNamed are taken from each side, the added first; ids gathers their IDs, the
    // only players looked up in the league.
    for (const auto& [players, isGone] : {std::pair{&added, false}, std::pair{&gone, true}})
        for (std::size_t i = 0; i < players->size() && i < PlayersNamed; ++i) {
            named.push_back({(*players)[i], isGone});
            ids.insert((*players)[i]->text(PT::PlayerId));
        }
    // When no player differs, no league file is read at all.
    if (named.empty()) return text + Ending(q.writing, {}, q.keepBoth, q.ask);
    // The asked file comes first, then the transfer's other files, so the after-Yes placement
    // counts every write that one Yes makes.
    std::vector<TeamFileWrite> writes = {q.asked};
    writes.insert(writes.end(), q.alsoWritten.begin(), q.alsoWritten.end());
    const PlayersInLeague where(q.league, q.leagueFile, *now, writes, ids);
    return text + WhereNow(named, where) +
           Ending(q.writing, AfterYes(named, where), q.keepBoth, q.ask);
}
