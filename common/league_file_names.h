#pragma once
// A league's files as messages name them, and the folders that naming compares: a row's relative
// path is taken from the program's working folder, wherever the league file lies.

#include <filesystem>
#include <string>

// The working folder relative names are taken from (empty: the program's), resolved.
std::filesystem::path WorkingFolderOf(const std::string& workingFolder);

// The folder the league file lies in, resolved; the working folder for a league with no file yet.
std::filesystem::path LeagueFolderOf(const std::string& leagueFile,
                                     const std::filesystem::path& working);

// A file the league at leagueFile names, as a question or a message names it: name as the
// league holds it when the file lies in the league file's folder (or the league has no file
// yet and the file lies in the working folder), else the file with its folder
// ("/home/kim/w3/quillmoor.sts"). An empty name stays empty.
std::string LeagueFileInMessage(const std::string& leagueFile, const std::string& name,
                                const std::string& workingFolder = {});
