/*
 * Draws the loaded team's season summary, its figures beside its opponents'. Yards, sacks,
 * interceptions, fumbles, plays, punts and kickoffs are summed from the player entries of
 * Game.season. First downs, penalties, the opponents' yards and sacks, and possession time come
 * straight from the team totals. Only the output surface is drawn on, and nothing is drawn or
 * summed when no output is set.
 */
#include "game/stats/season_summary.h"

#include "game/stats/number_forms.h"

#include <algorithm>

void ShowTeamSeasonSummary(Game& g) {
    if (!g.screen.StatsOutput) return;
    StatsSurface& out = *g.screen.StatsOutput;
    const SeasonStats& season = g.season;
    const auto& t = season.Totals;
    namespace ST = SeasonTotal;

    // Sums over the entries, wide enough that no season can wrap them.
    long long passAttempts = 0, carries = 0, rushingYards = 0, passingYards = 0, sacks = 0,
              interceptions = 0, interceptionsThrown = 0, fumbles = 0, fumbleReturns = 0, punts = 0,
              kickoffs = 0;
    // Entries start at 1. The count is clamped to 0..MaxPlayers, so a bad NumPlayers never reads
    // past Stats, and zero or a negative count leaves every sum at 0.
    const int entries = std::clamp(season.NumPlayers, 0, MaxPlayers);
    for (int p = 1; p <= entries; ++p) {
        const auto& c = season.Stats[p];
        passAttempts += c[SC::PassAttempts];
        carries += c[SC::Carries];
        rushingYards += c[SC::RushingYards];
        passingYards += c[SC::ReceivingYards]; // what the receivers gained
        sacks += c[SC::Sacks];
        interceptions += c[SC::Interceptions];
        interceptionsThrown += c[SC::InterceptionsThrown];
        fumbles += c[SC::Fumbles];
        fumbleReturns += c[SC::FumbleReturns];
        punts += c[SC::Punts];
        kickoffs += c[SC::Kickoffs];
    }

    out.DrawText(20, 5, "Self");
    out.DrawText(28, 5, "Opponents");
    auto row = [&](int line, const char* label, const std::string& self,
                   const std::string& opponents) {
        out.DrawText(0, line, label);
        out.DrawText(20, line, self);
        out.DrawText(28, line, opponents);
    };
    auto numbers = [&](int line, const char* label, long long self, long long opponents) {
        row(line, label, NumberForm(self), NumberForm(opponents));
    };
    using LL = long long;
    numbers(6, "FD Rushing", t[ST::FirstDownsRushing], t[ST::OppFirstDownsRushing]);
    numbers(7, "FD Passing", t[ST::FirstDownsPassing], t[ST::OppFirstDownsPassing]);
    numbers(8, "FD Penalty", t[ST::FirstDownsPenalty], t[ST::OppFirstDownsPenalty]);
    // The first term is made long long, so the three int totals are added in 64 bits and cannot
    // wrap.
    numbers(9, "Total FD",
            LL{t[ST::FirstDownsPassing]} + t[ST::FirstDownsRushing] + t[ST::FirstDownsPenalty],
            LL{t[ST::OppFirstDownsPassing]} + t[ST::OppFirstDownsRushing] +
                t[ST::OppFirstDownsPenalty]);
    numbers(10, "Yds Rushing", rushingYards, t[ST::OppRushingYards]);
    numbers(11, "Yds Passing", passingYards, t[ST::OppPassingYards]);
    numbers(12, "Total Yards", passingYards + rushingYards,
            LL{t[ST::OppPassingYards]} + t[ST::OppRushingYards]);
    numbers(13, "Sacks", sacks, t[ST::OppSacks]);
    numbers(14, "Penalties", t[ST::Penalties], t[ST::OppPenalties]);
    numbers(15, "Penalty Yards", t[ST::PenaltyYards], t[ST::OppPenaltyYards]);
    // Both sides of these two rows come from this team's own entries. The opponents' column shows
    // the interceptions the team threw and its fumble returns.
    numbers(16, "Interceptions", interceptions, interceptionsThrown);
    numbers(17, "Fumbles", fumbles, fumbleReturns);
    // TimeForm turns the seconds of possession into a time.
    row(18, "Possession Time", TimeForm(t[ST::PossessionSeconds]),
        TimeForm(t[ST::OppPossessionSeconds]));
    // These four counts have only a team figure, drawn in the self column.
    out.DrawText(0, 20, "Passing Plays");
    out.DrawText(20, 20, NumberForm(passAttempts));
    out.DrawText(0, 21, "Rushing Plays");
    out.DrawText(20, 21, NumberForm(carries));
    out.DrawText(0, 22, "Punts");
    out.DrawText(20, 22, NumberForm(punts));
    out.DrawText(0, 23, "Kickoffs");
    out.DrawText(20, 23, NumberForm(kickoffs));
}
