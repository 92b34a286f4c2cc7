/*
 * Tests the start-up registration, which runs in numbered slices through includeOnceOnFrame and
 * binds names to config tables, functions and scenes. A test either drives the slices itself or
 * lets registerEverything run them, then reads the outcome from process-wide objects such as
 * ClassRegistration, GameConfigStore and Player. The order matters: bindings and table contents
 * are checked after the slices have run, since getlocal is not bound before that. The fixture's
 * cache and log records show what a call released or reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/app/ClassRegistration.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/config/resCfg.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/OutOfRange.h"

namespace app_test {
namespace {

using ClassRegistrationTest = AppTest;

// Runs the slices in ascending order, as the loader does, and checks both the spread of the work
// and the bindings after each one.
TEST_F(ClassRegistrationTest, SlicesCarryAboutEqualWorkAndBindInDependencyOrder) {
    auto& registry = ClassRegistration::load();
    const std::size_t steps = registry.stepCount();
    // With no steps the total would be 0, and the checks below would hold without proving
    // anything.
    ASSERT_GT(steps, 0u);
    double total = 0;
    for (int slice = 1; slice <= ClassRegistration::kSlices; ++slice)
        total += registry.workOfSlice(slice);
    // A slice's share, and at most one step's work of a neighbouring share: no step decodes more than a part.
    const double most =
        total / ClassRegistration::kSlices + ClassRegistration::kPartBytes + ClassRegistration::kStepBytes;

    for (int slice = 1; slice <= ClassRegistration::kSlices; ++slice) {
        EXPECT_LE(registry.workOfSlice(slice), most) << "slice " << slice;
        ClassRegistration::includeOnceOnFrame(slice);
        // The resource catalogue computes a language path when it loads.
        if (registry.isBound("resCfg")) {
            // This looks only at the end of a slice: resCfg and getlocal may be bound in the same
            // one, but getlocal may not come in a later slice.
            EXPECT_TRUE(registry.isBound("getlocal")) << "slice " << slice;
        }
    }
    EXPECT_EQ(registry.stepsDone(), steps);
    EXPECT_EQ(GameConfigStore::instance().pendingCount(), 0u);
}

// Decodes the same files in one go and compares them with what the stepwise decoding stored, so an
// entry lost or damaged where two parts meet shows up as a difference.
TEST_F(ClassRegistrationTest, LargeFilesDecodedAShareAStepGiveWhatDecodingThemWholeGives) {
    const std::string file = "config/gameConfig/arenaNpcCfg.json";
    const auto text = engine::FileUtils::instance().getStringFromFile(file);
    ASSERT_TRUE(text);
    // Text longer than two parts needs at least three, so the table has a middle part as well as a
    // first and a last one.
    ASSERT_GT(text->size(), 2 * ClassRegistration::kPartBytes) << "a table of several parts";
    registerEverything();
    auto whole = engine::decodeJson(*text);
    ASSERT_TRUE(whole);
    // The stored table has no top-level key that starts with an underscore, so those keys leave
    // the whole decode before the comparison. erase returns the next iterator, which is why the
    // loop header advances nothing.
    for (auto it = whole->begin(); it != whole->end();)
        it = it.key().starts_with('_') ? whole->erase(it) : std::next(it);
    EXPECT_EQ(GameConfigStore::instance().table("arenaNpcCfg").data(), *whole);

    const std::string language = getPlatLanguage();
    ASSERT_GT(wzCfg().fileBytes(language), ClassRegistration::kPartBytes)
        << "a language file of several parts";
    const auto texts = engine::decodeJson(
        *engine::FileUtils::instance().getStringFromFile("config/language/" + language + ".json"));
    ASSERT_TRUE(texts && texts->is_object() && !texts->empty());
    for (auto it = texts->begin(); it != texts->end(); ++it) {
        // Entries that are not strings are passed over; only texts are looked up.
        if (!it->is_string()) continue;
        const std::string* text = wzCfg().text(language, it.key());
        ASSERT_TRUE(text) << it.key();
        EXPECT_EQ(*text, it->get<std::string>()) << it.key();
    }
}

TEST_F(ClassRegistrationTest, AfterTheLastSliceEverythingNamedExists) {
    // Nothing is bound at the start of a test, so the bindings found below come from this run.
    EXPECT_FALSE(ClassRegistration::instance().isBound("getlocal"));
    registerEverything();

    const auto& registry = ClassRegistration::instance();
    // These are lookup keys and must match what registration binds letter for letter, odd
    // spellings such as "shiled" included.
    for (const char* name : {"LoginScene", "gameCfg", "bigSwitchCfg", "levelCfg", "userLeaderCfg", "getlocal",
                             "shiled", "commonCfg", "resCfg", "AudioManger", "base"})
        EXPECT_TRUE(registry.isBound(name)) << name;
    EXPECT_FALSE(registry.isBound("NoSuchThing"));

    EXPECT_TRUE(engine::ClassRegistry::instance().create<engine::Scene>("LoginScene"));
    EXPECT_TRUE(gameCfg::get("pushMessageTimeOil1").is_number());
    EXPECT_EQ(resCfg::instance().language(), getPlatLanguage());
    EXPECT_NE(getlocal("game_loading"), "**");
    // The models take their texts from the language tables from now on.
    EXPECT_EQ(ModelServices::text("game_loading"), getlocal("game_loading"));
}

TEST_F(ClassRegistrationTest, TheResourceReleaseTakesNoSwitchOrLevelThatNoWholeNumberHolds) {
    registerEverything();
    const std::vector<std::string> map{"ccs/BigImages/countryBattle/countryBattleMap.jpg"};
    // Sets both values, runs the release and returns true only when the "frame- " calls are
    // exactly the country battle map. The calls are cleared first, so those of an earlier round do
    // not count.
    const auto freedMap = [&](const nlohmann::json& funCountry, const nlohmann::json& level) {
        SwitchRecord::instance().update({{"funCountry", funCountry}});
        Player::instance().update({{"level", level}});
        cache->calls.clear();
        resCfg::instance().cleanUnopenRes();
        return cache->callsOf("frame- ") == map;
    };
    // The baseline: with 1 and 30 the map stays, so a later true comes from the one value that was
    // replaced.
    ASSERT_FALSE(freedMap(1, 30)) << "an open country battle within reach keeps its map";
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        // Cleared once per number, as each message names its own key and the two log checks cannot
        // be mistaken for each other.
        lines.clear();
        EXPECT_TRUE(freedMap(number, 30)) << "a switch out of range reads as no switch: closed";
        EXPECT_TRUE(logged("\"funCountry\" holds a whole number out of range"));
        EXPECT_TRUE(freedMap(1, number)) << "a level out of range reads as no level";
        EXPECT_TRUE(logged("\"level\" holds a whole number out of range"));
    }
}

// Slice 30 is the last one and 31 the first beyond it, so these literals have to follow kSlices if
// it changes.
TEST_F(ClassRegistrationTest, ASkippedSliceIsCaughtUpAndSlicesOutOfRangeDoNothing) {
    ClassRegistration::includeOnceOnFrame(0);
    ClassRegistration::includeOnceOnFrame(31);
    EXPECT_EQ(ClassRegistration::instance().stepsDone(), 0u);
    EXPECT_TRUE(logged("no slice 31"));

    // Slices 1 to 29 were never asked for, so this single call has to do their steps too.
    ClassRegistration::includeOnceOnFrame(30);
    EXPECT_EQ(ClassRegistration::instance().stepsDone(), ClassRegistration::instance().stepCount());
    EXPECT_TRUE(ClassRegistration::instance().isBound("resCfg"));

    // Running a slice again repeats nothing.
    auto calls = cache->calls.size();
    ClassRegistration::includeOnceOnFrame(30);
    EXPECT_EQ(cache->calls.size(), calls);
}

TEST_F(ClassRegistrationTest, ATableAddedWhileRegisteringIsBoundByTheLastTableStep) {
    ClassRegistration::load();
    // The table is added after load and before any slice runs, so it has to be picked up while the
    // steps are carried out.
    GameConfigStore::instance().addTable("lateCfg", "gameCfg");
    registerEverything();
    EXPECT_TRUE(ClassRegistration::instance().isBound("lateCfg"));
    EXPECT_EQ(GameConfigStore::instance().pendingCount(), 0u);
}

TEST_F(ClassRegistrationTest, TheRechargeTableIsTheModuleTheEditionNamesWithItsChannelsCopy) {
    ClassRegistration::load();
    registerEverything();
    // The desktop edition names "gemCfg" and plays in the tirava_ios channel, whose copy adds "g0" and "g8".
    ASSERT_EQ(platCfg().running().text("gemConfig"), "gemCfg");
    // The two assertions fix the edition and channel that the list below depends on; under others
    // that list would mean nothing.
    ASSERT_EQ(platCfg().running().text("pf"), "tirava_ios");
    // The expected order is not numeric, as g7 stands ahead of g8 and both ahead of g6, so the
    // list must not be sorted.
    EXPECT_EQ(gemCfg::packsInOrder(false),
              (std::vector<std::string>{"g0", "g7", "g8", "g6", "g5", "g4", "g3", "g2", "g1"}));
}

TEST_F(ClassRegistrationTest, TheDesktopEditionReadsTheTiravaIosActivityCopies) {
    ClassRegistration::load();
    registerEverything();
    // The values below belong to this channel's copies, so a changed channel stops the test here.
    ASSERT_EQ(platCfg().running().text("pf"), "tirava_ios");
    const GameTable& accumulated = GameConfigStore::instance().table("activeaccchargecfg");
    EXPECT_EQ(accumulated.data()["3"]["4"]["gem"], 3000);
    EXPECT_EQ(GameConfigStore::instance().table("eventLevelCfg").get("lv12"),
              "4_20|1_1_1017|1_1_1076|3_100000");
}

}  // namespace
}  // namespace app_test
