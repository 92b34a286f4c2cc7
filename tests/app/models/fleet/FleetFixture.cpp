/*
 * Builds the JSON of a reply for ships and line-up and feeds both to ModelCenter in one call, so
 * that a test states only what it varies.
 */
#include "FleetFixture.h"

#include "app/models/ModelCenter.h"

using nlohmann::json;

json FleetTest::ship(const std::string& type, int level, int change) {
    return {{"tanktype", type},
            {"level", level},
            {"change", change},
            {"skill", json::array({json::array({1, 0}), json::array({11, 0}), json::array({231, 0})})},
            {"train", json::array({0, 0, 0, 0})},
            {"trainadd", json::array()},
            {"painting", json::array({0})},
            {"use", json::array({0, 1, 0, 0})}};
}

json FleetTest::lineup(const std::vector<std::string>& ships, int leader) {
    json slots = json::array();
    for (std::size_t i = 0; i < 8; ++i) {
        if (i < ships.size() && !ships[i].empty()) {
            json slot = {{"id", ships[i]}, {"parts", json::array({"", "", "", ""})}};
            // The leader counts from 1 like the positions, so 2 marks slots[1]; 0, or the number
            // of an empty position, marks none.
            if (leader == static_cast<int>(i) + 1) slot["leader"] = true;
            slots.push_back(slot);
        } else {
            // An empty object keeps the later ships at their own positions.
            slots.push_back(json::object());
        }
    }
    return {{"info", slots}};
}

void FleetTest::fill(const json& lineupPart, const json& ships) {
    ModelCenter::instance().fill({{"tank", {{"info", ships}}}, {"lineup", lineupPart}});
}
