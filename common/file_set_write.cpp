#include "common/file_set_write.h"

#include "common/text_file.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view JournalStem = "vud-files";
constexpr std::string_view JournalSuffix = ".journal";
constexpr std::string_view JournalHeader = "vud file set";

// One file of a journal: where it goes, the temporary file holding it, and what it must hold.
struct JournalEntry {
    fs::path target;
    fs::path temp;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::optional<std::uint64_t> FromHex(const std::string& text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// The path with its folder resolved (links, "..") and its own name kept: a target that is a
// link is replaced, as the safe writer replaces it.
fs::path Resolved(const std::string& path) {
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec);
    fs::path folder = fs::weakly_canonical(whole.parent_path(), ec);
    if (ec) folder = whole.parent_path().lexically_normal();
    return folder / whole.filename();
}

fs::path RelativeTo(const fs::path& folder, const fs::path& path) {
    const fs::path relative = path.lexically_relative(folder);
    return relative.empty() ? path : relative;
}

std::optional<std::string> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool Holds(const fs::path& path, const JournalEntry& entry) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != entry.size || ec) return false;
    const auto bytes = Contents(path);
    return bytes && ContentHash(*bytes) == entry.hash;
}

std::string JournalName() {
    return OwnedFileName(std::string(JournalStem), JournalSuffix);
}

// The process that wrote a journal of this name, or nothing when the name is no journal's.
std::optional<int> JournalOwner(const std::string& name) {
    const auto owner = OwnedFileOf(name, JournalSuffix);
    if (!owner || owner->target != JournalStem) return std::nullopt;
    return owner->processId;
}

