#pragma once
// Ships and a line-up for the fleet models' tests, built on the shipped tables.

#include <nlohmann/json.hpp>
#include <string>

#include "support/ModelsFixture.h"

class FleetTest : public ModelsTest {
  protected:
    // A ship record of `type`, untouched (level 1, no refit, no skill progress, no training).
    static nlohmann::json ship(const std::string& type, int level = 1, int change = 0);
    // A line-up of eight slots with the given ships at positions 1 to 8 ("" for an empty position).
    static nlohmann::json lineup(const std::vector<std::string>& ships, int leader = 0);
    // Fills the models as a reply does: the line-up before the ships.
    static void fill(const nlohmann::json& lineupPart, const nlohmann::json& ships);
};
