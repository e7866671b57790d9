#pragma once
// The steps of the ratings calculation, in the order the calculation runs them.

#include "common/player_type.h"
#include "common/team.h"
#include "manager/core/ratings_options.h"

#include <string>

struct ManagerTables;

// What every step shares: the player, the tables, the options, what is shown and the working
// values of step 1.
struct RatingsWork {
    PlayerRecord& player;
    const ManagerTables& tables;
    const RatingsOptions& options;
    RatingsShown& shown;
    int games = 0;     // the player's games after step 1, never 0
    int type = 0;      // PlayerType rounded
    int teamGames = 0; // the team's games, never 0 here

    bool Is(PlayerType kind) const { return type == static_cast<int>(kind); }

    // Shows a text for field i: the field holds the number shown. A text beyond the field's
    // range shows and stores nothing.
    void ShowText(int i, const std::string& text);
    // Shows a value for field i in its plain text.
    void Show(int i, double value);
};

void PrepareGamesAndPlatoon(RatingsWork& w);  // step 1
void RatePassing(RatingsWork& w);             // step 2
void RateRushing(RatingsWork& w);             // step 3
void RateReceiving(RatingsWork& w);           // step 4
void RateKickoffReturns(RatingsWork& w);      // step 5
void RatePuntReturns(RatingsWork& w);         // step 6
void RateInterceptions(RatingsWork& w);       // step 7
void RateFumbleReturns(RatingsWork& w);       // step 8
void RateSacks(RatingsWork& w);               // step 9
void RateFieldGoals(RatingsWork& w);          // step 10
void RateConverts(RatingsWork& w);            // step 11
void RateKickoffs(RatingsWork& w);            // step 12
void RatePunts(RatingsWork& w);               // step 13
void AverageMissedFieldGoals(RatingsWork& w); // step 14
void RateFumbles(RatingsWork& w);             // step 15
void SetInjuryLevel(RatingsWork& w);          // step 16
void RateFirstPosition(RatingsWork& w);       // steps 17..19

// A raw count as a whole number (ties to even).
int Count(float field);
