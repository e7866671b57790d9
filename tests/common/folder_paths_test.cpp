// Where the writer puts a file, resolved once per folder for a look at a set, and the names a
// folder holds.
#include "common/folder_paths.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A season folder with a subfolder, a link to that subfolder and a second folder holding a file
// of the same name as the season's.
struct Folders {
    TempDir season{"vud_paths_season"};
    TempDir other{"vud_paths_other"};
    Folders() {
        fs::create_directory(season.dir / "sub");
        fs::create_directory_symlink(season.dir / "sub", season.dir / "link");
        season.file("a.tm", "a");
        other.file("a.tm", "other a");
    }
};

} // namespace

// Resolved once per folder, every path comes out as ResolvedPath gives it, the first time its
// folder is asked about and every time after, whichever way the folder was named.
TEST(PathResolver, GivesWhatResolvedPathGivesForEveryPathOfAFolderResolvedOnce) {
    Folders f;
    const InFolder in(f.season.dir);
    const std::vector<std::string> paths = {
        "a.tm",
        "b.sts",
        f.season.path("a.tm"),
        f.season.path("sub/../a.tm"),
        f.season.path("link/x.tm"),
        f.season.path("sub/x.tm"),
        "link/y.tm",
        f.other.path("a.tm"),
        f.season.path("missing/deeper/a.tm"),
        "./a.tm",
        "",
        ".",
        "..",
        "sub/",
        f.season.path("sub/.."),
    };
    PathResolver resolver;
    for (int round = 1; round <= 2; ++round)
        for (const std::string& path : paths)
            EXPECT_EQ(resolver.resolved(path), ResolvedPath(path))
                << "\"" << path << "\", round " << round;
    // The same name in two folders stays two files; a link is followed to the folder it names.
    EXPECT_NE(resolver.resolved(f.other.path("a.tm")), resolver.resolved("a.tm"));
    EXPECT_EQ(resolver.resolved("link/x.tm"), fs::canonical(f.season.dir / "sub") / "x.tm");
}

TEST(ForEachNameIn, HandsOverEveryNameButTheFolderAndItsParent) {
    Folders f;
    f.season.file(".hidden", "h");
    std::vector<std::string> names;
    ForEachNameIn(f.season.dir, [&](std::string_view name) { names.emplace_back(name); });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.tm", "link", "sub"}));

    // A folder that is missing, or a file, holds no names.
    for (const fs::path& none : {f.season.dir / "missing", f.season.dir / "a.tm"}) {
        int count = 0;
        ForEachNameIn(none, [&](std::string_view) { ++count; });
        EXPECT_EQ(count, 0) << none;
    }
}
