#include "game/window/core/auto_season_questions.h"

#include "common/league_file_names.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// "game 4", "games 4 to 6".
std::string GamesFromTo(int first, int last) {
    return first == last ? "game " + std::to_string(first)
                         : "games " + std::to_string(first) + " to " + std::to_string(last);
}

// "games 1 to 6 are", "game 1 is".
std::string GamesAre(int last) {
    return GamesFromTo(1, last) + (last == 1 ? " is" : " are");
}

// A team total in words: "wins", "points for", "seconds of possession" ...
std::string TotalInWords(int total) {
    namespace T = SeasonTotal;
    switch (total) {
    case T::Wins:
        return "wins";
    case T::Losses:
        return "losses";
    case T::Ties:
        return "ties";
    case T::PointsFor:
        return "points for";
    case T::PointsAgainst:
        return "points against";
    case T::FirstDownsRushing:
        return "first downs rushing";
    case T::OppFirstDownsRushing:
        return "opponents' first downs rushing";
    case T::FirstDownsPassing:
        return "first downs passing";
    case T::OppFirstDownsPassing:
        return "opponents' first downs passing";
    case T::FirstDownsPenalty:
        return "first downs by penalty";
    case T::OppFirstDownsPenalty:
        return "opponents' first downs by penalty";
    case T::Penalties:
        return "penalties";
    case T::PenaltyYards:
        return "penalty yards";
    case T::OppPenalties:
        return "opponents' penalties";
    case T::OppPenaltyYards:
        return "opponents' penalty yards";
    case T::OppRushingYards:
        return "opponents' rushing yards";
    case T::OppPassingYards:
        return "opponents' passing yards";
    case T::OppSacks:
        return "opponents' sacks";
    case T::PossessionSeconds:
        return "seconds of possession";
    case T::OppPossessionSeconds:
        return "opponents' seconds of possession";
    default:
        return "total " + std::to_string(total);
    }
}

// "1 won, 0 lost, 0 tied"
std::string WonLostTied(const SeasonTotals& totals) {
    namespace T = SeasonTotal;
    return std::to_string(totals[T::Wins]) + " won, " + std::to_string(totals[T::Losses]) +
           " lost, " + std::to_string(totals[T::Ties]) + " tied";
}

// Why a file the record names cannot be read now, following its name.
std::string CannotBeRead(const StatisticsFileNow& file) {
    if (file.errnum != 0)
        return "cannot be read now (" + std::string(std::strerror(file.errnum)) + ")";
    return file.fault.empty() ? "cannot be read now" : file.fault;
}

// A file set to 0 since the run wrote it, following its name.
constexpr const char* SetToZeroSince =
    "was set to 0 since (Zero Stats Files or Create Stat File in the league manager): it holds "
    "none of the run's games.";

// What a file changed since the run holds against what the run left in it: its games, and where
// it holds less of a total than the run left, its wins, losses and ties or that total.
std::string HeldAgainstRun(const StatisticsFileNow& file) {
    const int now = *file.held->games, left = *file.left.games;
    const std::optional<int> below = TotalBelowRun(file);
    if (below && now >= left) {
        const SeasonTotals &held = *file.held->totals, &run = *file.left.totals;
        if (*below <= SeasonTotal::Ties)
            return "holds " + GamesText(now) + " (" + WonLostTied(held) + "); the run left " +
                   GamesText(left) + " (" + WonLostTied(run) + ").";
        return "holds " + GamesText(now) + "; the run left " + std::to_string(left) + ", but " +
               std::to_string(held[*below]) + " " + TotalInWords(*below) + " where the run left " +
               std::to_string(run[*below]) + ".";
    }
    return "holds " + GamesText(now) +
           (now == left ? ", as many as the run left."
                        : "; the run left " + std::to_string(left) + ".");
}

