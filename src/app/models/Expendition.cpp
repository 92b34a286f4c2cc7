/*
 * Answers how many tries are left in each expedition mode by setting the server's counters against
 * the limits in the config tables and the player's level and VIP level. `update` swaps in the
 * whole record, the part getters look inside it on each call, and the counting methods build on
 * those getters. Nothing derived is cached, so a count follows a new record or a level change at
 * once.
 */
#include "app/models/Expendition.h"

#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

Expendition& Expendition::instance() {
    static Expendition expendition;
    return expendition;
}

void Expendition::update(const nlohmann::json& serverData) {
    const auto& info = engine::member(serverData, "info");
    // A reply without an `info` object empties the record instead of keeping the old counters.
    expenditionData = info.is_object() ? info : nlohmann::json::object();
}

const nlohmann::json& Expendition::getArenaData() const {
    return engine::member(expenditionData, "jingji");
}
const nlohmann::json& Expendition::getPirateData() const {
    return engine::member(expenditionData, "pirate");
}
const nlohmann::json& Expendition::getAnswersData() const {
    return engine::member(expenditionData, "answers");
}
const nlohmann::json& Expendition::getOilData() const {
    return engine::member(expenditionData, "oil");
}
const nlohmann::json& Expendition::getSaoDangData() const {
    return engine::member(expenditionData, "saodang");
}
const nlohmann::json& Expendition::getDefenseData() const {
    return engine::member(expenditionData, "defense");
}
const nlohmann::json& Expendition::getWorldNpcData() const {
    return engine::member(expenditionData, "worldnpc");
}

long long Expendition::pirateUsed(int row) const {
    const auto& list = getPirateData();
    // Rows count from 1 and the array from 0, so row 4 reads element 3. The `row >= 1` test must
    // come before the cast, which would turn a negative row into a huge index.
    if (list.is_array() && row >= 1 && static_cast<std::size_t>(row) <= list.size())
        return engine::wholeOr(list[static_cast<std::size_t>(row) - 1], 0, "pirate");
    // An empty record is the normal state before the first fill, so only a filled record that
    // lacks the row is logged.
    if (!expenditionData.empty()) engine::log("Expendition: the pirate list has no row ", row);
    return 0;
}

long long Expendition::pirateLeft(int row) const {
    const long long vip = Player::instance().vip();
    const auto& allowance = engine::member(vipCfg::row(vip), "rob");
    const long long daily =
        allowance.is_array() && row >= 1 && static_cast<std::size_t>(row) <= allowance.size()
            ? engine::wholeOr(allowance[static_cast<std::size_t>(row) - 1], 0, "rob")
            : 0;
    // This can go below 0, for example -1 with an allowance of 5 and 6 fights used; `getLeftNum`
    // bounds its sum, but a direct caller gets the raw difference.
    return daily - pirateUsed(row);
}

long long Expendition::getLeftNum(int modeId) const {
    long long left = 0;
    switch (modeId) {
        case 1:
        case 2: {
            const long long level = Player::instance().level();
            // Mode 1 covers rows 1 to 3 and mode 2 rows 4 to 6.
            const int first = modeId == 1 ? 1 : 4;
            for (int row = first; row < first + 3; ++row) {
                const auto opens = pirateCfg::level(row);
                // A row without a level in the table is left out. Row results are added unbounded,
                // so rows with 2 and -1 left give 1 in total.
                if (opens && *opens <= level) left += pirateLeft(row);
            }
            break;
        }
        case 3:
            left = engine::wholeOr(gameCfg::get("defenceresetcnt"), 0, "defenceresetcnt") -
                   engine::wholeOr(engine::member(getDefenseData(), "reset"), 0, "reset");
            break;
        case 4:
            left = Player::instance().getRobCount();
            break;
        case 5:
            left = engine::wholeOr(engine::member(getArenaData(), "num"), 0, "jingji num");
            break;
        case 6:
            left = 1;
            break;
        case 7: {
            const long long now = ModelServices::serverTime();
            const long long st = engine::wholeOr(engine::member(getWorldNpcData(), "st"), 0, "worldnpc st");
            // The result here is seconds, not tries: with a start at 1000 and the time at 940 it
            // is 60, and from 1000 on it is 0. A missing start reads as 0 and gives 0 too.
            left = now < st ? st - now : 0;
            break;
        }
        default:
            break;
    }
    return left < 0 ? 0 : left;
}

long long Expendition::getDefenseCanChallengeNum() const {
    return engine::wholeOr(gameCfg::get("defencefailcnt"), 0, "defencefailcnt") -
           engine::wholeOr(engine::member(getDefenseData(), "challengeNum"), 0, "challengeNum");
}

long long Expendition::getPirateCostOil(int row) {
    return pirateCfg::costOil(row).value_or(0);
}

void Expendition::clear() {
    expenditionData = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Expendition",
    .dataKey = "expedition",
    .update = [](const nlohmann::json& part) { Expendition::instance().update(part); },
    .accountReset = [] { Expendition::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Expendition", engine::ResetRegistry::Layer::Game,
                                          [] { Expendition::instance().clear(); }};
}  // namespace
