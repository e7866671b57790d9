#pragma once
// The whole state of one game and of the season around it, as one plain object. Every
// engine procedure is a free function over it: void RunPlay(Game& g).

#include "common/file_as_read.h"
#include "common/formations.h"
#include "common/league.h"
#include "common/season_stats_file.h"
#include "common/team.h"
#include "game/engine/field.h"
#include "game/engine/game_tables.h"
#include "game/engine/main_panels.h"
#include "game/engine/pending_choice.h"
#include "game/engine/per_side.h"
#include "game/engine/random.h"
#include "game/engine/stats_columns.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

class WindowOps;
struct StatsSurface; // the statistics pages' drawing surface, owned by the window

// Small enumerations, held as the integers the files and forms use.
namespace PlayType {
inline constexpr int Run = 1, Pass = 2, Kneel = 3, Kick = 4;
}
namespace KickType {
inline constexpr int Kickoff = 1, Punt = 2, FieldGoal = 3, Convert = 4;
}
namespace DefensiveCall {
inline constexpr int Kick = 0, Run = 1, Pass = 2, Prevent = 3;
}
namespace Coverage {
inline constexpr int Man = 1, Zone = 2;
}
namespace PassOutcome {
inline constexpr int None = 0, Complete = 1, Intercepted = 2, Incomplete = 3, Sacked = 4;
}
// The ending a passing play takes.
enum class PassCase {
    Complete,
    FirstDown,
    Touchdown,
    Incomplete,
    CompleteFumble,
    Penalty,
    Interception,
    Sack,
    ForcedRun
};
namespace GameOverState {
inline constexpr int Playing = 0, GameOver = 1, Overtime = 2;
}
namespace InjuryMode {
inline constexpr int NoInjuries = 0, InjuriesReported = 1, InjuriesEnforced = 2;
}
namespace OvertimeRule {
inline constexpr int NoOvertime = 1, PlayOvertime = 2;
}
namespace ComputerRole {
inline constexpr int ComputerVisitors = 1, ComputerHome = 2, HumanBothOffenses = 3,
                     ComputerBoth = 4;
// The role in which the computer plays one side alone; 0, no role, for what is no side.
inline constexpr int PlayingAlone(int teamSide) {
    return teamSide == TeamSide::Visitors ? ComputerVisitors
           : teamSide == TeamSide::Home   ? ComputerHome
                                          : 0;
}
} // namespace ComputerRole
namespace PenaltyDecider {
inline constexpr int Automatic = 1, User = 2, Computer = 3;
}
namespace SingleSource {
inline constexpr int Punt = 0, MissedFieldGoal = 1;
}
namespace MissedFieldGoalFlight {
inline constexpr int ThroughEndZone = 1, InEndZone = 2, Short = 3;
}

// Play codes: 0 a kick, 1..8 the runs, 9..22 the passes.
namespace PlayCode {
inline constexpr int Kick = 0;
inline constexpr int SweepLeft = 1, LeftTackle = 2, LeftGuard = 3, Middle = 4, RightGuard = 5,
                     RightTackle = 6, SweepRight = 7, Draw = 8;
inline constexpr int Screen1 = 9, Screen2 = 10, Dump1 = 11, Dump2 = 12, Hook = 13, Out1 = 14,
                     Out2 = 15, Post1 = 16, Post2 = 17, Flag1 = 18, Flag2 = 19, Streak1 = 20,
                     Streak2 = 21, Option = 22;
} // namespace PlayCode
// Whether a play code lies in first..last; the runs and the passes (the Option among them).
inline constexpr bool PlayCodeIn(int code, int first, int last) {
    return code >= first && code <= last;
}
inline constexpr bool IsRunCode(int code) {
    return PlayCodeIn(code, PlayCode::SweepLeft, PlayCode::Draw);
}
inline constexpr bool IsPassCode(int code) {
    return PlayCodeIn(code, PlayCode::Screen1, PlayCode::Option);
}
inline constexpr bool IsOutPassCode(int code) {
    return PlayCodeIn(code, PlayCode::Out1, PlayCode::Out2);
}
// The posts, flags and streaks.
inline constexpr bool IsDeepPassCode(int code) {
    return PlayCodeIn(code, PlayCode::Post1, PlayCode::Streak2);
}
// The ending a running play takes.
enum class RunCase { Normal, FirstDown, Touchdown, Penalty, Fumble };

