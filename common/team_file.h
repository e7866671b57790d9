#pragma once
// The team file: player count, 12 texts and 110 numbers per player, 144 lineup entries and a
// last line of four team values in print zones; lines end in CR LF.

#include "common/content_hash.h"
#include "common/team.h"

#include <optional>
#include <string>

// The values a player's number may take in a team file: the game makes a whole number of most
// of them (ratings, chart columns, longest gains, counts) and computes with it in 16 bits, so
// those lie within -32768..32767; a rate, a chance or a frequency may be any single.
struct NumberRange {
    float lowest;
    float highest;
};
NumberRange PlayerNumberRange(int field);

// The value a typed text stores in player field `field`: its leading number in single precision;
// nothing when that lies outside the field's range, so that a box never shows what its record
// cannot hold.
std::optional<float> PlayerNumberOfText(int field, const std::string& text);

// Reads a team file into team. The file is read whole into a copy first: on any failure
// (missing, short, malformed, more than 72 players) team is left exactly as it was and error
// names the file and the fault. Rows 1..NumPlayers (texts and numbers 1..110), the lineup and
// the four team values are replaced; rows above NumPlayers and number 0 of every row keep what
// they held. version, when given, gets the version of the bytes read.
bool ReadTeamFile(const std::string& path, Team& team, std::string* error,
                  FileVersion* version = nullptr);
// The same for a team file's text already read, named name in a message.
bool ParseTeamFile(std::string content, Team& team, std::string* error, const std::string& name);

// The team file's text for team: 146 + 122 x NumPlayers lines.
std::string FormatTeamFile(const Team& team);

// Whether team can be written to path as a team file that reads back (the checks of
// WriteTeamFile, for a team written together with other files); error says why not.
bool TeamFileWritable(const std::string& path, const Team& team, std::string* error);

// Writes team to path through a temporary file, so that a failure leaves the previous file as
// it was. Refuses (false, with error) a player count outside 0..72, a text holding a comma or a
// line break, which would shift every later item of the file, and a lineup place naming a row
// beyond the roster (see PlaceBeyondRosterText).
bool WriteTeamFile(const std::string& path, const Team& team, std::string* error);
