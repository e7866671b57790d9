/*
 * Wraps a POSIX descriptor in a move-only owner and builds the opening and reading of regular
 * files on it. OpenFoundFile checks the name with stat or lstat, opens it without blocking, then
 * checks the descriptor again with fstat. ReadFileInPieces and ReadWholeFile read with pread at
 * explicit offsets against a size the caller supplies, and fail when the file does not hold
 * exactly that many bytes. A function held in a local static can make any opening fail first with
 * a chosen errno.
 */
#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

// Leaves other at -1, so its destructor closes nothing.
OpenFile::OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        // Closes the descriptor already held before taking the other's, so it is not leaked; the
        // self-move check keeps it from closing its own.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

OpenFile::~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OpenFile::lock() const {
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool OpenFile::stillNamed(const std::string& path) const {
    struct stat open {
    }, named{};
    // An st_nlink of 0 means the open file was removed. lstat looks at the name itself, not a link
    // target, so a link now standing at path counts as a different file.
    return ::fstat(fd_, &open) == 0 && open.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::uint64_t OpenFile::size() const {
    struct stat st {};
    // A failed fstat gives 0, which the size checks in the readers then see as a mismatch unless 0
    // bytes were expected.
    return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

namespace {

std::function<int(const std::string&)>& ReadFailure() {
    static std::function<int(const std::string&)> failure;
    return failure;
}

} // namespace

void SetReadFailureForTests(std::function<int(const std::string& path)> failure) {
    ReadFailure() = std::move(failure);
}

FoundFile OpenFoundFile(const std::string& path, Links links) {
    const bool follow = links == Links::Follow;
    FoundFile found;
    if (ReadFailure())
        if (const int errnum = ReadFailure()(path); errnum != 0) {
            found.found = Found::Unreadable;
            found.errnum = errnum;
            return found;
        }
    struct stat st {};
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
        // ENOTDIR (some part of the path is not a folder) counts as missing, not unreadable.
        found.found = errno == ENOENT || errno == ENOTDIR ? Found::Missing : Found::Unreadable;
        found.errnum = errno;
        return found;
    }
    if (!S_ISREG(st.st_mode)) {
        found.found = Found::NotRegular;
        return found;
    }
    // Checked again on the open file: the name may have been replaced in between.
    OpenFile file(
        ::openat(AT_FDCWD, path.c_str(),
                 O_RDONLY | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file) {
        found.errnum = errno;
        // ELOOP is what O_NOFOLLOW gives on a link, so it counts as NotRegular, as an lstat of a
        // link would.
        found.found = errno == ENOENT  ? Found::Missing
                      : errno == ELOOP ? Found::NotRegular
                                       : Found::Unreadable;
        return found;
    }
    struct stat opened {};
    if (::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        found.found = Found::NotRegular;
        return found;
    }
    found.found = Found::RegularFile;
    found.file = std::move(file);
    return found;
}

std::optional<OpenFile> OpenRegularFile(const std::string& path, Links links) {
    FoundFile found = OpenFoundFile(path, links);
    if (found.found != Found::RegularFile) return std::nullopt;
    return std::move(found.file);
}

bool ReadFileInPieces(const OpenFile& file, std::uint64_t size,
                      const std::function<void(std::string_view)>& piece) {
    if (file.size() != size) return false;
    char buffer[65536];
    std::uint64_t at = 0;
    while (at < size) {
        const std::uint64_t left = size - at;
        // pread at an explicit offset leaves the descriptor's position alone; each request is at
        // most the 64 KiB buffer.
        const ssize_t n = ::pread(file.fd(), buffer, left < sizeof buffer ? left : sizeof buffer,
                                  static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes before size is reached means the file shrank.
        if (n <= 0) return false;
        piece(std::string_view(buffer, static_cast<std::size_t>(n)));
        at += static_cast<std::uint64_t>(n);
    }
    // Nothing beyond: the file did not grow while it was read.
    char more;
    // A one-byte read at offset size must return 0. A byte there means the file grew, and -1 an
    // error; either gives false.
    return ::pread(file.fd(), &more, 1, static_cast<off_t>(size)) == 0;
}

std::optional<std::string> ReadWholeFile(const OpenFile& file, std::uint64_t size) {
    // Checked before reserving so that a wrong size allocates nothing.
    if (file.size() != size) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    if (!ReadFileInPieces(file, size, [&](std::string_view piece) { bytes.append(piece); }))
        return std::nullopt;
    return bytes;
}
