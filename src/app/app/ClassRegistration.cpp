#include "app/app/ClassRegistration.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

void wireModelTexts() {
    ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
        std::vector<LocalValue> filled(values.begin(), values.end());
        return filled.empty() ? getlocal(key) : getlocal(key, filled);
    });
}

// What the resource release reads of the player and the tables; the ship queries come with the ships.
void wireResourceQueries() {
    resCfg::GameQueries queries;
    queries.switchRecord = [](const std::string& key) {
        return engine::wholeOf(SwitchRecord::instance().get(key), key);
    };
    queries.playerLevel = [] { return engine::wholeOf(Player::instance().get("level"), "level"); };
    queries.countryBattleNeedLevel = []() -> std::optional<long long> {
        auto level = bigSwitchCfg::needLevel("countryBattleNeedLevel");
        return level ? engine::wholeNumber(*level, "countryBattleNeedLevel") : std::nullopt;
    };
    resCfg::instance().setGameQueries(std::move(queries));
}

void wireAudioSwitches() {
    AudioManger::instance().setSwitches(
        [] { return engine::wholeNumber(Setting::instance().getMusic(), "music"); },
        [] { return engine::wholeNumber(Setting::instance().getSoundeffect(), "soundeffect"); });
}

}  // namespace

ClassRegistration& ClassRegistration::instance() {
    static ClassRegistration registration;
    return registration;
}

ClassRegistration& ClassRegistration::load() {
    auto& registration = instance();
    if (registration.steps_.empty()) registration.planSteps();
    return registration;
}

void ClassRegistration::includeOnceOnFrame(int slice) {
    instance().include(slice);
}

void ClassRegistration::reset() {
    steps_.clear();
    next_ = 0;
    bound_.clear();
}

bool ClassRegistration::isBound(std::string_view name) const {
    return bound_.count(name) != 0 || GameConfigStore::instance().isBound(name) ||
           engine::ClassRegistry::instance().has(std::string(name));
}

void ClassRegistration::planSteps() {
    auto& tables = GameConfigStore::instance();
    std::size_t tableCount = tables.pendingCount();
    if (tableCount > 0) {
        tables.setChannel(platCfg().running().text("pf"));
        // The recharge table is the module the edition names, "gemCfg" with the channel's copy or a variant.
        if (auto module = platCfg().running().text("gemConfig"); !module.empty())
            tables.addTable("gemCfg", module);
    }
    for (std::size_t i = 1; i <= tableCount; ++i) {
        // The last table step also binds any table that a step before it added to the list.
        bool last = i == tableCount;
        steps_.push_back({"", [last] {
                              auto& store = GameConfigStore::instance();
                              if (last)
                                  store.loadAll();
                              else
                                  store.loadNext(1);
                          }});
    }

    steps_.push_back({"getlocal", [] {
                          wzCfg().load(getPlatLanguage());
                          wireModelTexts();
                      }});
    steps_.push_back({"shiled", [] { shieldCfg().load(); }});
    steps_.push_back({"commonCfg", [] { commonCfg::load(getPlatLanguage()); }});
    steps_.push_back({"resCfg", [] {
                          resCfg::load(getPlatLanguage());
                          wireResourceQueries();
                      }});
    steps_.push_back({"AudioManger", wireAudioSwitches});
    // The central object gives the models its server clock when it is made.
    steps_.push_back({"base", [] {
                          base();
                          SocketHelper::instance();
                      }});
}

void ClassRegistration::include(int slice) {
    if (slice < 1 || slice > kSlices) {
        engine::log("class registry: there is no slice ", slice, "; the slices are 1 to ", kSlices);
        return;
    }
    load();
    // Slice s ends after the first s/30 of the steps, so every slice carries about as many.
    std::size_t end = steps_.size() * static_cast<std::size_t>(slice) / kSlices;
    for (; next_ < end; ++next_) {
        Step& step = steps_[next_];
        step.run();
        if (!step.name.empty()) bound_.insert(step.name);
    }
}

namespace {
const engine::ResetRegistry::Entry kReset{"ClassRegistration", engine::ResetRegistry::Layer::Game,
                                          [] { ClassRegistration::instance().reset(); }};
}  // namespace
