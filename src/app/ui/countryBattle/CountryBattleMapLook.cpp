/*
 * Turns camp numbers and loosely typed JSON values into what the map's widgets draw with. Colours
 * go through one lookup by name in the common table, with white as the answer when that fails, so
 * callers need no check of their own. The functions keep no state and read the models, tables and
 * clock afresh on each call.
 */
#include "app/ui/countryBattle/CountryBattleMapLook.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"

namespace countryBattleLook {

namespace {
engine::Color3B colourOf(const std::string& name) {
    const auto rgb = commonCfg::isLoaded() ? commonCfg::instance().colour(name) : std::nullopt;
    if (!rgb) return {255, 255, 255};
    return {rgb->r, rgb->g, rgb->b};
}
}  // namespace

std::string flagPicture(long long camp) {
    static const char* const flags[] = {"hongqi", "lanqi", "lvqi"};
    // The check comes before the lookup because camp - 1 indexes three names: 1 gives hongqi, 3
    // gives lvqi.
    if (camp < 1 || camp > 3) return {};
    return std::string(kPictures) + "countrybattle_img_" + flags[camp - 1] + ".png";
}

engine::Color3B nameColour(long long camp) {
    return colourOf("colorCountry" + std::to_string(camp));
}

engine::Color3B markColour(long long camp) {
    if (camp < 1 || camp > 3) return {255, 255, 255};
    return colourOf("colorCountryForCountryBattleNodeMark" + std::to_string(camp));
}

engine::Color3B white() {
    return colourOf("colorWhite");
}

long long myCountry(int countryType) {
    return countryType == 1 ? CountryBattle::instance().getMyCountry()
                            : whole(ServerBattle::instance().getMyCountry());
}

std::optional<engine::Vec2> nodePoint(const GameTable& mapBase, const std::string& nodeId) {
    const nlohmann::json& row = engine::member(mapBase.get("map"), nodeId);
    if (!row.is_object()) return std::nullopt;
    const nlohmann::json& at = engine::member(row, "coordinate");
    // A row without readable coordinates still counts as a node and lands at 0, 0.
    return engine::Vec2{engine::numberOr(engine::member(at, "x"), 0),
                        engine::numberOr(engine::member(at, "y"), 0)};
}

double serverClock() {
    return static_cast<double>(base().localServerTime) + (getMS() - base().timeCheckDate);
}

long long whole(const nlohmann::json& value, long long fallback) {
    const auto number = engine::numberOrTextOf(value);
    // Numbers written as text count too; 2.5 gives the fallback, and so does NaN, which is unequal
    // to itself.
    if (!number || std::floor(*number) != *number) return fallback;
    return engine::wholeNumber(*number, "country battle value").value_or(fallback);
}

}  // namespace countryBattleLook
