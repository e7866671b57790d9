/*
 * Keeps the player form's boxes and the current player's fields in step. The setters write a box
 * and its field together, Fill copies the record into the boxes and works out the display
 * averages, and Clear empties everything for a new row. ClickCalculate gathers the form's options
 * and typed figures, runs CalculatePlayerRatings on the player, then copies each text it produced
 * back into the record and display boxes.
 */
#include "manager/core/player_form.h"

#include "common/numbers.h"
#include "common/team_file.h"
#include "manager/core/manager_tables.h"
#include "manager/core/ratings_calculation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

void PlayerForm::SetNamesText(int i, const std::string& text) {
    std::string& box = txtNames.at(i);
    if (box == text) return;
    box = text;
    Player().text(i) = text;
}

bool PlayerForm::SetRecordsText(int i, const std::string& text) {
    std::string& box = txtRecords.at(i);
    if (box == text) return true;
    // The box is written only after the value is accepted, which is what keeps a refused text out
    // of the box.
    const auto value = PlayerNumberOfText(i, text);
    if (!value) return false;
    box = text;
    Player().num(i) = *value;
    return true;
}

void PlayerForm::Fill() {
    NewRow = false;
    for (int i = 1; i <= NameBoxes; ++i) SetNamesText(i, Player().text(i));
    // Showing is not typing: the record's own value is shown whatever its range, and the field
    // holds it as shown.
    for (int i = 1; i <= RecordBoxes; ++i) {
        const std::string text = BoxText(Player().num(i));
        // A box already showing this text is skipped, and its field is left exactly as it was.
        if (txtRecords.at(i) == text) continue;
        txtRecords.at(i) = text;
        const double shown = LeadingNumber(text);
        // A text that reads as a number beyond the single range is not written back, so the field
        // keeps its stored float rather than overflowing.
        if (std::fabs(shown) <= std::numeric_limits<float>::max())
            Player().num(i) = static_cast<float>(shown);
    }
    const PlayerRecord& p = Player();
    // Each quotient is shown as the text of its single-precision value.
    auto quotient = [&](int yards, int count, const char* none) -> std::string {
        // A count of 0 or less, or a NaN, fails this test and shows the none text: "0" for fumble
        // returns, nothing for the others.
        if (!(p.num(count) > 0)) return none;
        // The quotient is taken in single precision before it is shown; for example, 100 yards on
        // 25 carries shows the text of 4.
        return BoxText(static_cast<float>(p.num(yards) / p.num(count)));
    };
    txtRushAvg = quotient(PF::RushingYards, PF::Carries, "");
    txtRecAvg = quotient(PF::ReceivingYards, PF::Catches, "");
    txtFumAvg = quotient(PF::FumbleReturnYards, PF::FumbleReturns, "0");
    txtAvgKOReturn = quotient(PF::KickoffReturnYards, PF::KickoffReturns, "");
    txtPuntRetAvg = quotient(PF::PuntReturnYards, PF::PuntReturns, "");
    txtIntAvg = quotient(PF::InterceptionReturnYards, PF::Interceptions, "");
    txtPuntAvg = quotient(PF::PuntYards, PF::Punts, "");
    txtKOAvg = quotient(PF::KickoffYards, PF::Kickoffs, "");
    txtAvgMissedFG = quotient(PF::MissedFieldGoalYards, PF::MissedFieldGoals, "");
}

void PlayerForm::Clear() {
    // Marks the row as one Add Player made, so ClickReturn can drop it if it is still blank.
    NewRow = true;
    for (int i = 1; i <= NameBoxes; ++i) SetNamesText(i, "");
    for (int i = 1; i <= RecordBoxes; ++i) SetRecordsText(i, "");
    for (std::string* box :
         {&txtAvgKOReturn, &txtAvgMissedFG, &txtFumAvg, &txtHandled, &txtIntAvg, &txtKOAvg,
          &txtPuntAvg, &txtPuntRetAvg, &txtRecAvg, &txtRushAvg, &txtSR})
        box->clear();
}

std::optional<int> TypeOption(const PlayerRecord& player) {
    const float type = player.num(PF::PlayerType);
    for (int k = 0; k < PlayerTypeCount; ++k)
        if (type == static_cast<float>(k)) return k;
    return std::nullopt;
}

std::optional<int> ShownTypeOption(PlayerForm& form) {
    if (form.txtRecords[PF::PlayerType].empty()) return std::nullopt;
    return TypeOption(form.Player());
}

bool IsBlankPlayer(const PlayerRecord& player) {
    for (int f = 1; f <= PT::Count; ++f)
        if (!player.text(f).empty()) return false;
    for (int f = 1; f <= PF::Count; ++f)
        if (player.num(f) != 0) return false;
    return true;
}

std::string ClickCalculate(PlayerForm& form, const ManagerTables& tables) {
    if (!tables.Loaded) return ManagerTablesMissing;
    // Clicking Possession also stores that type in the player, before the longest-gain check can
    // refuse. A refused player therefore keeps the type.
    if (form.txtRecords[PF::PlayerType].empty())
        form.ClickType(static_cast<int>(PlayerType::Possession));
    if (std::string problem = LongestGainProblem(form.Player()); !problem.empty()) return problem;
    RatingsOptions options;
    options.teamGames = form.CurrentTeamGames;
    options.teamRunFreq = form.CurrentTeam->RunFreq;
    options.useSubtotals = form.chkFG;
    options.keepInjuryLevel = form.chkInjury;
    options.keepRating1 = form.chkRatings;
    // The figures the calculation reads as typed.
    options.games = LeadingNumber(form.txtRecords[PF::Games]);
    options.platoon = LeadingNumber(form.txtRecords[PF::Platoon]);
    options.timesSacked = LeadingNumber(form.txtRecords[PF::TimesSacked]);
    RatingsShown shown;
    std::string error;
    // On a failure no box changes. On success, each field the calculation wrote is copied into its
    // record box, in the order it was written.
    if (!CalculatePlayerRatings(form.Player(), options, tables, &shown, &error)) return error;
    for (const RatingsShown::Field& box : shown.fields) form.txtRecords.at(box.field) = box.text;
    const std::pair<std::string PlayerForm::*, const std::optional<std::string> RatingsShown::*>
        displays[] = {{&PlayerForm::txtRushAvg, &RatingsShown::rushAverage},
                      {&PlayerForm::txtRecAvg, &RatingsShown::receptionAverage},
                      {&PlayerForm::txtAvgKOReturn, &RatingsShown::kickoffReturnAverage},
                      {&PlayerForm::txtPuntRetAvg, &RatingsShown::puntReturnAverage},
                      {&PlayerForm::txtIntAvg, &RatingsShown::interceptionAverage},
                      {&PlayerForm::txtFumAvg, &RatingsShown::fumbleReturnAverage},
                      {&PlayerForm::txtKOAvg, &RatingsShown::kickoffAverage},
                      {&PlayerForm::txtPuntAvg, &RatingsShown::puntAverage},
                      {&PlayerForm::txtAvgMissedFG, &RatingsShown::missedFieldGoalAverage},
                      {&PlayerForm::txtHandled, &RatingsShown::handled},
                      {&PlayerForm::txtSR, &RatingsShown::projection}};
    // An unset optional leaves its display box with the text it already had.
    for (const auto& [box, text] : displays)
        if (shown.*text) form.*box = *(shown.*text);
    // Rating the first position moves the input focus to the second rating's box.
    if (shown.ratedFirstPosition) form.FocusBox = 2;
    return {};
}
