/*
 * Fetches one fight through a live attack request and keeps the raw reply with its stage in a
 * single static slot, from which the battle scene and the result dialogs' arguments are later
 * built. A request must have succeeded before `scene` has anything to show.
 */
#include "app/scenes/battle/SampleFight.h"

#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/battle/BattleScene.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"

// The battle scene's own opener replays the kept fight as a campaign fight.
static const DevOpener devOpener{"BattleScene",
                                 {.arguments = {{"stage", DevOpener::Kind::Text, true}},
                                  .sample = SampleFight::kStage,
                                  .request = &SampleFight::request,
                                  .scene = &SampleFight::scene}};

namespace {

struct Kept {
    std::string text;
    std::string stage;
};

// Built on first use, so it doesn't depend on the order in which static objects of other files are
// set up.
Kept& kept() {
    static Kept fight;
    return fight;
}

nlohmann::json paramOf(const std::string& stage) {
    return {{"type", "challenge"}, {"bid", stage}};
}

}  // namespace

std::string SampleFight::stageOf(const nlohmann::json& args) {
    // Arguments that are no list, an empty list and an empty first element all fall back to
    // `kStage`.
    const std::string stage = args.is_array() && !args.empty() ? engine::valueText(args[0]) : "";
    return stage.empty() ? kStage : stage;
}

void SampleFight::request(const nlohmann::json& args, DevOpener::Ready ready) {
    const std::string stage = stageOf(args);
    // The stage is captured by value because the reply arrives after this call has returned.
    GameRequests::unguarded().attackNpc(stage, [stage, ready = std::move(ready)](const engine::Reply& reply) {
        const bool ok = base().checkServerData(reply).first;
        // A refused reply leaves the fight kept before it in place; `ready` hears the outcome
        // either way.
        if (ok) kept() = {reply.text, stage};
        ready(ok);
    });
}

std::shared_ptr<engine::Scene> SampleFight::scene(const nlohmann::json&) {
    if (kept().text.empty()) return nullptr;
    auto battle = std::make_shared<BattleScene>(kept().text, paramOf(kept().stage));
    battle->setClassName(BattleScene::kName);
    return battle;
}

nlohmann::json SampleFight::resultArguments() {
    return nlohmann::json::array({kept().text, paramOf(kept().stage)});
}

// The cast yields nullptr when another kind of scene runs, and also when none does.
BattleScene* SampleFight::running() {
    return dynamic_cast<BattleScene*>(engine::Director::instance().runningScene().get());
}
