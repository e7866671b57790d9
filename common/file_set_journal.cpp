#include "common/file_set_journal.h"

#include "common/content_hash.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view JournalStem = "vud-files";
constexpr std::string_view JournalEnding = ".journal";
constexpr std::string_view EndMark = "end ";
constexpr std::size_t HexDigits = 16;
// "end " and the hash, then the line end.
constexpr std::size_t EndLineLength = EndMark.size() + HexDigits + 1;

std::string Hex(std::uint64_t value) {
    char text[HexDigits + 1];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::optional<std::uint64_t> FromHex(std::string_view text) {
    if (text.size() != HexDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// Decimal digits only, the whole text, within 64 bits, written as the writer writes a number
// (no sign, no blank, no 0 before another digit).
std::optional<std::uint64_t> FromDecimal(std::string_view text) {
    std::uint64_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9' ||
        (text.front() == '0' && text.size() > 1))
        return std::nullopt;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next line of text (without its line end), taken off text; nothing when no line end is left.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

bool IsPathLine(std::string_view line) {
    return !line.empty() && line.find_first_of(std::string_view("\0\r", 2)) == std::string::npos;
}

} // namespace

std::string JournalText(const std::vector<JournalEntry>& entries) {
    std::string text = std::string(JournalHeader) + "\n" + std::to_string(entries.size()) + "\n";
    for (const JournalEntry& e : entries)
        text +=
            e.target + "\n" + e.temp + "\n" + std::to_string(e.size) + "\n" + Hex(e.hash) + "\n";
    return text + std::string(EndMark) + Hex(ContentHash(text)) + "\n";
}

std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text,
                                                      std::size_t maxEntries) {
    if (text.size() < EndLineLength) return std::nullopt;
    std::string_view body = text.substr(0, text.size() - EndLineLength);
    const std::string_view endLine = text.substr(body.size());
    const auto sum = FromHex(endLine.substr(EndMark.size(), HexDigits));
    if (!endLine.starts_with(EndMark) || endLine.back() != '\n' || !sum ||
        *sum != ContentHash(body))
        return std::nullopt;
    const auto header = TakeLine(body);
    const auto countLine = header ? TakeLine(body) : std::nullopt;
    const auto count = countLine ? FromDecimal(*countLine) : std::nullopt;
    // A set of one file is written without a journal.
    if (!header || *header != JournalHeader || !count || *count < 2 || *count > maxEntries)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    entries.reserve(static_cast<std::size_t>(*count));
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto target = TakeLine(body);
        const auto temp = target ? TakeLine(body) : std::nullopt;
        const auto sizeLine = temp ? TakeLine(body) : std::nullopt;
        const auto hashLine = sizeLine ? TakeLine(body) : std::nullopt;
        if (!hashLine || !IsPathLine(*target) || !IsPathLine(*temp)) return std::nullopt;
        const auto size = FromDecimal(*sizeLine);
        const auto hash = FromHex(*hashLine);
        if (!size || !hash) return std::nullopt;
        entries.push_back({std::string(*target), std::string(*temp), *size, *hash});
    }
    if (!body.empty()) return std::nullopt;
    return entries;
}

std::string JournalLine(const fs::path& folder, const fs::path& path) {
    const fs::path relative = path.lexically_relative(folder);
    return (relative.empty() ? path : relative).string();
}

std::uint64_t JournalSizeLimit(const std::vector<std::string>& targets) {
    // Per file: the target line, the temporary file's line (the target's and at most
    // ".<9 digits>-<20 digits>.vudtmp"), a size of at most 20 digits and the hash line: within
    // twice the path and 128.
    std::uint64_t limit = JournalHeader.size() + 1 + 21 + EndLineLength;
    for (const std::string& target : targets) limit += 2 * target.size() + 128;
    return limit;
}

std::string NewJournalName() {
    return OwnedFileName(std::string(JournalStem), JournalEnding);
}

std::optional<TemporaryFileOwner> JournalOwner(std::string_view fileName) {
    auto owner = OwnedFileOf(fileName, JournalEnding);
    if (!owner || owner->target != JournalStem) return std::nullopt;
    return owner;
}
