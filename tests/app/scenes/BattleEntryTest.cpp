// The way into a battle and back: the preloader over the main scene, its ticks and its sheets, the battle
// over the preloader, a fresh fight over a running one, and the one return to the main scene with its
// dialogs and the screens its marks reopen.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/BattleScene2.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SceneDialogs.h"
#include "app/scenes/battle/BattleScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "support/ScreenTest.h"

namespace {

using nlohmann::json;

// A dialog that answers to whatever class name it is given. The fixture registers it under the
// names of the screens to be opened, so one can be looked up by name without building the real
// one.
class NamedScreen : public BaseDialog {
  public:
    explicit NamedScreen(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

// A fight reply written with the blanks and key order of a server, which no JSON dump reproduces.
const std::string kReply =
    R"({"ret":0, "data": {"battle": {"success": 1, "round": 1, "attSpd": 120, "defSpd": 100,
  "player": [{"name": "Admiral"}, {"name": "Rival"}],
  "attinfo": [["10100", 0, 900, [0]], [], [], [], [], [], [], []],
  "definfo": [["20100", 0, 500, [0]], [], [], [], [], [], [], []],
  "report": [[1, 1, [[1, 500, 1, 0]]]], "star": 3}, "exp": 10}})";

class BattleEntryTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BaseDialog::resetShared();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        resCfg::load("en");
        Player::instance().update({{"uid", 7}, {"level", 30}, {"tutorial", 10}, {"nickname", "Admiral"}});
        auto& registry = engine::ClassRegistry::instance();
        // Each factory notes what it was asked to make: the bare name when args is empty, else the
        // name, a blank and the args, as in PaperDialog ["shipDrawButton"].
        for (const char* name : {"MainUi", "MainUiFeelingTopUi", "PartsDialog", "CampDialog", "PaperDialog"})
            registry.add<BaseUi>(name, [this, name](const json& args) -> std::shared_ptr<BaseUi> {
                reopened.push_back(name + (args.empty() ? std::string() : " " + args.dump()));
                return BaseUi::make<NamedScreen>(name);
            });
        main = std::make_shared<MainScene>();
        engine::Director::instance().replaceScene(main);
        scene = main;
        runFrames(1);
        // Drops whatever the main scene opened while entering, so the list holds only what is
        // opened during the test.
        reopened.clear();
    }
    void TearDown() override {
        BaseDialog::resetShared();
        ScreenTest::TearDown();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    // Null when the running scene is of another type, so a check against nullptr also tells which
    // kind of scene is on top.
    template <class T>
    static std::shared_ptr<T> running() {
        return std::dynamic_pointer_cast<T>(director().runningScene());
    }
    // Game time in frames; the preloader ticks every 0.1 s.
    void ticks(int count) { runFor(count * LoadingScene::kTickInterval + 0.005); }

    std::shared_ptr<MainScene> main;
    std::vector<std::string> reopened;
};

const json kParam = {{"type", "challenge"}, {"bid", "100101"}};

TEST_F(BattleEntryTest, ThePreloaderCoversTheMainSceneAndPutsTheBattleOverItselfOnTheEleventhTick) {
    enterBattle(kReply, kParam);
    auto loading = running<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    // Only the main scene lies under the preloader. After the hand-over the count is 2, because
    // the battle is pushed over the preloader and does not take its place.
    EXPECT_EQ(director().coveredSceneCount(), 1u);
    EXPECT_EQ(loading->progressLabel->string(), "Loading...");

    // Each call to ticks runs 5 ms past its last tick, so rounding cannot lose one. Three calls
    // add up to 15 ms, well short of the 0.1 s that would bring an extra tick.
    ticks(1);
    EXPECT_EQ(loading->progressLabel->string(), "Loading...(10%)");
    EXPECT_DOUBLE_EQ(loading->progressBar->percentage(), 10);
    EXPECT_EQ(cache->callsOf("sheet+").size(), resCfg::instance().BATTLE_RESOURCES().size())
        << "the whole list on the first tick, each sheet once";
    ticks(9);
    EXPECT_EQ(loading->progressLabel->string(), "Loading...(100%)");
    // Ten ticks fill the bar, yet the preloader still runs; the battle comes with the tick after.
    EXPECT_EQ(running<LoadingScene>(), loading);
    EXPECT_EQ(cache->callsOf("sheet+").size(), resCfg::instance().BATTLE_RESOURCES().size());

    ticks(1);
    auto battle = running<BattleScene>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(director().coveredSceneCount(), 2u);
    EXPECT_EQ(battle->battleReport, kReply) << "the reply reaches the scene byte for byte";
    EXPECT_EQ(battle->param, kParam);
}

