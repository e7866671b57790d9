#include "game/window/core/auto_season.h"

#include "common/file_set_recovery.h"
#include "common/league.h"
#include "common/league_file_names.h"
#include "common/league_file_set.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"
#include "common/word_lists.h"
#include "game/engine/coin_toss.h"
#include "game/engine/empty_places.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/engine/window_ops.h"
#include "game/stats/season_update.h"
#include "game/window/core/auto_season_resume.h"
#include "game/window/core/lineup_swaps.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;
constexpr int SwapNumbers = AutoSeasonGame::SwapNumbers;
constexpr int SpecialistsNamed = AutoSeasonGame::SpecialistsNamed;

std::string GameName(const Game& g, int number, const AutoSeasonGame& game) {
    const auto city = [&](int row) {
        return row >= 1 && row <= g.league.NumTeams ? g.league.Teams[row].City
                                                    : "team " + std::to_string(row);
    };
    return "Game " + std::to_string(number) + " (" + city(game.VisitorTeam) + " at " +
           city(game.HomeTeam) + ")";
}

// The statistics files the season's rows name, the only ones a record may speak of.
std::vector<std::string> SeasonStatFiles(const Game& g) {
    std::vector<std::string> files;
    for (int row = 1; row <= g.league.NumTeams && row < static_cast<int>(g.league.Teams.size());
         ++row)
        files.push_back(g.league.Teams[row].StatFile);
    return files;
}

// How a run starts: its first game, and the statistics files its record keeps from the run
// before (going on, the files as they stand; from game 1, none).
struct RunStart {
    int first = 1;
    std::vector<StatisticsVersion> files = {};
};

// The files of a check as they stand now, for a record going on over them: a file changed since
// at its version and games now; one that cannot be counted (missing, unreadable, none of the
// league's) is left out, the record no longer vouching for it.
std::vector<StatisticsVersion> FilesAsTheyStand(const ProgressCheck& check) {
    std::vector<StatisticsVersion> files;
    for (const StatisticsFileNow& file : check.files) {
        if (file.now == FileNow::AsLeft)
            files.push_back(file.left);
        else if (file.now == FileNow::Changed && file.held)
            files.push_back(*file.held);
    }
    return files;
}

// The folders a record of another league file naming these statistics files may lie in: the
// league file's and those of its statistics files.
std::vector<std::string> RecordFolders(const Game& g, const std::vector<std::string>& statFiles) {
    std::vector<std::string> folders{fs::path(g.seasonFile).parent_path().string()};
    for (const std::string& file : statFiles)
        folders.push_back(fs::path(file).parent_path().string());
    return folders;
}

// Another league file as a question names it: by its name alone beside the season's league file,
// else with its folder.
std::string LeagueNamed(const Game& g, const std::string& record) {
    const fs::path league = *LeagueOfProgressRecord(record);
    const fs::path working = WorkingFolderOf({});
    return league.parent_path() == LeagueFolderOf(g.seasonFile, working)
               ? league.filename().string()
               : league.string();
}

// The names of the statistics files a record names.
std::vector<std::string> FilesNamed(const AutoSeasonProgress& record) {
    std::vector<std::string> names;
    if (record.files)
        for (const StatisticsVersion& file : *record.files) names.push_back(file.file);
    return names;
}

