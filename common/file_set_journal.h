#pragma once
// The journal of files written together (file_set_write.h): a small file beside them (a copy in
// each of their folders), "vud-files.<pid>-<count>.journal", that names each file and the
// temporary file holding its new version, written before the renames so that whoever opens the
// files next can finish them. Its text, lines ending in LF:
//
//   vud file set
//   <count of files>
//   then for each file: its path and its temporary file's path (both relative to the journal's
//   folder), the new version's size in bytes and its hash (16 hex digits), a line each
//   end <hash of all the text before this line, 16 hex digits>
//
// The hash proves the journal whole, not that this system wrote it: a journal is read as outside
// input, within bounds the caller sets.

#include "common/text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JournalEntry {
    std::string target; // as the journal's lines hold them
    std::string temp;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

inline constexpr std::string_view JournalHeader = "vud file set";

// A journal's text. Each path a line; no path holds a line break.
std::string JournalText(const std::vector<JournalEntry>& entries);

// The entries of a journal's text, or nothing when it is not one the writer wrote whole: the
// header, a count of 2..maxEntries in decimal digits, four lines for each entry (a path without
// NUL or CR, another, a size in decimal digits within 64 bits, a hash of 16 hex digits) and the
// end line holding the hash of the text before it, nothing after it. Reads every number checked,
// without an exception.
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text,
                                                      std::size_t maxEntries);

// A path as a journal in folder names it: relative to the folder when it can be.
std::string JournalLine(const std::filesystem::path& folder, const std::filesystem::path& path);

// The longest journal a writer makes naming some of the given files (paths as the journal holds
// them): each path twice (the temporary file's name is the target's with "<pid>-<count>.vudtmp"
// added), its size and hash, and the header and end lines.
std::uint64_t JournalSizeLimit(const std::vector<std::string>& targets);

// A new journal's file name; the process that wrote a journal of this name and its count
// (nothing when it is no journal's name).
std::string NewJournalName();
std::optional<TemporaryFileOwner> JournalOwner(std::string_view fileName);
