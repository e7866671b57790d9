/*
 * Tells what a file holds now as a version (its size and content hash), so that a writer can
 * compare it with what it last read or wrote. LookAtFile and LookAgainst both open the path
 * following links and learn the size before reading a byte; only a regular file within
 * ItemFileSizeLimit is then hashed whole through VersionOfFile. ExpectedVersion pairs a remembered
 * read with a path, and ReadAsFound wraps a reader's version as a present one. errno is cleared
 * before each hash, so a failed read reports the system's reason, or EIO when it set none.
 */
#include "common/file_as_read.h"

#include "common/folder_paths.h"
#include "common/regular_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

std::optional<FoundVersion> ExpectedVersion(const std::optional<FileAsRead>& read,
                                            const std::string& path) {
    // An empty path on either side never matches, so no path is resolved for it.
    if (!read || path.empty() || read->path.empty()) return std::nullopt;
    if (read->path == path) return read->found;
    // Two spellings of one file, such as a link and its target, match by their resolved paths;
    // when either cannot be resolved, nothing is expected.
    const auto a = ResolvedPath(read->path);
    const auto b = ResolvedPath(path);
    if (a && b && *a == *b) return read->found;
    return std::nullopt;
}

FileAsRead WrittenAs(const std::string& path, std::string_view content) {
    return {path, PresentVersion(VersionOfBytes(content))};
}

FileLook LookAtFile(const std::string& path) {
    FileLook look;
    FoundFile file = OpenFoundFile(path, Links::Follow);
    switch (file.found) {
    case Found::Missing:
        // A missing file is a successful look: found stays Absent, so the writer sees that no file
        // stands there rather than a failure.
        look.look = Look::Found;
        return look;
    case Found::NotRegular:
        // Anything but a regular file is given EISDIR, which LookFailure turns into "is no regular
        // file".
        look.errnum = EISDIR;
        return look;
    case Found::Unreadable:
        look.errnum = file.errnum;
        return look;
    case Found::RegularFile:
        break;
    }
    // Its size is known before a byte is read: a file beyond the cap costs nothing.
    if (file.file.size() > ItemFileSizeLimit) {
        look.look = Look::TooLarge;
        look.size = file.file.size();
        return look;
    }
    errno = 0;
    const auto version = VersionOfFile(file.file);
    if (!version) {
        look.errnum = errno != 0 ? errno : EIO;
        return look;
    }
    look.look = Look::Found;
    look.found = PresentVersion(*version);
    return look;
}

KnownLook LookAgainst(const std::string& path, const std::vector<FileVersion>& known) {
    FoundFile file = OpenFoundFile(path, Links::Follow);
    KnownLook look{file.found, file.errnum, std::nullopt};
    if (file.found != Found::RegularFile) return look;
    const std::uint64_t size = file.file.size();
    // When no known version has this size, the file cannot hold any of them, so version stays
    // empty and nothing is read.
    const bool sized = std::any_of(known.begin(), known.end(),
                                   [size](const FileVersion& v) { return v.size == size; });
    if (!sized || size > ItemFileSizeLimit) return look;
    errno = 0;
    look.version = VersionOfFile(file.file);
    if (!look.version) {
        // The file opened but could not be read whole, so it is reported as Unreadable.
        look.found = Found::Unreadable;
        look.errnum = errno != 0 ? errno : EIO;
    }
    return look;
}

std::string LookFailure(const FileLook& look) {
    if (look.look == Look::TooLarge)
        return "is " + std::to_string(look.size) + " bytes long; such a file is at most " +
               std::to_string(ItemFileSizeLimit) + " bytes long";
    if (look.errnum == EISDIR) return "is no regular file";
    return "cannot be read" +
           (look.errnum != 0 ? ": " + std::string(std::strerror(look.errnum)) : std::string());
}

bool ReadAsFound(const std::function<bool(FileVersion*)>& read, FoundVersion* found) {
    FileVersion version;
    if (!read(&version)) return false;
    // found is written only on success, and only when given.
    if (found) *found = PresentVersion(version);
    return true;
}
