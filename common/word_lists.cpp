/*
 * Joins texts into message wording: ListInWordsAtMost and QuotedNames shape their items, then
 * ListInWords adds the commas and the last "and".
 */
#include "common/word_lists.h"

#include <algorithm>

std::string ListInWords(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A single item stands alone; no items give an empty text.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string ListInWordsAtMost(const std::vector<std::string>& items, std::size_t most,
                              const std::string& more, std::size_t of) {
    // of 0 counts just the items given; five items with most 2 give "a, b and 3 more".
    of = std::max(of, items.size());
    if (of <= most) return ListInWords(items);
    std::vector<std::string> shown(items.begin(), items.begin() + std::min(most, items.size()));
    shown.push_back(std::to_string(of - shown.size()) + " more" + more);
    return ListInWords(shown);
}

std::string QuotedNames(const std::vector<std::string>& names) {
    std::vector<std::string> quoted;
    for (const std::string& name : names) quoted.push_back("\"" + name + "\"");
    return ListInWords(quoted);
}

std::string ToldInTurn(std::initializer_list<std::string> texts) {
    std::string all;
    for (const std::string& text : texts)
        if (!text.empty()) all += (all.empty() ? "" : "\r\n") + text;
    return all;
}
