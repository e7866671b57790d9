#include "common/text_file.h"

#include "common/numbers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

bool ItemReader::open(const std::string& path) {
    path_ = path;
    content_.clear();
    pos_ = 0;
    failure_ = Failure::CannotOpen;
    // Whatever a league names may be anything: only a regular file is read, and a FIFO or a
    // device never keeps the program waiting.
    const std::optional<OpenFile> file = OpenRegularFile(path, Links::Follow);
    if (!file) return false;
    fileSize_ = file->size();
    if (fileSize_ > ItemFileSizeLimit) {
        failure_ = Failure::TooLarge;
        return false;
    }
    // A read that fails part-way (a device error) must not pass for a short file.
    std::optional<std::string> all = ReadWholeFile(*file, fileSize_);
    if (!all) return false;
    openText(std::move(*all));
    return true;
}

void ItemReader::openText(std::string content) {
    content_ = std::move(content);
    pos_ = 0;
    // A byte-order mark is no item.
    if (content_.rfind(ByteOrderMark, 0) == 0) pos_ = ByteOrderMark.size();
    lineNo_ = 1;
    failure_ = Failure::None;
    item_.clear();
    itemLine_ = 0;
}

int ItemReader::lastLine() const {
    const std::size_t first = content_.rfind(ByteOrderMark, 0) == 0 ? ByteOrderMark.size() : 0;
    if (content_.size() <= first) return 0;
    // Every line end before the end of the file has been passed: a file ended by one has no
    // line after it.
    const char last = content_.back();
    return last == '\r' || last == '\n' ? lineNo_ - 1 : lineNo_;
}

void ItemReader::skipBlanks() {
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) ++pos_;
}

bool ItemReader::atLineEnd() const {
    return pos_ < content_.size() && (content_[pos_] == '\r' || content_[pos_] == '\n');
}

void ItemReader::skipLineEnd() {
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    ++lineNo_;
}

std::optional<std::string> ItemReader::nextToken(bool number) {
    item_.clear();
    skipBlanks();
    itemLine_ = lineNo_;
    if (atEnd()) {
        failure_ = Failure::End;
        itemLine_ = lastLine();
        return std::nullopt;
    }
    const std::size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && !atLineEnd() &&
           !(number && (content_[pos_] == ' ' || content_[pos_] == '\t')))
        ++pos_;
    std::string token = content_.substr(start, pos_ - start);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
    if (number) skipBlanks();
    if (pos_ < content_.size() && content_[pos_] == ',') {
        ++pos_;
    } else if (atLineEnd()) {
        skipLineEnd();
    }
    item_ = token;
    failure_ = Failure::None;
    return token;
}

std::optional<std::string> ItemReader::nextText() {
    return nextToken(false);
}

std::optional<double> ItemReader::nextNumber() {
    const auto token = nextToken(true);
    if (!token) return std::nullopt;
    double value = 0.0;
    if (!ParseNumber(*token, value)) {
        failure_ = Failure::NotANumber;
        return std::nullopt;
    }
    return value;
}

