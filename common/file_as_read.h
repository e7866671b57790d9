#pragma once
// What a program read of a league's file, by which its writer knows whether the file still holds
// that: a writer never replaces a file another program (or a hand, or a stopped change finished
// since) changed after this program read it, unless the user says so (file_set_write.h).

#include "common/content_hash.h"
#include "common/regular_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What stood at a file's path when it was read or written: no file, or a version of it.
enum class Presence { Absent, Present };
struct FoundVersion {
    Presence presence = Presence::Absent;
    FileVersion version; // when Present
    bool operator==(const FoundVersion&) const = default;
};
inline FoundVersion PresentVersion(FileVersion version) {
    return {Presence::Present, version};
}
// A version no file holds: a writer that expects it asks about whatever file stands there (a
// file it could not look at, or did not read).
inline constexpr FoundVersion NoFileHolds{Presence::Present, {~std::uint64_t{0}, 0}};

// A file a program holds in memory: its path and what the file held when it was last read or
// written by this program.
struct FileAsRead {
    std::string path;
    FoundVersion found;
};

// What a writer of path expects to find there: what it last read or wrote when that was the same
// file (the same path, or one that resolves to it); none when it never read the file at path (a
// file the user names anew is written as before).
std::optional<FoundVersion> ExpectedVersion(const std::optional<FileAsRead>& read,
                                            const std::string& path);
// The file as its writer has just written it.
FileAsRead WrittenAs(const std::string& path, std::string_view content);

// What a look at a file's path found. A file is looked at within ItemFileSizeLimit, as every
// reader reads one: a larger one is never read whole.
enum class Look { Found, TooLarge, Unreadable };
struct FileLook {
    Look look = Look::Unreadable;
    FoundVersion found;     // when Found
    std::uint64_t size = 0; // when TooLarge
    int errnum = 0;         // when Unreadable: the system's reason, 0 for none
};
FileLook LookAtFile(const std::string& path);

// What stands at path against versions known of it, read no further than needed: the file is read
// (and its version given) only when its length is that of one of them, within ItemFileSizeLimit,
// so that a file of another length is known to be none of them without a byte read.
struct KnownLook {
    Found found = Found::Missing;       // Unreadable also when the read failed
    int errnum = 0;                     // when Unreadable: the system's reason
    std::optional<FileVersion> version; // when read
};
KnownLook LookAgainst(const std::string& path, const std::vector<FileVersion>& known);

// What a failed look says of the file, completing "The file "x" ...": "is 3221225472 bytes
// long; such a file is at most 4194304 bytes long", "cannot be read: Permission denied".
std::string LookFailure(const FileLook& look);

// Runs read (a reader of the file at path, true when it read it whole, giving the version of the
// very bytes it read) and gives what was found. The version is that of the bytes the reader took
// in, so another program replacing the file meanwhile can never be taken for what was read. False
// when read fails; error then holds read's own words.
bool ReadAsFound(const std::function<bool(FileVersion*)>& read, FoundVersion* found);
