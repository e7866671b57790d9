// vud-sample-season [--out DIR] [--seed S]: writes the sample season (into data/ by default).

#include "sample_season.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string out = "data";
    // Used when no --seed is given.
    std::uint64_t seed = SampleSeasonSeed;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last with no value, or any other argument, falls through to the usage
        // message and exit status 2.
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: vud-sample-season [--out DIR] [--seed S]\n");
            return 2;
        }
    }
    std::error_code made;
    // Passing an error code keeps create_directories from throwing; the code is not checked, so an
    // existing folder or a failure to make one both go on to WriteSampleSeason.
    std::filesystem::create_directories(out, made);
    std::string error;
    if (!WriteSampleSeason(out, seed, &error)) {
        std::fprintf(stderr, "vud-sample-season: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
