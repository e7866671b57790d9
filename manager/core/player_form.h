#pragma once
// The player form's boxes as a plain model: every box edits its field of the current player at
// once (text boxes store their text, number boxes the leading number of their text), and the
// display boxes only show. The Qt form mirrors this model.

#include "common/player_type.h"
#include "common/team.h"
#include "manager/core/box_text.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int NameBoxes = 10;    // txtNames(1..10): text fields 1..10
inline constexpr int RecordBoxes = 108; // txtRecords(1..108): numeric fields 1..108

struct PlayerForm {
    Team* CurrentTeam = nullptr;
    int CurrentPlayer = 1;    // roster row 1..72
    int CurrentTeamGames = 0; // the team's games, from its league row

    std::array<std::string, NameBoxes + 1> txtNames{};     // index 0 unused
    std::array<std::string, RecordBoxes + 1> txtRecords{}; // index 0 unused

    // Display boxes: they belong to no field.
    std::string txtRushAvg, txtRecAvg, txtAvgKOReturn, txtPuntRetAvg, txtIntAvg, txtFumAvg,
        txtKOAvg, txtPuntAvg, txtAvgMissedFG, txtHandled, txtSR;

    bool chkRatings = false; // ticked keeps Rating1 as typed
    bool chkFG = false;      // "Use Subtotals"
    bool chkInjury = false;  // ticked keeps InjuryLevel as typed

    int FocusBox = 0; // the txtRecords box that holds the input focus, 0 when none
    // The form shows a row Add Player made (it emptied the boxes), not one it filled: such a
    // row left blank is no player.
    bool NewRow = false;

    PlayerRecord& Player() { return CurrentTeam->Players.at(CurrentPlayer); }

    // The text rule: text field i becomes the box's text exactly.
    void SetNamesText(int i, const std::string& text);
    // The number rule: numeric field i becomes the leading number of the text, in single
    // precision. Setting a box to the text it already shows is no change and stores nothing. A
    // number outside the field's range (beyond 16 bits for a whole-number field, beyond the
    // single range for a rate) is refused as it is typed: false, and the box keeps the text it
    // showed, so that box and field never disagree.
    bool SetRecordsText(int i, const std::string& text);
    // A click on the type button k.
    void ClickType(int k) { SetRecordsText(PF::PlayerType, BoxText(k)); }

    // Fills every box from the current player, as the roster screen does when it shows the form;
    // each shown value is written back into the row as shown.
    void Fill();
    // Empties every box, as Add Player does for the new row; each emptied box stores its empty
    // text (0 for a number). The type options and the check boxes keep their state.
    void Clear();
};

// The type option a player's PlayerType selects: 0..9 when it is one of them exactly; nothing
// for any other value, which selects no option and changes nothing.
std::optional<int> TypeOption(const PlayerRecord& player);
// The type option the form shows selected: none while the Type box is empty, since Calculate
// then takes "Possession" whatever an option showed; else TypeOption of the player.
std::optional<int> ShownTypeOption(PlayerForm& form);

// True when a row holds nothing: every text empty and every number 0, as Add Player leaves it.
bool IsBlankPlayer(const PlayerRecord& player);

// The Calculate button: refused while the tables of Manager.dat are not loaded; an empty type
// box selects "Possession", a player with carries (catches) but no longest run (reception) is
// refused; then the ratings calculation runs. Returns the message shown to the user, empty when
// the calculation ran; the boxes then show what it wrote.
std::string ClickCalculate(PlayerForm& form, const struct ManagerTables& tables);
