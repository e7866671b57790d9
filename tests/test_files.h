#pragma once
// Small file helpers for tests: fixture paths, whole-file reads and a scratch folder.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "common/text_file.h"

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

// Where two texts of lines part: "" when they are the same, else the first line that differs in
// each (a test that compares whole files of thousands of lines reports this, not the files).
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    const auto at = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto lineOf = [](const std::string& text, std::string::const_iterator from) {
        const auto start = std::find(std::make_reverse_iterator(from), text.rend(), '\n').base();
        return std::string(start, std::find(start, text.end(), '\n'));
    };
    return "line " + std::to_string(std::count(expected.begin(), at.first, '\n') + 1) + ": \"" +
           lineOf(expected, at.first) + "\" against \"" + lineOf(actual, at.second) + "\"";
}

// A fresh folder under the system's temporary folder, removed again at the end of the test.
// Its name is the one given plus the process id and a count, so that test programs running at
// the same time (two checkouts, parallel ctest) never share a folder.
struct TempDir {
    std::filesystem::path dir;
    explicit TempDir(const std::string& name) : dir(UniqueFolder(name)) {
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

  private:
    static std::filesystem::path UniqueFolder(const std::string& name) {
        static std::atomic<int> count{0};
        return std::filesystem::temp_directory_path() /
               (name + "-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    }
};

// The program's working folder moved to folder for the life of the object, and back after.
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

// While it lives, every save to the given file fails as a full disk would (or with the reason
// given: EACCES for a folder without write access); the file and its folder stay as they are.
struct FailWritesTo {
    explicit FailWritesTo(std::string target, int errnum = ENOSPC) {
        SetWriteFailureForTests(
            [t = std::move(target), errnum](const std::string& p) { return p == t ? errnum : 0; });
    }
    ~FailWritesTo() { SetWriteFailureForTests(nullptr); }
    FailWritesTo(const FailWritesTo&) = delete;
    FailWritesTo& operator=(const FailWritesTo&) = delete;
};

// Three gigabytes: a file of the season padded so far with zeros (a sparse file, which takes no
// disk and ships small in an archive) must be refused before it is read.
inline constexpr std::uint64_t ThreeGigabytes = std::uint64_t{3} << 30;

// Extends the file at path with zeros to size bytes in all, as a sparse file; false when it
// cannot.
inline bool PadWithZeros(const std::string& path, std::uint64_t size) {
    return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

// Every file of a folder by name with its bytes, or only its size when it is above a megabyte (a
// padded file is never read): equal before and after when nothing in the folder changed.
inline std::map<std::string, std::string> FolderState(const std::filesystem::path& dir) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::uintmax_t size = entry.file_size();
        state[entry.path().filename().string()] =
            size > (1u << 20) ? std::to_string(size) + " bytes" : Slurp(entry.path().string());
    }
    return state;
}
