/*
 * Gives each model test the same start: fresh singletons, a counting key-value store, services
 * that record into the fixture, and the default config tables. Tests then change only what they
 * are about, and the tear-down takes the shared pieces out again.
 */
#include "ModelsFixture.h"

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/OtherPlayer.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "engine/storage/FileUtils.h"

void ModelsTest::SetUp() {
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    storage = std::make_shared<CountingStore>();
    engine::KeyValueStore::install(storage);
    Player::instance().reset();
    OtherPlayer::instance().reset();
    SwitchRecord::instance().reset();
    Setting::instance().reset();
    Misc::instance().reset();
    ModelCenter::instance().reset();
    ModelServices::reset();
    // Reads the member at each call, so a test can move the time by changing now.
    ModelServices::setServerTime([this] { return now; });
    ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
        std::string text = key;
        for (const auto& value : values)
            text += ":" + value;
        return text;
    });
    ModelServices::setTips([this](const std::string& text) { toasts.push_back(text); });
    loadTables();
}

// The services hold callbacks that point into this fixture object, which ends with the test, so
// they must be dropped here.
void ModelsTest::TearDown() {
    ModelServices::reset();
    GameConfigStore::instance().reset();
    engine::KeyValueStore::install(nullptr);
    engine::FileUtils::instance().reset();
}

void ModelsTest::loadTables(const std::string& channel) {
    auto& store = GameConfigStore::instance();
    // Clears earlier overrides and another channel's tables; the channel has to be set before the
    // load that depends on it.
    store.reset();
    store.setChannel(channel);
    store.loadAll();
}
