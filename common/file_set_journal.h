#pragma once
// The journal of files written together (file_set_write.h): a small file beside them (a copy in
// each of their folders), "vud-changes.<pid>-<count>.journal", that names each file and the
// temporary file holding its new version ("<file>.<pid>-<count>.change.vudtmp"), written before
// the renames so that whoever opens the files next can finish them.
//
// Older versions of these programs wrote "vud-files.<pid>-<count>.journal" beside temporary files
// "<file>.<pid>-<count>.vudtmp", and took any journal of that name they could not read for a
// damaged one (set it aside and removed the new versions beside it). Today's names are ones they
// do not know: they pass over today's journals and new versions, and today's recovery reads
// both kinds of names, each journal with its own kind of temporary names.
//
// Its text, lines ending in LF:
//
//   vud file set 2
//   <count of files>
//   then for each file: its path and its temporary file's path (both relative to the journal's
//   folder), the new version's size in bytes and its hash (16 hex digits), and the size and
//   hash of the version the file held when the journal was written ("-" and "-" when there was
//   no file), a line each
//   end <hash of all the text before this line, 16 hex digits>
//
// The version a file held is what tells recovery that a file changed after the journal was
// written (by a program that did not finish the change first, or by hand), so that it never
// renames a new version over that change. A journal of the first kind ("vud file set", four
// lines a file) holds no such version and is still read.
//
// The hash proves the journal whole, not that this system wrote it: a journal is read as outside
// input, within bounds the caller sets.

#include "common/content_hash.h"
#include "common/text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How every journal's text begins, of either kind.
inline constexpr std::string_view JournalHeader = "vud file set";

// Whether bytes, the start of a file, are the start of a journal's text of either kind as far as
// they go (an unfinished journal's temporary file); no bytes are the start of any file.
bool BeginsAsJournal(std::string_view bytes);

// What a journal says of the file its new version replaces.
enum class Prior {
    Unknown, // a journal of the first kind: not said
    Absent,  // there was no file
    Present, // the file held priorVersion
};

struct JournalEntry {
    std::string target; // as the journal's lines hold them
    std::string temp;
    FileVersion version; // the new version
    Prior prior = Prior::Unknown;
    FileVersion priorVersion;
    bool operator==(const JournalEntry&) const = default;
};

// A journal's text. Each path a line; no path holds a line break. Entries whose prior version is
// Unknown, all of them, make a journal of the first kind.
std::string JournalText(const std::vector<JournalEntry>& entries);

// The entries of a journal's text, or nothing when it is not one the writer wrote whole: the
// header, a count of 2..maxEntries in decimal digits, four or six lines for each entry (a path
// without NUL or CR, another, a size in decimal digits within 64 bits, a hash of 16 hex digits,
// and in a journal of today's kind the prior size and hash, or "-" twice) and the end line
// holding the hash of the text before it, nothing after it. Reads every number checked, without
// an exception.
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text,
                                                      std::size_t maxEntries);

// A path as a journal in folder names it: relative to the folder when it can be.
std::string JournalLine(const std::filesystem::path& folder, const std::filesystem::path& path);

// A new journal's file name; the process that wrote a journal of this name (of either kind) and
// its count (nothing when it is no journal's name).
std::string NewJournalName();
std::optional<TemporaryFileOwner> JournalOwner(std::string_view fileName);

// How today's writer ends the name of a new version it writes for a journal, after
// "<file>.<pid>-<count>" (older versions ended it in ".vudtmp" alone).
inline constexpr std::string_view ChangeTemporaryEnding = ".change.vudtmp";
// For a temporary file's name: its target, writer and count when it is a new version of a change
// of files written together, of either kind (nothing otherwise).
std::optional<TemporaryFileOwner> ChangeTemporaryFileOf(std::string_view fileName);
// The same only when it is of the kind the journal of that name writes.
std::optional<TemporaryFileOwner> ChangeTemporaryFileOf(std::string_view fileName,
                                                        std::string_view journalName);

// Whether a file name has the form of the programs' own working files: a journal (of either kind)
// or a temporary file holding a new version (the safe writer's, or a change's of either kind).
// Recovery takes a file of such a name for a writer's, and removes it or sets it aside, so no
// file the keeper names is given one.
bool IsWorkingFileName(std::string_view fileName);
