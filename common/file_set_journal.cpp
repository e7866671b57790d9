/*
 * Writes and reads a journal's text and knows the names of journals and of change temporary files.
 * JournalText writes the header, the count and each entry's lines, then an end line with the hash
 * of all of that. ParseJournal first checks that end line, then takes lines off the front of the
 * remaining body in the same order, failing on the first line that is missing or malformed. Names
 * are built and read through OwnedFileName and OwnedFileOf. Either journal stem is read, and each
 * stem is paired with its own form of temporary name.
 */
#include "common/file_set_journal.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Stem of journals written now; the older stem below is only recognized, never written.
constexpr std::string_view JournalStem = "vud-changes";
constexpr std::string_view OlderJournalStem = "vud-files";
constexpr std::string_view JournalEnding = ".journal";
// Today's journals say what each file held before; the first kind did not.
constexpr std::string_view PriorMark = " 2";
constexpr std::string_view NoFile = "-";
constexpr std::string_view EndMark = "end ";
// Every hash is written as exactly 16 hex digits, so the end line has a fixed length.
constexpr std::size_t HexDigits = 16;
// "end " and the hash, then the line end.
constexpr std::size_t EndLineLength = EndMark.size() + HexDigits + 1;

std::string Hex(std::uint64_t value) {
    char text[HexDigits + 1];
    // Zero-padded lowercase, e.g. 255 becomes "00000000000000ff".
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::optional<std::uint64_t> FromHex(std::string_view text) {
    // Only the form Hex writes is taken: exactly 16 digits, lowercase only, so "FF" or a 15-digit
    // hash is rejected; 16 digits fill 64 bits and the shifts never overflow.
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
    // from_chars would accept "07"; checking the first character keeps one spelling for each
    // number, while "0" alone is still allowed.
    if (text.empty() || text.front() < '0' || text.front() > '9' ||
        (text.front() == '0' && text.size() > 1))
        return std::nullopt;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond 64 bits gives a fault, and trailing text such as "12x" leaves end short of
    // the text's end.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next line of text (without its line end), taken off text; nothing when no line end is left.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    // A last line without its LF is not taken, so text cut off mid-line fails to parse.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

bool IsPathLine(std::string_view line) {
    // The two-character view is needed so that the NUL is one of the searched characters; a plain
    // literal would end at it.
    return !line.empty() && line.find_first_of(std::string_view("\0\r", 2)) == std::string::npos;
}

// A size line and a hash line; nothing when either is not as the writer writes it.
std::optional<FileVersion> TakeVersion(std::string_view& text) {
    const auto sizeLine = TakeLine(text);
    // Each step runs only when the one before succeeded, so any missing or malformed line yields
    // nothing.
    const auto hashLine = sizeLine ? TakeLine(text) : std::nullopt;
    const auto size = hashLine ? FromDecimal(*sizeLine) : std::nullopt;
    const auto hash = size ? FromHex(*hashLine) : std::nullopt;
    if (!hash) return std::nullopt;
    return FileVersion{*size, *hash};
}

} // namespace

std::string JournalText(const std::vector<JournalEntry>& entries) {
    // When every entry is Unknown, and also when there are none, the first kind is written: the
    // header without PriorMark and four lines an entry.
    const bool firstKind = std::all_of(entries.begin(), entries.end(), [](const JournalEntry& e) {
        return e.prior == Prior::Unknown;
    });
    std::string text = std::string(JournalHeader) + (firstKind ? "" : std::string(PriorMark)) +
                       "\n" + std::to_string(entries.size()) + "\n";
    const auto version = [](const FileVersion& v) {
        return std::to_string(v.size) + "\n" + Hex(v.hash) + "\n";
    };
    for (const JournalEntry& e : entries) {
        text += e.target + "\n" + e.temp + "\n" + version(e.version);
        if (firstKind) continue;
        text += e.prior == Prior::Present ? version(e.priorVersion)
                                          : std::string(NoFile) + "\n" + std::string(NoFile) + "\n";
    }
    // The hash covers everything before "end ", header and count included, and it is the same hash
    // ParseJournal computes over body.
    return text + std::string(EndMark) + Hex(ContentHash(text)) + "\n";
}

std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view text,
                                                      std::size_t maxEntries) {
    // Too short to hold even the end line.
    if (text.size() < EndLineLength) return std::nullopt;
    // The end line is the last 21 bytes: 4 for "end ", 16 hex digits and the LF.
    std::string_view body = text.substr(0, text.size() - EndLineLength);
    const std::string_view endLine = text.substr(body.size());
    const auto sum = FromHex(endLine.substr(EndMark.size(), HexDigits));
    if (!endLine.starts_with(EndMark) || endLine.back() != '\n' || !sum ||
        *sum != ContentHash(body))
        return std::nullopt;
    const auto header = TakeLine(body);
    // The header must be exactly one of the two forms; any other header is rejected by the check
    // below.
    const bool withPrior = header && *header == std::string(JournalHeader) + std::string(PriorMark);
    const auto countLine = header ? TakeLine(body) : std::nullopt;
    const auto count = countLine ? FromDecimal(*countLine) : std::nullopt;
    // A set of one file is written without a journal.
    if (!header || (*header != JournalHeader && !withPrior) || !count || *count < 2 ||
        *count > maxEntries)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    // count is at most maxEntries here, so the reservation is bounded by the caller.
    entries.reserve(static_cast<std::size_t>(*count));
    for (std::uint64_t i = 0; i < *count; ++i) {
        JournalEntry entry;
        const auto target = TakeLine(body);
        const auto temp = target ? TakeLine(body) : std::nullopt;
        const auto version = temp ? TakeVersion(body) : std::nullopt;
        if (!version || !IsPathLine(*target) || !IsPathLine(*temp)) return std::nullopt;
        entry.target = std::string(*target);
        entry.temp = std::string(*temp);
        entry.version = *version;
        if (withPrior) {
            // The prior lines are first read on a copy: "-" twice means Absent and is consumed;
            // anything else must parse as a size and hash, so "-" followed by a hash fails.
            std::string_view rest = body;
            const auto sizeLine = TakeLine(rest);
            const auto hashLine = sizeLine ? TakeLine(rest) : std::nullopt;
            if (hashLine && *sizeLine == NoFile && *hashLine == NoFile) {
                entry.prior = Prior::Absent;
                body = rest;
            } else {
                const auto prior = TakeVersion(body);
                if (!prior) return std::nullopt;
                entry.prior = Prior::Present;
                entry.priorVersion = *prior;
            }
        }
        entries.push_back(std::move(entry));
    }
    // Any line left after the last entry, before the end line, rejects the text.
    if (!body.empty()) return std::nullopt;
    return entries;
}

