// vud-pictures [--dir DIR] [--season FILE]: draws the pictures of the season in DIR (default
// data): the maple leaf, the coin's logo, and the logo every team row names.

#include "common/league_file.h"
#include "pictures.h"
#include "platform/fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    std::string dir = "data";
    std::string season = "sample.vud";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (arg == "--season" && i + 1 < argc)
            season = argv[++i];
        else {
            std::fprintf(stderr, "usage: vud-pictures [--dir DIR] [--season FILE]\n");
            return 2;
        }
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    auto league = std::make_unique<League>();
    std::string error, detail;
    if (!ReadLeagueFile(dir + "/" + season, *league, &error, &detail)) {
        std::fprintf(stderr, "vud-pictures: %s\n", detail.c_str());
        return 1;
    }
    if (!WritePictures(dir, *league, nullptr, &error)) {
        std::fprintf(stderr, "vud-pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