// The game a run starts with, from the season's record of how far the last run got: 1, or the
// game after the last added when a run of this schedule was cut short and the user says to go on.
// Where this season's own record does not hold the files as they stand, the record of another
// league file naming them (a backup copy's) that does is gone by. Nothing when no game is to be
// played: playing none (or no one to ask) answered to a question, or a record that no run can
// write. What a writer finished first (repairs) is told in front of the question it concerns, and
// is then cleared: it is not told again.
std::optional<RunStart> StartOfRun(const Game& g, const AutoSeasonFile& file,
                                   const std::string& path, const ProgressReading& last,
                                   std::string& repairs, const AutoSeasonAsk& ask) {
    const auto asked = [&](const std::string& text, AutoSeasonOffer offer) {
        const AutoSeasonAnswer answer =
            ask ? ask({ToldInTurn({repairs, text}), offer}) : AutoSeasonAnswer::PlayNone;
        if (ask) repairs.clear();
        // An answer the question did not offer plays none.
        const bool offered =
            offer == AutoSeasonOffer::Both ||
            (offer == AutoSeasonOffer::GoOn ? answer == AutoSeasonAnswer::GoOn
                                            : answer == AutoSeasonAnswer::FromGameOne);
        return offered ? answer : AutoSeasonAnswer::PlayNone;
    };
    switch (last.found) {
    case ProgressFound::None:
    case ProgressFound::Read:
        break;
    case ProgressFound::Folder:
        return std::nullopt;
    case ProgressFound::Unreadable:
        // Never taken for no record: the games it names would be added a second time.
        if (asked(UnreadableProgressQuestion(last.why), AutoSeasonOffer::FromGameOne) ==
            AutoSeasonAnswer::PlayNone)
            return std::nullopt;
        return RunStart{};
    }
    const int games = static_cast<int>(file.Games.size());
    const std::vector<std::string> statFiles = SeasonStatFiles(g);
    const bool own = last.progress && RecordOfSchedule(*last.progress, file);
    ProgressCheck check;
    if (own) check = CheckProgressRecord(*last.progress, statFiles);
    // Where the own record does not hold the files as they stand (or there is none of this
    // schedule), another league file's record that does says which games they hold.
    std::optional<OtherProgressRecord> other;
    if (!own || check.standing != RecordStanding::Believed)
        other = RecordOfTheFilesNow(OtherProgressRecords(path, RecordFolders(g, statFiles)), file,
                                    statFiles,
                                    own ? FilesNamed(*last.progress) : std::vector<std::string>{});
    const AutoSeasonProgress* taken = own ? &*last.progress : nullptr;
    std::string through;
    if (other) {
        taken = &other->progress;
        check = ProgressCheck{RecordStanding::Believed, {}};
        through = LeagueNamed(g, other->path);
    }
    if (!taken) return RunStart{};
    const AutoSeasonProgress& record = *taken;
    const bool ended = record.gamesAdded >= games;
    const std::string changes = FilesAgainstRunText(check, g.seasonFile);
    const auto count = [&](FileNow now) {
        return static_cast<int>(std::count_if(check.files.begin(), check.files.end(),
                                              [now](const auto& f) { return f.now == now; }));
    };
    const int filesNamed = static_cast<int>(check.files.size());
    const int changed = filesNamed - count(FileNow::AsLeft);
    AutoSeasonAnswer answer = AutoSeasonAnswer::PlayNone;
    switch (check.standing) {
    case RecordStanding::Believed:
        answer =
            ended ? asked(PlayedToItsEndQuestion(games, through), AutoSeasonOffer::FromGameOne)
                  : asked(GoOnQuestion(record.gamesAdded, games, through), AutoSeasonOffer::GoOn);
        break;
    case RecordStanding::HoldsMore:
        answer = ended ? asked(PlayedToItsEndQuestion(games, {}, changed, changes),
                               AutoSeasonOffer::FromGameOne)
                       : asked(GoOnOverChangesQuestion(record.gamesAdded, games, changed, changes),
                               AutoSeasonOffer::GoOn);
        break;
    case RecordStanding::HoldsNone:
        answer = asked(NoGameHeldQuestion(path, record.gamesAdded, filesNamed),
                       AutoSeasonOffer::FromGameOne);
        break;
    case RecordStanding::Uncertain:
        answer = asked(UncertainProgressQuestion(path, record.gamesAdded, games, changes,
                                                 count(FileNow::AsLeft)),
                       ended ? AutoSeasonOffer::FromGameOne : AutoSeasonOffer::Both);
        break;
    case RecordStanding::Doubted:
        answer = asked(DoubtedProgressQuestion(path, record.gamesAdded,
                                               ProgressRecordDoubt(check, g.seasonFile)),
                       AutoSeasonOffer::FromGameOne);
        break;
    }
    switch (answer) {
    case AutoSeasonAnswer::PlayNone:
        return std::nullopt;
    case AutoSeasonAnswer::FromGameOne:
        return RunStart{};
    case AutoSeasonAnswer::GoOn:
        break;
    }
    // Going on, the record keeps the files the earlier games wrote, as they stand: a record of
    // an older version, without files, names only those written from now on.
    const int next = record.gamesAdded + 1;
    if (!record.files) return RunStart{next};
    if (check.standing == RecordStanding::Believed) return RunStart{next, *record.files};
    return RunStart{next, FilesAsTheyStand(check)};
}

} // namespace

