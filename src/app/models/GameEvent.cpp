/*
 * Stores the event record and works out the month sign-in badge from it. Each block replaces the
 * record first and then sets the badge, because the badge is read back from the stored data. The
 * getters all go through `record`, which hides missing and malformed sub-records behind one shared
 * null.
 */
#include "app/models/GameEvent.h"

#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {

// The days of a sign-in month.
constexpr double kMonthDays = 25;

}  // namespace

GameEvent& GameEvent::instance() {
    static GameEvent events;
    return events;
}

void GameEvent::update(const nlohmann::json& block) {
    eventData_ = engine::objectOr(engine::member(block, "info"));
    monthSignBadge();
}

void GameEvent::monthSignBadge() const {
    const nlohmann::json& sign = getMonthsignData();
    const double num = engine::numberOrTextOr(engine::member(sign, "num"), 0);
    // A missing `flag` reads as -1, which matches neither branch below, so an empty sign-in record
    // darkens the badge.
    const double flag = engine::numberOrTextOr(engine::member(sign, "flag"), -1);
    bool on = false;
    if (flag == 0) {
        // A month whose days are all signed has no sign-in left.
        on = num < kMonthDays;
    } else if (flag == 1 && engine::numberOrTextOr(engine::member(sign, "vip"), -1) == 0) {
        const auto monthNumber = engine::numberOrTextOf(engine::member(sign, "k"));
        const auto month = monthNumber ? engine::wholeNumber(*monthNumber, "monthsign.k") : std::nullopt;
        const auto day = engine::wholeNumber(num, "monthsign.num");
        // Month and day must both be whole numbers before the table is asked. With `num` 7, a day
        // row with `vip` 2 lights the badge for a player of VIP level 3, not for one of level 1.
        const double dayVip =
            month && day
                ? engine::numberOrTextOr(engine::member(eventMonthSignCfg::day(*month, *day), "vip"), 0)
                : 0;
        on = dayVip > 0 && Player::instance().vip() >= dayVip;
    }
    ModelServices::redPoint("REDPOINT_MONTHSIGN", on);
}

void GameEvent::clear() {
    eventData_ = nlohmann::json::object();
}

const nlohmann::json& GameEvent::record(const std::string& key) const {
    const auto& value = engine::member(eventData_, key);
    // A static null, since the method returns a reference that must outlive the call.
    static const nlohmann::json none;
    return value.is_object() ? value : none;
}

namespace {
// `Player` is listed because the badge compares the player's VIP level during the update.
const ModelCenter::Registration kModel({
    .name = "GameEvent",
    .dataKey = "gameevent",
    .update = [](const nlohmann::json& part) { GameEvent::instance().update(part); },
    .clear = [] { GameEvent::instance().clear(); },
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"GameEvent", engine::ResetRegistry::Layer::Game,
                                          [] { GameEvent::instance().clear(); }};
}  // namespace