inline constexpr int ScoringLogRows = 35;
inline constexpr int TouchdownPoints = 6;

// A game before its coin toss: first down and the ball at midfield, as the program starts; all
// else 0 or empty.
struct GameState {
    int Possession = 0;
    int Down = 1;
    int YardsToGo = 0;
    int YardsToGoal = 0;
    int BallPosition = Field::Midfield;
    int Quarter = 0;
    int QuarterSeconds = 0;
    int ClockMinutes = 0;
    int ClockSeconds = 0;
    PerSide<int> Score{};
    int GameOverState = 0;
    int HalfOver = 0;
    int SecondHalfKicker = 0;
    int KickoffPending = 0;
    int LongOneYard = 0;
    int ScoringPlays = 0;
    // Rows 1..35 of columns 1..7; row 0 and column 0 hold nothing.
    std::array<std::array<std::string, 8>, ScoringLogRows + 1> ScoringLog{};
    // The decision the game waits for; the window's OK carries it out (saved with the game).
    ::PendingChoice PendingChoice = ::PendingChoice::None;
};

// The situation a decision's conditional options are decided on: the opening toss is the first
// period at 0 seconds with no score logged.
inline ChoiceSituation SituationOf(const GameState& s) {
    return {s.ScoringPlays == 0 && s.Quarter == 1 && s.QuarterSeconds == 0, s.YardsToGoal};
}

// How the game came to hold the version of a side's team file it remembers.
enum class HeldVersion { AsRead, AsSaved };

// A side's team as read from its team file and league row, with the totals of its units on the
// field; what it does in one game is SideInGame.
struct GameTeam : Team {
    int TeamIndex = 0;
    std::string Name;
    std::string LogoFile;
    int Color1 = 0;
    int Color2 = 0;
    int DefaultOffFormation = 0;
    int DefaultDefFormation = 0;
    int OffenseTotal = 0;
    int DefenseTotal = 0;
    int DBTotal = 0;
    bool Loaded = false; // false until a team file was read whole; such a side is never played
    // The team file as the game last read or wrote it: Save Team asks before it replaces a file
    // that holds something else now. None for a side restored from a saved game.
    std::optional<FileAsRead> Read;
    // Whether Read is what the game read of the file or what its Save Team wrote there: a team
    // that plays itself finds the other side's save in its file, and is told so.
    HeldVersion Held = HeldVersion::AsRead;
};

struct TeamTally {
    int FirstDownsRushing = 0;
    int FirstDownsPassing = 0;
    int FirstDownsPenalty = 0;
    int Penalties = 0;
    int PenaltyYards = 0;
    int PossessionSeconds = 0;
};

// What one side has of one game besides its counters (TeamTally): its players' figures and
// injuries, and what its coach set for this game.
struct SideInGame {
    // Statistics of the game by roster row 0..72 and column 0..70.
    std::array<std::array<int, SC::Count + 1>, MaxPlayers + 1> GameStats{};
    // Games a roster row misses through an injury of this game: no injury outlives its game.
    std::array<int, MaxPlayers + 1> GamesInjured{};
    int Coverage = 0;
    int HurryUp = 0;
    int Shotgun = 0;
};

struct GameOptions {
    int OvertimeRule = 0;
    int KickoffYardLine = 0;
    int InjuryMode = 0;
    float InjuryChance = 0.0f;
    int PenaltyFrequency = 0;
    int MaxFG = 0;
    int SoundOn = 0;
    int ComputerRole = 0;
    int SteppedMode = 0;
    int SavePlayByPlay = 0;
    std::string PlayByPlayFile;
    PerSide<int> QuotaEnforced{};
};

