/*
 * Gives each test a clean client: SetUp() installs storage, clock, text and toast hooks and then
 * loads the tables, and TearDown() starts everything fresh.
 */
#include "support/ModelsFixture.h"

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/ModelServices.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

void ModelsTest::SetUp() {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    storage = std::make_shared<CountingStore>();
    engine::KeyValueStore::install(storage);
    // The clock reads `now` at each call, so a test moves time by assigning it.
    ModelServices::setServerTime([this] { return now; });
    ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
        // Key "a" with values 1 and 2 gives "a:1:2".
        std::string text = key;
        for (const auto& value : values)
            text += ":" + value;
        return text;
    });
    ModelServices::setTips([this](const std::string& text) { toasts.push_back(text); });
    loadTables();
}

void ModelsTest::TearDown() {
    testing_support::startFresh();
}

void ModelsTest::loadTables(const std::string& channel) {
    auto& store = GameConfigStore::instance();
    store.reset();
    // The channel must be set between the reset and the load.
    store.setChannel(channel);
    store.loadAll();
}
