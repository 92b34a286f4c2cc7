/*
 * Answers the turntable screens' shared questions from the activity's state and configuration,
 * which are fetched anew on each call and not kept here. The choice of a spin and the free line
 * both rest on freeSpinLeft, so for the same state the button shows what a press will spin.
 */
#include "app/ui/active/spins/LuckyturnSpin.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

namespace luckyturn {

const nlohmann::json& state() {
    return Activity::instance().getLucktoTurn();
}

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(kKey);
}

bool freeSpinLeft() {
    return state().is_object() && engine::numberOrTextOr(engine::member(state(), "freeNum"), 0) > 0;
}

std::optional<Kind> kindToSpin(bool luxury) {
    // Tried before the price, so a free spin needs no gems. The luxury button passes this by even
    // while free spins are left.
    if (!luxury && freeSpinLeft()) return kFree;
    const double price = engine::numberOrTextOr(engine::member(config(), luxury ? "SpCost" : "cost"), 0);
    if (price > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return std::nullopt;
    }
    return luxury ? kLuxury : kOrdinary;
}

SlotRewards slotRewards(const nlohmann::json& rewards) {
    SlotRewards slots;
    if (rewards.is_string() && rewards.get_ref<const std::string&>().empty()) {
        slots.fill(std::string(kPlaceholder));
        return slots;
    }
    if (rewards.is_object()) {
        const char* fields[] = {"oneReward", "twoReward", "threeReward"};
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i] = engine::valueText(engine::member(rewards, fields[i]));
        return slots;
    }
    // The text comes from the state and not from the argument, so callers may pass any other value
    // to get the last prizes. "a|b" sets the first two entries and leaves the third without a
    // value.
    const std::string lastGet = engine::textOr(engine::member(state(), "lastGet"));
    if (lastGet.empty()) return slots;
    const auto pieces = Split(lastGet, "|");
    for (std::size_t i = 0; i < slots.size() && i < pieces.size(); ++i)
        slots[i] = pieces[i];
    return slots;
}

void showFreeLine(BaseUi& screen, const std::string& gemIcon, const std::string& priceLabel,
                  const std::string& freeLabel) {
    const bool free = freeSpinLeft();
    setShown(screen.findField(gemIcon), !free);
    setShown(screen.findField(priceLabel), !free);
    setShown(screen.findField(freeLabel), free);
    if (free)
        screen.setStringForLabel(freeLabel,
                                 getlocal("lucktoturnfreeofcharge", {engine::member(state(), "freeNum")}));
    else
        screen.setStringForLabel(priceLabel, " " + engine::valueText(engine::member(config(), "cost")));
}

}  // namespace luckyturn
