/*
 * Decides which lineup places name roster rows and which of them the game needs filled, and puts
 * both into words for messages. ForEachPlayerPlace walks every unit, formation and slot through
 * the NamesPlayer filter. The checks for rows beyond the roster and for empty needed places build
 * on that walk and on RowInPlace, which removes the convert kicker's offset. NeededPlaces builds
 * its list once. The message builders group consecutive places of one formation and shorten runs
 * of slots.
 */
#include "common/lineup_places.h"
#include "common/formations.h"
#include "common/word_lists.h"

#include <cctype>
#include <cstddef>

namespace {

bool IsConvertKickerPlace(const LineupPlace& p) {
    return p.unit == Unit::SpecialTeams && p.formation == SpecialFormation::Specialists &&
           p.slot == Specialist::ConvertKicker;
}

std::string FormationName(int formation, int unit) {
    // As the roster screens caption their alignment buttons.
    static const char* const alignments[] = {"", "435", "426", "345", "336"};
    switch (unit) {
    case Unit::Offense:
        return "the offence with " + std::to_string(formation + 2) + " receivers";
    case Unit::Defense:
        return std::string("the defence in alignment ") + alignments[formation];
    // Any unit other than offence and defence lands here, and a special-teams formation that is
    // neither the specialists nor the punt team is called the kickoff team.
    default:
        switch (formation) {
        case SpecialFormation::Specialists:
            return "the specialists";
        case SpecialFormation::PuntFieldGoalTeam:
            return "the punt and field-goal team";
        default:
            return "the kickoff team";
        }
    }
}

const char* SpecialistName(int slot) {
    static const char* const specialists[] = {"",
                                              "kickoff kicker",
                                              "punter",
                                              "field-goal kicker",
                                              "kickoff returner 1",
                                              "kickoff returner 2",
                                              "punt returner 1",
                                              "punt returner 2",
                                              "convert kicker"};
    // A slot outside 1..ConvertKicker gets an empty name instead of an index past the table.
    return slot >= 1 && slot <= Specialist::ConvertKicker ? specialists[slot] : "";
}

bool IsSpecialist(const LineupPlace& p) {
    return p.unit == Unit::SpecialTeams && p.formation == SpecialFormation::Specialists &&
           p.slot >= 1 && p.slot <= Specialist::ConvertKicker;
}

} // namespace

bool NamesPlayer(const LineupPlace& p) {
    // The range checks come first, so the switch only ever sees slots 1..LineupSlots and
    // formations 1..FormationCount.
    if (p.slot < 1 || p.slot > LineupSlots || p.formation < 1 || p.formation > FormationCount)
        return false;
    switch (p.unit) {
    case Unit::Offense:
    case Unit::Defense:
        return true;
    case Unit::SpecialTeams:
        if (p.formation == SpecialFormation::Specialists)
            return p.slot <= Specialist::ConvertKicker;
        return p.formation == SpecialFormation::PuntFieldGoalTeam ||
               p.formation == SpecialFormation::KickoffTeam;
    default:
        return false;
    }
}

void ForEachPlayerPlace(const std::function<void(const LineupPlace&)>& visit) {
    // The walk goes unit, then formation, then slot. NeededPlaces, the first place found beyond
    // the roster and the grouping in EmptyNeededPlacesText all take their order from it.
    for (int unit = Unit::Offense; unit <= Unit::SpecialTeams; ++unit)
        for (int formation = 1; formation <= FormationCount; ++formation)
            for (int slot = 1; slot <= LineupSlots; ++slot) {
                const LineupPlace place{slot, formation, unit};
                if (NamesPlayer(place)) visit(place);
            }
}

int RowInPlace(const Lineup& lineup, const LineupPlace& p) {
    const int value = lineup.at(p.slot, p.formation, p.unit);
    if (IsConvertKickerPlace(p))
        return value > ConvertKickerOffset ? value - ConvertKickerOffset : 0;
    return value > 0 ? value : 0;
}

bool IsNeededPlace(const LineupPlace& p) {
    if (!NamesPlayer(p)) return false;
    if (p.unit != Unit::SpecialTeams) return true;
    if (p.formation == SpecialFormation::Specialists) return p.slot < Specialist::ConvertKicker;
    return p.slot >= 2; // place 1 never tackles on a return
}

std::string PlaceName(const LineupPlace& p) {
    std::string name = "place " + std::to_string(p.slot);
    if (IsSpecialist(p)) name += std::string(" (") + SpecialistName(p.slot) + ")";
    return name + " of " + FormationName(p.formation, p.unit);
}