// A file of another program still at work is left to it. This program's own are leftovers:
// it writes nothing while it repairs.
bool WrittenByAnotherRunningProgram(int pid) {
    if (pid == getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string JournalText(const fs::path& folder, const std::vector<JournalEntry>& entries) {
    std::string text = std::string(JournalHeader) + "\n" + std::to_string(entries.size()) + "\n";
    for (const JournalEntry& e : entries)
        text += RelativeTo(folder, e.target).string() + "\n" + RelativeTo(folder, e.temp).string() +
                "\n" + std::to_string(e.size) + "\n" + Hex(e.hash) + "\n";
    return text + "end " + Hex(ContentHash(text)) + "\n";
}

// The entries of a journal's text, or nothing when it is not whole.
std::optional<std::vector<JournalEntry>> ParseJournal(const fs::path& folder,
                                                      const std::string& text) {
    const std::size_t last = text.rfind("end ");
    if (last == std::string::npos || (last > 0 && text[last - 1] != '\n')) return std::nullopt;
    const auto sum = FromHex(text.substr(last + 4, 16));
    if (!sum || text.size() != last + 4 + 16 + 1 || text.back() != '\n' ||
        *sum != ContentHash(std::string_view(text).substr(0, last)))
        return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) < last; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (lines.size() < 2 || lines[0] != JournalHeader) return std::nullopt;
    std::size_t count = 0;
    try {
        count = std::stoul(lines[1]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (lines.size() != 2 + 4 * count) return std::nullopt;
    std::vector<JournalEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string* line = &lines[2 + 4 * i];
        const auto hash = FromHex(line[3]);
        if (!hash || line[0].empty() || line[1].empty()) return std::nullopt;
        entries[i].target = (folder / line[0]).lexically_normal();
        entries[i].temp = (folder / line[1]).lexically_normal();
        try {
            entries[i].size = std::stoull(line[2]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        entries[i].hash = *hash;
    }
    return entries;
}

void SyncFolders(const std::vector<JournalEntry>& entries) {
    std::set<fs::path> folders;
    for (const JournalEntry& e : entries) folders.insert(e.target.parent_path());
    for (const fs::path& folder : folders) SyncFolderOf((folder / "x").string());
}

// Finishes or undoes the change one journal stands for.
void Repair(const fs::path& journal, FileSetRecovery& report) {
    const fs::path folder = journal.parent_path();
    const auto text = Contents(journal);
    const auto entries = text ? ParseJournal(folder, *text) : std::nullopt;
    std::error_code ec;
    if (!entries) {
        // Damaged: its temporary files go with the other leftovers; the old files stand.
        fs::remove(journal, ec);
        ++report.undone;
        return;
    }
    std::vector<bool> pending(entries->size(), false), done(entries->size(), false);
    bool whole = true, anyDone = false;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const JournalEntry& e = (*entries)[i];
        pending[i] = Holds(e.temp, e);
        done[i] = !pending[i] && !fs::exists(e.temp, ec) && Holds(e.target, e);
        whole = whole && (pending[i] || done[i]);
        anyDone = anyDone || done[i];
    }
    if (!whole && !anyDone) {
        for (const JournalEntry& e : *entries) fs::remove(e.temp, ec);
        fs::remove(journal, ec);
        ++report.undone;
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const JournalEntry& e = (*entries)[i];
        if (pending[i] && std::rename(e.temp.c_str(), e.target.c_str()) != 0) {
            const int errnum = errno;
            report.problems.push_back(FileFailure(e.target.string(), "cannot be replaced", errnum));
        } else if (!pending[i] && !done[i]) {
            report.problems.push_back("The file \"" + e.target.string() +
                                      "\" lost its new version: it holds what it held before.");
        }
    }
    SyncFolders(*entries);
    if (!whole) {
        for (const JournalEntry& e : *entries) fs::remove(e.temp, ec);
    }
    fs::remove(journal, ec);
    SyncFolderOf(journal.string());
    ++report.completed;
}

std::vector<fs::path> FoldersOf(const std::vector<std::string>& paths) {
    std::vector<fs::path> folders;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const fs::path folder = Resolved(path).parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

std::function<void(FileSetStep)>& StepForTests() {
    static std::function<void(FileSetStep)> step;
    return step;
}

void Reached(FileSetStep step) {
    if (StepForTests()) StepForTests()(step);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    return files;
}

} // namespace

void SetFileSetStepForTests(std::function<void(FileSetStep)> step) {
    StepForTests() = std::move(step);
}

std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool WriteFileSet(const std::vector<FileChange>& files, std::string* error) {
    if (files.empty()) return true;
    if (files.size() == 1) return WriteFileSafely(files[0].path, files[0].content, error);
    std::vector<JournalEntry> entries;
    for (const FileChange& f : files) {
        JournalEntry e;
        e.target = Resolved(f.path);
        const bool twice = std::any_of(entries.begin(), entries.end(),
                                       [&](const JournalEntry& o) { return o.target == e.target; });
        if (twice || f.path.find('\n') != std::string::npos) {
            if (error)
                *error = "The file \"" + f.path + "\" cannot be written: " +
                         (twice ? "the change names it twice." : "its name holds a line break.");
            return false;
        }
        e.size = f.content.size();
        e.hash = ContentHash(f.content);
        entries.push_back(std::move(e));
    }
    const auto removeTemps = [&] {
        std::error_code ec;
        for (const JournalEntry& e : entries)
            if (!e.temp.empty()) fs::remove(e.temp, ec);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto temp = WriteTemporaryFile(files[i].path, files[i].content, error);
        if (!temp) {
            removeTemps();
            return false;
        }
        entries[i].temp = Resolved(*temp);
    }
    // The temporary files' names are on disk before the journal names them.
    SyncFolders(entries);
    Reached(FileSetStep::TemporaryFilesWritten);
    const fs::path folder = entries.front().target.parent_path();
    const fs::path journal = folder / JournalName();
    if (!WriteFileSafely(journal.string(), JournalText(folder, entries), error)) {
        removeTemps();
        return false;
    }
    Reached(FileSetStep::JournalWritten);
    std::size_t renamed = 0;
    std::string failure;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::rename(entries[i].temp.c_str(), entries[i].target.c_str()) == 0) {
            if (++renamed == 1) Reached(FileSetStep::FirstFileRenamed);
        } else if (failure.empty()) {
            const int errnum = errno;
            failure = FileFailure(files[i].path, "cannot be replaced", errnum);
        }
    }
    std::error_code ec;
    if (!failure.empty() && renamed == 0) {
        // Nothing changed yet: the change is dropped whole.
        removeTemps();
        fs::remove(journal, ec);
        if (error) *error = failure;
        return false;
    }
    if (!failure.empty()) {
        // Part of the change is in place: the journal stays, so that the next program to open
        // these files finishes it.
        if (error) *error = failure + " The change is finished when these files are next opened.";
        return false;
    }
    SyncFolders(entries);
    fs::remove(journal, ec);
    return true;
}

FileSetRecovery RecoverFileSets(const std::vector<std::string>& paths) {
    FileSetRecovery report;
    const std::vector<fs::path> folders = FoldersOf(paths);
    // Every journal first: a journal may name a temporary file in another folder, which the
    // removal of leftovers must not take before the journal is finished.
    for (const fs::path& folder : folders)
        for (const fs::path& file : FilesIn(folder)) {
            const auto owner = JournalOwner(file.filename().string());
            if (owner && !WrittenByAnotherRunningProgram(*owner)) Repair(file, report);
        }
    for (const fs::path& folder : folders) {
        bool any = false;
        for (const fs::path& file : FilesIn(folder)) {
            const auto owner = TemporaryFileOf(file.filename().string());
            if (!owner || WrittenByAnotherRunningProgram(owner->processId)) continue;
            std::error_code ec;
            if (fs::is_regular_file(fs::symlink_status(file, ec)) && fs::remove(file, ec)) {
                ++report.removed;
                any = true;
            }
        }
        if (any) SyncFolderOf((folder / "x").string());
    }
    return report;
}

std::vector<std::string> LeagueFiles(const std::string& leaguePath, const League& league) {
    std::vector<std::string> files{leaguePath};
    for (std::size_t row = 1; row < league.Teams.size(); ++row)
        for (const std::string* path : {&league.Teams[row].TeamFile, &league.Teams[row].StatFile})
            if (!path->empty()) files.push_back(*path);
    return files;
}