bool PrepareAutoSeasonGame(Game& g, const AutoSeasonGame& game, std::string* error,
                           std::string* told) {
    if (const std::string why = AutoSeasonGameFault(game, &g.league); !why.empty()) {
        if (error) *error = "The game cannot be played: " + why + ".";
        return false;
    }
    // Each game starts clean, the first one too: the game in memory before the run (ended or
    // not) must neither be added to the season nor stop the computer's loop before a snap.
    ClearGame(g);
    g.team[V].TeamIndex = game.VisitorTeam;
    if (!LoadVisitorTeam(g, error, told)) return false;
    g.team[H].TeamIndex = game.HomeTeam;
    if (!LoadHomeTeam(g, error, told)) return false;
    for (int side : {V, H}) {
        const auto& swaps = side == V ? game.VisitorSwaps : game.HomeSwaps;
        for (int k = 1; k <= SwapNumbers; k += 2) {
            if (swaps[k] <= 0) continue;
            // An exchange with a row the team file does not hold would bring an empty record
            // into the roster.
            const int players = g.team[side].NumPlayers;
            if (swaps[k] > players || swaps[k + 1] > players) {
                if (error)
                    *error = "The game cannot be played: the " + SidesOwn(side) + " exchange " +
                             std::to_string(k / 2 + 1) + " names places " +
                             std::to_string(swaps[k]) + " and " + std::to_string(swaps[k + 1]) +
                             ", and " + g.team[side].Name + " has " + std::to_string(players) +
                             " players.";
                return false;
            }
            g.screen.SwapA = swaps[k];
            g.screen.SwapB = swaps[k + 1];
            if (side == V)
                SwapVisitorPlayers(g);
            else
                SwapHomePlayers(g);
        }
    }
    for (int side : {V, H}) {
        const auto& specialists = side == V ? game.VisitorSpecialists : game.HomeSpecialists;
        for (int j = 1; j <= SpecialistsNamed; ++j)
            if (specialists[j] > 0)
                g.team[side].Lineup.at(j, SpecialFormation::Specialists, Unit::SpecialTeams) =
                    specialists[j];
    }
    // A specialist of the file beyond the roster, or a team file's empty place: nobody to play.
    if (std::string why = EmptyPlaceProblem(g); !why.empty()) {
        if (error) *error = std::move(why);
        return false;
    }
    return true;
}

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

bool PlayComputerGame(Game& g, std::string* error) {
    try {
        CoinToss(g); // with the computer on both sides the toss plays the whole game
    } catch (const std::exception& e) {
        if (error) *error = std::string("the engine stopped: ") + e.what();
        return false;
    }
    if (g.state.GameOverState != GameOverState::GameOver) {
        if (error) *error = "the game did not come to its end";
        return false;
    }
    return true;
}