// The files of a check that do not hold what the run left, a line each in leagueFile's words:
// "\"a.sts\" holds 9 games; the run left 8.", "\"b.sts\" is missing.", a file holding fewer of a
// total than the run left with its wins, losses and ties or that total.
std::string FilesAgainstRun(const ProgressCheck& check, const std::string& leagueFile) {
    std::vector<std::string> lines;
    for (const StatisticsFileNow& file : check.files) {
        const std::string named = "  \"" + LeagueFileInMessage(leagueFile, file.left.file) + "\" ";
        switch (file.now) {
        case FileNow::AsLeft:
            break;
        case FileNow::Changed:
            lines.push_back(named + (file.held && file.held->games && file.left.games
                                         ? HeldAgainstRun(file)
                                         : "has changed since the run wrote it."));
            break;
        case FileNow::Missing:
            lines.push_back(named + "is missing.");
            break;
        case FileNow::Unreadable:
            lines.push_back(named + CannotBeRead(file) + ".");
            break;
        case FileNow::NotOfLeague:
            lines.push_back(named + "is no statistics file of this league.");
            break;
        case FileNow::SetToZero:
            lines.push_back(named + SetToZeroSince);
            break;
        }
    }
    return LinesSeparatedByCrLf(lines);
}

// Why a record of an older version (no games) is not to be believed: the first file that does
// not hold what its run left (a game added outside the run, a hand edit), and the others
// counted.
std::string Doubt(const ProgressCheck& check, const std::string& leagueFile) {
    std::string first;
    int others = 0;
    for (const StatisticsFileNow& file : check.files) {
        if (file.now == FileNow::AsLeft) continue;
        if (!first.empty()) {
            ++others;
            continue;
        }
        const std::string named = "\"" + LeagueFileInMessage(leagueFile, file.left.file) + "\"";
        switch (file.now) {
        case FileNow::AsLeft:
            break;
        case FileNow::NotOfLeague:
            first = named + ", which it names, is no statistics file of this league";
            break;
        case FileNow::Missing:
            first = named + " is missing";
            break;
        case FileNow::Unreadable:
            first = named + " " + CannotBeRead(file);
            break;
        case FileNow::Changed:
            first = named + " has changed since that run wrote it (a game added outside the "
                            "run, an edit)";
            break;
        case FileNow::SetToZero:
            first = named + " was set to 0 since that run wrote it";
            break;
        }
    }
    if (others > 0)
        first += ", and " + std::to_string(others) +
                 (others == 1 ? " other statistics file it names does"
                              : " other statistics files it names do") +
                 " not hold what the run left either";
    return first;
}

// How a question names the run the record holds.
const std::string LastRun = "The last run of this schedule on this season";

// "The record of how far Auto Season got on this season, "vud-auto-season.record", says that
// games 1 to 3 of this schedule are already in the season statistics, but ".
std::string RecordSays(const RunOnRecord& on) {
    return "The record of how far Auto Season got on this season, \"" +
           LeagueFileInMessage(on.leagueFile, on.record) + "\", says that games 1 to " +
           std::to_string(on.run->gamesAdded) +
           " of this schedule are already in the season statistics, but ";
}

constexpr const char* ToPlayAnew =
    " (No plays none. To play every game from game 1, set the season statistics to 0 first: Zero "
    "Stats Files in the league manager.)";

constexpr const char* PlayAgain = "\r\nPlay every game again from game 1? Each is then added to "
                                  "the season statistics a second time. (No plays none.)";

// "A statistics file it wrote has changed since, and still holds at least what the run left in
// it, so games 1 to 3 are taken to be in the season statistics:" and the files changed.
std::string ChangedButHolding(const RunOnRecord& on) {
    const int changed = static_cast<int>(
        std::count_if(on.check->files.begin(), on.check->files.end(),
                      [](const StatisticsFileNow& f) { return f.now != FileNow::AsLeft; }));
    return (changed == 1 ? std::string("A statistics file it wrote has changed since, and still "
                                       "holds")
                         : std::to_string(changed) + " statistics files it wrote have changed "
                                                     "since, and each still holds") +
           " at least what the run left in it, so " + GamesAre(on.run->gamesAdded) +
           " taken to be in the season statistics:\r\n" + FilesAgainstRun(*on.check, on.leagueFile);
}

// What the files that do not hold what the run left hold, and how many others do.
std::string NotAllHeld(const RunOnRecord& on) {
    const int unchanged = static_cast<int>(
        std::count_if(on.check->files.begin(), on.check->files.end(),
                      [](const StatisticsFileNow& f) { return f.now == FileNow::AsLeft; }));
    std::string text = RecordSays(on) +
                       "the statistics files that run wrote do not all hold what it left in "
                       "them:\r\n" +
                       FilesAgainstRun(*on.check, on.leagueFile) + "\r\n";
    if (unchanged > 0)
        text += (unchanged == 1 ? std::string("The other statistics file it names holds")
                                : "The other " + std::to_string(unchanged) +
                                      " statistics files it names hold") +
                " what the run left.\r\n";
    return text;
}

