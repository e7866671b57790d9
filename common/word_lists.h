#pragma once
// Lists in the words of a message: the files of a change, the places of a lineup.

#include <initializer_list>
#include <string>
#include <vector>

// The items joined by commas and a last "and": "a, b and c".
std::string ListInWords(const std::vector<std::string>& items);
// The first most items so joined and the rest counted: "a, b and 3 more", then more's words
// ("a, b and 3 more files"). of counts every item when items holds only the first few of them.
std::string ListInWordsAtMost(const std::vector<std::string>& items, std::size_t most,
                              const std::string& more = {}, std::size_t of = 0);
// The names in double quotes, so joined: "\"a\", \"b\" and \"c\"".
std::string QuotedNames(const std::vector<std::string>& names);
// Texts told one after the other, a line each (CR LF between them); the empty ones left out.
std::string ToldInTurn(std::initializer_list<std::string> texts);
