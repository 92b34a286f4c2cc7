// The fresh start every test begins with: what a test leaves in the process-wide objects of the engine
// and the game is gone, the layers are wired as the client wires them, and the fakes stand in for the
// devices again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/config/BuildConfig.h"
#include "app/config/ServerCfg.h"
#include "app/config/SessionLink.h"
#include "app/core/ui/layout/LayoutKinds.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/PictureSizes.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace {

using testing_support::fakes;

// Runs each case through the same cycle of reading, changing, resetting and reading again. A
// process-wide object that startFresh misses shows as a second reading that differs from the
// first.
TEST(FreshStart, WhatATestLeavesInTheProcessIsGone) {
    // One piece of process-wide state: leave changes it and read gives it as a string, so that
    // numbers, flags and texts can share one comparison.
    struct Case {
        const char* what;
        std::function<void()> leave;
        std::function<std::string()> read;
    };
    // Counts the lines that reach the sink installed by the log case. It is declared before the
    // cases because their lambdas hold a reference to it.
    int heard = 0;
    // The cases are independent, as each is reset before the next one begins. New process-wide
    // state gets an entry here with a leave that alters what its read returns.
    const Case cases[] = {
        {"a model", [] { Player::instance().set("level", 5); },
         [] { return Player::instance().get("level").dump(); }},
        {"a model's stand-in", [] { ModelCenter::instance().add({.name = "Armada"}); },
         [] { return std::to_string(ModelCenter::instance().has("Armada")); }},
        {"a class of the test",
         [] {
             engine::ClassRegistry::instance().add<engine::Scene>(
                 "Elsewhere", [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
         },
         [] { return std::to_string(engine::ClassRegistry::instance().has("Elsewhere")); }},
        {"a layout kind", [] { LayoutKinds::instance().add("probe", {}); },
         [] { return std::to_string(LayoutKinds::instance().find("probe") != nullptr); }},
        {"a search path", [] { engine::FileUtils::instance().addSearchPath("/nowhere", true); },
         [] { return std::to_string(engine::FileUtils::instance().searchPaths().size()); }},
        {"a red point", [] { RedPointCenter::instance().set("REDPOINT_VIP", true); },
         [] { return std::to_string(RedPointCenter::instance().get("REDPOINT_VIP")); }},
        {"the session", [] { base().curUid = 9; }, [] { return std::to_string(base().curUid); }},
        {"the zone's server", [] { serverCfg().serverHost = "game.test"; },
         [] { return serverCfg().serverHost.value_or("none"); }},
        {"the edition", [] { platId = "p11002001"; }, [] { return platId; }},
        {"a picture size",
         [] {
             engine::PictureSizes::instance().load({{"probe.png", {3, 4}}}, "test");
         },
         [] { return std::to_string(engine::PictureSizes::instance().find("probe.png").has_value()); }},
        {"the layers' wiring", [] { SessionLink::instance().serverTime = nullptr; },
         [] { return std::to_string(static_cast<bool>(SessionLink::instance().serverTime)); }},
        {"the log's sink", [&heard] { engine::Log::setSink([&heard](const std::string&) { ++heard; }); },
         [&heard] {
             // The difference is taken around a single log call, so the result does not depend on
             // earlier lines: 0 while the sink is not installed, 1 once it is, and 0 again after
             // the reset.
             const int before = heard;
             engine::log("a line for the console");
             return std::to_string(heard - before);
         }},
        {"the clock", [] { fakes().clock->advance(60); },
         [] { return std::to_string(engine::Clock::current().now()); }},
        {"the socket", [] { engine::SocketService::install(std::make_shared<engine::FakeSocketService>()); },
         [] { return std::to_string(&engine::SocketService::current() == fakes().socket.get()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference value is read at run time and not written into the case, so a changed
        // default needs no change here.
        const std::string fresh = c.read();
        c.leave();
        // Without this check a leave that has no effect would pass, since the value would equal
        // the fresh one with or without a reset.
        EXPECT_NE(c.read(), fresh) << "the case leaves nothing to find";
        testing_support::startFresh();
        EXPECT_EQ(c.read(), fresh);
    }
}

// Checks the relative order of some resets by name; others may stand between them. Director and
// ModelServices come before base, base before SocketService, and Player before Log.
TEST(FreshStart, TheEngineGoesFirstAndTheDevicesLast) {
    const auto order = engine::ResetRegistry::order();
    // Gives a name's position in the order. The check inside is an EXPECT because an ASSERT cannot
    // be used in a lambda that returns a value; a missing name is reported and then counts as
    // standing after the last entry.
    auto at = [&order](const char* name) {
        auto it = std::find(order.begin(), order.end(), name);
        EXPECT_NE(it, order.end()) << name << " registers no reset";
        return it - order.begin();
    };
    EXPECT_LT(at("Director"), at("base"));
    EXPECT_LT(at("ModelServices"), at("base")) << "the central object wires the models' clock again";
    EXPECT_LT(at("base"), at("SocketService"));
    EXPECT_LT(at("Player"), at("Log"));
}

}  // namespace
