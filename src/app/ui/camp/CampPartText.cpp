/*
 * Turns a part's row into the numbers, texts and colours that the part views show, and finds the
 * neighbouring part when the player pages. The helpers for values and texts depend on their
 * arguments and the game's tables, while stepFrom reads the current part list or line-up. Nothing
 * is stored between calls. Missing numbers count as 0, an unknown quality is drawn white, and a
 * failed step returns the part it started from.
 */
#include "app/ui/camp/CampPartText.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/models/Formation.h"
#include "app/models/PartRecords.h"
#include "app/models/TankPart.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

namespace CampPartText {

namespace {
constexpr int kSlots = 4;
}

const nlohmann::json& rowOf(const std::string& partId) {
    return PartRecords::rowOf(TankPart::instance().getPartByPartId(partId));
}

// Level 1 gives the plain basicValue. The sum is rounded down, not the single steps: with
// basicValue 50 and upgradeValue 12.5, level 4 gives 87.5 and so 87.
long long mainValue(const nlohmann::json& row, long long level) {
    const double basic = engine::numberOr(engine::member(row, "basicValue"), 0);
    const double upgrade = engine::numberOr(engine::member(row, "upgradeValue"), 0);
    return engine::wholeNumber(std::floor(basic + upgrade * static_cast<double>(level - 1)), "basicValue")
        .value_or(0);
}

// Rounds one step on its own, so it can differ from the change in mainValue: a step of 12.5 gives
// 12 here, while levels 2 and 3 over a base of 50 show 62 and 75.
long long gain(const nlohmann::json& row) {
    return engine::wholeNumber(std::floor(engine::numberOr(engine::member(row, "upgradeValue"), 0)),
                               "upgradeValue")
        .value_or(0);
}

std::string bonusText(const nlohmann::json& row, long long change) {
    // The refit level picks the entry, counted from 1, and the values are hundredths of a percent:
    // 1250 reads as 12.5%. Level 0 or a missing entry gives 0%.
    const double value =
        change > 0 ? engine::numberOr(listAt(engine::member(row, "remouldValue"), change), 0) : 0;
    return engine::numberText(value / 100) + "%";
}

std::string attributeTitle(const nlohmann::json& row) {
    return getlocal("tank_add_type_" + engine::valueText(engine::member(row, "remouldType")));
}

// Only -1, 1 and 2 have a text. Anything else gives none, which lets the caller tell an unknown
// fit from an empty string.
std::optional<std::string> fitText(const nlohmann::json& row) {
    const auto equipfor = engine::numberOf(engine::member(row, "equipfor"));
    if (!equipfor) return std::nullopt;
    if (*equipfor == -1) return getlocal("all_tank");
    std::vector<int> types;
    if (*equipfor == 1)
        types = {1, 2, 5, 6};
    else if (*equipfor == 2)
        types = {3, 4, 7, 8};
    else
        return std::nullopt;
    std::string text;
    for (int type : types) {
        if (!text.empty()) text += ",";
        text += getlocal("tank_type_" + std::to_string(type));
    }
    return text;
}

engine::Color4B qualityColour(long long quality) {
    if (auto rgb = commonCfg::instance().colour("colorQuality" + std::to_string(quality)))
        return {rgb->r, rgb->g, rgb->b, 255};
    return {255, 255, 255, 255};
}

void setColour(engine::Label* label, engine::Color4B colour) {
    if (label) label->setTextColor(colour);
}

std::string stepFrom(const std::string& partId, Paging paging, int increment) {
    if (increment == 0) return partId;
    if (paging == Paging::AllParts) {
        const std::vector<std::string>& ids = TankPart::instance().getAllPartsIdsForPartsSort();
        const int count = static_cast<int>(ids.size());
        for (int place = 0; place < count; ++place)
            if (ids[place] == partId) return ids[((place + increment) % count + count) % count];
        return partId;
    }
    const std::optional<std::string> wearer = TankPart::instance().getLoadForByPartsId(partId);
    // A part that nobody wears, or whose ship is not in the line-up, has no neighbours here and
    // stays where it is.
    if (!wearer) return partId;
    const int position = Formation::instance().getPositionIndex(*wearer);
    if (position < 1) return partId;
    const nlohmann::json& parts =
        engine::member(listAt(Formation::instance().getFormationData(), position), "parts");
    int slot = 0;
    for (int each = 1; each <= kSlots && slot == 0; ++each)
        if (Formation::partIdOf(listAt(parts, each)) == partId) slot = each;
    if (slot == 0) return partId;
    for (int step = 0; step < kSlots; ++step) {
        // Slots count from 1, so 1 is taken off for the wrap and put back: from slot 4 a step of 1
        // leads to slot 1. Empty slots are passed over by repeating the step, and with steps of 1
        // or -1 the fourth one is back at the starting part, so a ship with a single part returns
        // that part.
        slot = ((slot - 1 + increment) % kSlots + kSlots) % kSlots + 1;
        const std::string held = Formation::partIdOf(listAt(parts, slot));
        if (!held.empty()) return held;
    }
    return partId;
}

}  // namespace CampPartText
