#pragma once
// Derives one player's game values (rates, chart columns, frequencies, fumble rate, injury level,
// rating at his first position) from his raw season figures. A plain function over the player's
// record: the player form shows what it wrote, the sample-season tool rates its players with it.

#include <optional>
#include <string>
#include <vector>

struct PlayerRecord;
struct ManagerTables;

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

// The options of a player whose figures are what his record holds.
RatingsOptions OptionsFromRecord(const PlayerRecord& player, int teamGames, float teamRunFreq);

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

// The refusal of a player who has carries (catches) but no longest run (reception); empty when
// his longest gains may be calculated from.
std::string LongestGainProblem(const PlayerRecord& player);

// Runs the nineteen steps on the player. Refuses, changing nothing, when the tables of
// Manager.dat are not loaded, the team's games are 0 (every per-game figure would divide by 0) or
// a raw figure lies outside the whole numbers -32768..32767; error then says why. Each field it
// shows holds the value as shown.
bool CalculatePlayerRatings(PlayerRecord& player, const RatingsOptions& options,
                            const ManagerTables& tables, RatingsShown* shown, std::string* error);
