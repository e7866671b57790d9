#pragma once
// The older, smaller team file: per player 5 texts and 40 numbers, then the seven specialist
// picks and one line of three team values (alignment, penalty average, rushing share); no
// lineups. A team is read from it and completed with default lineups, and exported to it.

#include "common/content_hash.h"
#include "manager/core/manager.h"

#include <optional>
#include <string>

inline constexpr int DosMaxPlayers = 46; // the most players the older layout is written with

// Reads the older-layout file at path into CurrentTeam, which starts from a clean record (no
// row or lineup of an earlier team survives); receivers set 2, the picks into OldSpecialTeams.
// Whole or nothing: on a failure CurrentTeam keeps its contents, is marked not loaded and error
// says what is wrong with which file. version, when given, gets the version of the bytes read.
bool LoadTeamOldFormat(Manager& m, const std::string& path, std::string* error,
                       FileVersion* version = nullptr);

// Fills what the older layout lacks: offence rows 1..12 and defence rows 13..24 in every
// formation, the picks as specialists 1..7, the offensive line (rows 8..12) on the punt and
// field-goal unit, and the dressed mark on places 1..MaxDressed. A place whose row (or pick) the
// roster does not reach is left empty.
void ApplyOldTeamDefaults(Manager& m);

// The older-layout text of a team: the first 46 players at most, number 40 (receiving
// frequency) as a whole number 1..5, a block rating of 3 as 2, alignment 4.
std::string FormatDosTeamFile(const Team& team);

// What "Convert to DOS" does with the name typed at its prompt.
enum class DosNameVerdict {
    Nothing,    // Cancel or an empty name: nothing is written
    Refused,    // a file of the league itself, or a name of the programs' working files; the
                // message says which
    AskReplace, // the file exists: write it only after a Yes to the message's question
    Write,      // a new file
};
DosNameVerdict CheckDosName(const Manager& m, const std::optional<std::string>& answer,
                            std::string* message);

// Rebuilds the summary lines of CurrentTeam and writes it in the older layout to name, once what
// a program stopped part-way left over that file is finished (FinishBeforeWriting; told gets
// what was finished, empty when nothing). On a failure (such a change that cannot be finished
// now, a text holding a comma or a line break, a failed write) nothing of the team changes, the
// previous file survives, and error says why. The export is no edit of the team: a team that
// was unchanged since it was read or saved still counts as unchanged with its rebuilt summary
// lines, and one that was changed still counts as changed.
bool SaveTeamDosFormat(Manager& m, const std::string& name, std::string* error,
                       std::string* told = nullptr);

// What to tell once the DOS version is written to name: where, and, for a roster longer than
// the older layout holds, that only its first 46 players are in it.
std::string DosExportNotice(const Team& team, const std::string& name);

// "Convert to DOS" with the prompt's answer: nothing for Cancel or an empty name, a refusal for
// one of the league's own files (false, the refusal in message); then what a stopped program
// left over the file is finished (or nothing is written: false, why in message), the question
// asked for an existing file, with what was finished told in front of it (a No writes nothing:
// false, message empty), and the export written. True when written, with DosExportNotice in
// message (after what was finished, when no question told it); false with why in message when
// the write failed.
bool ClickConvertToDos(Manager& m, const std::optional<std::string>& answer, const AskYesNo& ask,
                       std::string* message);
