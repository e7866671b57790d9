/*
 * Reads, checks and writes a team file, which holds the player count, every player's texts, then
 * every player's numbers, the lineup in slot, formation and unit order, and a last line of four
 * team values. ReadTeam takes the items from an ItemReader into a heap copy of the team. It checks
 * the count, the number ranges from PlayerNumberRange and the lineup bounds from
 * HighestLineupEntry and LowestLineupEntry, and replaces the team only when everything was read.
 * FormatTeamFile writes the same order back. TeamFileWritable refuses, before WriteTeamFile
 * writes, a team holding anything ReadTeam would refuse or misread.
 */
#include "common/team_file.h"

#include "common/file_set_write.h"
#include "common/formations.h"
#include "common/lineup_places.h"
#include "common/numbers.h"
#include "common/text_file.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

std::string Named(const std::string& path) {
    return "The team file \"" + path + "\"";
}

// The highest value a lineup place may hold: a roster row, or row + 100 for the convert
// kicker. Places the game never reads (specialist slots 9..12, special formation 4) are free.
int HighestLineupEntry(int slot, int formation, int unit) {
    // Offence and defence places take a roster row, 0 to 72.
    if (unit != Unit::SpecialTeams) return MaxPlayers;
    // Special formation 4 is free: any 16-bit value passes.
    if (formation == 4) return 32767;
    if (formation == SpecialFormation::Specialists) {
        // The convert kicker holds row + 100, so up to 172; with LowestLineupEntry its place takes
        // -32768..172.
        if (slot == Specialist::ConvertKicker) return MaxPlayers + 100;
        if (slot > Specialist::ConvertKicker) return 32767;
    }
    // Every other special-teams place, for example the punter (slot 2, formation 1), takes a row
    // 0..72.
    return MaxPlayers;
}

int LowestLineupEntry(int slot, int formation, int unit) {
    // Free places are recognized by their highest bound being 32767, so the two functions agree on
    // which places are free.
    const bool free = HighestLineupEntry(slot, formation, unit) == 32767;
    const bool convert = unit == Unit::SpecialTeams && formation == SpecialFormation::Specialists &&
                         slot == Specialist::ConvertKicker;
    // Only free places and the convert kicker may be negative; every row place starts at 0, the
    // empty place.
    return free || convert ? -32768 : 0;
}

bool WithinRange(float value, int field) {
    const NumberRange range = PlayerNumberRange(field);
    return value >= range.lowest && value <= range.highest; // never NaN
}

// "-32768 to 32767"; only a whole-number range can be left by a number that is a single.
std::string RangeText(int field) {
    const NumberRange range = PlayerNumberRange(field);
    return PlainNumber(range.lowest) + " to " + PlainNumber(range.highest);
}