struct PlayCall {
    int PlayCode = 0;
    int PlayType = 0;
    int KickType = 0;
    int SelectedPlayer = 0;
    int QBSneak = 0;
    int AngledPunt = 0;
    int DefensiveCall = 0;
    int Blitz = 0;
    int DeepPassClass = 0;
    float RunFreqInUse = 0.0f;
};

struct PlayResult {
    int Gain = 0;
    int TouchdownFlag = 0;
    int FirstDownFlag = 0;
    int FumbleFlag = 0;
    int SnapFumble = 0;
    int PassOutcome = 0;
    ::RunCase RunCase = ::RunCase::Normal;
    ::PassCase PassCase = ::PassCase::Complete;
    int SackFlag = 0;
    float SackChance = 0.0f;
    int SackLoss = 0;
    int PassRusher = 0;
    float CompletionChance = 0.0f;
    float InterceptionChance = 0.0f;
    int CoveringDefender = 0;
    int Tackler = 0;
    int Recoverer = 0;
    int ReturnYards = 0;
    int QBForcedRun = 0;
    int Matchup = 0;
    float ChartRoll = 0.0f;
    float ChartColumn = 0.0f;
};

struct SnapState {
    int Possession = 0;
    int Down = 0;
    int BallPosition = 0;
    int YardsToGo = 0;
    int YardsToGoal = 0;
};

struct PenaltyState {
    int PenaltyOnPlay = 0;
    int PenaltyKind = 0;
    int PenaltyYardage = 0;
    int PenalizedTeam = 0;
    int PenaltyDecider = 0;
    int PenaltyOnOffense = 0;
    int AutomaticPenalty = 0;
};

struct KickState {
    int Kicker = 0;
    int ReceivingTeam = 0;
    int PuntLanding = 0;
    int SingleSource = 0;
    int ConcedeSingle = 0;
    int FieldGoalGood = 0;
    int FieldGoalDistance = 0;
    int FieldGoalBandColumn = 0;
    int MissedFieldGoalFlight = 0;
    int MissedFieldGoalLength = 0;
    int MissedFieldGoalLanding = 0;
};

struct InjuryState {
    int InjuryOccurred = 0;
    int InjuredPlayer = 0;
    int InjuryLevel = 0;
    int InjuryGames = 0;
    int InjuredTeam = 0;
    std::string InjuredPosition;
    int InjuredUnit = 0;
    int InjuredSlot = 0;
    int InjuryWaiting = 0; // a human side's injury kept until the open decision is carried out
};

// The window's own state record, kept for the session; the engine writes Message and DisplayText.
struct ScreenState {
    int ChosenOption = 0;
    std::string DisplayText;
    std::string Message;
    int AutoSeason = 0;
    int AutoSeasonGames = 0;
    int AutoSeasonCurrentGame = 0;
    int GameOptionsMode = 0;
    int LineupTeam = 0;
    int SwapA = 0;
    int SwapB = 0;
    int QuotaViolated = 0;
    int StatsTeam = 0;
    int StatsView = 0;
    int LeaderCategory = 0;
    int SaveReserved = 0; // the first value of a saved game: kept as read and written back
    StatsSurface* StatsOutput = nullptr;
};

// The unit strengths computed in a game (lineup_strength.cpp), by side and formation. They
// stand until ForgetLineupStrength: whatever changes a lineup place, a player's positions or
// ratings, or the position labels calls it.
struct LineupStrengthMemo {
    struct Entry {
        bool valid = false;
        int total = 0;
    };
    using Formations = std::array<Entry, 5>; // formation 0..4
    PerSide<Formations> offense, defense, backs;
};

// The working records of a game's snaps: the call, result, situation at the snap, penalty and
// kick of the play last run, and the last injury. The answer of a decision the play left open
// reads them, so the saved game keeps what it reads of them.
struct WorkingRecords {
    PlayCall call;
    PlayResult result;
    SnapState snap;
    PenaltyState penalty;
    KickState kick;
    InjuryState injury;
};

