// The fifteen animated alliance badges: each layout's particle systems and timeline against its kind, the
// running and still forms, the bursts restarted at "begin", badge 10's bullet-hole chain, and the one table
// that makes a badge from an id.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/allianceBadge/AllianceBadgeUi.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"
#include "support/ScreenTest.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// A steady emitter standing in for every particle file the badge layouts name, so that running and
// stopped systems can be told apart.
constexpr const char* kEmitter = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>10</real><key>emissionRate</key><real>20</real>
  <key>particleLifespan</key><real>0.5</real><key>duration</key><real>-1</real>
</dict></plist>
)";

// Walks the layout tree depth first. A node without children yields an empty array, which ends the
// recursion, and the set keeps one entry for a file that several nodes name.
void collectFiles(const json& node, std::set<std::string>& files) {
    if (node.contains("file")) files.insert(node["file"].get<std::string>());
    for (const auto& child : node.value("children", json::array()))
        collectFiles(child, files);
}

// Gives the badges particle files to load. The names come from the layouts in the source tree, so
// a layout that gains a new particle file needs no change here.
class AllianceBadgeTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::set<std::string> files;
        for (int id = 1; id <= AllianceBadges::kCount; ++id) {
            std::ifstream in(std::string(FLEET_SOURCE_DIR) + "/res/ccs/ui/allianceBadge/AllianceBadge" +
                             std::to_string(id) + "Ui.json");
            // Parsing throws if a layout is missing or malformed, so the test stops here and not
            // later at an unexplained missing system.
            collectFiles(json::parse(in)["root"], files);
        }
        for (const auto& file : files)
            folder.write(file, kEmitter);
        // Has to come before the first badge is made, since its layout looks for the particle
        // files then.
        addResourceFolder(folder.path().string());
    }
    // A name that is missing or belongs to another kind of node also counts as not running, so a
    // false result does not prove that the system exists.
    static bool running(BaseUi& badge, const std::string& system) {
        auto* emitter = dynamic_cast<engine::ParticleSystem*>(badge.findField(system));
        return emitter && emitter->isActive();
    }
    static std::shared_ptr<AllianceBadgeUi> badgeOf(int id, bool isShow) {
        return std::dynamic_pointer_cast<AllianceBadgeUi>(AllianceBadges::make(id, isShow));
    }

    // Held by the fixture so that the folder object outlives SetUp and lasts through the test
    // body.
    testing_support::TempDir folder;
};

TEST_F(AllianceBadgeTest, EveryLayoutHoldsItsKindsSystemsAndTimeline) {
    for (int id = 1; id <= AllianceBadges::kCount; ++id) {
        auto badge = badgeOf(id, true);
        ASSERT_NE(badge, nullptr) << id;
        // The expected numbers come from the badge's own kind, so this test holds the table and
        // the layout files to each other.
        const AllianceBadgeUi::Kind& kind = AllianceBadgeUi::kindOf(id);
        for (int i = 1; i <= kind.particles; ++i)
            EXPECT_NE(
                dynamic_cast<engine::ParticleSystem*>(badge->findField("Particle_" + std::to_string(i))),
                nullptr)
                << id << " " << i;
        // Looking for one system past the last makes the count exact: a layout with more systems
        // than its kind states fails here.
        EXPECT_EQ(badge->findField("Particle_" + std::to_string(kind.particles + 1)), nullptr) << id;
        EXPECT_EQ(badge->findField("Bullet_holes_1") != nullptr, id == 10) << id;
        EXPECT_EQ(badge->contentSize(), (engine::Size{138, 132})) << id;
        // A badge without a timeline counts as duration 0, which its kind must state too.
        const int duration = badge->animation() ? badge->animation()->duration() : 0;
        EXPECT_EQ(duration, kind.duration) << id;
        // Bursts wait for the timeline, so a badge just made and not yet in the scene has them
        // stopped.
        for (int burst : kind.bursts)
            EXPECT_FALSE(running(*badge, "Particle_" + std::to_string(burst))) << id;
        // Badge 10 is left out because its bullet holes run as a chain, tested separately below.
        if (kind.bursts.empty() && id != 10) {
            EXPECT_TRUE(running(*badge, "Particle_1")) << id;
        }
    }
}

TEST_F(AllianceBadgeTest, APulseBadgeFiresItsBurstAtEachBeginAndASteadyOneStaysStill) {
    auto eagle = badgeOf(13, true);
    scene->addChild(eagle);
    for (const char* system : {"Particle_1", "Particle_2", "Particle_4", "Particle_5"})
        EXPECT_TRUE(running(*eagle, system)) << system;
    EXPECT_FALSE(running(*eagle, "Particle_3"));
    // Entering the scene is not enough to fire the burst; it starts as frames carry the timeline
    // to "begin".
    runFrames(2);
    EXPECT_TRUE(running(*eagle, "Particle_3"));
    eagle->setParticleShow(false);
    EXPECT_FALSE(running(*eagle, "Particle_3"));
    // Long enough for the timeline to come round to "begin" again, which restarts the burst
    // stopped by hand above.
    runFrames(121);
    EXPECT_TRUE(running(*eagle, "Particle_3"));

    // Made with isShow false, the badge must keep its four systems still even while frames run.
    auto bone = badgeOf(1, false);
    scene->addChild(bone);
    runFrames(3);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(running(*bone, "Particle_" + std::to_string(i))) << i;
}

TEST_F(AllianceBadgeTest, BadgeTenFiresItsBulletHolesInTurn) {
    auto gun = badgeOf(10, true);
    scene->addChild(gun);
    EXPECT_TRUE(running(*gun, "Bullet_holes_1"));
    EXPECT_FALSE(running(*gun, "Bullet_holes_2"));
    EXPECT_FALSE(running(*gun, "Bullet_holes_3"));
    // The waits add up: the second hole fires within 6 frames and the third within 5 more, 11 from
    // the start.
    for (const auto& [frames, hole] :
         std::vector<std::pair<int, const char*>>{{6, "Bullet_holes_2"}, {5, "Bullet_holes_3"}}) {
        runFrames(frames);
        EXPECT_TRUE(running(*gun, hole)) << hole;
    }
    auto* first = dynamic_cast<engine::ParticleSystem*>(gun->findField("Bullet_holes_1"));
    // The test's emitter has no end of its own, so it is stopped by hand; if it is active 50
    // frames later, the chain has come round and restarted it.
    first->stopSystem();
    runFrames(50);
    EXPECT_TRUE(first->isActive());
}

TEST_F(AllianceBadgeTest, OnlyWholeIdsOneToFifteenMakeABadgeAndTheControllerWrapsLargerOnes) {
    // Covers both ends of the range, a fraction, text with a trailing letter and null; each gives
    // a null pointer instead of a default badge.
    for (const json& bad : {json(0), json(16), json(2.5), json("7x"), json(nullptr)})
        EXPECT_EQ(AllianceBadges::make(bad, true), nullptr) << bad;
    EXPECT_EQ(badgeOf(7, true)->badge(), 7);
    // The same 16 that make turns down becomes badge 1 here, because the controller wraps the id
    // first.
    auto wrapped = std::dynamic_pointer_cast<AllianceBadgeUi>(
        AllianceController::instance().getAllianceBadgeUi(16, true));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->badge(), 1);
    // An id may also arrive as text, as long as the whole string is a number.
    auto text = std::dynamic_pointer_cast<AllianceBadgeUi>(AllianceBadges::make("12", false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->badge(), 12);
}

}  // namespace
