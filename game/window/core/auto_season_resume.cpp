#include "game/window/core/auto_season_resume.h"

#include "common/content_hash.h"
#include "game/window/core/auto_season_file.h"

#include <algorithm>
#include <tuple>

std::uint64_t ScheduleIdentity(const AutoSeasonFile& file) {
    std::string numbers;
    const auto put = [&](int value) { numbers += std::to_string(value) + ","; };
    for (int option : {file.InjuryMode, file.OvertimeRule, file.QuotaEnforcedVisitors,
                       file.QuotaEnforcedHome, file.KickoffYardLine, file.SavePlayByPlay})
        put(option);
    put(static_cast<int>(file.Games.size()));
    for (const AutoSeasonGame& game : file.Games) {
        put(game.VisitorTeam);
        put(game.HomeTeam);
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.VisitorSwaps[k]);
        for (int k = 1; k <= AutoSeasonGame::SwapNumbers; ++k) put(game.HomeSwaps[k]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.VisitorSpecialists[j]);
        for (int j = 1; j <= AutoSeasonGame::SpecialistsNamed; ++j) put(game.HomeSpecialists[j]);
    }
    return ContentHash(numbers);
}

const AutoSeasonProgress* RunOfSchedule(const AutoSeasonRecord& record,
                                        const AutoSeasonFile& file) {
    return RunOfSchedule(record, ScheduleIdentity(file), static_cast<int>(file.Games.size()));
}

namespace {

// How carefully a standing is asked about, most trusted first: a run whose files hold what it
// left, or more, says where the season stands; the others are asked about with both ways, or
// from game 1.
int Trust(RecordStanding standing) {
    switch (standing) {
    case RecordStanding::Believed:
        return 0;
    case RecordStanding::HoldsMore:
        return 1;
    case RecordStanding::Uncertain:
        return 2;
    case RecordStanding::Doubted:
        return 3;
    case RecordStanding::HoldsNone:
        return 4;
    case RecordStanding::Unreadable:
        break;
    }
    return 5;
}

// The games a run's files held as it left them, where known: the later of two runs over the
// same files left more.
long long GamesLeft(const AutoSeasonProgress& run) {
    long long games = 0;
    if (run.files)
        for (const StatisticsVersion& file : *run.files) games += file.games.value_or(0);
    return games;
}

} // namespace

std::optional<JudgedRun>
RunToGoBy(const AutoSeasonRecord* own, const std::string& ownPath,
          const std::function<std::vector<OtherProgressRecord>()>& readOthers,
          const AutoSeasonFile& file, const std::vector<std::string>& statFiles) {
    std::vector<JudgedRun> judged;
    if (own)
        if (const AutoSeasonProgress* run = RunOfSchedule(*own, file))
            judged.push_back({*run, CheckProgressRecord(*run, statFiles), ownPath, true});
    if (!judged.empty() && judged[0].check.standing == RecordStanding::Believed) return judged[0];
    for (const OtherProgressRecord& other : readOthers()) {
        const AutoSeasonProgress* run = RunOfSchedule(other.record, file);
        // A run of another league over none of this league's files says nothing of its season.
        if (!run || !RunNamesAnyOf(*run, statFiles)) continue;
        judged.push_back({*run, CheckProgressRecord(*run, statFiles), other.path, false});
    }
    if (judged.empty()) return std::nullopt;
    const auto rank = [](const JudgedRun& j) {
        return std::make_tuple(Trust(j.check.standing), -GamesLeft(j.run), !j.own);
    };
    return *std::min_element(judged.begin(), judged.end(),
                             [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}
