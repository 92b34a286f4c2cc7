/*
 * Gives each configuration test a known start by pointing the resource root at a folder and
 * rebuilding the tables from it, and collects log lines for tests to search.
 */
#include "ConfigFixture.h"

#include <cstdlib>
#include <ctime>

#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

void ConfigTest::SetUp() {
    store = testing_support::fakes().store;
    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    useResources(shippedResources());
}

void ConfigTest::TearDown() {
    testing_support::startFresh();
}

void ConfigTest::useResources(const std::filesystem::path& root) {
    engine::FileUtils::instance().setResourceRoot(root);
    // Server addresses come from the running platform row, so the rows and the build file that
    // picks one must load before serverCfg().
    platCfg().reset();
    loadBuildConfig();
    serverCfg().reset();
    wzCfg().reset();
    shieldCfg().reset();
}

std::filesystem::path ConfigTest::shippedResources() {
    return std::filesystem::path(FLEET_SOURCE_DIR) / "res";
}

bool ConfigTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

InZone::InZone(const char* tz) {
    // Copied before setenv(), which may invalidate the pointer; had_ tells an unset TZ from an
    // empty one.
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
}

InZone::~InZone() {
    if (had_)
        setenv("TZ", saved_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
