#include "common/auto_season_progress.h"

#include "common/regular_file.h"
#include "common/text_file.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* ProgressHeader = "VUD Auto Season progress";
constexpr std::string_view ProgressEnding = ".progress";
// The most games a schedule holds, as the auto-season reader allows.
constexpr int MaxGamesRecorded = 1000;

} // namespace

std::string AutoSeasonProgressPath(const std::string& leagueFile) {
    return leagueFile + std::string(ProgressEnding);
}

std::optional<std::string> LeagueOfProgressRecord(const std::string& path) {
    if (path.size() <= ProgressEnding.size() || !path.ends_with(ProgressEnding))
        return std::nullopt;
    return path.substr(0, path.size() - ProgressEnding.size());
}

std::string AutoSeasonProgressText(const AutoSeasonProgress& progress) {
    return LinesEndedByCrLf({ProgressHeader, std::to_string(progress.schedule),
                             std::to_string(progress.gamesAdded),
                             std::to_string(progress.gamesInSchedule)});
}

ProgressReading ReadAutoSeasonProgress(const std::string& path) {
    ProgressReading reading;
    const FoundFile found = OpenFoundFile(path, Links::Follow);
    if (found.found == Found::Missing) return reading;
    reading.found = ProgressFound::Unreadable;
    const auto unreadable = [&](const std::string& what) {
        reading.why =
            "The record of how far Auto Season got on this season, \"" + path + "\", " + what + ".";
        return reading;
    };
    ItemReader in;
    if (!in.open(path)) return unreadable(in.describeFailure());
    const auto header = in.nextText();
    const auto schedule = in.nextText();
    if (!header || *header != ProgressHeader || !schedule)
        return unreadable("is not such a record");
    // The schedule's identity: digits only, the whole item, within 64 bits.
    AutoSeasonProgress progress;
    const char* end = schedule->data() + schedule->size();
    const auto [stop, fault] = std::from_chars(schedule->data(), end, progress.schedule);
    if (schedule->empty() || fault != std::errc{} || stop != end)
        return unreadable("holds \"" + *schedule + "\" where a schedule's number is expected");
    const auto added = in.nextInt(0, MaxGamesRecorded);
    const auto games = added ? in.nextInt(0, MaxGamesRecorded) : std::nullopt;
    if (!added || !games) return unreadable(in.describeFailure());
    if (*added > *games) return unreadable("names more games added than its schedule holds");
    progress.gamesAdded = *added;
    progress.gamesInSchedule = *games;
    reading.found = ProgressFound::Read;
    reading.progress = progress;
    return reading;
}