std::optional<float> ItemReader::nextSingle() {
    const auto value = nextNumber();
    if (!value) return std::nullopt;
    if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        failure_ = Failure::OutOfRange;
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<int> ItemReader::nextInt(int lo, int hi) {
    const auto value = nextNumber();
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < lo || rounded > hi) {
        failure_ = Failure::OutOfRange;
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::string ItemReader::describeFailure() const {
    const std::string where = " (line " + std::to_string(itemLine_) + ")";
    switch (failure_) {
    case Failure::None:
        return "was read";
    case Failure::CannotOpen:
        return "cannot be opened";
    case Failure::TooLarge:
        return "is " + std::to_string(fileSize_) + " bytes long; such a file is at most " +
               std::to_string(ItemFileSizeLimit) + " bytes long";
    case Failure::End:
        if (itemLine_ == 0) return "is empty";
        return "ends at line " + std::to_string(itemLine_) + ", before its last item";
    case Failure::NotANumber:
        if (item_.empty()) return "holds an empty item where a number is expected" + where;
        return "holds \"" + item_ + "\" where a number is expected" + where;
    case Failure::OutOfRange:
        return "holds " + item_ + ", a number out of range" + where;
    }
    return "cannot be read";
}

namespace {

constexpr std::string_view TemporarySuffix = ".vudtmp";

// A name beside the target that no other save uses, in this process or another.
std::string TemporaryName(const std::string& path, std::string_view ending) {
    return OwnedFileName(path, ending.empty() ? TemporarySuffix : ending);
}

// 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

std::function<int(const std::string&)>& WriteFailure() {
    static std::function<int(const std::string&)> fails;
    return fails;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits as a number of the given type; false when they do not fit.
template <typename Number> bool WholeNumber(std::string_view digits, Number& value) {
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return fault == std::errc{} && end == digits.data() + digits.size();
}

} // namespace

std::string FileFailure(const std::string& path, std::string_view what, int errnum) {
    std::string text = "The file \"" + path + "\" " + std::string(what);
    if (errnum != 0) text += ": " + std::string(std::strerror(errnum));
    return text + ".";
}

void SetWriteFailureForTests(std::function<int(const std::string& path)> fails) {
    WriteFailure() = std::move(fails);
}

int WriteFailureForTests(const std::string& path) {
    return WriteFailure() ? WriteFailure()(path) : 0;
}

std::string OwnedFileName(const std::string& stem, std::string_view ending) {
    static std::atomic<unsigned> count{0};
    return stem + "." + std::to_string(getpid()) + "-" + std::to_string(++count) +
           std::string(ending);
}

std::optional<TemporaryFileOwner> TemporaryFileOf(std::string_view fileName) {
    return OwnedFileOf(fileName, TemporarySuffix);
}

std::optional<TemporaryFileOwner> OwnedFileOf(std::string_view fileName, std::string_view ending) {
    if (fileName.size() <= ending.size() ||
        fileName.substr(fileName.size() - ending.size()) != ending)
        return std::nullopt;
    const std::string_view stem = fileName.substr(0, fileName.size() - ending.size());
    const std::size_t dash = stem.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::size_t dot = stem.rfind('.', dash);
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view pid = stem.substr(dot + 1, dash - dot - 1);
    const std::string_view count = stem.substr(dash + 1);
    TemporaryFileOwner owner;
    if (!AllDigits(pid) || !AllDigits(count) || pid.size() > 9 ||
        !WholeNumber(pid, owner.processId) || !WholeNumber(count, owner.count))
        return std::nullopt;
    owner.target = std::string(stem.substr(0, dot));
    return owner;
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// The temporary file made without a name, locked and written whole and on disk, and only then
// given its name: no other program ever finds it unlocked or half written, so none takes a save
// at work for a killed one's leftover. Nothing, with no file left, when the file system cannot
// make such a file (the caller makes it the older way); errnum says why it failed otherwise.
std::optional<TemporaryFile> WholeUnnamedFirst(const std::string& path, std::string_view content,
                                               std::string_view ending, int& errnum,
                                               bool& unsupported) {
    unsupported = false;
    OpenFile file(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file) {
        errnum = errno;
        unsupported = errnum == EOPNOTSUPP || errnum == EISDIR || errnum == EINVAL;
        return std::nullopt;
    }
    if (!file.lock()) {
        unsupported = true; // no locks here: the older way goes on without one
        return std::nullopt;
    }
    errnum = WriteAll(file.fd(), content);
    if (errnum == 0 && ::fsync(file.fd()) != 0) errnum = errno;
    if (errnum != 0) return std::nullopt;
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        TemporaryFile temp{TemporaryName(path, ending), OpenFile()};
        if (::linkat(file.fd(), "", AT_FDCWD, temp.path.c_str(), AT_EMPTY_PATH) == 0 ||
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp.lock = std::move(file);
            return temp;
        }
        errnum = errno;
        if (errnum == EEXIST) continue; // a name left by a killed save is passed over
        // No way to name it here (no /proc): the older way.
        unsupported = errnum == ENOENT || errnum == EPERM || errnum == EACCES;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<TemporaryFile> WriteTemporaryFile(const std::string& path, std::string_view content,
                                                std::string* error, int* reason,
                                                std::string_view ending) {
    const auto fail = [&](int errnum) -> std::optional<TemporaryFile> {
        if (error) *error = FileFailure(path, "cannot be written", errnum);
        if (reason) *reason = errnum;
        return std::nullopt;
    };
    if (WriteFailure())
        if (const int errnum = WriteFailure()(path); errnum != 0) return fail(errnum);
    int errnum = 0;
    bool unsupported = false;
    if (auto whole = WholeUnnamedFirst(path, content, ending, errnum, unsupported)) return whole;
    if (!unsupported) return fail(errnum);
    // The older way, on a file system without unnamed files: the file is named first. A name left
    // by a save that was killed is passed over, never reused.
    TemporaryFile temp;
    for (int attempt = 0; attempt < 100 && !temp.lock; ++attempt) {
        temp.path = TemporaryName(path, ending);
        OpenFile file(::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file) {
            errnum = errno;
            if (errnum != EEXIST) break;
            continue;
        }
        // Locked before anything is written. Another program's recovery that took the new file
        // in the instant before (as a leftover) removes it: this save takes another name. On a
        // file system without locks the save goes on without one (no recovery then takes it).
        errnum = EEXIST;
        const bool locked = file.lock();
        if (locked ? file.stillNamed(temp.path) : errno != EWOULDBLOCK) temp.lock = std::move(file);
    }
    if (!temp.lock) return fail(errnum);
    // On disk before it replaces the target, so that a crash leaves the old file or the new.
    errnum = WriteAll(temp.lock.fd(), content);
    if (errnum == 0 && ::fsync(temp.lock.fd()) != 0) errnum = errno;
    if (errnum != 0) {
        ::unlink(temp.path.c_str());
        return fail(errnum);
    }
    return temp;
}

void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool PutInPlace(const TemporaryFile& temp, const std::string& path, std::string* error) {
    if (std::rename(temp.path.c_str(), path.c_str()) != 0) {
        const int errnum = errno;
        ::unlink(temp.path.c_str());
        if (error) *error = FileFailure(path, "cannot be replaced", errnum);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error) {
    const std::optional<TemporaryFile> temp = WriteTemporaryFile(path, content, error);
    return temp && PutInPlace(*temp, path, error);
}

bool AppendToFile(const std::string& path, std::string_view text, std::string* error) {
    int errnum = WriteFailure() ? WriteFailure()(path) : 0;
    if (errnum == 0) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            errnum = errno;
        } else {
            errnum = WriteAll(fd, text);
            if (::close(fd) != 0 && errnum == 0) errnum = errno;
        }
    }
    if (errnum == 0) return true;
    if (error) *error = FileFailure(path, "cannot be written", errnum);
    return false;
}

std::string LinesEndedByCrLf(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line;
        all += "\r\n";
    }
    return all;
}

std::string LinesSeparatedByCrLf(const std::vector<std::string>& lines) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) all += "\r\n";
        all += lines[i];
    }
    return all;
}

bool SplitsItems(std::string_view text) {
    return text.find_first_of(",\r\n") != std::string_view::npos;
}
