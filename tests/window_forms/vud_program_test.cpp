// The built program VUD under a real X server (Xvfb): its main window appears with its caption.
#include "hostile_folders.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The command's output and exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The session script over the built program in a copy of data/; its output and exit status.
std::pair<std::string, int> RunSession(const TempDir& run, const std::string& mode = "") {
    // Every wait inside the session is bounded; timeout ends the whole session regardless.
    return RunCommand("timeout -k 5 120 xvfb-run -a -s '-screen 0 1024x768x24' bash '" +
                      std::string(VUD_SOURCE) + "/scripts/vud-xvfb-session.sh' '" + VUD_PROGRAM +
                      "' '" + run.dir.string() + "' " + mode + " 2>&1");
}

void CopyData(const TempDir& run) {
    for (const auto& entry : fs::directory_iterator(VUD_DATA))
        fs::copy_file(entry.path(), run.dir / entry.path().filename());
}
} // namespace

TEST(VudProgram, MainWindowAppearsUnderXvfb) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir run("vud_program_xvfb");
    CopyData(run);
    const auto [output, status] = RunSession(run);
    EXPECT_EQ(status, 0) << output << Slurp(run.path("vud-xvfb.log"));
    EXPECT_NE(output.find("main window "), std::string::npos) << output;
}

// The journal that ended VUD at every start (a count of 2^62 with a valid end line), in the
// season's folder: the season is read, the journal set aside, and VUD stays up.
TEST(VudProgram, ASeasonBesideACrashingJournalOpensAndVudStaysUp) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir run("vud_program_xvfb_journal");
    CopyData(run);
    const std::string journal = run.file("vud-files.31999-1.journal", CrashingJournalText());
    const auto [output, status] = RunSession(run, "--season");
    EXPECT_EQ(status, 0) << output << Slurp(run.path("vud-xvfb.log"));
    EXPECT_NE(output.find("a box over the main window"), std::string::npos) << output;
    EXPECT_NE(output.find("VUD runs with the season"), std::string::npos)
        << output << Slurp(run.path("vud-xvfb.log"));
    EXPECT_EQ(Slurp(journal + ".refused"), CrashingJournalText());
    EXPECT_FALSE(fs::exists(journal));
}
