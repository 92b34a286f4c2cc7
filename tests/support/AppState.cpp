/*
 * Resets the app's process-wide objects one after another, so that values left by earlier code do
 * not carry over. Two steps fill in rather than empty: loadBuildConfig runs right after platCfg is
 * reset, and ClassRegistry gets its built-in classes back.
 */
#include "support/AppState.h"

#include "app/app/ClassRegistration.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/ClassRegistry.h"

namespace testing_support {

void resetConfigurationAndModels() {
    platCfg().reset();
    loadBuildConfig();
    serverCfg().reset();
    wzCfg().reset();
    GameConfigStore::instance().reset();
    ClassRegistration::instance().reset();
    engine::ClassRegistry::instance().restoreBuiltIns();
    ModelServices::reset();
    ModelCenter::instance().reset();
    Player::instance().reset();
    Misc::instance().reset();
    SwitchRecord::instance().reset();
    Setting::instance().reset();
}

}  // namespace testing_support
