#pragma once
// Small file helpers for tests: fixture paths, whole-file reads and a scratch folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

// Absolute path of a fixture file: VUD_FIXTURES/<area>/<name>.
inline std::string FixturePath(const std::string& area, const std::string& name) {
    return std::string(VUD_FIXTURES) + "/" + area + "/" + name;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline int CountLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A fresh folder under the system's temporary folder, removed again at the end of the test. Its
// name carries the process id: test programs of other builds may run at the same time.
struct TempDir {
    std::filesystem::path dir;
    explicit TempDir(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempDir() { std::filesystem::remove_all(dir); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Writes content to a file of the folder and gives its path.
    std::string file(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }
};