AutoSeasonResult RunAutoSeason(Game& g, const std::string& path, const std::string& tablesPath,
                               const AutoSeasonAsk& ask) {
    AutoSeasonResult result;
    g.screen.AutoSeason = 1;
    // However the run ends, the window is interactive again afterwards.
    struct ClearAutoSeason {
        Game& g;
        ~ClearAutoSeason() { g.screen.AutoSeason = 0; }
    } clear{g};

    std::string error;
    if (!LoadGameTables(g, &error, tablesPath)) {
        result.message = "Auto Season played no game. " + error;
        return result;
    }
    if (path.empty()) {
        result.cancelled = true;
        return result;
    }
    auto file = std::make_unique<AutoSeasonFile>();
    if (!ReadAutoSeasonFile(path, *file, &error, &g.league)) {
        result.message = "Auto Season played no game. " + error;
        return result;
    }
    result.gamesInFile = static_cast<int>(file->Games.size());
    // How far this schedule got on this season, written with every game's update.
    const std::string progressPath =
        g.seasonFile.empty() ? std::string() : AutoSeasonProgressPath(g.seasonFile);
    AutoSeasonProgress progress{ScheduleIdentity(*file), 0, result.gamesInFile,
                                std::vector<StatisticsVersion>{}};
    int first = 1;
    std::string repairs;
    if (!progressPath.empty()) {
        // What a stopped program (another window's run, a transfer) left half made in the
        // season's files is finished before the record and the files are read.
        if (!FinishBeforeWriting(g.seasonFile,
                                 LeagueFiles(g.seasonFile, g.league, LeagueRows::List), {},
                                 &repairs, &error)) {
            result.message = "Auto Season played no game. " + error;
            return result;
        }
        const ProgressReading last = ReadAutoSeasonProgress(progressPath);
        const std::optional<RunStart> start =
            StartOfRun(g, *file, progressPath, last, repairs, ask);
        if (!start) {
            result.message =
                ToldInTurn({repairs, "Auto Season played no game." +
                                         (last.why.empty() ? std::string() : " " + last.why)});
            return result;
        }
        first = start->first;
        progress.files = start->files;
    }
    result.firstGame = first;
    g.screen.AutoSeasonGames = result.gamesInFile;
    g.options.InjuryMode = file->InjuryMode;
    g.options.OvertimeRule = file->OvertimeRule;
    g.options.QuotaEnforced[V] = file->QuotaEnforcedVisitors;
    g.options.QuotaEnforced[H] = file->QuotaEnforcedHome;
    g.options.KickoffYardLine = file->KickoffYardLine;
    g.options.SavePlayByPlay = file->SavePlayByPlay;
    // Only a run that plays takes the game under way from the user: a cancel or a bad file
    // leaves it as it was, who plays which side included.
    g.options.SoundOn = 0;
    g.options.ComputerRole = ComputerRole::ComputerBoth;
    // The game under way is given up: none of its panels or labels outlives the run.
    HideOffensePanel(g);
    HideDefensePanel(g);
    HideOptionsFrame(g);
    g.window->HidePlayerLabels();

    for (int number = first; number <= result.gamesInFile; ++number) {
        const AutoSeasonGame& game = file->Games[number - 1];
        g.screen.AutoSeasonCurrentGame = number;
        bool played =
            PrepareAutoSeasonGame(g, game, &error, &repairs) && PlayComputerGame(g, &error);
        if (played) {
            progress.gamesAdded = number;
            // The record holds the version each statistics file is about to have, written in
            // the same step: it is known exactly.
            std::vector<StatisticsVersion> versions;
            FileFromStatistics record;
            if (!progressPath.empty())
                record = {progressPath, [&](const std::vector<StatisticsWrite>& statistics) {
                              std::vector<StatisticsVersion> written;
                              for (const StatisticsWrite& w : statistics)
                                  written.push_back({w.change.path,
                                                     VersionOfBytes(w.change.content),
                                                     SeasonGames(w.totals), w.totals});
                              versions = VersionsAfterWrite(*progress.files, written);
                              AutoSeasonProgress next = progress;
                              next.files = versions;
                              return AutoSeasonProgressText(next);
                          }};
            SeasonUpdateResult update = UpdateSeasonStatistics(g, {}, record);
            if (update.ok && !progressPath.empty()) progress.files = std::move(versions);
            played = update.ok;
            error = update.error;
            repairs = ToldInTurn({repairs, update.repairs});
        }
        if (!played) {
            const int before = result.gamesPlayed;
            result.message = ToldInTurn(
                {repairs, GameName(g, number, game) + " failed: " + error + " " +
                              GamesText(before) + " of " + std::to_string(result.gamesInFile) +
                              (before == 1 ? " was" : " were") +
                              " played and added to the season statistics before it; game " +
                              std::to_string(number) + " was not added."});
            return result;
        }
        ++result.gamesPlayed;
        ResetGameData(g);
    }
    result.ok = true;
    result.message = ToldInTurn(
        {repairs, "Auto Season is over: " + GamesText(result.gamesPlayed) +
                      " played and added to the season statistics" +
                      (first > 1 ? ", from game " + std::to_string(first) + " on." : ".")});
    return result;
}
