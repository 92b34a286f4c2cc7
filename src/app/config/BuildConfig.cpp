#include "app/config/BuildConfig.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "app/config/PlatCfg.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/KeyValueStore.h"

namespace {
// The desktop Linux build: no store SDKs, the English development edition, the system's CJK font.
constexpr int kDebug = 2;
constexpr const char* kVersion = "1.0.0";
constexpr const char* kPlatId = "pdevsdk_en";
constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 960;
constexpr const char* kPlayerTextFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

int DEBUG = kDebug;
std::string G_Version = kVersion;
std::string platId = kPlatId;
std::string packageVersion = kVersion;
std::string PlatIdfa;
double CONFIG_VELMORA_DESIGN_WIDTH = kDesignWidth;
double CONFIG_VELMORA_DESIGN_HEIGHT = kDesignHeight;
std::string playerTextFont = kPlayerTextFont;
bool G_UI_B = false;
bool _ERROR_TIPS_ENABLED_ = false;

namespace {
constexpr const char* kErrorTipsKey = "_ERROR_TIPS_ENABLED_";

void takeText(const nlohmann::json& file, const char* key, std::string& into) {
    auto it = file.find(key);
    if (it == file.end()) return;
    if (it->is_string() && !it->get_ref<const std::string&>().empty())
        into = it->get<std::string>();
    else
        engine::log("config: build.json ", key, " must be a non-empty text; keeping ", into);
}

void takeSize(const nlohmann::json& file, const char* key, double& into) {
    auto it = file.find(key);
    if (it == file.end()) return;
    if (it->is_number() && it->get<double>() > 0)
        into = it->get<double>();
    else
        engine::log("config: build.json ", key, " must be a positive number; keeping ", into);
}
}  // namespace

void resetBuildConfig() {
    DEBUG = kDebug;
    G_Version = kVersion;
    platId = kPlatId;
    packageVersion = kVersion;
    PlatIdfa.clear();
    CONFIG_VELMORA_DESIGN_WIDTH = kDesignWidth;
    CONFIG_VELMORA_DESIGN_HEIGHT = kDesignHeight;
    playerTextFont = kPlayerTextFont;
    G_UI_B = false;
    _ERROR_TIPS_ENABLED_ = false;
}

namespace {
const engine::ResetRegistry::Entry kReset{"BuildConfig", engine::ResetRegistry::Layer::Game,
                                          resetBuildConfig};
}  // namespace

void loadBuildConfig() {
    resetBuildConfig();

    if (auto file = readConfigJson("config/build.json"); file && file->is_object()) {
        if (auto it = file->find("DEBUG"); it != file->end()) {
            if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 2)
                DEBUG = it->get<int>();
            else
                engine::log("config: build.json DEBUG must be 0, 1 or 2; keeping ", DEBUG);
        }
        takeText(*file, "G_Version", G_Version);
        takeText(*file, "platId", platId);
        takeText(*file, "packageVersion", packageVersion);
        takeText(*file, "playerTextFont", playerTextFont);
        takeSize(*file, "CONFIG_VELMORA_DESIGN_WIDTH", CONFIG_VELMORA_DESIGN_WIDTH);
        takeSize(*file, "CONFIG_VELMORA_DESIGN_HEIGHT", CONFIG_VELMORA_DESIGN_HEIGHT);
        if (auto it = file->find("G_UI_B"); it != file->end()) {
            if (it->is_boolean())
                G_UI_B = it->get<bool>();
            else
                engine::log("config: build.json G_UI_B must be true or false; keeping false");
        }
    } else if (file) {
        engine::log("config: build.json must hold an object; using the built-in defaults");
    }

    if (DEBUG == 2) {
        std::string chosen = engine::KeyValueStore::current().getString("DEBUGMODEL_PLATID");
        if (!chosen.empty()) {
            if (platCfg().row(chosen))
                platId = chosen;
            else
                engine::log("config: the edition ", chosen, " chosen in the engineering mode has no row");
        }
    }
    if (!platCfg().row(platId)) engine::log("config: the edition ", platId, " has no platform row");
    _ERROR_TIPS_ENABLED_ = engine::KeyValueStore::current().getInteger(kErrorTipsKey, 0) == 1;
}

std::string getPlatId() {
    return platId;
}

std::string getPlatVersion() {
    return packageVersion;
}
