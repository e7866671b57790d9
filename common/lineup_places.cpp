#include "common/lineup_places.h"
#include "common/formations.h"

namespace {

bool IsConvertKickerPlace(const LineupPlace& p) {
    return p.unit == Unit::SpecialTeams && p.formation == SpecialFormation::Specialists &&
           p.slot == Specialist::ConvertKicker;
}

std::string FormationName(int formation, int unit) {
    static const char* const alignments[] = {"", "4-3-5", "4-2-6", "3-4-5", "3-3-6"};
    switch (unit) {
    case Unit::Offense:
        return "the offence with " + std::to_string(formation + 2) + " receivers";
    case Unit::Defense:
        return std::string("the defence in alignment ") + alignments[formation];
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

} // namespace

bool NamesPlayer(const LineupPlace& p) {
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
    static const char* const specialists[] = {"",
                                              "kickoff kicker",
                                              "punter",
                                              "field-goal kicker",
                                              "kickoff returner 1",
                                              "kickoff returner 2",
                                              "punt returner 1",
                                              "punt returner 2",
                                              "convert kicker"};
    std::string name = "place " + std::to_string(p.slot);
    if (p.unit == Unit::SpecialTeams && p.formation == SpecialFormation::Specialists &&
        p.slot >= 1 && p.slot <= Specialist::ConvertKicker)
        name += std::string(" (") + specialists[p.slot] + ")";
    return name + " of " + FormationName(p.formation, p.unit);
}

std::optional<LineupPlace> FirstPlaceBeyondRoster(const Team& team) {
    std::optional<LineupPlace> found;
    ForEachPlayerPlace([&](const LineupPlace& place) {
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
    ForEachPlayerPlace([&](const LineupPlace& place) {
        if (RowInPlace(team.Lineup, place) > team.NumPlayers)
            team.Lineup.at(place.slot, place.formation, place.unit) = 0;
    });
}

std::optional<LineupPlace> FirstEmptyNeededPlace(const Team& team) {
    std::optional<LineupPlace> found;
    ForEachPlayerPlace([&](const LineupPlace& place) {
        if (found || !IsNeededPlace(place)) return;
        const int row = RowInPlace(team.Lineup, place);
        if (row < 1 || row > team.NumPlayers) found = place;
    });
    return found;
}
