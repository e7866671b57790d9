// A button that finishes a stopped change over the file it then asks about tells what it finished
// in the box of its question, in front of it, and not again afterwards; each such question has No
// as its default, and a No writes nothing.

#include "forms_fixture.h"

#include "common/league_file.h"
#include "common/team_file.h"
#include "common/word_lists.h"

#include "hostile_folders.h"
#include "recovery_texts.h"

TEST_F(FormsTest, WhatAButtonFinishedIsToldInFrontOfItsQuestion) {
    TempDir dir(ScratchName("mgrforms_told_first"));
    TempDir elsewhere(ScratchName("mgrforms_told_elsewhere"));
    const std::string league = ShowOneTeamLeague(dir);
    ASSERT_FALSE(league.empty());

    struct Case {
        const char* name;
        const char* button;
        std::string file;
        std::string prompt; // the name typed at the button's prompt, when it has one
        std::string question;
        std::string stopped; // the new version the stopped change leaves, of the file's kind
    };
    const std::string dos = dir.path("ashby.dos");
    const Case cases[] = {
        {"Create Stat File", "cmdStatFile", dir.path("ashby.sts"), "",
         "Create Stat File sets every figure to 0 in the season statistics file \"" +
             dir.path("ashby.sts") + "\"; the season it holds is lost. Go on?",
         LastSeasonStats()},
        {"Convert to DOS", "cmdConvertDos", dos, dos,
         "The file \"" + dos + "\" already exists. Do you want to replace it?",
         "what a stopped change wrote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stopped change, of the file and of another league's, whose new versions are not in
        // place yet.
        const std::string other = elsewhere.file(std::string(c.button) + ".tm", "other");
        WriteKilledAt(FileSetStep::JournalWritten, {{c.file, c.stopped}, {other, "new other"}});
        TestDialogs dialogs;
        if (!c.prompt.empty()) dialogs.AnswerPrompt(c.prompt);
        dialogs.AnswerMessage(platform::Answer::No);
        Click(roster(), c.button);
        const std::size_t asked = c.prompt.empty() ? 0 : 1;
        ASSERT_EQ(dialogs.shown().size(), asked + 1);
        EXPECT_EQ(dialogs.shown()[asked].text,
                  ToldInTurn({FinishedText(c.file), WaitsText(other), c.question}));
        EXPECT_EQ(dialogs.shown()[asked].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(Slurp(c.file), c.stopped);
    }
}
