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

// How a run starts: its first game, and its run as the record is to keep it (going on, the run
// before with the files as they stand; from game 1, a run of no game and no file yet).
struct RunStart {
    int first = 1;
    AutoSeasonProgress run = {};
};

// The game a run starts with, from the record's run of this schedule over the league's statistics
// files: 1, or the game after the last added when the user says to go on. Nothing when no game is
// to be played: playing none (or no one to ask) answered to a question, or a record that no run
// can write. What a writer finished first (repairs) is told in front of the question it concerns,
// and is then cleared: it is not told again.
std::optional<RunStart> StartOfRun(const Game& g, const AutoSeasonFile& file,
                                   const LeagueRecord& league, std::string& repairs,
                                   const AutoSeasonAsk& ask) {
    const int games = static_cast<int>(file.Games.size());
    const std::vector<std::string> statFiles = SeasonStatFiles(g);
    const RunStart fromGameOne{1,
                               {ScheduleIdentity(file), 0, games, 0,
                                std::vector<StatisticsVersion>{},
                                StatFilesIdentity(file, statFiles)}};
    const auto asked = [&](const AutoSeasonQuestion& question) {
        const AutoSeasonAnswer answer =
            ask ? ask({ToldInTurn({repairs, question.text}), question.offer})
                : AutoSeasonAnswer::PlayNone;
        if (ask) repairs.clear();
        // An answer the question did not offer plays none.
        const bool offered = question.offer == AutoSeasonOffer::Both || answer == YesTo(question);
        return offered ? answer : AutoSeasonAnswer::PlayNone;
    };
    const ProgressReading& last = league.reading;
    RunOnRecord on;
    on.gamesInSchedule = games;
    on.record = league.read;
    on.leagueFile = g.seasonFile;
    switch (last.found) {
    case ProgressFound::None:
    case ProgressFound::Read:
        break;
    case ProgressFound::Folder:
        return std::nullopt;
    case ProgressFound::Unreadable:
        // Never taken for no record: the games it names would be added a second time.
        on.standing = RecordStanding::Unreadable;
        on.fault = last.fault;
        if (asked(QuestionBeforeRun(on)) == AutoSeasonAnswer::PlayNone) return std::nullopt;
        return fromGameOne;
    }
    if (!last.record) return fromGameOne;
    const std::optional<JudgedRun> judged = RunToGoBy(*last.record, file, statFiles);
    if (!judged) return fromGameOne;
    on.standing = judged->check.standing;
    on.run = &judged->run;
    on.check = &judged->check;
    switch (asked(QuestionBeforeRun(on))) {
    case AutoSeasonAnswer::PlayNone:
        return std::nullopt;
    case AutoSeasonAnswer::FromGameOne:
        return fromGameOne;
    case AutoSeasonAnswer::GoOn:
        break;
    }
    // Going on, the record keeps the files the earlier games wrote, as they stand: a run of an
    // older version, without files, names only those written from now on. The run is of these
    // files from now on (one taken over from a record beside the league file named none).
    RunStart start{judged->run.gamesAdded + 1, judged->run};
    start.run.statFiles = fromGameOne.run.statFiles;
    if (!start.run.files)
        start.run.files.emplace();
    else if (judged->check.standing != RecordStanding::Believed)
        start.run.files = FilesAsTheyStand(judged->check);
    return start;
}

// The run after the game just played: its files at their new versions (written).
AutoSeasonProgress RunAfterThisGame(AutoSeasonProgress run,
                                    const std::vector<StatisticsWrite>& statistics) {
    std::vector<StatisticsVersion> written;
    for (const StatisticsWrite& w : statistics)
        written.push_back(
            {w.change.path, VersionOfBytes(w.change.content), SeasonGames(w.totals), w.totals});
    run.files = VersionsAfterWrite(std::move(*run.files), written);
    CountGamesNotHeld(run);
    return run;
}

// Auto Season's record as a run writes it with each game: the run after the other runs,
// whose text is made once (OtherRunsOf), and made again only when another program wrote the
// record meanwhile (a run in another window, Zero Stats Files): what it wrote is kept.
class RecordOfRun {
  public:
    RecordOfRun(const LeagueRecord& league, const AutoSeasonProgress& run)
        : path_(league.path), expected_(league.found),
          others_(OtherRunsOf(league.reading.record ? *league.reading.record : AutoSeasonRecord{},
                              run)) {}

    // The record's part of a game's update, the run as it is before the game.
    FileFromStatistics forGame(const AutoSeasonProgress& run) {
        return {path_,
                [this, &run](const std::vector<StatisticsWrite>& statistics) {
                    after_ = RunAfterThisGame(run, statistics);
                    std::string text = AutoSeasonRecordText(after_, others_);
                    written_ = PresentVersion(RecordVersion(others_, text));
                    return text;
                },
                expected_,
                [this, &run]() -> std::optional<FoundVersion> {
                    const ProgressReading now = ReadAutoSeasonProgress(path_);
                    if (now.found == ProgressFound::None) {
                        others_ = OtherRunsOf({}, run);
                        return FoundVersion{};
                    }
                    if (!now.record) return std::nullopt;
                    others_ = OtherRunsOf(*now.record, run);
                    return PresentVersion(now.version);
                },
                [this]() -> std::optional<FileVersion> { return written_.version; }};
    }
    // The run as the game's update left it, once written.
    AutoSeasonProgress written() {
        expected_ = written_;
        return std::move(after_);
    }

  private:
    std::string path_;
    FoundVersion expected_;
    OtherRuns others_;
    AutoSeasonProgress after_;
    FoundVersion written_;
};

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
    // How far this schedule got on the season's statistics files, written with every game's
    // update.
    const std::string recordPath =
        g.seasonFile.empty() ? std::string() : LeagueRecordPath(g.league, LeagueRows::List);
    RunStart start;
    std::optional<RecordOfRun> record;
    std::string repairs;
    if (!recordPath.empty()) {
        // What a stopped program (another window's run, a transfer, a run through a backup copy)
        // left half made in the season's files is finished before the record and the files are
        // read.
        if (!FinishBeforeWriting(g.seasonFile,
                                 LeagueFiles(g.seasonFile, g.league, LeagueRows::List), {},
                                 &repairs, &error)) {
            result.message = "Auto Season played no game. " + error;
            return result;
        }
        const LeagueRecord league = ReadLeagueRecord(g.seasonFile, SeasonStatFiles(g));
        std::optional<RunStart> started = StartOfRun(g, *file, league, repairs, ask);
        if (!started) {
            const ProgressReading& last = league.reading;
            const std::string why = last.found == ProgressFound::Unreadable
                                        ? UnreadableRecordText(league.read, last.fault)
                                        : last.why;
            result.message = ToldInTurn(
                {repairs, "Auto Season played no game." + (why.empty() ? "" : " " + why)});
            return result;
        }
        start = std::move(*started);
        record.emplace(league, start.run);
    }
    const int first = start.first;
    AutoSeasonProgress& progress = start.run;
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
            SeasonUpdateResult update = UpdateSeasonStatistics(
                g, {}, record ? record->forGame(progress) : FileFromStatistics{});
            if (update.ok && record) progress = record->written();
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
