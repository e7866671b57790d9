/*
 * Builds the look of frmNewGame in two steps. NewGameFormControls holds one spec per control,
 * giving its kind, name, index, parent frame, rectangle and caption. ApplyNewGameFormDesign then
 * looks those controls up by name on a form already built from that table and styles them. It must
 * therefore run after the build. It uses each lookup without a null check, so every name it uses
 * must appear in the table.
 */
#include "game/window/forms/new_game_form_table.h"

#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace game_forms {

using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = platform::ControlKind;

namespace {

// The frames' captions; a frame with a caption draws it over its top edge.
const struct {
    // The object name of a frame in NewGameFormControls; the lookup's result is used unchecked, so
    // the name must be there.
    const char* frame;
    // Text of a QLabel created as the frame's child and named after it, e.g. "Frame1Caption".
    const char* caption;
} FrameCaptions[] = {{"Frame1", "Import Rule Enforce for"}};

} // namespace

const std::vector<ControlSpec>& NewGameFormControls() {
    // A function-local static is built on the first call only, and every later call returns the
    // same vector by reference.
    static const std::vector<ControlSpec> table = {
        {K::Label, "VisitorLabel", NoIndex, "", {120, 120, 2040, 240}, "Visiting Team"},
        {K::ComboBox, "comVisitor", NoIndex, "", {120, 360, 2040, 360}, ""},
        {K::Label, "HomeLabel", NoIndex, "", {2520, 120, 2040, 240}, "Home Team"},
        {K::ComboBox, "comHome", NoIndex, "", {2520, 360, 2040, 360}, ""},
        {K::Button, "cmdChangeVisLogo", NoIndex, "", {120, 840, 1215, 495}, "Change Logo"},
        {K::Image, "imgVis", NoIndex, "", {1440, 840, 720, 480}, ""},
        {K::Button, "cmdChangeHomeLogo", NoIndex, "", {2520, 840, 1215, 495}, "Change Logo"},
        {K::Image, "imgHome", NoIndex, "", {3840, 840, 720, 480}, ""},
        // Who plays which side, one button under the other.
        {K::Frame, "VFrame", NoIndex, "", {120, 1320, 4935, 1620}, ""},
        {K::OptionButton,
         "optComputerRole",
         1,
         "VFrame",
         {120, 120, 4695, 255},
         "Computer plays Visitors, Human plays Home"},
        {K::OptionButton,
         "optComputerRole",
         2,
         "VFrame",
         {120, 405, 4695, 255},
         "Computer plays home, Human plays Visitors"},
        {K::OptionButton,
         "optComputerRole",
         3,
         "VFrame",
         {120, 690, 4695, 255},
         "Human controls offense for both teams"},
        {K::OptionButton,
         "optComputerRole",
         4,
         "VFrame",
         {120, 975, 4695, 255},
         "Computer plays both teams (quick)"},
        {K::OptionButton,
         "optComputerRole",
         5,
         "VFrame",
         {120, 1260, 4695, 255},
         "Computer plays both teams (stepped)"},
        {K::Frame, "InjuryFrame", NoIndex, "", {120, 3000, 2640, 1080}, ""},
        {K::OptionButton, "Injury", 0, "InjuryFrame", {120, 120, 2400, 255}, "No Injuries"},
        {K::OptionButton, "Injury", 1, "InjuryFrame", {120, 405, 2400, 255}, "Injuries Reported"},
        {K::OptionButton, "Injury", 2, "InjuryFrame", {120, 690, 2400, 255}, "Injuries Enforced"},
        {K::Frame, "KOYdLineFrame", NoIndex, "", {3000, 3120, 2055, 720}, ""},
        {K::OptionButton, "KOYdLine", 0, "KOYdLineFrame", {120, 120, 1815, 255}, "KO from 35"},
        {K::OptionButton, "KOYdLine", 1, "KOYdLineFrame", {120, 405, 1815, 255}, "KO from 45"},
        {K::Frame, "Frame2", NoIndex, "", {2880, 4200, 2175, 720}, ""},
        {K::OptionButton, "optOvertime", 1, "Frame2", {120, 120, 1935, 255}, "No Overtime"},
        {K::OptionButton, "optOvertime", 2, "Frame2", {120, 405, 1935, 255}, "Play Overtime"},
        {K::Frame, "Frame1", NoIndex, "", {0, 4560, 2760, 960}, "Import Rule Enforce for"},
        {K::CheckBox, "chkVQuotaRule", NoIndex, "Frame1", {120, 480, 1200, 255}, "Visitors"},
        {K::CheckBox, "chkHQuotaRule", NoIndex, "Frame1", {1440, 480, 1080, 255}, "Home"},
        {K::CheckBox, "chkSound", NoIndex, "", {120, 5760, 1335, 255}, "Sound"},
        {K::CheckBox, "chkSavePlay", NoIndex, "", {1560, 5760, 2400, 255}, "Save Play by Play"},
        {K::TextBox, "txtSavePlay", NoIndex, "", {1560, 6120, 2055, 360}, ""},
        {K::Button, "PlayGameButton", NoIndex, "", {4080, 5760, 975, 615}, "&Done"},
    };
    return table;
}