// A number as the file would hold it, without the blank in front.
std::string NumberText(float value) {
    std::string text = PrintNumber(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// "field 1 of player 2 (Jon Okafor)"
std::string FieldOfPlayer(const Team& team, int player, int field) {
    // Players.at throws std::out_of_range for a row outside 0..72 instead of reading past the
    // array.
    return "field " + std::to_string(field) + " of player " + std::to_string(player) + " (" +
           FullName(team.Players.at(player)) + ")";
}

} // namespace

NumberRange PlayerNumberRange(int field) {
    switch (field) {
    case PF::CompletionRate:
    case PF::InterceptionCutoff:
    case PF::FumbleRate:
    case PF::ConvertRate:
    case PF::FieldGoalRateUnder20:
    case PF::FieldGoalRate20To29:
    case PF::FieldGoalRate30To39:
    case PF::FieldGoalRate40To49:
    case PF::FieldGoalRate50Plus:
    case PF::ReceivingFreq:
    case PF::RushFreq:
    case PF::FieldGoalRateTotal:
    case PF::Reserved109: // read by neither program
    case PF::Reserved110:
        // These fields take any finite single; the comparisons in WithinRange still refuse
        // infinities and NaN.
        return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    default:
        // Every other field is held to the 16-bit range, so 40000 in such a field is refused.
        return {-32768.0f, 32767.0f};
    }
}

std::optional<float> PlayerNumberOfText(int field, const std::string& text) {
    const double value = LeadingNumber(text);
    // Written as a negation so that a NaN, for which the comparison is false, is refused along
    // with infinities and values too large for a single.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    const auto single = static_cast<float>(value);
    // The range is checked on the single that would be stored: text "0.35" in a rate field gives
    // 0.35f, while "40000" in a 16-bit field gives nothing.
    if (!WithinRange(single, field)) return std::nullopt;
    return single;
}

namespace {

// The team in the reader's text, named path in a message.
bool ReadTeam(ItemReader& in, Team& team, std::string* error, FileVersion* version,
              const std::string& path) {
    auto fail = [&](const std::string& why) {
        if (error) *error = Named(path) + " " + why + ".";
        return false;
    };
    // The whole team is copied to the heap first; every item goes into the copy, so a failure
    // leaves team as it was, and rows above the count keep their old texts and numbers.
    auto scratch = std::make_unique<Team>(team);
    const auto count = in.nextInt();
    if (!count) return fail(in.describeFailure());
    // The count bounds every loop below, so it is checked before any row is written.
    if (*count < 0 || *count > MaxPlayers)
        return fail("holds " + std::to_string(*count) + " players; a team holds 0 to " +
                    std::to_string(MaxPlayers));
    scratch->NumPlayers = *count;
    // The 12 texts of all players come before any player's numbers, matching the order
    // FormatTeamFile writes.
    for (int p = 1; p <= *count; ++p) {
        for (int f = 1; f <= PT::Count; ++f) {
            const auto text = in.nextText();
            if (!text) return fail(in.describeFailure());
            scratch->Players[p].text(f) = *text;
        }
    }
    for (int p = 1; p <= *count; ++p) {
        for (int f = 1; f <= PF::Count; ++f) {
            const auto value = in.nextSingle();
            if (!value) return fail(in.describeFailure());
            // The message quotes the item as read and the line it came from, for example 40000 in
            // a 16-bit field.
            if (!WithinRange(*value, f))
                return fail("holds " + in.item() + " in " + FieldOfPlayer(*scratch, p, f) +
                            ", beyond " + RangeText(f) + " (line " + std::to_string(in.line()) +
                            ")");
            scratch->Players[p].num(f) = *value;
        }
    }
    for (int slot = 1; slot <= LineupSlots; ++slot) {
        for (int formation = 1; formation <= FormationCount; ++formation) {
            for (int unit = 1; unit <= 3; ++unit) {
                const auto entry = in.nextInt();
                if (!entry) return fail(in.describeFailure());
                // Bounds depend on the place: unit 1 takes 0..72, while the convert kicker takes
                // -32768..172.
                if (*entry < LowestLineupEntry(slot, formation, unit) ||
                    *entry > HighestLineupEntry(slot, formation, unit)) {
                    // The wording is chosen by the highest bound: above 72 gives the
                    // convert-kicker wording, and otherwise the roster-row wording.
                    if (HighestLineupEntry(slot, formation, unit) > MaxPlayers)
                        return fail("names " + std::to_string(*entry) +
                                    " as the convert kicker; that place holds a roster row + 100 "
                                    "(up to " +
                                    std::to_string(MaxPlayers + 100) + ") or less than 100");
                    return fail("names roster row " + std::to_string(*entry) +
                                " in a lineup place; a place holds a row 0 to " +
                                std::to_string(MaxPlayers));
                }
                scratch->Lineup.at(slot, formation, unit) = *entry;
            }
        }
    }
    const auto off = in.nextInt();
    if (!off) return fail(in.describeFailure());
    const auto def = in.nextInt();
    if (!def) return fail(in.describeFailure());
    // Both formations are read before either is checked, so the message shows the pair, for
    // example 5 / 2.
    if (*off < 1 || *off > 4 || *def < 1 || *def > 4)
        return fail("holds formation " + std::to_string(*off) + " / " + std::to_string(*def) +
                    "; formations are 1 to 4");
    const auto penalties = in.nextSingle();
    if (!penalties) return fail(in.describeFailure());
    const auto runFreq = in.nextSingle();
    if (!runFreq) return fail(in.describeFailure());
    // The team values are stored only after all four items were read.
    scratch->OffFormation = *off;
    scratch->DefFormation = *def;
    scratch->PenaltyAverage = *penalties;
    scratch->RunFreq = *runFreq;
    // The copy replaces team in one assignment, and version is set only after that, on success.
    team = *scratch;
    if (version) *version = in.version();
    return true;
}

} // namespace

bool ReadTeamFile(const std::string& path, Team& team, std::string* error, FileVersion* version) {
    ItemReader in;
    if (!in.open(path)) {
        // An open failure, such as a file too large, becomes the same kind of sentence as a read
        // failure.
        if (error) *error = Named(path) + " " + in.describeFailure() + ".";
        return false;
    }
    return ReadTeam(in, team, error, version, path);
}

bool ParseTeamFile(std::string content, Team& team, std::string* error, const std::string& name) {
    ItemReader in;
    in.openText(std::move(content));
    // No version is taken for text already in memory.
    return ReadTeam(in, team, error, nullptr, name);
}

std::string FormatTeamFile(const Team& team) {
    const int count = team.NumPlayers;
    std::string out;
    // A size guess only, 1200 bytes per player plus 2048; the string grows past it if needed.
    out.reserve(static_cast<std::size_t>(2048 + count * 1200));
    auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    // The order mirrors ReadTeam; a team of 2 gives 1 + 24 + 220 + 144 + 1 = 390 lines.
    line(PrintNumber(count));
    for (int p = 1; p <= count; ++p)
        for (int f = 1; f <= PT::Count; ++f) line(team.Players.at(p).text(f));
    for (int p = 1; p <= count; ++p)
        for (int f = 1; f <= PF::Count; ++f) line(PrintNumber(team.Players.at(p).num(f)));
    for (int slot = 1; slot <= LineupSlots; ++slot)
        for (int formation = 1; formation <= FormationCount; ++formation)
            for (int unit = 1; unit <= 3; ++unit)
                line(PrintNumber(team.Lineup.at(slot, formation, unit)));
    // The four team values go onto the single last line through PrintZones, and ReadTeam takes
    // them as the last four items.
    line(PrintZones({PrintNumber(team.OffFormation), PrintNumber(team.DefFormation),
                     PrintNumber(team.PenaltyAverage), PrintNumber(team.RunFreq)}));
    return out;
}

bool TeamFileWritable(const std::string& path, const Team& team, std::string* error) {
    // Checked first, because the loops below index Players by row.
    if (team.NumPlayers < 0 || team.NumPlayers > MaxPlayers) {
        if (error)
            *error = Named(path) + " cannot be written: the team holds " +
                     std::to_string(team.NumPlayers) + " players.";
        return false;
    }
    for (int p = 1; p <= team.NumPlayers; ++p) {
        for (int f = 1; f <= PT::Count; ++f) {
            // A comma, CR or LF would end the item early and shift every later item of the file.
            if (SplitsItems(team.Players[p].text(f))) {
                if (error)
                    *error = Named(path) + " cannot be written: text " + std::to_string(f) +
                             " of player " + std::to_string(p) + " (\"" + team.Players[p].text(f) +
                             "\") holds a comma or a line break.";
                return false;
            }
        }
        // A number the reader would refuse: the file could never be played again.
        for (int f = 1; f <= PF::Count; ++f) {
            // Each number is checked against the same range ReadTeam applies.
            if (!WithinRange(team.Players[p].num(f), f)) {
                if (error)
                    *error = Named(path) + " cannot be written: " + FieldOfPlayer(team, p, f) +
                             " holds " + NumberText(team.Players[p].num(f)) + ", beyond " +
                             RangeText(f) + ".";
                return false;
            }
        }
    }
    // A place naming a row the file does not hold would be played as an empty record.
    if (const std::string beyond = PlaceBeyondRosterText(team); !beyond.empty()) {
        if (error) *error = Named(path) + " cannot be written: " + beyond + ".";
        return false;
    }
    return true;
}

bool WriteTeamFile(const std::string& path, const Team& team, std::string* error) {
    // Every check runs before any text is formatted, and the first refusal stops the write.
    return TeamFileWritable(path, team, error) &&
           WriteSharedFile(path, FormatTeamFile(team), error);
}
