#pragma once
// Opening and reading a regular file: one found in a folder, or one a league names. Nothing but
// a regular file is opened, a FIFO or a device never keeps the program waiting, and a file is
// read within a size known before the first byte.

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
    // Takes the writer's lock (file_lock.h) without waiting; false (errno EWOULDBLOCK) when
    // another open file holds it, or with the system's reason when the file system has no locks.
    bool lock() const;
    // Whether the file is still the one named path: not removed or replaced since it was opened.
    bool stillNamed(const std::string& path) const;
    std::uint64_t size() const;

  private:
    int fd_ = -1;
};

// Whether a file named by a link is opened: never for what recovery finds in a folder; for what
// a league names, which may be a link the user made.
enum class Links { Refuse, Follow };

// What a path names, as the opener found it.
enum class Found {
    Missing,     // no file of that name
    NotRegular,  // a link (when refused), a folder, a FIFO, a device ...
    Unreadable,  // it cannot be opened
    RegularFile, // opened for reading
};

struct FoundFile {
    Found found = Found::Missing;
    OpenFile file;  // open when found is RegularFile
    int errnum = 0; // why, when Unreadable
};

// Opens the file named path for reading when it is a regular file, without waiting on a FIFO or
// a device (and, unless links are followed, without following a link); says what is there
// otherwise.
FoundFile OpenFoundFile(const std::string& path, Links links);

// Tests stand in for a file that cannot be read now (no permission, no descriptor left), which a
// test running as root cannot make for one file alone: while a function is set, opening a path
// for which it gives an errno fails with that reason; 0 lets the opening go on. Null removes it.
void SetReadFailureForTests(std::function<int(const std::string& path)> fails);

// The same when only the open file matters: nothing when there is none (or it cannot be opened).
std::optional<OpenFile> OpenRegularFile(const std::string& path, Links links = Links::Refuse);

// Reads the open file from its start in pieces of at most 64 KiB, handing each to piece: false
// when it does not hold exactly size bytes or cannot be read.
bool ReadFileInPieces(const OpenFile& file, std::uint64_t size,
                      const std::function<void(std::string_view)>& piece);
// Every byte of the open file, which must hold exactly size bytes (bounded by the caller: all of
// it is held in memory); nothing otherwise.
std::optional<std::string> ReadWholeFile(const OpenFile& file, std::uint64_t size);
