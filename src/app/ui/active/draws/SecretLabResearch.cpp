/*
 * Reads the lab's state and configuration afresh on each call and turns them into prices, the
 * ship, the look of the single-research block and the research to send. It keeps no data of its
 * own, so its two screens agree as long as both go through these functions. researchToSend also
 * shows the refusal toast itself.
 */
#include "app/ui/active/draws/SecretLabResearch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace secretlab {

const nlohmann::json& state() {
    return Activity::instance().getSecretlab();
}

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(kKey);
}

double dayNum() {
    return engine::numberOrTextOr(engine::member(state(), "dayNum"), 0);
}

double price(bool ten) {
    const nlohmann::json& gem = engine::member(config(), "gem");
    // For gem prices [20, 180] one research costs 20 and ten cost 180; a list with one entry gives
    // 0 for ten.
    const std::size_t at = ten ? 1 : 0;
    return gem.is_array() && gem.size() > at ? engine::numberOrTextOr(gem[at], 0) : 0;
}

std::string featuredShip() {
    const nlohmann::json& paper = engine::member(config(), "paperId");
    const auto id = idText(paper);
    if (!id) return "";
    const std::string ship = engine::valueText(engine::member(paperCfg::get(*id), "tankId"));
    if (ship.empty()) engine::log("secretlab: blueprint " + *id + " names no ship");
    return ship;
}

std::string shipName() {
    const std::string ship = featuredShip();
    return ship.empty() ? "" : getlocal("tank" + ship);
}

void showResearchBlock(BaseUi& screen, const nlohmann::json& record) {
    const double left = engine::numberOrTextOr(engine::member(record, "dayNum"), 0);
    const bool free = left > 0;
    screen.setLocalStringForButton("freeButton", free ? "limtankfreedes" : "shop_getpaper_onece");
    // The free count and the price with its countdown exclude each other, so each call sets all
    // five nodes and the block can switch either way.
    setShown(screen.findField("numsLab"), free);
    for (const char* name : {"diconSprite", "priceLableOnce", "timeLable", "timeLabledes"})
        setShown(screen.findField(name), !free);
    if (free) {
        screen.setStringForLabel("numsLab", getlocal("secretlablab3", {left}));
        return;
    }
    const double wait =
        engine::numberOrTextOr(engine::member(record, "gettime"), 0) - static_cast<double>(base().serverTime);
    // A gettime of 5000 at server time 4990 shows 10 seconds; a moment already past is held at 0.
    screen.setStringForLabel("timeLable", " " + formatSecond(std::max(0.0, wait)));
}

std::optional<Research> researchToSend(bool ten) {
    // Each button needs only its own record: ten reads its price from the configuration, while a
    // single research needs the state for dayNum.
    if (ten ? !config().is_object() : !state().is_object()) return std::nullopt;
    const bool free = !ten && dayNum() > 0;
    if (!free && price(ten) > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return std::nullopt;
    }
    return ten ? kTen : free ? kFree : kOnce;
}

}  // namespace secretlab
