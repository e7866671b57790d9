#include "common/auto_season_progress.h"

#include "common/file_as_read.h"
#include "common/regular_file.h"
#include "common/season_stats_file.h"
#include "common/text_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// The first line of a record of one run (the layout of the versions before this one) and of a
// record of every schedule's run (this version's).
constexpr const char* ProgressHeader = "VUD Auto Season progress";
constexpr const char* RecordHeader = "VUD Auto Season progress of every schedule";
// The first line of the record of statistics files (this version's).
constexpr const char* FilesRecordHeader = "VUD Auto Season record of statistics files";
// The line before each run of a record of every schedule.
constexpr const char* RunHeader = "Run of a schedule";
// The line before the games of each statistics file.
constexpr const char* GamesHeader = "Games of each statistics file";
// The line before the team totals of each statistics file.
constexpr const char* TotalsHeader = "Totals of each statistics file";
// The line before the numbers of the statistics files set to 0 since the run wrote them.
constexpr const char* SetToZeroHeader = "Statistics files set to 0 since";
// A file's games: its wins, losses and ties, each a 16-bit total. A run never leaves fewer than
// none.
constexpr long long MostGames = 3 * 32767LL;
constexpr std::string_view ProgressEnding = ".progress";
// The most games a schedule holds, as the auto-season reader allows.
constexpr int MaxGamesRecorded = 1000;
// Each game writes two statistics files at most.
constexpr int MaxFilesRecorded = 2 * MaxGamesRecorded;
// Every game added is in two teams' files (twice in one, when a team plays itself).
constexpr long long FilesAGame = 2;

// The layout a record is read in: a record of one run (the versions before the last), of every
// schedule beside a league file (the last), of statistics files (this version's).
enum class Layout { OneRun, EverySchedule, OfStatFiles };

