#include "common/content_hash.h"

#include "common/regular_file.h"

std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash) {
    // Every file read or written is hashed whole: the loop's own count and jump are paid once
    // for eight bytes.
#pragma GCC unroll 8
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::optional<FileVersion> VersionOfFile(const OpenFile& file) {
    FileVersion version{file.size(), ContentHashStart};
    if (!ReadFileInPieces(file, version.size, [&](std::string_view piece) {
            version.hash = ContentHash(piece, version.hash);
        }))
        return std::nullopt;
    return version;
}
