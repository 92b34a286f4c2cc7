/*
 * Carries a fight reply to the loading scene and later leads back to the main scene. `enterBattle`
 * goes through the class registry to an entry object, which builds the loading scene and chooses
 * how to place it. Entering and leaving both decide by the number of covered scenes: zero means
 * that the running scene has none beneath it.
 */
#include "app/scenes/BattleEntry.h"

#include <nlohmann/json.hpp>

#include "app/managers/AudioManger.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

class StandardBattleEntry : public BattleEntry {
  public:
    void enterBattle(const std::string& replyText, const nlohmann::json& param) override {
        auto& director = engine::Director::instance();
        auto loading = std::make_shared<LoadingScene>(replyText, param, true);
        loading->setClassName(LoadingScene::kName);
        // Over a battle (or its preloader) the new fight takes the old one's place above the main scene.
        if (director.coveredSceneCount() > 0)
            director.popToRootScene(std::move(loading));
        else
            director.pushScene(std::move(loading));
    }
};

// The key must match the name that `BattleEntry::enter` asks for. Each request makes a new entry,
// so an entry keeps nothing from one fight to the next.
const engine::ClassRegistrar<BattleEntry> kEntry{"BattleEntry",
                                                 [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
                                                     return std::make_shared<StandardBattleEntry>();
                                                 }};

}  // namespace

void BattleEntry::enter(const std::string& replyText, const nlohmann::json& param) {
    auto entry = engine::ClassRegistry::instance().create<BattleEntry>("BattleEntry");
    // Without an entry the fight is dropped and the running scene stays.
    if (!entry) {
        engine::log("BattleEntry is not registered; the battle ", param.dump(), " is not shown");
        return;
    }
    entry->enterBattle(replyText, param);
}

void enterBattle(const std::string& replyText, const nlohmann::json& param) {
    BattleEntry::enter(replyText, param);
}

void exitBattleAndCleanUp(bool, const std::optional<std::string>&) {
    auto& director = engine::Director::instance();
    // With no scene beneath there is nothing to return to, so a main scene is entered by name.
    if (director.coveredSceneCount() > 0)
        director.popToRootScene();
    else
        director.enterScene(MainScene::kName);
    AudioManger::instance().playBgmByTarget("BattleScene", MainScene::kName);
}
