#pragma once
// Field goals: the try, its statistics, the flight of a miss and the choice after it.

struct Game;

void FieldGoal(Game& g);
void DrawFieldGoalSuccess(Game& g);
void RecordFieldGoalStats(Game& g);
void ComputeMissedFieldGoalFlight(Game& g);
void RecordMissedFieldGoal(Game& g);
void AskAfterFieldGoal(Game& g);
void ComputerChoiceAfterFieldGoal(Game& g);
