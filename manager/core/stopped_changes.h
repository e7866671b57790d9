#pragma once
// Before a writer of the manager reads or replaces a league's files: what a program stopped
// part-way left over them is finished first (FinishStoppedChanges), or the writer writes nothing.
// Without it a writer would read a file whose new version still waits beside it, or put its own
// version over one that recovery then takes for a file changed since and drops.

#include "manager/core/manager.h"

#include <initializer_list>
#include <string>
#include <vector>

// Finishes the part of stopped changes that lies in files (the league's as League.FileName names
// them; empty names are passed over). True when the writer may go on: told gets what was finished
// or what waits for another league, empty when nothing. False when nothing may be written now:
// error gets why and what to do, followed by notWritten (the writer's own words, "Nothing was
// transferred."; nothing added when empty), and told stays empty.
bool FinishBeforeWriting(const Manager& m, const std::vector<std::string>& files,
                         const std::string& notWritten, std::string* told, std::string* error);

// Texts told one after the other, a line each; the empty ones left out.
std::string ToldInTurn(std::initializer_list<std::string> texts);
