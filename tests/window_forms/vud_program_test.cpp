// The built program VUD under a real X server (Xvfb): its main window appears with its caption.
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
} // namespace

TEST(VudProgram, MainWindowAppearsUnderXvfb) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir run("vud_program_xvfb");
    for (const auto& entry : fs::directory_iterator(VUD_DATA))
        fs::copy_file(entry.path(), run.dir / entry.path().filename());
    // Every wait inside the session is bounded; timeout ends the whole session regardless.
    const std::string command = "timeout -k 5 120 xvfb-run -a -s '-screen 0 1024x768x24' bash '" +
                                std::string(VUD_SOURCE) + "/scripts/vud-xvfb-session.sh' '" +
                                VUD_PROGRAM + "' '" + run.dir.string() + "' 2>&1";
    const auto [output, status] = RunCommand(command);
    EXPECT_EQ(status, 0) << output << Slurp(run.path("vud-xvfb.log"));
    EXPECT_NE(output.find("main window "), std::string::npos) << output;
}