// Everything that belongs to one game and nothing else: the score, clock, ball, downs and the
// decision waiting, both sides' figures, counters and settings, the calls and working records
// of its snaps. A new game replaces it whole (ClearGame), so nothing of a game before it stays:
// every game plays as it would first in a fresh program.
struct OneGame : WorkingRecords {
    GameState state;
    PerSide<SideInGame> side;
    PerSide<TeamTally> tally;

    // The game has ended and Update Statistics has not added it to the season yet: set where
    // the end of a game offers the update, cleared by the update.
    bool statisticsToAdd = false;

    // The computer's loop has played this game on both sides (RunComputerGame): a decision it
    // left posted was settled by the engine when posted (a penalty enforced or declined, the
    // ball taken after a field goal), is kicked by the next snap's kickoff, or is answered by the
    // loop between its snaps. No OK carries such a decision out: Game Options' Done hands it
    // back to the loop as it stands. Saved with the game.
    bool playedByLoop = false;

    // A game is under way from its coin toss until it is over: a question before ending it is
    // asked then, and only then.
    bool UnderWay() const {
        return state.Quarter >= 1 && state.GameOverState != GameOverState::GameOver;
    }
};

// One game and the session around it: the teams as read, the options, the window's record,
// the season and the game tables stay from one game to the next.
struct Game : OneGame {
    PerSide<GameTeam> team;
    GameOptions options;
    ScreenState screen;
    League league;
    std::string seasonFile; // the league file the league was read from, "" when none
    // The saved game opened last: its path, the version of the bytes read, and the version of
    // the text Save Game writes of the game as opened. While both stand the game is that file's,
    // even one Save Game writes otherwise (an older version's): ending it loses nothing.
    struct OpenedSavedGame {
        std::string path;
        FileVersion file, game;
    };
    std::optional<OpenedSavedGame> openedSavedGame;
    SeasonStats season; // the season statistics file loaded last (team ScreenState.StatsTeam)
    GameTables tables;
    Random rng;
    WindowOps* window = nullptr; // InitGame sets the null window; never null after it
    std::string logFailure;      // why the play-by-play log was turned off, if it was
    // Called by the computer-plays-both loop before every snap; the simulator checks the game
    // through it. Empty in the game program.
    std::function<void(Game&)> beforeSnap;
    LineupStrengthMemo strengthMemo;
    // Set by the headless simulator and the benchmarks, which have no window: messages are
    // then built only for a play-by-play file (TextWanted in messages.h).
    bool headless = false;
    MainPanels panels; // what the main window's play panels show (main_panels.h)

    // The side with the ball and the other side.
    GameTeam& offense() { return team[state.Possession]; }
    GameTeam& defense() { return team[OtherSide(state.Possession)]; }
    SideInGame& offenseInGame() { return side[state.Possession]; }
    SideInGame& defenseInGame() { return side[OtherSide(state.Possession)]; }
    // The computer plays this side and the human the other (the panel rule's "the computer
    // has the ball" when it is the side with the ball).
    bool ComputerPlaysAlone(int teamSide) const {
        return options.ComputerRole == ComputerRole::PlayingAlone(teamSide);
    }
    // A side is the computer's when the computer plays it alone or plays both.
    bool IsComputerSide(int teamSide) const {
        return ComputerPlaysAlone(teamSide) || options.ComputerRole == ComputerRole::ComputerBoth;
    }
};

// Program start values: a game not begun, every other field 0 or empty, then the start-up
// values.
void InitGame(Game& g);

// The start-up values of the options and of the ball (the rest start at 0 or empty), set at the
// program's start and again by its start-up: play-by-play saving off to "play.sav", MaxFG 40,
// PenaltyFrequency 100, InjuryChance 0.03, the ball at midfield, no Auto Season.
void SetStartUpValues(Game& g);

// What every game starts from, whether New Game, Auto Season or the simulator sets it up: the
// game replaced whole by a game not begun (OneGame). The teams as read, the options, the
// window's record, the league and the game tables stay.
void ClearGame(Game& g);
