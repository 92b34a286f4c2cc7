#pragma once
// What the part screens (selection rows, detail, upgrade and refit pages, the info box) show of a part
// alike, and the order in which the paged part dialogs step from part to part.
//
// A part's main value is the whole part of `basicValue` + `upgradeValue` x (level - 1) of its `partsCfg`
// row; its refit bonus is the `remouldValue` entry of its refit level in hundredths of a percent (none at
// refit level 0, which shows 0%); both attribute titles read the text of "tank_add_type_" + `remouldType`.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

namespace CampPartText {

// The `partsCfg` row of the own part `partId`, null when the part or its row is unknown.
const nlohmann::json& rowOf(const std::string& partId);

long long mainValue(const nlohmann::json& row, long long level);
// The main value's gain per level, its whole part.
long long gain(const nlohmann::json& row);
// The refit bonus at `change` as shown: "1.5%", "1%", "0%".
std::string bonusText(const nlohmann::json& row, long long change);
// The text of "tank_add_type_" + `remouldType`.
std::string attributeTitle(const nlohmann::json& row);
// The ship types the part fits: "all_tank" for -1, the four ship types of attack type 1 or 2; nothing for
// any other `equipfor`.
std::optional<std::string> fitText(const nlohmann::json& row);
// The commonCfg colour "colorQuality" + quality, white when the table lacks it.
engine::Color4B qualityColour(long long quality);
void setColour(engine::Label* label, engine::Color4B colour);

// How the paged part dialogs step.
enum class Paging {
    AllParts = 1,    // through every own part in part order, wrapping round
    WearerSlots = 2  // through the slots of the line-up ship that wears the part, skipping empty ones
};
// The part `increment` (-1, 0, +1) steps from `partId`; `partId` itself when it is not in the order it
// steps through, when its wearer stands on no position, or when no other slot holds a part.
std::string stepFrom(const std::string& partId, Paging paging, int increment);

}  // namespace CampPartText
