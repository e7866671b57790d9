#pragma once
// What Auto Season asks before its first game, and in which words: the one place that decides,
// from what the season's record says and what the statistics files hold now, which question a
// run puts and which ways of playing it offers (the table QuestionRules), and that words every
// question.

#include "common/auto_season_progress.h"

#include <functional>
#include <string>

// A question about the season's record of how far Auto Season got, and the ways of playing it
// offers besides playing none: going on after the last game the record names, playing every game
// from game 1, or both. A question of one way is a Yes/No question; one of both has three
// answers. Playing none is every question's default.
enum class AutoSeasonOffer { GoOn, FromGameOne, Both };
enum class AutoSeasonAnswer { PlayNone, GoOn, FromGameOne };
struct AutoSeasonQuestion {
    std::string text;
    AutoSeasonOffer offer = AutoSeasonOffer::GoOn;
};
// Puts the question to the user; an answer it does not offer plays none.
using AutoSeasonAsk = std::function<AutoSeasonAnswer(const AutoSeasonQuestion& question)>;
// The answer Yes gives to a question of one way: that way.
AutoSeasonAnswer YesTo(const AutoSeasonQuestion& question);

// The questions, each with its words.
enum class RunQuestion {
    GoOn,                      // the files hold what a run stopped part-way left
    PlayedToItsEnd,            // ... what a run that played every game left
    GoOnOverChanges,           // each holds at least what a run stopped part-way left
    PlayedToItsEndOverChanges, // ... what a run that played every game left
    NoGameHeld,                // none holds a game: none of the run's games is there
    Uncertain,                 // some hold less: both ways
    UncertainPlayedToItsEnd,   // ... of a run that played every game: only from game 1
    Doubted,                   // a record of an older version whose files changed
    Unreadable,                // the record cannot be read
};

// How far the run the record names got.
enum class RunGot { PartWay, ToItsEnd, Either };

// One row of the table: what the files hold (or that the record cannot be read) and how far the
// run got decide the question and what it offers.
struct QuestionRule {
    RecordStanding standing;
    RunGot got;
    RunQuestion question;
    AutoSeasonOffer offer;
};

inline constexpr QuestionRule QuestionRules[] = {
    {RecordStanding::Believed, RunGot::PartWay, RunQuestion::GoOn, AutoSeasonOffer::GoOn},
    {RecordStanding::Believed, RunGot::ToItsEnd, RunQuestion::PlayedToItsEnd,
     AutoSeasonOffer::FromGameOne},
    {RecordStanding::HoldsMore, RunGot::PartWay, RunQuestion::GoOnOverChanges,
     AutoSeasonOffer::GoOn},
    {RecordStanding::HoldsMore, RunGot::ToItsEnd, RunQuestion::PlayedToItsEndOverChanges,
     AutoSeasonOffer::FromGameOne},
    {RecordStanding::HoldsNone, RunGot::Either, RunQuestion::NoGameHeld,
     AutoSeasonOffer::FromGameOne},
    {RecordStanding::Uncertain, RunGot::PartWay, RunQuestion::Uncertain, AutoSeasonOffer::Both},
    {RecordStanding::Uncertain, RunGot::ToItsEnd, RunQuestion::UncertainPlayedToItsEnd,
     AutoSeasonOffer::FromGameOne},
    {RecordStanding::Doubted, RunGot::Either, RunQuestion::Doubted, AutoSeasonOffer::FromGameOne},
    {RecordStanding::Unreadable, RunGot::Either, RunQuestion::Unreadable,
     AutoSeasonOffer::FromGameOne},
};

// The row of the table for what the files hold and how far the run got.
const QuestionRule& RuleFor(RecordStanding standing, bool playedToItsEnd);

// What a question is asked about: the run of this schedule a record names, judged by what the
// files hold now, or a record that cannot be read.
struct RunOnRecord {
    RecordStanding standing = RecordStanding::Believed;
    const AutoSeasonProgress* run = nullptr; // none when Unreadable
    const ProgressCheck* check = nullptr;    // every file the run names, against what it left
    int gamesInSchedule = 0;
    std::string record;     // the record's path
    std::string fault;      // when Unreadable: what is wrong with it
    std::string leagueFile; // the season's league file, in whose words files are named
};

// The question put before a run on such a record, and what it offers (RuleFor).
AutoSeasonQuestion QuestionBeforeRun(const RunOnRecord& on);

// A record that cannot be read, in words: "The record of how far Auto Season got on this season,
// "vud-auto-season.record", is not such a record."
std::string UnreadableRecordText(const std::string& record, const std::string& fault);
