#pragma once
// Whether a program is still writing a file: an advisory lock (flock) on the open file, which the
// writer takes before anything is written and the kernel releases when the file is closed or the
// program dies. The safe writer holds it on its temporary files, and the writer of a file set on
// its journal, for as long as they are written; recovery acts only on a file whose lock it can
// take, so never on one a running program is writing, whatever process now has the writer's id.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An open file, closed (and its lock released) when it goes.
class OpenFile {
  public:
    OpenFile() = default;
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Takes the lock without waiting; false (errno EWOULDBLOCK) when another open file holds it,
    // or with the system's reason when the file system has no locks.
    bool lock() const;
    // Whether the file is still the one named path: not removed or replaced since it was opened.
    bool stillNamed(const std::string& path) const;
    std::uint64_t size() const;

  private:
    int fd_ = -1;
};

enum class FileProbe {
    Missing,    // no file of that name
    NotRegular, // a link, a folder, a FIFO, a device ...
    Unreadable, // it cannot be opened
    InUse,      // a running program holds its lock (or the file system has no locks)
    Locked,     // opened, and its lock now held here
};

struct ProbedFile {
    FileProbe state = FileProbe::Missing;
    OpenFile file;  // open, and locked, when state is Locked
    int errnum = 0; // why, when Unreadable
};

// Opens an existing regular file for reading, without following a link and without waiting on a
// FIFO, and takes its lock without waiting.
ProbedFile LockExistingFile(const std::string& path);

// Whether a file named by a link is opened: never for what recovery finds in a folder; for what
// a league names, which may be a link the user made.
enum class Links { Refuse, Follow };

// Opens an existing regular file for reading, without waiting on a FIFO or a device (and, unless
// links are followed, without following a link); nothing when there is none (or it cannot be
// opened).
std::optional<OpenFile> OpenRegularFile(const std::string& path, Links links = Links::Refuse);

// Reads the open file from its start in pieces of at most 64 KiB, handing each to piece: false
// when it does not hold exactly size bytes or cannot be read.
bool ReadFileInPieces(const OpenFile& file, std::uint64_t size,
                      const std::function<void(std::string_view)>& piece);
// Every byte of the open file, which must hold exactly size bytes (bounded by the caller: all of
// it is held in memory); nothing otherwise.
std::optional<std::string> ReadWholeFile(const OpenFile& file, std::uint64_t size);
