/*
 * Builds each player's season summary line from his numeric fields, one part per kind of figure in
 * a fixed order, each part shown only when its count is above 0. BuildSummaryLines stores that
 * line in the summary text field of every roster row.
 */
#include "manager/core/summary_lines.h"

#include "common/numbers.h"

#include <algorithm>

namespace {

// Count, yards, average, longest and touchdowns of a kind of return or carry: "5/40 8.0 15 1TD ".
std::string ReturnFigures(const PlayerRecord& p, int count, int yards, int longest,
                          int touchdowns) {
    // This is called only after BuildSummaryLine has checked that count is above 0, so y / n never
    // divides by zero.
    const float n = p.num(count);
    const float y = p.num(yards);
    return PlainNumber(n) + "/" + PlainNumber(y) + " " + FormatPicture(y / n, "##.0") + " " +
           PlainNumber(p.num(longest)) + " " + PlainNumber(p.num(touchdowns)) + "TD ";
}

} // namespace

std::string BuildSummaryLine(const PlayerRecord& p) {
    // v prints a field as a plain number; has tells whether a field is positive and so decides
    // whether each part is shown.
    auto v = [&p](int field) { return PlainNumber(p.num(field)); };
    auto has = [&p](int field) { return p.num(field) > 0; };
    std::string line = "GP:" + v(PF::Games) + " ";
    // The rate is multiplied by 100 before printing, so a stored 0.625 prints as 62.5%.
    if (has(PF::PassAttempts))
        line += "Pass:" + v(PF::PassCompletions) + "/" + v(PF::PassAttempts) + " " +
                FormatPicture(p.num(PF::CompletionRate) * 100.0f, "##.0") + "%" + " " +
                v(PF::PassingYards) + "YD" + " " + v(PF::PassTouchdowns) + "TD" + " " +
                v(PF::InterceptionsThrown) + "Int" + " ";
    if (has(PF::Carries))
        line += "Rush:" + ReturnFigures(p, PF::Carries, PF::RushingYards, PF::RushLong,
                                        PF::RushingTouchdowns);
    if (has(PF::Catches))
        line += "Rec:" + ReturnFigures(p, PF::Catches, PF::ReceivingYards, PF::ReceptionLong,
                                       PF::ReceivingTouchdowns);
    if (has(PF::KickoffReturns))
        line += "KOR:" + ReturnFigures(p, PF::KickoffReturns, PF::KickoffReturnYards,
                                       PF::KickoffReturnLong, PF::KickoffReturnTouchdowns);
    if (has(PF::PuntReturns))
        line += "PR:" + ReturnFigures(p, PF::PuntReturns, PF::PuntReturnYards, PF::PuntReturnLong,
                                      PF::PuntReturnTouchdowns);
    if (has(PF::Tackles)) line += "DT:" + v(PF::Tackles) + " ";
    if (has(PF::SpecialTeamsTackles)) line += "ST:" + v(PF::SpecialTeamsTackles) + " ";
    if (has(PF::Interceptions))
        line +=
            "Int:" + ReturnFigures(p, PF::Interceptions, PF::InterceptionReturnYards,
                                   PF::InterceptionReturnLong, PF::InterceptionReturnTouchdowns);
    // A count of 2 with 30 yards gives 15.0; when there are no yards, the fixed text is used
    // instead of the division.
    if (has(PF::FumbleReturns)) {
        // Returns for no yards show 0.0 rather than the picture's .0.
        const std::string average =
            has(PF::FumbleReturnYards)
                ? FormatPicture(p.num(PF::FumbleReturnYards) / p.num(PF::FumbleReturns), "##.0")
                : "0.0";
        line += "FR:" + v(PF::FumbleReturns) + "/" + v(PF::FumbleReturnYards) + " " + average +
                " " + v(PF::FumbleReturnLong) + " " + v(PF::FumbleReturnTouchdowns) + "TD ";
    }
    // Kickoffs and punts show count/yards, the average per kick and the longest, with no
    // touchdowns: 4 kickoffs for 240 yards give "KO:4/240 60.0 " and then the longest.
    if (has(PF::Kickoffs))
        line += "KO:" + v(PF::Kickoffs) + "/" + v(PF::KickoffYards) + " " +
                FormatPicture(p.num(PF::KickoffYards) / p.num(PF::Kickoffs), "##.0") + " " +
                v(PF::KickoffLong) + " ";
    if (has(PF::Punts))
        line += "Punt:" + v(PF::Punts) + "/" + v(PF::PuntYards) + " " +
                FormatPicture(p.num(PF::PuntYards) / p.num(PF::Punts), "##.0") + " " +
                v(PF::PuntLong) + " ";
    // Field goals show attempts before made, then the made share as a percent: 4 tried and 3 good
    // print "FG:4/3 75.0% " and then the longest.
    if (has(PF::FieldGoalAttemptsTotal))
        line += "FG:" + v(PF::FieldGoalAttemptsTotal) + "/" + v(PF::FieldGoalsGoodTotal) + " " +
                FormatPicture(p.num(PF::FieldGoalsGoodTotal) / p.num(PF::FieldGoalAttemptsTotal) *
                                  100.0f,
                              "##.0") +
                "% " + v(PF::FieldGoalLong) + " ";
    // Converts print made over tried, with no average.
    if (has(PF::ConvertAttempts))
        line += "Conv:" + v(PF::ConvertsGood) + "/" + v(PF::ConvertAttempts) + " ";
    return line;
}

void BuildSummaryLines(Team& team) {
    // Clamping keeps a bad NumPlayers from indexing past Players or going below zero; rows are
    // 1-based, so row 0 is never touched.
    const int count = std::clamp(team.NumPlayers, 0, MaxPlayers);
    for (int row = 1; row <= count; ++row)
        team.Players[row].text(PT::SummaryLine) = BuildSummaryLine(team.Players[row]);
}
