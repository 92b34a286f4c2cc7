/*
 * Runs a chain of defence battles from one shared counter. Each call to attackWave requests the
 * current wave, and the reply callback builds the battle scene from the reply text and then moves
 * the counter on. The chain does not loop by itself: a further wave needs another call, and
 * dispose must run before a new chain can start at wave 1.
 */
#include "app/ui/battle/controller/AttackWavesController.h"

#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/battle/BattleScene.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {
const engine::ResetRegistry::Entry kReset{"AttackWavesController", engine::ResetRegistry::Layer::Game,
                                          [] { AttackWavesController::instance().dispose(); }};
}  // namespace

AttackWavesController& AttackWavesController::instance() {
    static AttackWavesController controller;
    return controller;
}

void AttackWavesController::dispose() {
    curWave_ = 1;
    totalWaves_ = 0;
    rewards_ = nlohmann::json::array();
    maxDefenseNum_ = kMaxDefenseNum;
}

void AttackWavesController::attackWave() {
    // A fresh chain has wave 1 and total 0, so 1 > 0 + 1 is false and the first request goes out
    // before the total is known. With a total of 5, wave 6 is still sent and 7 stops here.
    if (curWave_ > maxDefenseNum_ + 1 || curWave_ > totalWaves_ + 1) return;
    GameRequests::unguarded().attackWaves(curWave_, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        auto& waves = instance();
        // The counter still holds the wave just answered; replies to later waves leave the total
        // and rewards untouched.
        if (waves.curWave_ == 1) {
            const auto& data = engine::member(envelope, "data");
            waves.setTotalWaves(engine::wholeOr(engine::member(data, "defenceTotal"), 0, "defenceTotal"));
            waves.setRewards(engine::arrayOr(engine::member(data, "rewards")));
        }
        auto& director = engine::Director::instance();
        auto battle = std::make_shared<BattleScene>(reply.text, nlohmann::json{{"isAttackWave", true}});
        battle->setClassName(BattleScene::kName);
        // The next wave takes the place of the wave before; a first wave goes over the main scene.
        if (std::dynamic_pointer_cast<BattleScene>(director.runningScene()))
            director.replaceScene(std::move(battle));
        else
            director.pushScene(std::move(battle));
        // A refused reply returns before this step, so the next call asks for the same wave again.
        ++waves.curWave_;
    });
}