// The whole item as a number of type T (digits, with a minus sign in front where T has one).
template <class T> std::optional<T> WholeItem(const std::string& item) {
    T value = 0;
    const char* end = item.data() + item.size();
    const auto [stop, fault] = std::from_chars(item.data(), end, value);
    if (item.empty() || fault != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Whether the record knows the games of every file it names (a record of an older version
// knows none).
bool KnowsEveryFilesGames(const std::vector<StatisticsVersion>& files) {
    return std::all_of(files.begin(), files.end(),
                       [](const StatisticsVersion& f) { return f.games.has_value(); });
}
// Whether it knows the totals of every file (a record of an older version knows none).
bool KnowsEveryFilesTotals(const std::vector<StatisticsVersion>& files) {
    return std::all_of(files.begin(), files.end(),
                       [](const StatisticsVersion& f) { return f.totals.has_value(); });
}

// The items of a record, with a look at the next one before it is taken: a run ends where the
// next run or the end of the record begins.
class Items {
  public:
    explicit Items(ItemReader& in) : in_(in) {}
    const std::optional<std::string>& peek() {
        if (!held_) held_ = in_.nextText();
        return *held_;
    }
    std::optional<std::string> take() {
        std::optional<std::string> item = peek();
        held_.reset();
        return item;
    }
    // Whether the record ends here (an empty line after it is no item).
    bool atEnd() {
        const std::optional<std::string>& next = peek();
        return !next || (next->empty() && in_.atEnd());
    }
    // Whether a run ends here: the record does, or (in a record of several runs) another run
    // begins.
    bool runEnds(Layout layout) {
        return atEnd() || (layout != Layout::OneRun && *peek() == RunHeader);
    }
    // Whether the run goes on with a line saying what follows.
    bool next(Layout layout, const char* header) {
        if (runEnds(layout) || *peek() != header) return false;
        take();
        return true;
    }
    // Why the last item taken was none.
    std::string failure() const { return in_.describeFailure(); }

  private:
    ItemReader& in_;
    std::optional<std::optional<std::string>> held_;
};

// The next item as a whole number within [lowest, highest]; expected says what is expected
// there ("a count of runs is expected").
template <class T>
bool NumberItem(Items& in, T lowest, T highest, const std::string& expected, T& value,
                std::string& what) {
    const std::optional<std::string> item = in.take();
    const std::optional<T> number = item ? WholeItem<T>(*item) : std::nullopt;
    if (!number || *number < lowest || *number > highest) {
        what = item ? "holds \"" + *item + "\" where " + expected : in.failure();
        return false;
    }
    value = *number;
    return true;
}

// The totals of each file, each on a line of its own, within what a season file holds; their
// wins, losses and ties are the games the record gives the file.
bool ReadTotals(Items& in, std::vector<StatisticsVersion>& versions, std::string& what) {
    for (StatisticsVersion& version : versions) {
        SeasonTotals totals{};
        for (int t = 1; t <= SeasonTotalsCount; ++t) {
            const SeasonValueRange range = SeasonTotalRange(t);
            long long value = 0;
            if (!NumberItem<long long>(in, range.lowest, range.highest,
                                       "total " + std::to_string(t) + " of \"" + version.file +
                                           "\" is expected",
                                       value, what))
                return false;
            totals[t] = static_cast<int>(value);
        }
        if (SeasonGames(totals) != version.games) {
            what = "gives \"" + version.file + "\" other games than its totals do";
            return false;
        }
        version.totals = totals;
    }
    return true;
}

// The numbers of the files set to 0 since the run wrote them, rising, at least one.
bool ReadSetToZero(Items& in, Layout layout, std::vector<StatisticsVersion>& versions,
                   std::string& what) {
    int last = 0;
    do {
        int number = 0;
        if (!NumberItem<int>(in, last + 1, static_cast<int>(versions.size()),
                             "the number of a statistics file set to 0 is expected", number, what))
            return false;
        versions[number - 1].setToZero = true;
        last = number;
    } while (!in.runEnds(layout));
    return true;
}

// The statistics files of a run, when there are any: a run of a record of the oldest version
// ends before them.
bool ReadFiles(Items& in, Layout layout, AutoSeasonProgress& run, std::string& what) {
    if (in.runEnds(layout)) return true;
    std::uint64_t files = 0;
    if (!NumberItem<std::uint64_t>(in, 0, MaxFilesRecorded,
                                   "a count of statistics files is expected", files, what))
        return false;
    std::vector<StatisticsVersion> versions;
    for (std::uint64_t k = 0; k < files; ++k) {
        const auto file = in.take();
        const auto size = file ? in.take() : std::nullopt;
        const auto hash = size ? in.take() : std::nullopt;
        if (!hash) {
            what = in.failure();
            return false;
        }
        const auto bytes = WholeItem<std::uint64_t>(*size), sum = WholeItem<std::uint64_t>(*hash);
        if (file->empty() || !bytes || !sum) {
            what = "does not name statistics file " + std::to_string(k + 1) +
                   " and its version as such a record does";
            return false;
        }
        versions.push_back({*file, {*bytes, *sum}});
    }
    // The games of each file, then, in a record that knows them, their totals.
    if (in.next(layout, GamesHeader)) {
        for (StatisticsVersion& version : versions) {
            long long games = 0;
            if (!NumberItem<long long>(in, 0, MostGames,
                                       "the games of \"" + version.file + "\" are expected", games,
                                       what))
                return false;
            version.games = static_cast<int>(games);
        }
        if (in.next(layout, TotalsHeader) && !ReadTotals(in, versions, what)) return false;
    }
    if (layout == Layout::OfStatFiles && in.next(layout, SetToZeroHeader) &&
        !ReadSetToZero(in, layout, versions, what))
        return false;
    if (!in.runEnds(layout)) {
        what = "holds more than such a record does";
        return false;
    }
    run.files = std::move(versions);
    return true;
}

// One run: the schedule's identity, in a record of statistics files its files' identity, its
// games added and in the schedule, in a record of several runs the games its files do not hold,
// then its files.
bool ReadRun(Items& in, Layout layout, AutoSeasonProgress& run, std::string& what) {
    const int fewestAdded = layout == Layout::OneRun ? 0 : 1; // only a cleared record names none
    if (!NumberItem<std::uint64_t>(in, 0, UINT64_MAX, "a schedule's number is expected",
                                   run.schedule, what) ||
        (layout == Layout::OfStatFiles &&
         !NumberItem<std::uint64_t>(in, 0, UINT64_MAX,
                                    "the number of a run's statistics files is expected",
                                    run.statFiles, what)) ||
        !NumberItem<int>(in, fewestAdded, MaxGamesRecorded, "a count of games added is expected",
                         run.gamesAdded, what) ||
        !NumberItem<int>(in, 0, MaxGamesRecorded, "a count of games in a schedule is expected",
                         run.gamesInSchedule, what))
        return false;
    if (run.gamesAdded > run.gamesInSchedule) {
        what = "names more games added than its schedule holds";
        return false;
    }
    if (layout != Layout::OneRun &&
        !NumberItem<int>(in, 0, static_cast<int>(FilesAGame) * run.gamesAdded,
                         "a count of games not held is expected", run.gamesNotHeld, what))
        return false;
    if (!ReadFiles(in, layout, run, what)) return false;
    // Every game added is in two files: a record whose files held fewer is damaged.
    const std::optional<long long> accounted = GamesAccountedFor(run);
    if (accounted && *accounted < FilesAGame * run.gamesAdded) {
        what = "names " + GamesText(run.gamesAdded) +
               " added, but the statistics files it names held " +
               GamesText(static_cast<int>(*accounted)) + " as the run left them, fewer than the " +
               std::to_string(FilesAGame * run.gamesAdded) + " those games need";
        return false;
    }
    // Its writer counts the games not held from its files: any other count is no record of its.
    AutoSeasonProgress counted = run;
    CountGamesNotHeld(counted);
    if (counted.gamesNotHeld != run.gamesNotHeld) {
        what = "says its statistics files do not hold " + GamesText(run.gamesNotHeld) +
               " of the games added, where they fall short of them by " +
               std::to_string(counted.gamesNotHeld);
        return false;
    }
    return true;
}

// The lines of a run's statistics files, as a record of one run holds them.
void PutFiles(const AutoSeasonProgress& run, std::vector<std::string>& lines) {
    if (!run.files) return;
    lines.push_back(std::to_string(run.files->size()));
    for (const StatisticsVersion& file : *run.files) {
        lines.push_back(file.file);
        lines.push_back(std::to_string(file.version.size));
        lines.push_back(std::to_string(file.version.hash));
    }
    if (!KnowsEveryFilesGames(*run.files)) return;
    lines.push_back(GamesHeader);
    for (const StatisticsVersion& file : *run.files) lines.push_back(std::to_string(*file.games));
    if (!KnowsEveryFilesTotals(*run.files)) return;
    lines.push_back(TotalsHeader);
    for (const StatisticsVersion& file : *run.files) {
        std::string line;
        for (int t = 1; t <= SeasonTotalsCount; ++t)
            line += (t > 1 ? "," : "") + std::to_string((*file.totals)[t]);
        lines.push_back(std::move(line));
    }
}

// The lines of a run in a record of statistics files.
void PutRun(const AutoSeasonProgress& run, std::vector<std::string>& lines) {
    lines.insert(lines.end(),
                 {RunHeader, std::to_string(run.schedule), std::to_string(run.statFiles),
                  std::to_string(run.gamesAdded), std::to_string(run.gamesInSchedule),
                  std::to_string(run.gamesNotHeld)});
    PutFiles(run, lines);
    if (!run.files) return;
    bool told = false;
    for (std::size_t k = 0; k < run.files->size(); ++k)
        if ((*run.files)[k].setToZero) {
            if (!std::exchange(told, true)) lines.push_back(SetToZeroHeader);
            lines.push_back(std::to_string(k + 1));
        }
}

// Whether two runs are of one schedule over the same files: a run whose files are not known is
// taken for one over any.
bool SameRun(const AutoSeasonProgress& a, const AutoSeasonProgress& b) {
    return a.schedule == b.schedule && a.gamesInSchedule == b.gamesInSchedule &&
           (a.statFiles == b.statFiles || a.statFiles == 0 || b.statFiles == 0);
}

// Whether path names a folder (links followed, as the record is opened).
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

} // namespace

const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record, std::uint64_t schedule,
                                        std::uint64_t statFiles, int gamesInSchedule) {
    AutoSeasonProgress wanted{schedule, 0, gamesInSchedule};
    wanted.statFiles = statFiles;
    for (const AutoSeasonProgress& run : record.runs)
        if (SameRun(run, wanted) && run.gamesAdded >= 1) return &run;
    return nullptr;
}

std::optional<long long> GamesAccountedFor(const AutoSeasonProgress& run) {
    if (!run.files || !KnowsEveryFilesGames(*run.files)) return std::nullopt;
    long long games = run.gamesNotHeld;
    for (const StatisticsVersion& file : *run.files) games += *file.games;
    return games;
}

void CountGamesNotHeld(AutoSeasonProgress& run) {
    run.gamesNotHeld = 0;
    if (const std::optional<long long> held = GamesAccountedFor(run))
        run.gamesNotHeld = static_cast<int>(std::max(0LL, FilesAGame * run.gamesAdded - *held));
}

AutoSeasonRecord RecordAfterGame(AutoSeasonRecord record, AutoSeasonProgress run) {
    std::erase_if(record.runs, [&](const AutoSeasonProgress& r) { return SameRun(r, run); });
    CountGamesNotHeld(run);
    record.runs.push_back(std::move(run));
    if (record.runs.size() > static_cast<std::size_t>(MaxSchedulesRemembered))
        record.runs.erase(record.runs.begin(), record.runs.end() - MaxSchedulesRemembered);
    return record;
}

OtherRuns OtherRunsOf(const AutoSeasonRecord& record, const AutoSeasonProgress& run) {
    // The most recent of the others, the oldest forgotten: past MaxSchedulesRemembered, and past
    // half of what the reader reads (files of very long names), so that the record written with
    // the run is never one its reader refuses.
    std::vector<std::string> kept; // each run's text, the most recent first
    std::size_t size = 0;
    for (auto other = record.runs.rbegin(); other != record.runs.rend(); ++other) {
        if (SameRun(*other, run)) continue;
        std::vector<std::string> lines;
        PutRun(*other, lines);
        std::string text = LinesEndedByCrLf(lines);
        size += text.size();
        if (kept.size() == static_cast<std::size_t>(MaxSchedulesRemembered - 1) ||
            size > MaxRecordSize / 2)
            break;
        kept.push_back(std::move(text));
    }
    std::string head = LinesEndedByCrLf({FilesRecordHeader, std::to_string(kept.size() + 1)});
    for (auto text = kept.rbegin(); text != kept.rend(); ++text) head += *text;
    OtherRuns others;
    others.head = std::move(head);
    others.hash = ContentHash(others.head);
    return others;
}

AutoSeasonRecord RecordAfterZeroing(AutoSeasonRecord record,
                                    const std::vector<std::string>& zeroed) {
    std::erase_if(record.runs, [&](AutoSeasonProgress& run) {
        if (!run.files) return true;
        bool every = true;
        for (StatisticsVersion& file : *run.files) {
            if (std::find(zeroed.begin(), zeroed.end(), file.file) != zeroed.end())
                file.setToZero = true;
            every = every && file.setToZero;
        }
        return every;
    });
    return record;
}

std::string AutoSeasonRecordPath(const std::vector<std::string>& statFiles) {
    for (const std::string& file : statFiles)
        if (!file.empty())
            return (std::filesystem::path(file).parent_path() / AutoSeasonRecordName).string();
    return {};
}

bool IsAutoSeasonRecordName(const std::string& path) {
    return std::filesystem::path(path).filename() == AutoSeasonRecordName;
}

std::string AutoSeasonProgressPath(const std::string& leagueFile) {
    return leagueFile + std::string(ProgressEnding);
}

std::optional<std::string> LeagueOfProgressRecord(const std::string& path) {
    if (path.size() <= ProgressEnding.size() || !path.ends_with(ProgressEnding))
        return std::nullopt;
    return path.substr(0, path.size() - ProgressEnding.size());
}

std::string AutoSeasonProgressText(const AutoSeasonProgress& progress) {
    std::vector<std::string> lines{ProgressHeader, std::to_string(progress.schedule),
                                   std::to_string(progress.gamesAdded),
                                   std::to_string(progress.gamesInSchedule)};
    PutFiles(progress, lines);
    return LinesEndedByCrLf(lines);
}

std::string AutoSeasonRecordText(const AutoSeasonRecord& record) {
    std::vector<std::string> lines{FilesRecordHeader, std::to_string(record.runs.size())};
    for (const AutoSeasonProgress& run : record.runs) PutRun(run, lines);
    return LinesEndedByCrLf(lines);
}

std::string AutoSeasonRecordText(AutoSeasonProgress run, const OtherRuns& others) {
    CountGamesNotHeld(run);
    std::vector<std::string> lines;
    PutRun(run, lines);
    return others.head + LinesEndedByCrLf(lines);
}

FileVersion RecordVersion(const OtherRuns& others, std::string_view text) {
    return {text.size(), ContentHash(text.substr(others.head.size()), others.hash)};
}

ProgressReading ReadAutoSeasonProgress(const std::string& path) {
    ProgressReading reading;
    const FoundFile found = OpenFoundFile(path, Links::Follow);
    if (found.found == Found::Missing) return reading;
    if (found.found == Found::NotRegular && IsFolder(path)) {
        reading.found = ProgressFound::Folder;
        reading.why = "\"" + path +
                      "\" is a folder, where the record of how far Auto Season got on this "
                      "season should be: move or rename that folder.";
        return reading;
    }
    reading.found = ProgressFound::Unreadable;
    const auto unreadable = [&](const std::string& what) {
        reading.fault = what;
        return reading;
    };
    if (found.found == Found::RegularFile && found.file.size() > MaxRecordSize)
        return unreadable("is " + std::to_string(found.file.size()) +
                          " bytes long; such a record is at most " + std::to_string(MaxRecordSize) +
                          " bytes long");
    ItemReader reader;
    if (!reader.open(path)) return unreadable(reader.describeFailure());
    Items in(reader);
    const std::optional<std::string> header = in.take();
    const Layout layout = !header                        ? Layout::OneRun
                          : *header == RecordHeader      ? Layout::EverySchedule
                          : *header == FilesRecordHeader ? Layout::OfStatFiles
                                                         : Layout::OneRun;
    if (!header || (layout == Layout::OneRun && *header != ProgressHeader) || in.atEnd())
        return unreadable("is not such a record");
    AutoSeasonRecord record;
    std::string what;
    if (layout == Layout::OneRun) {
        // A record of one run, as the versions before the last wrote it.
        AutoSeasonProgress run;
        if (!ReadRun(in, layout, run, what)) return unreadable(what);
        if (run.gamesAdded >= 1) record.runs.push_back(std::move(run));
    } else {
        int runs = 0;
        if (!NumberItem<int>(in, layout == Layout::OfStatFiles ? 0 : 1, MaxSchedulesRemembered,
                             "a count of runs is expected", runs, what))
            return unreadable(what);
        for (int k = 0; k < runs; ++k) {
            const std::optional<std::string> start = in.take();
            if (!start || *start != RunHeader)
                return unreadable(start ? "does not begin run " + std::to_string(k + 1) +
                                              " as such a record does"
                                        : in.failure());
            AutoSeasonProgress run;
            if (!ReadRun(in, layout, run, what)) return unreadable(what);
            if (std::any_of(record.runs.begin(), record.runs.end(),
                            [&](const AutoSeasonProgress& r) { return SameRun(r, run); }))
                return unreadable("names the run of one schedule twice");
            record.runs.push_back(std::move(run));
        }
        // The version before this one kept the most recent first.
        if (layout == Layout::EverySchedule) std::reverse(record.runs.begin(), record.runs.end());
    }
    if (!in.atEnd()) return unreadable("holds more than such a record does");
    reading.found = ProgressFound::Read;
    reading.record = std::move(record);
    reading.version = reader.version();
    return reading;
}

LeagueRecord ReadLeagueRecord(const std::string& leagueFile,
                              const std::vector<std::string>& statFiles) {
    LeagueRecord league;
    league.path = league.read = AutoSeasonRecordPath(statFiles);
    if (league.path.empty()) return league;
    league.reading = ReadAutoSeasonProgress(league.path);
    if (league.reading.found == ProgressFound::Read) {
        league.found = PresentVersion(league.reading.version);
    } else if (league.reading.found != ProgressFound::None) {
        // A record that cannot be read is replaced by a run from game 1 only as it was found.
        const FileLook look = LookAtFile(league.path);
        league.found = look.look == Look::Found ? look.found : NoFileHolds;
    }
    if (league.reading.found != ProgressFound::None || leagueFile.empty()) return league;
    // No record of the files yet: the record an earlier version kept beside the league file is
    // taken over (a folder or a damaged one there is told as such).
    league.read = AutoSeasonProgressPath(leagueFile);
    league.reading = ReadAutoSeasonProgress(league.read);
    return league;
}

namespace {

// What a statistics file the record names holds now, looked at no further than needed.
StatisticsFileNow Now(const StatisticsVersion& left, bool gamesWanted) {
    StatisticsFileNow now{left};
    // Another length is another version, told without a byte read; the run never writes a file
    // over the reader's limit.
    const KnownLook look = LookAgainst(left.file, {left.version});
    switch (look.found) {
    case Found::Missing:
        now.now = FileNow::Missing;
        return now;
    case Found::NotRegular:
        now.now = FileNow::Changed; // no file the run wrote
        break;
    case Found::Unreadable:
        now.now = FileNow::Unreadable;
        now.errnum = look.errnum;
        return now;
    case Found::RegularFile:
        now.now = look.version == left.version ? FileNow::AsLeft : FileNow::Changed;
        break;
    }
    // A file set to 0 since holds none of the run's games, whatever version it holds now.
    if (left.setToZero) now.now = FileNow::SetToZero;
    if (now.now == FileNow::AsLeft || !gamesWanted) return now;
    // Its games, as the season reader reads them: a file it refuses holds no number of games.
    const SeasonFileGames held = GamesInSeasonFile(left.file);
    if (!held.games) {
        now.now = FileNow::Unreadable;
        now.fault = held.fault;
        if (!now.fault.empty() && now.fault.back() == '.') now.fault.pop_back();
        return now;
    }
    now.held = StatisticsVersion{left.file, held.version, held.games, held.totals};
    return now;
}

// What a file holds now, when known: what the run left, or what it was read to hold.
const StatisticsVersion* HeldNow(const StatisticsFileNow& f) {
    if (f.now == FileNow::AsLeft) return &f.left;
    if ((f.now == FileNow::Changed || f.now == FileNow::SetToZero) && f.held) return &*f.held;
    return nullptr;
}

// Whether a file holds at least what the run left in it: each total that only grows with a game
// where the record knows them, else (a record of the previous version) its games.
bool HoldsAtLeastTheRuns(const StatisticsFileNow& f) {
    if (f.now == FileNow::SetToZero) return false;
    const StatisticsVersion* now = HeldNow(f);
    if (!now || !now->games || !f.left.games) return false;
    if (f.left.totals) return now->totals && !TotalBelowRun(f);
    return *now->games >= *f.left.games;
}

RecordStanding StandingOf(const std::vector<StatisticsFileNow>& files, bool withGames) {
    const auto all = [&](auto holds) { return std::all_of(files.begin(), files.end(), holds); };
    if (all([](const StatisticsFileNow& f) { return f.now == FileNow::AsLeft; }))
        return RecordStanding::Believed;
    if (!withGames) return RecordStanding::Doubted;
    // The games each file holds now, when known.
    const auto games = [](const StatisticsFileNow& f) -> std::optional<int> {
        const StatisticsVersion* now = HeldNow(f);
        return now ? now->games : std::nullopt;
    };
    if (all(HoldsAtLeastTheRuns)) return RecordStanding::HoldsMore;
    if (all([&](const StatisticsFileNow& f) { return games(f) == 0; }))
        return RecordStanding::HoldsNone;
    return RecordStanding::Uncertain;
}

} // namespace

ProgressCheck CheckProgressRecord(const AutoSeasonProgress& progress,
                                  const std::vector<std::string>& statFiles) {
    ProgressCheck check;
    if (!progress.files) return check;
    const bool withGames = KnowsEveryFilesGames(*progress.files);
    for (const StatisticsVersion& left : *progress.files) {
        const bool ofLeague =
            std::find(statFiles.begin(), statFiles.end(), left.file) != statFiles.end();
        check.files.push_back(ofLeague ? Now(left, withGames)
                                       : StatisticsFileNow{left, FileNow::NotOfLeague});
    }
    check.standing = StandingOf(check.files, withGames);
    return check;
}

std::vector<StatisticsVersion> VersionsAfterWrite(std::vector<StatisticsVersion> versions,
                                                  const std::vector<StatisticsVersion>& written) {
    for (const StatisticsVersion& now : written) {
        const auto same =
            std::find_if(versions.begin(), versions.end(),
                         [&](const StatisticsVersion& v) { return v.file == now.file; });
        if (same != versions.end())
            *same = now;
        else
            versions.push_back(now);
    }
    return versions;
}

std::optional<int> TotalBelowRun(const StatisticsFileNow& file) {
    const StatisticsVersion* now = HeldNow(file);
    if (!now || !now->totals || !file.left.totals) return std::nullopt;
    for (int t = 1; t <= SeasonTotalsCount; ++t)
        if (GrowsWithEveryGame(t) && (*now->totals)[t] < (*file.left.totals)[t]) return t;
    return std::nullopt;
}

std::vector<StatisticsVersion> FilesAsTheyStand(const ProgressCheck& check) {
    std::vector<StatisticsVersion> files;
    for (const StatisticsFileNow& file : check.files)
        if (const StatisticsVersion* now = HeldNow(file)) files.push_back(*now);
    return files;
}
