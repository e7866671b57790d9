// The code that must build and test without a display includes no Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(QtFree, NoQtHeaderOutsideTheForms) {
    // Matches an include of a header starting with Q and a letter, of a path under a Qt-prefixed
    // folder, or of a qt*.h file, with any spaces around '#'.
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|Qt[A-Za-z]*/|qt[a-z]*\.h))");
    int scanned = 0;
    for (const char* dir :
         {"common", "game/engine", "manager/core", "game/stats", "game/window/core"}) {
        const fs::path root = fs::path(VUD_SOURCE) / dir;
        // A folder absent from the source tree is skipped; the count below catches a wrong root.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
            ++scanned;
            std::ifstream in(entry.path());
            std::string line;
            // Lines are numbered from 1 for the failure message.
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, qtInclude))
                    << entry.path().string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(scanned, 20); // the folders were found
}