void ApplyNewGameFormDesign(QWidget* form) {
    using namespace platform;
    // Children with no font of their own inherit this one; the two logo buttons are given a
    // smaller size below.
    form->setFont(DesignFont("Arial", 9.75, true));
    for (const ControlSpec& spec : NewGameFormControls()) {
        // Only frames get a border here; every other kind is skipped.
        if (spec.kind != K::Frame) continue;
        // The spec's index is passed so an indexed frame would be found as well; each frame in the
        // table has NoIndex.
        auto* frame = FindControl<QFrame>(form, spec.name, spec.index);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
    }
    // A caption label is a child of its frame, so it moves and hides with the frame.
    for (const auto& fc : FrameCaptions) {
        auto* frame = FindControl<QFrame>(form, fc.frame);
        auto* caption = new QLabel(frame);
        caption->setObjectName(QString(fc.frame) + "Caption");
        SetLabelText(caption, fc.caption);
        // The left edge and height are converted from design units, but the width comes from the
        // frame's current pixel width minus 16.
        caption->setGeometry(TwipsToPixels(120), TwipsToPixels(90), frame->width() - 16,
                             TwipsToPixels(255));
    }
    // "Change Logo" in the form's font is wider than its button.
    for (const char* name : {"cmdChangeVisLogo", "cmdChangeHomeLogo"})
        FindControl(form, name)->setFont(DesignFont("Arial", 8.25, true));
    for (const char* name : {"comVisitor", "comHome"})
        FindControl<QComboBox>(form, name)->setEditable(false); // choice from the list only
    // A box outline marks where a logo goes, even while no picture is loaded.
    for (const char* name : {"imgVis", "imgHome"})
        FindControl<QLabel>(form, name)->setFrameShape(QFrame::Box);
    // What the form shows when it is first created.
    SelectOption(FindControl<QRadioButton>(form, "optComputerRole", 4));
    // The index is the table's index, not a position: Injury counts from 0, so 2 is "Injuries
    // Enforced", while optComputerRole counts from 1, so 4 above is "Computer plays both teams
    // (quick)".
    SelectOption(FindControl<QRadioButton>(form, "Injury", 2));
    // KOYdLine 0 is "KO from 35". These defaults last only until Show calls ShowOptions, which
    // replaces them with the options stored in the game.
    SelectOption(FindControl<QRadioButton>(form, "KOYdLine", 0));
    SelectOption(FindControl<QRadioButton>(form, "optOvertime", 2));
    // chkSavePlay is left unchecked, so the save-play box starts off while quotas and sound start
    // on.
    for (const char* name : {"chkVQuotaRule", "chkHQuotaRule", "chkSound"})
        FindControl<QCheckBox>(form, name)->setChecked(true);
}

} // namespace game_forms
