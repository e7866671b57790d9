#pragma once
// A 64-bit hash of bytes (FNV-1a), by which a journal of files written together checks that a
// file is whole (file_set_journal.h).

#include <cstdint>
#include <string_view>

// A hash may be carried on over the next bytes: ContentHash(b, ContentHash(a)) is
// ContentHash(a + b).
inline constexpr std::uint64_t ContentHashStart = 0xcbf29ce484222325ull;
std::uint64_t ContentHash(std::string_view bytes, std::uint64_t hash = ContentHashStart);
