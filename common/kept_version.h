#pragma once
// The new version of a league's file that a stopped change could not put in its place, as the
// file had changed after the change's journal was written (file_set_recovery.h): kept beside the
// file as "<file>.unapplied-<writer>-<count>" ("-2", "-3" ... added when that is taken), never
// removed by recovery, and told at every opening of a league whose file it lies beside, with what
// it holds that the file does not.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The name of the kept version of the file named target (a file name) for the change of that
// writer and count: attempt 1 first, then 2, 3 ... while a name is taken.
std::string KeptVersionName(const std::string& target, int writer, std::uint64_t count,
                            int attempt);

// The name of the file whose kept version fileName names; nothing for any other name.
std::optional<std::string> KeptVersionTarget(std::string_view fileName);

// What the kept version at kept holds against the file at file (named shownFile), as sentences
// that follow the one naming them: for team files the players, by name, whose IDs only one of the
// two holds; for statistics files the games (wins, losses and ties) each holds. Empty when either
// cannot be read as such a file, or no player differs. The kept version is outside input: read
// only when it is a regular file (never through a link) within the reader's size cap, as the file
// itself is.
std::string KeptVersionDifference(const std::filesystem::path& kept, const std::string& file,
                                  const std::string& shownFile);