std::optional<LineupPlace> FirstPlaceBeyondRoster(const Team& team) {
    std::optional<LineupPlace> found;
    ForEachPlayerPlace([&](const LineupPlace& place) {
        // The walk cannot stop early, so the !found test keeps the first hit and passes over every
        // later place.
        if (!found && RowInPlace(team.Lineup, place) > team.NumPlayers) found = place;
    });
    return found;
}

std::string PlaceBeyondRosterText(const Team& team) {
    const auto place = FirstPlaceBeyondRoster(team);
    if (!place) return {};
    const int players = team.NumPlayers;
    return PlaceName(*place) + " names player " + std::to_string(RowInPlace(team.Lineup, *place)) +
           ", and the team has " + std::to_string(players) +
           (players == 1 ? " player" : " players");
}

void ClearPlacesBeyondRoster(Team& team) {
    // Writing 0 to the convert kicker's place also drops its offset, which leaves the field-goal
    // kicker to kick the converts.
    ForEachPlayerPlace([&](const LineupPlace& place) {
        if (RowInPlace(team.Lineup, place) > team.NumPlayers)
            team.Lineup.at(place.slot, place.formation, place.unit) = 0;
    });
}

const std::vector<LineupPlace>& NeededPlaces() {
    // Built once, on the first call, since which places are needed depends on no team.
    static const std::vector<LineupPlace> places = [] {
        std::vector<LineupPlace> needed;
        ForEachPlayerPlace([&needed](const LineupPlace& place) {
            if (IsNeededPlace(place)) needed.push_back(place);
        });
        return needed;
    }();
    return places;
}

bool HoldsNoPlayer(const Team& team, const LineupPlace& place) {
    const int row = RowInPlace(team.Lineup, place);
    // An empty place (row 0) and a row past NumPlayers both hold no player: with 22 players, row
    // 23 does not count.
    return row < 1 || row > team.NumPlayers;
}

bool HasEmptyNeededPlace(const Team& team) {
    for (const LineupPlace& place : NeededPlaces())
        if (HoldsNoPlayer(team, place)) return true;
    return false;
}

std::vector<LineupPlace> EmptyNeededPlaces(const Team& team) {
    std::vector<LineupPlace> empty;
    for (const LineupPlace& place : NeededPlaces())
        if (HoldsNoPlayer(team, place)) empty.push_back(place);
    return empty;
}

namespace {

// "Offence with 3 receivers", "Specialists": a formation at the head of a line of a list.
std::string GroupName(int formation, int unit) {
    // This relies on every name FormationName gives starting with "the ".
    std::string name = FormationName(formation, unit).substr(4); // without "the "
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// "1, 2 and 9 to 12" for slots in ascending order; a run of three or more is a range.
// Specialists are named one by one: "2 (punter) and 3 (field-goal kicker)".
std::string SlotList(const std::vector<LineupPlace>& places) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < places.size();) {
        std::size_t end = i;
        const bool specialist = IsSpecialist(places[i]);
        // A run grows while the slots climb by one, and a specialist never joins a run. For slots
        // 1, 2, 9, 10, 11, 12, the run 1..2 has end - i = 1 and is listed one by one, while 9..12
        // becomes "9 to 12".
        while (!specialist && end + 1 < places.size() &&
               places[end + 1].slot == places[end].slot + 1)
            ++end;
        if (specialist)
            items.push_back(std::to_string(places[i].slot) + " (" + SpecialistName(places[i].slot) +
                            ")");
        else if (end - i >= 2)
            items.push_back(std::to_string(places[i].slot) + " to " +
                            std::to_string(places[end].slot));
        else
            for (std::size_t k = i; k <= end; ++k) items.push_back(std::to_string(places[k].slot));
        i = end + 1;
    }
    return ListInWords(items);
}

} // namespace

std::string EmptyNeededPlacesText(const Team& team) {
    const std::vector<LineupPlace> empty = EmptyNeededPlaces(team);
    if (empty.empty()) return {};
    const std::size_t count = empty.size();
    std::string text =
        std::to_string(count) +
        (count == 1 ? " place the game needs holds" : " places the game needs hold") +
        " no player of the team:";
    for (std::size_t i = 0; i < count;) {
        std::size_t end = i;
        // The places come in NeededPlaces order, so each formation's places sit together and one
        // scan over equal unit and formation finds the whole group.
        while (end < count && empty[end].unit == empty[i].unit &&
               empty[end].formation == empty[i].formation)
            ++end;
        const std::vector<LineupPlace> group(empty.begin() + static_cast<std::ptrdiff_t>(i),
                                             empty.begin() + static_cast<std::ptrdiff_t>(end));
        text += "\n  " + GroupName(empty[i].formation, empty[i].unit) +
                (group.size() == 1 ? ": place " : ": places ") + SlotList(group);
        i = end;
    }
    return text;
}
