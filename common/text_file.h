#pragma once
// Line-oriented text files: the item reader and the safe writer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a file item by item: an item ends at a comma or a line end, blanks around it are
// dropped, an empty line is an empty item; CR LF and LF line ends are both accepted.
class ItemReader {
  public:
    // Reads the whole file; false (with error()) when it cannot be opened.
    bool open(const std::string& path);
    void openText(std::string content); // for tests and in-memory data

    // Next item as text; nullopt at the end of the file.
    std::optional<std::string> nextText();
    // Next item as a number; nullopt at the end or when the item is not a number.
    std::optional<double> nextNumber();
    // Next item as a whole number within [lo, hi]; nullopt otherwise.
    std::optional<int> nextInt(int lo = -32768, int hi = 32767);

    bool atEnd() const;
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

  private:
    std::string content_;
    std::size_t pos_ = 0;
    std::string path_;
    std::string error_;
};

// Writes content to a temporary file beside the target and renames it over the target only
// when the whole file was written; the previous file survives any failure.
bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error);

// Appends text to a file, creating it when missing. False when it cannot be written.
bool AppendToFile(const std::string& path, std::string_view text);

// Joins lines with CR LF after each.
std::string JoinLines(const std::vector<std::string>& lines);
