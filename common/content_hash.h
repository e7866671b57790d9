#pragma once
// A 64-bit hash of bytes (FNV-1a), by which a journal of files written together knows a file
// whole, and knows again the version a file held (file_set_journal.h).

#include <cstdint>
#include <optional>
#include <string_view>

class OpenFile;

// A hash may be carried on over the next bytes: ContentHash(b, ContentHash(a)) is
// ContentHash(a + b).
inline constexpr std::uint64_t ContentHashStart = 0xcbf29ce484222325ull;
std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = ContentHashStart);

// One version of a file: its length and the hash of its bytes.
struct FileVersion {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileVersion&) const = default;
};

inline FileVersion VersionOfBytes(std::string_view bytes) {
    return {bytes.size(), ContentHash(bytes)};
}

// The version the open file holds, read in pieces from its start; nothing when it cannot be read
// whole now.
std::optional<FileVersion> VersionOfFile(const OpenFile& file);
