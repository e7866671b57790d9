/*
 * Holds the transfer screen's six controls, in twips, as a static table built on first call.
 * TransferForm builds the screen from it, and FitList reads lblTeamList's place from it and moves
 * each control whose top lies below the list.
 */
#include "manager/forms/transfer_form_table.h"

namespace manager_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::NoIndex;
using K = ControlKind;

const std::vector<ControlSpec>& TransferFormControls() {
    static const std::vector<ControlSpec> table = {
        // Whom the screen moves, over the list printed on the screen's surface.
        {K::Label, "lblTransferPlayer", NoIndex, "", {120, 60, 3270, 255}, ""},
        {K::Label, "lblTeamList", NoIndex, "", {120, 360, 3270, 4620}, ""},
        {K::Label, "Label1", NoIndex, "", {240, 5040, 735, 285}, "Team"},
        {K::TextBox, "txtTransfer", NoIndex, "", {1080, 5040, 375, 285}, ""},
        {K::Button, "cmdOKTransfer", NoIndex, "", {480, 5640, 1095, 375}, "&Ok"},
        {K::Button, "cmdExitTransfer", NoIndex, "", {1920, 5640, 1095, 375}, "E&xit"},
    };
    return table;
}

} // namespace manager_forms