bool BeginsAsJournal(std::string_view bytes) {
    const std::string header(JournalHeader);
    for (const std::string& line : {header + "\n", header + std::string(PriorMark) + "\n"}) {
        // Compared only as far as both go: empty bytes match, and so does "vud f". Longer bytes
        // must begin with a whole header line, so "vud file set 2\n..." fails against the first
        // form at the blank but matches the second.
        const std::size_t common = std::min(bytes.size(), line.size());
        if (line.compare(0, common, bytes.substr(0, common)) == 0) return true;
    }
    return false;
}

std::string JournalLine(const fs::path& folder, const fs::path& path) {
    // lexically_relative gives an empty path when the two cannot be related, and then the whole
    // path is written.
    const fs::path relative = path.lexically_relative(folder);
    return (relative.empty() ? path : relative).string();
}

std::string NewJournalName() {
    return OwnedFileName(std::string(JournalStem), JournalEnding);
}

std::optional<TemporaryFileOwner> JournalOwner(std::string_view fileName) {
    auto owner = OwnedFileOf(fileName, JournalEnding);
    // Both stems are accepted, so journals of the older kind are still found.
    if (!owner || (owner->target != JournalStem && owner->target != OlderJournalStem))
        return std::nullopt;
    return owner;
}

std::optional<TemporaryFileOwner> ChangeTemporaryFileOf(std::string_view fileName) {
    // Today's ".change.vudtmp" form is tried first, then the older form.
    if (auto owner = OwnedFileOf(fileName, ChangeTemporaryEnding)) return owner;
    return TemporaryFileOf(fileName);
}

std::optional<TemporaryFileOwner> ChangeTemporaryFileOf(std::string_view fileName,
                                                        std::string_view journalName) {
    const auto journal = JournalOwner(journalName);
    if (!journal) return std::nullopt;
    // A journal claims only the temporary names of its own kind: today's stem goes with
    // ChangeTemporaryEnding, the older stem with the older form.
    return journal->target == JournalStem ? OwnedFileOf(fileName, ChangeTemporaryEnding)
                                          : TemporaryFileOf(fileName);
}

bool IsWorkingFileName(std::string_view fileName) {
    return JournalOwner(fileName) || ChangeTemporaryFileOf(fileName);
}
