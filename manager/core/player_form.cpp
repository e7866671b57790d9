#include "manager/core/player_form.h"

#include "common/numbers.h"
#include "common/team_file.h"
#include "manager/core/manager_tables.h"
#include "manager/core/ratings_calculation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

std::string AverageText(double value) {
    if (value == 0) return "0";
    // The general form at seven digits: plain within 1E-04..1E+07, else an exponent, written
    // with a capital E as the single's plain text is.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string text(buf, res.ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void PlayerForm::SetNamesText(int i, const std::string& text) {
    std::string& box = txtNames.at(i);
    if (box == text) return;
    box = text;
    Player().text(i) = text;
}

namespace {

// The value a number box's text stores in field i; nothing when it lies outside the field's
// range (the team file holds no such value, and the calculation takes whole figures in 16 bits).
std::optional<float> StoredValue(int i, const std::string& text) {
    const double value = LeadingNumber(text);
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    const auto single = static_cast<float>(value);
    const NumberRange range = PlayerNumberRange(i);
    if (!(single >= range.lowest && single <= range.highest)) return std::nullopt;
    return single;
}

} // namespace

bool PlayerForm::SetRecordsText(int i, const std::string& text) {
    std::string& box = txtRecords.at(i);
    if (box == text) return true;
    const auto value = StoredValue(i, text);
    if (!value) return false;
    box = text;
    Player().num(i) = *value;
    return true;
}

void PlayerForm::ShowText(int i, const std::string& text) {
    if (!SetRecordsText(i, text)) return;
    Player().num(i) = *StoredValue(i, text);
}

void PlayerForm::Fill() {
    NewRow = false;
    for (int i = 1; i <= NameBoxes; ++i) SetNamesText(i, Player().text(i));
    // Showing is not typing: the record's own value is shown whatever its range, and the field
    // holds it as shown.
    for (int i = 1; i <= RecordBoxes; ++i) {
        const std::string text = BoxText(Player().num(i));
        if (txtRecords.at(i) == text) continue;
        txtRecords.at(i) = text;
        const double shown = LeadingNumber(text);
        if (std::fabs(shown) <= std::numeric_limits<float>::max())
            Player().num(i) = static_cast<float>(shown);
    }
    const PlayerRecord& p = Player();
    // Each quotient is shown as the text of its single-precision value.
    auto quotient = [&](int yards, int count, const char* none) -> std::string {
        if (!(p.num(count) > 0)) return none;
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
    for (int k = PlayerKind::Lineman; k <= PlayerKind::Kicker; ++k)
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
    PlayerRecord& p = form.Player();
    if (form.txtRecords[107].empty()) form.ClickType(PlayerKind::Possession);
    if (p.num(PF::Carries) > 0 && p.num(PF::RushLong) == 0) return "Check longest carry for error";
    if (p.num(PF::Catches) > 0 && p.num(PF::ReceptionLong) == 0)
        return "Check longest reception for error";
    std::string error;
    if (!CalculatePlayerRatings(form, tables, &error)) return error;
    return {};
}
