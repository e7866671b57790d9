#pragma once
// Figures the pages derive from a player's 70 statistics columns.

#include "game/engine/stats_columns.h"

// Field goals tried and made over the five distance bands.
template <typename Columns> long long FieldGoalsTried(const Columns& s) {
    return static_cast<long long>(s[SC::FieldGoalAttemptsUnder20]) +
           s[SC::FieldGoalAttempts20To29] + s[SC::FieldGoalAttempts30To39] +
           s[SC::FieldGoalAttempts40To49] + s[SC::FieldGoalAttempts50Plus];
}
template <typename Columns> long long FieldGoalsGood(const Columns& s) {
    return static_cast<long long>(s[SC::FieldGoalsGoodUnder20]) + s[SC::FieldGoalsGood20To29] +
           s[SC::FieldGoalsGood30To39] + s[SC::FieldGoalsGood40To49] + s[SC::FieldGoalsGood50Plus];
}
