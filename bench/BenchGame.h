#pragma once
// The client as a benchmark starts it: the layers connected, the design's display, the shipped resources
// through the engine's cache, and, as the benchmark asks, the picture-size table, the central object with
// its refresh loop, and the start-up loader's tables and language texts. Called once per process.

#include <memory>

#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/PictureSizeTable.h"
#include "app/network/base.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

struct BenchGame {
    bool pictureSizes = false;
    bool central = true;
    bool refreshLoop = false;
    bool tables = true;
};

inline void startBenchGame(const BenchGame& what) {
    connectLayers();
    engine::Director::instance().setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    if (what.pictureSizes) loadPictureSizeTable();
    if (what.central) base().init();
    if (what.refreshLoop) base().fastTickInit();
    if (what.tables) ClassRegistration::includeOnceOnFrame(ClassRegistration::kSlices);
}
