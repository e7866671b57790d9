#pragma once
// What a kick or a convert leaves to its caller. The end of a period may start overtime with a
// kickoff at once, so kickoffs and converts do not make the end-of-period check themselves:
// they return it, and the caller hands it to FinishKick (period_ends) straight away.

enum class [[nodiscard]] AfterKick{
    Nothing,          // the kick was not made, or a decision is posted and waits for its answer
    CheckEndOfPeriod, // the end-of-period check of the play
    LineUpAfterTry,   // a convert was tried: the end-of-period check, then the next kickoff
};
