#pragma once
// A scratch copy of the sample season for the Auto Season benchmarks: the runs fill its season
// statistics files, and each run starts again from the zeroed ones kept aside in zero/.

#include "game/window/core/auto_season_resume.h"

#include <unistd.h>

#include <filesystem>
#include <string>

struct SampleSeasonCopy {
    std::filesystem::path dir;

    explicit SampleSeasonCopy(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(dir);
        fs::create_directories(dir / "zero");
        for (const auto& entry : fs::directory_iterator(VUD_DATA)) {
            if (!entry.is_regular_file()) continue;
            fs::copy_file(entry.path(), dir / entry.path().filename());
            if (entry.path().extension() == ".sts")
                fs::copy_file(entry.path(), dir / "zero" / entry.path().filename());
        }
    }
    ~SampleSeasonCopy() { std::filesystem::remove_all(dir); }
    SampleSeasonCopy(const SampleSeasonCopy&) = delete;
    SampleSeasonCopy& operator=(const SampleSeasonCopy&) = delete;

    // Every season statistics file back to its zeroed start, and no run recorded on it.
    void ZeroSeasonFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir / "zero"))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(dir / AutoSeasonRecordName);
    }
};
