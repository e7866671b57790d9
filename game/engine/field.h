#pragma once
// The field's geometry, in spots: the visitors defend spot 0 (their goal line) and attack
// spot 110 (the home goal line); each end zone lies 20 yards deep behind its goal line. Between
// plays the ball lies on the first to the last spot; a spot behind a goal line is in an end zone.

namespace Field {
inline constexpr int VisitorsGoalLine = 0;
inline constexpr int HomeGoalLine = 110;
inline constexpr int Midfield = (VisitorsGoalLine + HomeGoalLine) / 2;
inline constexpr int EndZoneDepth = 20;
// The end lines, the back of each end zone.
inline constexpr int VisitorsEndLine = VisitorsGoalLine - EndZoneDepth;
inline constexpr int HomeEndLine = HomeGoalLine + EndZoneDepth;
// The first and last spots the ball lies on between plays: a ball stopped on a goal line is put
// on the 1.
inline constexpr int FirstSpot = VisitorsGoalLine + 1;
inline constexpr int LastSpot = HomeGoalLine - 1;

// A ball stopped on a goal line is put on the 1.
inline constexpr int OffTheGoalLine(int spot) {
    if (spot == VisitorsGoalLine) return FirstSpot;
    if (spot == HomeGoalLine) return LastSpot;
    return spot;
}

// Whether a spot lies between the goal lines, the goal lines included (in no end zone).
inline constexpr bool BetweenGoalLines(int spot) {
    return spot >= VisitorsGoalLine && spot <= HomeGoalLine;
}
} // namespace Field
