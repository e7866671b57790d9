#pragma once
// Line-oriented text files: the item reader and the safe writer.

#include "common/content_hash.h"
#include "common/regular_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest file the item reader reads: a few megabytes, far above any file of the system (the
// largest, a team file or a saved game, holds under 120 KB). A larger one (a valid file followed
// by gigabytes of zeros) is refused before a byte of it is read, so it costs neither time nor
// memory.
inline constexpr std::uint64_t ItemFileSizeLimit = 4 * 1024 * 1024;

// Reads a file item by item. A text item ends at a comma or a line end; a number item also at a
// blank, so that numbers laid out in print zones read one by one. Blanks around an item are
// dropped, an empty line is an empty item, and CR LF, LF and CR line ends are all accepted.
class ItemReader {
  public:
    enum class Failure { None, CannotOpen, TooLarge, End, NotANumber, OutOfRange };

    // Reads the whole file; false (with failure CannotOpen) when it cannot be opened or read, and
    // (with failure TooLarge) when it is longer than ItemFileSizeLimit, before any of it is read.
    bool open(const std::string& path);
    void openText(std::string content); // for tests and in-memory data

    // Next item as text; nullopt at the end of the file.
    std::optional<std::string> nextText();
    // Next item as a number; nullopt at the end or when the item is not a number.
    std::optional<double> nextNumber();
    // Next item as a single; nullopt also when it lies beyond the range of a single.
    std::optional<float> nextSingle();
    // Next item as a whole number (taken to the nearest, ties to even) within [lo, hi].
    std::optional<int> nextInt(int lo = -32768, int hi = 32767);

    bool atEnd() const { return pos_ >= content_.size(); }
    // The version of the bytes read (the file whole, as opened), by which a writer later knows
    // whether the file still holds what was read.
    FileVersion version() const { return VersionOfBytes(content_); }
    const std::string& path() const { return path_; }
    // Why the last read gave nothing, the item it stopped at and that item's line (from 1); at
    // the end of the file, the file's last line (0 for a file of no line).
    Failure failure() const { return failure_; }
    const std::string& item() const { return item_; }
    int line() const { return itemLine_; }
    // The last failure in words, for a message that names the file: "ends at line 1234, before
    // its last item", "is empty", "holds \"x\" where a number is expected (line 7)", "is
    // 3221225472 bytes long; such a file is at most 4194304 bytes long", ...
    std::string describeFailure() const;

  private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    int lastLine() const;
    void skipBlanks();
    bool atLineEnd() const;
    void skipLineEnd();
    std::optional<std::string> nextToken(bool number);

    std::string content_;
    std::size_t pos_ = 0;
    int lineNo_ = 1;
    std::string path_;
    std::uint64_t fileSize_ = 0; // of the file opened, for TooLarge
    Failure failure_ = Failure::None;
    std::string item_;
    int itemLine_ = 0;
};

// Writes content to a temporary file beside the target (a name of its own, so that saves
// running at once never share it), puts it on disk and renames it over the target only when
// the whole file was written; the previous file survives any failure, and no temporary file is
// left behind by a failed save. The error names the file and gives the system's reason ("No
// space left on device", "Permission denied", ...).
bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error);

// A temporary file of the safe writer, on disk, and the lock (file_lock.h) by which the writer
// tells other programs that it is still at work on it: held from the file's creation until this
// object goes, after its rename or removal.
struct TemporaryFile {
    std::string path;
    OpenFile lock;
};

// The first half of a safe write, shared with the writing of several files as one step
// (file_set_write.h): content written to a temporary file beside path and put on disk. Gives the
// temporary file, locked; on failure nothing, error says why (errnum gets the system's reason,
// 0 for none), and no file is left behind. Its name is "<path>.<pid>-<n>" followed by ending
// (".vudtmp" when empty).
std::optional<TemporaryFile> WriteTemporaryFile(const std::string& path, std::string_view content,
                                                std::string* error, int* errnum = nullptr,
                                                std::string_view ending = {});
// The second half: the temporary file renamed over path and the folder put on disk. On failure
// the temporary file is removed and error names path with the system's reason.
bool PutInPlace(const TemporaryFile& temp, const std::string& path, std::string* error);
// Puts the folder of path on disk, so that the names made, renamed or removed in it survive a
// power cut. Best effort: the files are in place whatever this gives.
void SyncFolderOf(const std::string& path);

// The system's own working files are named "<stem>.<process id>-<count><ending>", so that one
// left by a killed program can be told from any other file: the safe writer's temporary files
// ("<target>.<pid>-<n>.vudtmp") and the journals of files written together.
struct TemporaryFileOwner {
    std::string target; // the stem: the target's file name for a temporary file
    int processId = 0;
    std::uint64_t count = 0;
};
// A name of that form, unique in this process and among processes.
std::string OwnedFileName(const std::string& stem, std::string_view ending);
// For a file name of that form with the given ending: its stem, the process that wrote it and
// its count; nothing for any other name.
std::optional<TemporaryFileOwner> OwnedFileOf(std::string_view fileName, std::string_view ending);
// The same for the safe writer's temporary files.
std::optional<TemporaryFileOwner> TemporaryFileOf(std::string_view fileName);

// "The file \"path\" cannot be written: No space left on device.": what failed and, when errnum
// is not 0, the system's reason.
std::string FileFailure(const std::string& path, std::string_view what, int errnum);

// Tests stand in for a full disk or a folder without write access (which a test running as root
// cannot make): while a function is set, a save to a path for which it gives an errno (ENOSPC,
// EACCES, ...) fails with that reason, before anything is written; 0 lets the save go on. Null
// removes it.
void SetWriteFailureForTests(std::function<int(const std::string& path)> fails);
// The errno such a function gives for a change of path (its creation, rename or removal), 0 when
// none is set: recovery's renames and removals fail as the safe writer's do.
int WriteFailureForTests(const std::string& path);

// Appends text to a file, creating it when missing. False when it cannot be written, with the
// reason the system gives in error.
bool AppendToFile(const std::string& path, std::string_view text, std::string* error = nullptr);

// The text of a file of these lines: CR LF after each, the last included.
std::string LinesEndedByCrLf(const std::vector<std::string>& lines);
// One text shown at once (the hints of the result label): CR LF between the lines, none before
// the first or after the last.
std::string LinesSeparatedByCrLf(const std::vector<std::string>& lines);

// True when a text written on a line of its own would read back as more than one item (it
// holds a comma or a line break) and so shift every later item of the file. Blanks at its ends
// are merely dropped on reading.
bool SplitsItems(std::string_view text);