TEST_F(BattleEntryTest, TheBattleMusicStartsAtTheHandOverAndTheHarboursAfterTheWayBack) {
    AudioManger::instance().setSwitches([] { return 1; }, [] { return 1; });
    enterBattle(kReply, kParam);
    ticks(10);
    // Checked at ten ticks and again at eleven, which ties the change of music to the hand-over
    // and not to the loading.
    EXPECT_NE(audio->music, "audio/battle_bg.m4a");
    ticks(1);
    EXPECT_EQ(audio->music, "audio/battle_bg.m4a");
    exitBattleAndCleanUp(true);
    EXPECT_EQ(audio->music, "audio/home.m4a");
}

TEST_F(BattleEntryTest, TheLoadingScreenDrawsItsShipWithinTheTableAndShowsABossAsTheFirstShip) {
    const long long ships = LoadingScene::shipCount();
    ASSERT_GT(ships, 0);
    EXPECT_LE(ships, LoadingScene::kShipDraw) << "the shipped table bounds the draw";
    int shownAsFirstShip = 0;
    for (long long n = 1; n <= ships; ++n)
        if (LoadingScene::shipForDraw(n) == LoadingScene::kBossStandIn) ++shownAsFirstShip;
    EXPECT_EQ(shownAsFirstShip, 1 + 5) << "10100 itself and the five bosses 90001 to 90005";
    EXPECT_EQ(LoadingScene::shipForDraw(ships + 40), LoadingScene::shipForDraw(ships));
    // Ship and tip are drawn at random when the scene is made, so several are made; each ship must
    // have a row in the tank table.
    for (int i = 0; i < 20; ++i) {
        auto loading = std::make_shared<LoadingScene>(kReply, kParam, true);
        EXPECT_TRUE(tankCfg::quality(loading->shipId()).has_value()) << loading->shipId();
        EXPECT_GE(loading->tipId(), 1);
        EXPECT_LE(loading->tipId(), LoadingScene::kTips);
    }
}

TEST_F(BattleEntryTest, LeavingTheBattleReturnsOnceToTheMainSceneWithTheDialogsItHad) {
    auto dialog = BaseUi::make<NamedScreen>("StorageDialog");
    dialog->show();
    runFrames(1);
    enterBattle(kReply, kParam);
    // Held weakly on purpose: a shared pointer here would keep the preloader alive, and the check
    // for expired below would fail whatever the director did.
    std::weak_ptr<engine::Scene> loading = director().runningScene();
    ticks(11);
    ASSERT_NE(running<BattleScene>(), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("StorageDialog"), nullptr) << "off the screen under the battle";
    // Cleared so that the true read after the way back can only come from the main scene being
    // entered again.
    Misc::instance().setIsHome(false);

    exitBattleAndCleanUp(true);
    EXPECT_EQ(director().runningScene(), main);
    EXPECT_EQ(director().coveredSceneCount(), 0u);
    EXPECT_TRUE(loading.expired()) << "the preloader is never uncovered";
    EXPECT_TRUE(Misc::instance().getIshome()) << "the main scene had its enter event";
    EXPECT_EQ(BaseDialog::getDialogForName("StorageDialog"), dialog);
    EXPECT_EQ(dialog->parent(), main.get());
    EXPECT_TRUE(reopened.empty());
}