// "game (what a file still holds of games 1 to 3 is added to it a second time)"
std::string EveryGameAgain(int gamesAdded) {
    return "game (what a file still holds of " + GamesFromTo(1, gamesAdded) +
           " is added to it a second time)";
}

std::string Words(RunQuestion question, const RunOnRecord& on) {
    if (question == RunQuestion::Unreadable)
        return UnreadableRecordText(LeagueFileInMessage(on.leagueFile, on.record), on.fault) +
               " It may say that some games of this schedule are already in the season "
               "statistics. Play every game from game 1? (No plays none.)";
    const int added = on.run->gamesAdded, games = on.gamesInSchedule;
    switch (question) {
    case RunQuestion::GoOn:
        return LastRun + " stopped after game " + std::to_string(added) + " of " +
               std::to_string(games) + ": games 1 to " + std::to_string(added) +
               " are already in the season statistics. Go on with game " +
               std::to_string(added + 1) + "?" + ToPlayAnew;
    case RunQuestion::PlayedToItsEnd:
        return LastRun + " played all its " + GamesText(games) + ": " + GamesAre(games) +
               " already in the season statistics." + PlayAgain;
    case RunQuestion::GoOnOverChanges:
        return LastRun + " stopped after game " + std::to_string(added) + " of " +
               std::to_string(games) + ". " + ChangedButHolding(on) + "\r\nGo on with game " +
               std::to_string(added + 1) + "?" + ToPlayAnew;
    case RunQuestion::PlayedToItsEndOverChanges:
        return LastRun + " played all its " + GamesText(games) + ". " + ChangedButHolding(on) +
               PlayAgain;
    case RunQuestion::NoGameHeld: {
        const int files = static_cast<int>(on.check->files.size());
        return RecordSays(on) +
               (files == 1
                    ? std::string("the statistics file that run wrote holds")
                    : "the " + std::to_string(files) + " statistics files that run wrote hold") +
               " no game now: none of those games is in the season statistics. Play every game "
               "from game 1? (No plays none.)";
    }
    case RunQuestion::Uncertain:
        return NotAllHeld(on) + "Go On plays " + GamesFromTo(added + 1, games) +
               " (what a file lost of " + GamesFromTo(1, added) +
               " is not played again). From Game 1 plays every " + EveryGameAgain(added) +
               ". No plays none.";
    case RunQuestion::UncertainPlayedToItsEnd:
        return NotAllHeld(on) +
               "The run played every game of the schedule: there is none to go on with. Play "
               "every " +
               EveryGameAgain(added) + "? (No plays none.)";
    case RunQuestion::Doubted:
        return RecordSays(on) + Doubt(*on.check, on.leagueFile) +
               ": the statistics may not hold those games. Play every game from game 1? (No "
               "plays none.)";
    case RunQuestion::Unreadable:
        break;
    }
    return {};
}

} // namespace

AutoSeasonAnswer YesTo(const AutoSeasonQuestion& question) {
    switch (question.offer) {
    case AutoSeasonOffer::GoOn:
        return AutoSeasonAnswer::GoOn;
    case AutoSeasonOffer::FromGameOne:
        return AutoSeasonAnswer::FromGameOne;
    case AutoSeasonOffer::Both:
        break;
    }
    return AutoSeasonAnswer::PlayNone; // two ways: Yes says neither
}

const QuestionRule& RuleFor(RecordStanding standing, bool playedToItsEnd) {
    const RunGot got = playedToItsEnd ? RunGot::ToItsEnd : RunGot::PartWay;
    for (const QuestionRule& rule : QuestionRules)
        if (rule.standing == standing && (rule.got == RunGot::Either || rule.got == got))
            return rule;
    return QuestionRules[std::size(QuestionRules) - 1]; // every standing has its rows
}

AutoSeasonQuestion QuestionBeforeRun(const RunOnRecord& on) {
    const bool ended = on.run && on.run->gamesAdded >= on.gamesInSchedule;
    const QuestionRule& rule = RuleFor(on.standing, ended);
    return {Words(rule.question, on), rule.offer};
}

std::string UnreadableRecordText(const std::string& record, const std::string& fault) {
    return "The record of how far Auto Season got on this season, \"" + record + "\", " + fault +
           ".";
}
