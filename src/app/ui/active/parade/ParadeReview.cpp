/*
 * Answers the parade screens' questions by reading the activity configuration, the activity's
 * state and the storage at each call, so nothing here has to be refreshed. Positions and gift
 * kinds count from 1 while the JSON arrays count from 0, so both are range-checked and then
 * lowered by one. A ship is found in two steps: its position gives a blueprint id, and that
 * blueprint's row gives the ship id that the picture and the title are built from.
 */
#include "app/ui/active/parade/ParadeReview.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace paradeReview {

namespace {

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(kKey);
}

const nlohmann::json& tanks() {
    return engine::member(config(), "tanks");
}

}  // namespace

int shipCount() {
    return tanks().is_array() ? static_cast<int>(tanks().size()) : 0;
}

std::optional<std::string> shipAt(int position) {
    // The check has to come before the cast below: position 0 would turn into a huge unsigned
    // index.
    if (position < 1 || position > shipCount()) return std::nullopt;
    const std::string paper = engine::valueText(tanks()[static_cast<std::size_t>(position - 1)]);
    return engine::valueText(engine::member(paperCfg::get(paper), "tankId"));
}

std::string shipPicture(int position) {
    const auto ship = shipAt(position);
    return ship && !ship->empty() ? Tank::getTankFImage(*ship) : kNoShipPicture;
}

std::string shipTitle(int position) {
    const auto ship = shipAt(position);
    return getlocal("paradeTanksName", {getlocal("tank" + ship.value_or(""))});
}

double gemPrice(int kind) {
    const nlohmann::json& prices = engine::member(config(), "gem");
    // With two prices configured, kind 2 reads index 1 and kind 3 gives 0.
    if (!prices.is_array() || kind < 1 || static_cast<std::size_t>(kind) > prices.size()) return 0;
    return engine::numberOrTextOr(prices[static_cast<std::size_t>(kind - 1)], 0);
}

double giftLimit() {
    return engine::numberOrTextOr(engine::member(config(), "time"), 0);
}

double giftsMade(int position) {
    const nlohmann::json& made = engine::member(Activity::instance().getActivityDataByKey(kKey), "hadget");
    return engine::numberOrTextOr(engine::member(made, std::to_string(position)), 0);
}

std::string giftsLeftText(int position) {
    if (giftLimit() == 0) return getlocal("paradeNoLimite");
    // A limit of 10 with 4 gifts made shows 6.
    return engine::numberText(giftLimit() - giftsMade(position));
}

long long flowersHeld() {
    return Storage::instance().getItemNumById(kFlowerItem);
}

}  // namespace paradeReview
