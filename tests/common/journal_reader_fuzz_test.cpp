// Random and mutated journals, fed to the journal reader and to the recovery of a league folder:
// a bounded, seeded run that neither crashes nor touches a file.
#include "common/file_set_journal.h"
#include "common/file_set_recovery.h"

#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A journal as the writer makes it, over files of the folder.
std::string GenuineJournal() {
    return JournalText({EntryOf("a.sts", "a.sts.4242-1.vudtmp", "new a"),
                        EntryOf("b.sts", "b.sts.4242-2.vudtmp", "new b"),
                        EntryOf("../a.tm", "../a.tm.4242-3.vudtmp", "new team")});
}

// One mutation of the text: bytes changed, inserted or removed, lines doubled or dropped, a
// number made huge; half of them given a valid end line again so that the reader goes past its
// hash check.
std::string Mutated(std::string text, std::mt19937& draw) {
    const auto at = [&](std::size_t size) { return size == 0 ? 0 : draw() % size; };
    static const std::string_view pieces[] = {"\n",
                                              "0",
                                              "18446744073709551616",
                                              "4611686018427387904",
                                              "..",
                                              "/",
                                              "\r",
                                              std::string_view("\0", 1),
                                              "end ",
                                              "vud file set\n",
                                              "-1",
                                              "99999999999999999999999"};
    const int steps = 1 + static_cast<int>(draw() % 4);
    for (int s = 0; s < steps; ++s) {
        switch (draw() % 5) {
        case 0:
            if (!text.empty()) text[at(text.size())] = static_cast<char>(draw() & 0xff);
            break;
        case 1:
            text.insert(at(text.size() + 1), std::string(pieces[draw() % std::size(pieces)]));
            break;
        case 2:
            if (!text.empty()) text.erase(at(text.size()), 1 + draw() % 24);
            break;
        case 3: {
            const std::size_t from = text.find('\n', at(text.size()));
            const std::size_t to = from == std::string::npos ? from : text.find('\n', from + 1);
            if (to != std::string::npos) text.insert(from, text.substr(from, to - from));
            break;
        }
        default:
            text = text.substr(0, at(text.size() + 1));
            break;
        }
    }
    if (draw() % 2 == 0) {
        const std::size_t end = text.rfind("end ");
        text = WithEndLine(end == std::string::npos ? text : text.substr(0, end));
    }
    return text;
}

} // namespace

TEST(JournalReaderFuzz, RandomAndMutatedJournalsNeverCrashTheReader) {
    std::mt19937 draw(31);
    const std::string genuine = GenuineJournal();
    ASSERT_TRUE(ParseJournal(genuine, 3));
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        if (i % 4 == 0) {
            text.resize(draw() % 200);
            for (char& c : text) c = static_cast<char>(draw() & 0xff);
        } else {
            text = Mutated(genuine, draw);
        }
        const std::size_t most = draw() % 70;
        const auto entries = ParseJournal(text, most);
        if (entries) {
            ++read;
            EXPECT_GE(entries->size(), 2u);
            EXPECT_LE(entries->size(), most);
            EXPECT_EQ(JournalText(*entries), text);
        }
    }
    // Some mutations still make whole journals: the reader was taken past its hash check.
    EXPECT_GT(read, 100) << read;
}

// The same journals in a league's folder: whatever each is made into, recovery sets it aside or
// finds nothing of it to do, and every other file of the folder and the one beside it stays.
TEST(JournalReaderFuzz, MutatedJournalsInAFolderTouchNoFile) {
    const TempDir league("vud_fuzz_league");
    const TempDir teams("vud_fuzz_teams");
    const std::vector<std::string> set = {
        league.file("season.vud", "season"), league.file("a.sts", "stats a"),
        league.file("b.sts", "stats b"), teams.file("a.tm", "team a")};
    league.file("notes.txt", "mine");
    // The teams' folder is the league folder's neighbour, as "../a.tm" of the journal names it.
    const std::string teamsLine = "../" + teams.dir.filename().string() + "/a.tm";
    std::string genuine = GenuineJournal();
    for (std::size_t at; (at = genuine.find("../a.tm")) != std::string::npos;)
        genuine.replace(at, 7, teamsLine);
    genuine = WithEndLine(genuine.substr(0, genuine.rfind("end ")));
    const auto leagueFiles = FolderSnapshot(league.dir), teamFiles = FolderSnapshot(teams.dir);
    std::mt19937 draw(2031);
    for (int i = 0; i < 300; ++i) {
        // Today's journal name and the older one, by turns.
        const std::string name = std::string(i % 2 ? "vud-changes" : "vud-files") + ".4242-" +
                                 std::to_string(i) + ".journal";
        league.file(name, Mutated(genuine, draw));
        RecoverFileSets(set);
        auto now = FolderSnapshot(league.dir);
        now.erase(name + ".refused");
        ASSERT_EQ(now, leagueFiles) << i;
        ASSERT_EQ(FolderSnapshot(teams.dir), teamFiles) << i;
        std::filesystem::remove(league.path(name + ".refused"));
    }
}
