#include "app/ui/battle/controller/AttackController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/resCfg.h"
#include "app/models/Misc.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/BattleEntry.h"
#include "engine/core/JsonRead.h"

AttackController& AttackController::instance() {
    static AttackController controller;
    return controller;
}

void AttackController::attackNewbieGuide(const std::string& nickname, int pic, bool randFlag,
                                         Outcome outcome) {
    GameRequests::unguarded().newbieGuide(
        nlohmann::json::array({1, nickname, pic, randFlag}), [outcome](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (outcome) outcome(ok);
            if (!ok) return;
            const nlohmann::json& battle = engine::member(engine::member(envelope, "data"), "battle");
            AttackController::instance().setTankAndSkillTypes(engine::member(battle, "definfo"),
                                                              engine::member(battle, "attinfo"),
                                                              engine::member(battle, "useskill"));
            auto& res = resCfg::instance();
            res.cleanLoginAsset();
            res.cleanLoginHead();
            res.cleanLoginBigShipAsset();
            Misc::instance().setIsHome(false);
            BattleEntry::enter(reply.text, {{"type", "challenge"}, {"bid", "100101"}, {"newBie", true}});
        });
}

void AttackController::setTankAndSkillTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                                            const nlohmann::json& useskill) {
    nlohmann::json types = nlohmann::json::array();
    std::vector<double> seen;
    for (const nlohmann::json* fleet : {&definfo, &attinfo}) {
        for (const nlohmann::json& slot : engine::arrayOr(*fleet)) {
            if (!slot.is_array() || slot.empty()) continue;
            const nlohmann::json& type = slot[0];
            auto number = engine::numberOrTextOf(type);
            if (!number || *number >= static_cast<double>(kShipTypeBound)) continue;
            if (std::find(seen.begin(), seen.end(), *number) != seen.end()) continue;
            seen.push_back(*number);
            types.push_back(type);
        }
    }
    auto& misc = Misc::instance();
    misc.setBattleTankTypes(types);
    misc.setBattleSkillTypes(useskill);
}
