#include "common/text_file.h"

#include "common/numbers.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

bool ItemReader::open(const std::string& path) {
    path_ = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        content_.clear();
        pos_ = 0;
        failure_ = Failure::CannotOpen;
        return false;
    }
    // A read that fails part-way (a folder, a device error) must not pass for a short file.
    std::string all;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        all.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        content_.clear();
        pos_ = 0;
        failure_ = Failure::CannotOpen;
        return false;
    }
    openText(std::move(all));
    return true;
}

void ItemReader::openText(std::string content) {
    content_ = std::move(content);
    pos_ = 0;
    if (content_.rfind("\xEF\xBB\xBF", 0) == 0) pos_ = 3; // a byte-order mark is no item
    lineNo_ = 1;
    failure_ = Failure::None;
    item_.clear();
    itemLine_ = 0;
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
    case Failure::End:
        return "ends before its last item";
    case Failure::NotANumber:
        if (item_.empty()) return "holds an empty item where a number is expected" + where;
        return "holds \"" + item_ + "\" where a number is expected" + where;
    case Failure::OutOfRange:
        return "holds " + item_ + ", a number out of range" + where;
    }
    return "cannot be read";
}

namespace {

// A name beside the target that no other save uses, in this process or another: the process
// id and a count.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> count{0};
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(++count) + ".tmp";
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Best effort: the file is in place whatever this gives.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::function<bool(const std::string&)>& WriteFailure() {
    static std::function<bool(const std::string&)> fails;
    return fails;
}

} // namespace

void SetWriteFailureForTests(std::function<bool(const std::string& path)> fails) {
    WriteFailure() = std::move(fails);
}

bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error) {
    const auto fail = [&](const char* why) {
        if (error) *error = "The file \"" + path + "\" " + why + ".";
        return false;
    };
    if (WriteFailure() && WriteFailure()(path)) return fail("cannot be written");
    // A name left by a save that was killed is passed over, never reused.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot be written");
    // On disk before it replaces the target, so that a crash leaves the old file or the new.
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return fail("cannot be written");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return fail("cannot be replaced");
    }
    SyncFolderOf(path);
    return true;
}

bool AppendToFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line;
        all += "\r\n";
    }
    return all;
}

bool SplitsItems(std::string_view text) {
    return text.find_first_of(",\r\n") != std::string_view::npos;
}
