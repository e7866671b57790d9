#pragma once
// What the ratings calculation takes besides a player's record, and what it shows.

#include <optional>
#include <string>
#include <vector>

// What the calculation takes besides the record: the team, the player form's three check boxes,
// and the three figures it reads as typed (the games, the platoon value and the times sacked,
// which a box may hold with more digits than their single-precision fields).
struct RatingsOptions {
    int teamGames = 0;         // the team's games, from its league row
    float teamRunFreq = 0;     // the team's share of running plays
    bool useSubtotals = false; // field goals summed from the five distances
    bool keepInjuryLevel = false;
    bool keepRating1 = false;
    double games = 0, platoon = 0, timesSacked = 0;
};

// What the calculation shows beside the fields it writes: the text of each number field it
// showed (in the order shown), the averages and sums that belong to no field (each empty when
// the calculation left it as it was), and whether it rated the first position.
struct RatingsShown {
    struct Field {
        int field;
        std::string text;
    };
    std::vector<Field> fields;
    std::optional<std::string> rushAverage, receptionAverage, kickoffReturnAverage,
        puntReturnAverage, interceptionAverage, fumbleReturnAverage, kickoffAverage, puntAverage,
        missedFieldGoalAverage, handled, projection;
    bool ratedFirstPosition = false;
};
