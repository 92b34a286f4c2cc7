// Activity configurations and states (app/models/ActivityCfg and Activity) and the activity hub's pages
// built from them.
//
// The input is a reply, or its `data`: {"activitycfg": {...}, "activity": {...}}. Properties beyond not
// crashing:
// - each activity key of the hub's page table that the state names gets its page built, and the page
//   runs its frames (its countdowns, cards and rows read the configuration and the state as they come);
// - a page taken off the scene is off it at once, whatever its state held.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/ModelCenter.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kMostPages = 8;
constexpr int kFrames = 3;

void run(std::string_view input) {
    const auto decoded = engine::decodeJson(fuzz::withTimes(input));
    if (!decoded || !decoded->is_object()) return;
    const auto& data = decoded->contains("data") ? (*decoded)["data"] : *decoded;
    ModelCenter::instance().fill(data);
    auto& director = engine::Director::instance();
    auto scene = director.runningScene();
    if (!scene) return;
    int pages = 0;
    for (const auto& [key, state] : engine::objectOr(engine::member(data, "activity")).items()) {
        const std::string className = ActiveDialog::pageClassOf(key);
        if (className.empty() || ++pages > kMostPages) continue;
        auto page = engine::ClassRegistry::instance().create<BaseUi>(className);
        fuzz::require(page != nullptr, "each page of a known key is built");
        if (!page) continue;
        scene->addChild(page);
        for (int frame = 0; frame < kFrames; ++frame)
            director.mainLoop(1.0 / 60);
        page->removeFromParent();
        fuzz::require(page->parent() == nullptr && !page->isRunning(), "a page taken off is off");
        director.mainLoop(1.0 / 60);
    }
    ModelCenter::instance().clearForLogout();
}

const fuzz::Targets::Registration registration{
    {"activity_config",
     {"res/testserver/**/game/limactive.getactivecfg.json", "res/testserver/**/game/user.login.json"},
     run}};

}  // namespace
