#pragma once
// A team of one player, the player form over it and cut-offs that make LookupColumn(x) the
// whole number at or above x (1..62).

#include "manager/core/manager_tables.h"
#include "manager/core/player_form.h"
#include "manager/core/ratings_calculation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

class RatingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 1; i <= ManagerColumns; ++i)
            tables.ColumnThresholds[i] = i <= 62 ? i * 1.0f : 62.0f + (i - 62) * 0.04f;
        tables.Loaded = true;
        team = std::make_unique<Team>();
        team->NumPlayers = 1;
        team->RunFreq = 0.35f;
        form.CurrentTeam = team.get();
        form.CurrentPlayer = 1;
        form.CurrentTeamGames = 18;
        p().text(PT::Position1) = "WR";
        p().num(PF::Games) = 18;
        p().num(PF::Platoon) = 1;
        p().num(PF::PlayerType) = 2;
        p().num(PF::Years) = 3;
    }

    PlayerRecord& p() { return team->Players[1]; }
    float f(int field) { return p().num(field); }
    void set(std::initializer_list<std::pair<int, float>> values) {
        for (auto [field, value] : values) p().num(field) = value;
    }
    // Shows the player in the form and presses Calculate; the message, empty when it ran.
    std::string calculate() {
        form.Fill();
        return ClickCalculate(form, tables);
    }

    ManagerTables tables;
    std::unique_ptr<Team> team;
    PlayerForm form;
};