TEST_F(BattleEntryTest, AFreshFightOverARunningOneStillLeavesForTheMainSceneOnceWithItsMarks) {
    enterBattle(kReply, kParam);
    ticks(11);
    auto first = running<BattleScene>();
    ASSERT_NE(first, nullptr);
    enterBattle(kReply, {{"type", "challenge"}, {"bid", "100102"}});
    ASSERT_NE(running<LoadingScene>(), nullptr);
    // Before this call two scenes were covered, the main scene and the first preloader. Both the
    // old battle and its preloader are gone now, so the new preloader covers the main scene alone.
    EXPECT_EQ(director().coveredSceneCount(), 1u) << "the new fight takes the old one's place";
    ticks(11);
    auto second = running<BattleScene>();
    ASSERT_NE(second, nullptr);
    // first still holds the old scene, so the new one cannot be given the same address by chance.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->bid, "100102");

    auto& misc = Misc::instance();
    // Of the marks set here only 3, 4 and 9 open a screen in the list, in that order; the text
    // after the dash in mark 9 becomes the dialog's argument. The way back clears each mark, also
    // those that opened nothing, so none fires a second time.
    for (int type : {1, 5, 6, 7, 8})
        misc.setAutoOpen(type, "1-1");
    misc.setAutoOpen(3, "1");
    misc.setAutoOpen(4, "1-1");
    misc.setAutoOpen(9, "1-shipDrawButton");
    exitBattleAndCleanUp(true, std::string("challenge"));
    EXPECT_EQ(director().runningScene(), main);
    EXPECT_EQ(reopened,
              (std::vector<std::string>{"PartsDialog", "CampDialog", "PaperDialog [\"shipDrawButton\"]"}));
    for (int type = 1; type <= 9; ++type)
        EXPECT_TRUE(misc.getAutoOpen(type).is_null()) << type;
}

TEST_F(BattleEntryTest, AReplayInPlaceKeepsTheBattleSceneAndTheWayBackIsOneReturn) {
    enterBattle(kReply, kParam);
    ticks(11);
    auto battle = running<BattleScene>();
    ASSERT_NE(battle, nullptr);
    battle->clear();
    // The replay goes into the scene that is already running, so no second preloader or battle is
    // stacked and one return is enough.
    battle->replay(kReply, kParam, {});
    runFor(3);
    EXPECT_EQ(running<BattleScene>(), battle);
    Misc::instance().setAutoOpen(3, "1");
    exitBattleAndCleanUp(true);
    EXPECT_EQ(director().runningScene(), main);
    EXPECT_EQ(reopened, std::vector<std::string>{"PartsDialog"});
}

TEST_F(BattleEntryTest, WithNoMainSceneUnderTheBattleTheWayBackMakesOne) {
    // With the battle put in the main scene's place, the way back has to build a main scene by its
    // name, so the name must be registered. The fixture's own main is still alive but no longer in
    // use, hence the check that the new one differs.
    engine::ClassRegistry::instance().add<engine::Scene>(
        MainScene::kName,
        [](const json&) -> std::shared_ptr<engine::Scene> { return std::make_shared<MainScene>(); });
    auto battle = std::make_shared<BattleScene>(kReply, kParam);
    director().replaceScene(battle);
    exitBattleAndCleanUp(true);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_NE(running<MainScene>(), main);
}

TEST_F(BattleEntryTest, TheWorkbenchDragsItsTorpedoAndPlaysThePackagedFightThroughTheEntry) {
    auto bench = std::make_shared<BattleScene2>();
    director().pushScene(bench);
    const auto start = bench->bullet->position();
    touch.drag({start.x, start.y}, {start.x + 60, start.y - 30}, 6);
    EXPECT_NEAR(bench->bullet->position().x, start.x + 60, 1e-6);
    EXPECT_NEAR(bench->bullet->position().y, start.y - 30, 1e-6);

    bench->onStartButtonClick(nullptr, 1);
    EXPECT_EQ(running<BattleScene2>(), bench) << "only the end of a touch starts it";
    bench->onStartButtonClick(nullptr, BattleScene2::kTouchEnded);
    ticks(11);
    auto battle = running<BattleScene>();
    ASSERT_NE(battle, nullptr);
    // The packaged report is compared as raw text with the scene's, so it passed through the entry
    // unchanged.
    EXPECT_EQ(battle->battleReport, *engine::FileUtils::instance().getStringFromFile(BattleScene2::kReport));
    EXPECT_EQ(battle->param, kParam);
    exitBattleAndCleanUp(true);
    EXPECT_EQ(director().runningScene(), main);
}

}  // namespace
