// The harbour main screen's button bar: both layouts, the registration and the return call, the feature
// entries and their gates, the drawer toggle and the badges, the timeline's halves and the backdrop.

#include "../mainUi/MainUiFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/CountryBattle.h"
#include "app/models/Formation.h"
#include "app/models/ModelServices.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopBtnUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

using State = MainUiFeelingTopBtnUi::BarState;

// Fixture for the bar's tests. On top of the base fixture it counts the guide's next steps, gives
// the toasts their real texts, adds screen doubles for six dialogs and lets a test choose the
// layout. The tests then compare what a tap opened, toasted, sent and counted.
class TopBtnUiTest : public MainUiTest {
  protected:
    // The base fixture is set up first because the next line already uses its scene.
    void SetUp() override {
        MainUiTest::SetUp();
        scene->setClassName("MainScene");
        setNextUserLeadHandler([this] { ++leadSteps; });
        // The gates' toasts take their texts as the app gives them.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            // A text without values goes to the one-argument lookup; otherwise the strings are
            // copied by iterator pair into the type that lookup takes for its values.
            return values.empty() ? getlocal(key) : getlocal(key, {values.begin(), values.end()});
        });
        // A tap that opens one of these names builds a ScreenDouble with that name and the passed
        // arguments instead of the real dialog. The name is captured by value because the factory
        // runs long after the loop; the literals it points to live as long as the program.
        for (const char* name : {"ShopNewUiDialog", "OfficerInfoDialog", "PaintingDialog", "MedalDialog",
                                 "ChallengeDialog", "TechDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<ScreenDouble>(name, args);
                });
    }
    void TearDown() override {
        // The layout flag is a global, so a test that ended in layout B would hand that layout on
        // to the next test if it were not put back here.
        G_UI_B = false;
        MainUiTest::TearDown();
    }

    // Builds a bar in the asked layout. The flag has to be set before show(), since the bar picks
    // its layout file from it while being built; changing the flag later would not turn a standing
    // bar into the other layout.
    std::shared_ptr<MainUiFeelingTopBtnUi> showBar(bool layoutB = false) {
        G_UI_B = layoutB;
        auto bar = show<MainUiFeelingTopBtnUi>();
        runFrames(1);
        return bar;
    }
    void runHandler(BaseUi& bar, const std::string& name) {
        auto handler = bar.clickHandlers()->find(name);
        ASSERT_TRUE(handler) << name;
        handler();
    }
    // A real dialog over the main scene.
    std::shared_ptr<BaseDialog> openDialog() {
        // The dialog is returned so that the test decides when it closes. The tests use
        // closeNoLead() for that, which leaves leadSteps alone, so the counter shows just the
        // steps caused by taps.
        auto dialog = BaseUi::make<BaseDialog>(BaseUi::uiPath("common", "CommonTipDialog"));
        dialog->setActionType(BaseDialog::kNoAction);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The commands sent after the first `before` requests.
    std::vector<std::string> sentSince(std::size_t before) const {
        // The callers take `before` from the socket's request count, so this relies on commands()
        // listing one entry per request in the same order. `before` must not exceed the number of
        // commands, or the range would run backwards.
        const auto sent = commands();
        return {sent.begin() + static_cast<long>(before), sent.end()};
    }
    // The field must exist in the layout, as the result of the lookup is used directly.
    static double opacity(BaseUi& bar, const char* name) { return bar.findField(name)->opacity(); }

    // Raised by the handler installed in SetUp. Tests that check several taps set it back to 0
    // before each one.
    int leadSteps = 0;
};

TEST_F(TopBtnUiTest, BothLayoutsKeepTheClassNameTheRegionsAndTheGuidesButtons) {
    for (bool layoutB : {false, true}) {
        SCOPED_TRACE(layoutB ? "B" : "A");
        auto bar = showBar(layoutB);
        EXPECT_EQ(bar->className(), "MainUiFeelingTopBtnUi");
        EXPECT_EQ(bar->filePath(), BaseUi::uiPath("mainUiFeeling", layoutB ? "MainUiFeelingTopBtnUiB"
                                                                           : "MainUiFeelingTopBtnUi"));
        EXPECT_EQ(bar->contentSize(), (engine::Size{640, 960}));
        // The names are gathered in child order and compared as a list, so a region that moved to
        // another place among its siblings fails the test as well as a missing one.
        std::vector<std::string> regions;
        for (const auto& child : bar->field("Panel")->children())
            regions.push_back(child->name());
        std::vector<std::string> expected = {"ZXY_mainshipPanel",
                                             "KLT_sunshine",
                                             "WTX_Panel8",
                                             "LTN_Panel7",
                                             "RTN_Panel9",
                                             "LBN_Panel1",
                                             "RBN_Panel2",
                                             "LBN_Panel3",
                                             "RBN_Panel4",
                                             "TXN_Panel5",
                                             "TXN_mainUiFeelingAfficheUi",
                                             "WXB_Panel6",
                                             "LBN_Panel12",
                                             "AXY_touchPanel"};
        // Layout B's list is derived from A's: two of the 14 names go, leaving 12, and index 12 -
        // 2 = 10 is then LBN_Panel12, which becomes RBN_Panel12. The touch panel stays last in
        // both.
        if (layoutB) {
            std::erase(expected, "RBN_Panel4");
            std::erase(expected, "TXN_mainUiFeelingAfficheUi");
            expected[expected.size() - 2] = "RBN_Panel12";
        }
        EXPECT_EQ(regions, expected);
        // The cast gives null both for a missing field and for one that is not a button, so one
        // check covers both.
        for (const char* name :
             {"shopButton", "campButton", "partsButton", "funcshouButton", "challengeButton", "paperButton",
              "storageButton", "technologyButton", "allianceButton", "medalButton", "paintingButton",
              "countryBattleButton", "changeShipButton"})
            EXPECT_NE(dynamic_cast<engine::Button*>(bar->findField(name)), nullptr) << name;
        // The officer entry and the alliance badge belong to layout A alone, the competitive entry
        // to layout B alone.
        EXPECT_EQ(bar->findField("officerButton") != nullptr, !layoutB);
        EXPECT_EQ(bar->findField("competitiveButton") != nullptr, layoutB);
        EXPECT_EQ(bar->findField("REDPOINT_ALLIANCE") != nullptr, !layoutB);
        EXPECT_FALSE(bar->findField("REDPOINT_PAINTING")->isVisible());
        // The layout B battle panel stands empty; its buttons live in the bottom bar.
        EXPECT_EQ(bar->findField("battlebtnPanel")->children().empty(), layoutB);
        // Taken off the scene so that the next pass meets just its own bar.
        bar->removeFromParent();
    }
}

TEST_F(TopBtnUiTest, TheTutorialFindsTheBarUnderTheHarbourScreenInBothLayouts) {
    for (bool layoutB : {false, true}) {
        SCOPED_TRACE(layoutB ? "B" : "A");
        // showBar() is not used here: the bar has to be created by the harbour screen that nests
        // it, so the flag is set by hand before that screen loads.
        G_UI_B = layoutB;
        auto root = show<BaseUi>(BaseUi::uiPath("mainUiFeeling", "MainUiFeelingTopUi"));
        auto* bar = dynamic_cast<MainUiFeelingTopBtnUi*>(root->findField("mainUiFeelingTopBtnUi"));
        ASSERT_NE(bar, nullptr) << "the harbour screen nests the real bar";
        // The path starts at the harbour screen and goes through the bar's name to the button, so
        // renaming the nested bar would break it even if the button itself kept its name.
        for (const char* name : {"shopButton", "campButton", "partsButton", "funcshouButton"})
            EXPECT_NE(find(*root, std::string("mainUiFeelingTopBtnUi.") + name), nullptr) << name;
        root->removeFromParent();
    }
}

TEST_F(TopBtnUiTest, TheBarIsFoundWhileOnTheSceneAndAgainAfterABattle) {
    auto bar = showBar();
    EXPECT_EQ(BaseUi::getGlobalUiForName("MainUiFeelingTopBtnUi"), bar);
    // The parent is held before the bar is detached, because a detached bar can no longer be asked
    // for it.
    auto parent = bar->parent()->shared_from_this();
    // The local pointer keeps the detached bar alive. The same object is added again below, so the
    // lookup by name has to follow entering and leaving the scene, not construction and
    // destruction.
    bar->removeFromParent(false);
    EXPECT_EQ(BaseUi::getGlobalUiForName("MainUiFeelingTopBtnUi"), nullptr);
    parent->addChild(bar);
    EXPECT_EQ(BaseUi::getGlobalUiForName("MainUiFeelingTopBtnUi"), bar);
}

TEST_F(TopBtnUiTest, TheRegionsLeaveUnderADialogAndComeBackWhenTheLastOneCloses) {
    auto bar = showBar();
    auto* timeline = bar->animation();
    ASSERT_NE(timeline, nullptr);
    // At rest through two seconds after the load: no loop.
    runFor(2);
    EXPECT_EQ(timeline->currentFrame(), 0);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(opacity(*bar, "bottomPanel"), 255);

    // Two dialogs are needed: with one, a bar that returned at the first closing would look the
    // same as one that waits for the last.
    auto first = openDialog();
    auto second = openDialog();
    runFor(0.5);
    EXPECT_EQ(bar->barState(), State::Away);
    EXPECT_EQ(timeline->currentFrame(), MainUiFeelingTopBtnUi::kHideEnd);
    EXPECT_EQ(opacity(*bar, "bottomPanel"), 0);
    // While away the touch layer takes the taps.
    ASSERT_TRUE(tap(*bar, "campButton"));
    EXPECT_TRUE(opened.empty());

    first->closeNoLead();
    runFor(0.5);
    EXPECT_EQ(bar->barState(), State::Away) << "another dialog stays";
    second->closeNoLead();
    // The state changes inside the closing call, before a frame has run; half a second later the
    // timeline has played out and the bar rests.
    EXPECT_EQ(bar->barState(), State::Showing);
    runFor(0.5);
    EXPECT_EQ(bar->barState(), State::Resting);
    // After a return the timeline rests at the end of its show half, not at frame 0 where it stood
    // after loading. Code that asks whether the bar is at rest should therefore use the state and
    // not the frame.
    EXPECT_EQ(timeline->currentFrame(), MainUiFeelingTopBtnUi::kShowEnd);
    EXPECT_EQ(opacity(*bar, "bottomPanel"), 255);
    EXPECT_TRUE(tap(*bar, "campButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"CampDialog"});
    // The single step comes from the camp tap; the two closings added none.
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(TopBtnUiTest, EndTopUiMarksTheBarAwayOncePerHide) {
    auto bar = showBar();
    int aways = 0;
    // The second round shows that the mark still comes after the bar has returned once, and that
    // the first hide leaves nothing behind that would mark it again.
    for (int round = 0; round < 2; ++round) {
        auto dialog = openDialog();
        for (int frame = 0; frame < 40; ++frame) {
            // The state is read before and after each frame, so a change into Away is counted and
            // staying there is not. Forty frames are enough for the hide to finish.
            const State before = bar->barState();
            runFrames(1);
            if (before != State::Away && bar->barState() == State::Away) ++aways;
        }
        dialog->closeNoLead();
        runFor(0.5);
        EXPECT_EQ(bar->barState(), State::Resting);
    }
    EXPECT_EQ(aways, 2);
}

TEST_F(TopBtnUiTest, DuringAGuideStepTheRegionsStandInPlaceAtOnce) {
    auto bar = showBar();
    auto dialog = openDialog();
    runFor(0.5);
    ASSERT_EQ(bar->barState(), State::Away);
    // The guide starts after the bar has left, so just the return happens during a guide step. The
    // assertion makes sure the player data really made the guide busy.
    Player::instance().update({{"tutorial", 1}});
    ASSERT_FALSE(BaseUi::isGuideIdle());
    dialog->closeNoLead();
    // No frame runs between the closing and these checks: the regions have to be in place as soon
    // as the call returns. The timeline is at frame 0 here, unlike the animated return, which ends
    // at kShowEnd.
    EXPECT_EQ(bar->barState(), State::Resting);
    EXPECT_EQ(bar->animation()->currentFrame(), 0);
    EXPECT_EQ(opacity(*bar, "bottomPanel"), 255);
    EXPECT_TRUE(tap(*bar, "shopButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"ShopNewUiDialog"});
}

// Reads the authored key frames straight from the timeline. Frame 15 is where the regions have
// left and frame 30 where they are back, so an edit to the layout files that moves a key shows up
// here.
TEST_F(TopBtnUiTest, TheTimelinePlacesTheRegionsAtEachKeyFrameInBothLayouts) {
    struct Key {
        const char* node;
        int frame;
        engine::Vec2 position;
        double scale;
        double opacity;
    };
    // Keys that both layouts share, given as node, frame, position, scale and opacity. Most
    // regions slide out and fade, while the battle panel and the ship button stay put and shrink
    // to 0.8.
    const std::vector<Key> shared = {
        {"headerPreScalePanel", 15, {0, 220}, 1, 0}, {"leftPanel", 15, {-177, 400}, 1, 0},
        {"rightPanel", 15, {200, 240}, 1, 0},        {"funcPanel", 15, {423.5, 50}, 1, 0},
        {"battlebtnPanel", 15, {100, 100}, 0.8, 0},  {"funBtnPanel", 15, {459, 33}, 1, 0},
        {"changeShipButton", 15, {35, 35}, 0.8, 0},  {"headerPreScalePanel", 30, {0, 100}, 1, 255},
        {"funBtnPanel", 0, {42.5, 33}, 1, 255},      {"battlebtnPanel", 30, {100, 100}, 1, 255},
    };
    // Keys that differ between the layouts. In A the bottom panel drops by 137.28 and fades; in B
    // it keeps its place and full opacity at frame 15, so a check that takes its opacity as a sign
    // of hiding works in A alone.
    struct Layout {
        bool b;
        std::vector<Key> own;
    } layouts[] = {
        {false,
         {{"bottomPanel", 15, {0, -137.28}, 1, 0},
          {"chatPreScalePanel", 15, {691.68, 33}, 1, 0},
          {"mainUiTaskGuideUi", 15, {696.96, 82}, 1, 0},
          {"bottomPanel", 30, {0, 0}, 1, 255}}},
        {true,
         {{"bottomPanel", 15, {0, 0}, 1, 255},
          {"chatPreScalePanel", 15, {688.1951, 4.85}, 1, 0},
          {"chatPreScalePanel", 30, {-25.56, 4.85}, 1, 255},
          {"mainUiTaskGuideUi", 15, {687.2448, 37.1184}, 1, 0}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.b ? "B" : "A");
        auto bar = showBar(layout.b);
        std::vector<Key> keys = shared;
        keys.insert(keys.end(), layout.own.begin(), layout.own.end());
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(key.node) + " at " + std::to_string(key.frame));
            // The jump applies the frame at once, without running frames. The keys are not in
            // frame order, going for example from 15 to 30, then 0, then 30 again, so a result may
            // not depend on the frame before it.
            bar->animation()->gotoFrameAndPause(key.frame);
            auto* node = bar->findField(key.node);
            // Positions get a small tolerance because the keys are decimals such as 688.1951.
            EXPECT_NEAR(node->position().x, key.position.x, 1e-3);
            EXPECT_NEAR(node->position().y, key.position.y, 1e-3);
            EXPECT_NEAR(node->scaleX(), key.scale, 1e-6);
            EXPECT_EQ(node->opacity(), key.opacity);
        }
        bar->removeFromParent();
    }
}

TEST_F(TopBtnUiTest, OnATallerDisplayTheRegionsKeepTheirFittedPlacesAndTheRaysReachTheBottom) {
    // The window size is set before the bar is built, so that the regions are fitted to it as the
    // bar loads.
    engine::Director::instance().setWinSize({750, 1334});
    auto bar = showBar();
    // Taken before the first hide. A full hide and return must end in these fitted places and not
    // in the positions the layout file was drawn with.
    const engine::Vec2 bottom = bar->findField("bottomPanel")->position();
    const engine::Vec2 header = bar->findField("headerPreScalePanel")->position();
    auto dialog = openDialog();
    runFor(0.5);
    dialog->closeNoLead();
    runFor(0.5);
    EXPECT_EQ(bar->findField("bottomPanel")->position(), bottom);
    EXPECT_EQ(bar->findField("headerPreScalePanel")->position(), header);
    // The rays' panel hangs from the top and reaches 1334 down: past the bottom of a 1334 high display.
    auto* rays = bar->findField("sunshine");
    // The panel's upper and lower edges in world space; their distance is its height on screen,
    // checked with one unit of slack.
    const engine::Vec2 top = rays->convertToWorldSpace({0, rays->contentSize().height});
    const engine::Vec2 foot = rays->convertToWorldSpace({0, 0});
    EXPECT_NEAR(top.y, bar->contentSize().height, 1);
    EXPECT_LE(foot.y, 1334 - bar->contentSize().height + 1);
    EXPECT_GE(top.y - foot.y, 1334 - 1);
}

TEST_F(TopBtnUiTest, TheShipInViewIsTheLeadersElseTheDefaultFlagship) {
    {
        // The inner scope drops this bar before the tank and formation data arrive, so the default
        // is read with neither present.
        auto bar = showBar();
        EXPECT_EQ(bar->shipPicture(), "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.webp");
        bar->removeFromParent();
    }
    // The leader is the second ship on purpose: a bar that took the first one in the formation
    // would show tank type 10100 and fail.
    Tank::instance().update({{"info", {{"s1", {{"tanktype", "10100"}}}, {"s2", {{"tanktype", "10200"}}}}}});
    Formation::instance().update({{"info", json::array({{{"id", "s1"}}, {{"id", "s2"}, {"leader", true}}})}});
    ASSERT_EQ(Formation::instance().getLeaderTankId(), "s2");
    auto bar = showBar();
    EXPECT_EQ(bar->shipPicture(), Tank::getTankSImage("10200"));
    // The reported path and the picture the sprite really carries are checked apart, as one could
    // change without the other.
    EXPECT_EQ(bar->field<engine::Sprite>("shipSp")->pictureName(), Tank::getTankSImage("10200"));
    // The ship bobs 12 up and back.
    const double y = bar->findField("shipSp")->position().y;
    // Half of the bob takes 2.5 seconds: the ship is 12 higher then and back at its start after 5.
    runFor(2.5);
    EXPECT_NEAR(bar->findField("shipSp")->position().y, y + 12, 0.5);
    runFor(2.5);
    EXPECT_NEAR(bar->findField("shipSp")->position().y, y, 0.5);
}

TEST_F(TopBtnUiTest, TheCountryBattleEntryFollowsItsFiveSteps) {
    auto bar = showBar();
    // The clock for the open time. A countrystart of 15000 lies after 5000, so the entry is still
    // shut in that case; the cases without the key go through.
    base().serverTime = 5000;
    struct Case {
        const char* name;
        json switches;
        int needLevel;
        int level;
        json countrystart;
        std::vector<std::string> toasts;
        std::vector<std::string> opened;
        // Whether the tap asks the server for the map index, which happens when no gate has
        // stopped it.
        bool sent;
    } cases[] = {
        {"need level 0", {{"funCountry", 1}}, 0, 60, nullptr, {"Not open yet"}, {}, false},
        {"switch 0", {{"funCountry", 0}}, 21, 60, nullptr, {"Not open yet"}, {}, false},
        {"no switch passes", json::object(), 21, 60, nullptr, {}, {}, true},
        {"level 20", {{"funCountry", 1}}, 21, 20, nullptr, {}, {"CountryBattleNotOpenDialog"}, false},
        {"outside the open time",
         {{"funCountry", 1}},
         21,
         21,
         15000,
         {},
         {"CountryBattleNotOpenDialog"},
         false},
        {"open", {{"funCountry", 1}}, 21, 21, nullptr, {}, {}, true},
    };
    // The cases run on one bar, so what an earlier one left behind is cleared or overwritten
    // first. The level gate is inclusive: with 21 needed, 20 opens the not-open dialog and 21
    // sends the request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonDialogTool::removeAllTips();
        opened.clear();
        const std::size_t before = socket->requests().size();
        GameConfigStore::instance().set("bigSwitchCfg", "countryBattleNeedLevel", c.needLevel);
        // Clearing comes before the update because the case without a switch follows one that set
        // it to 0; left in place, that 0 would answer with a toast instead of letting the tap
        // through.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        CountryBattle::instance().clear();
        json map = {{"activest", json::array({10000, 20000, 30000})}};
        // A null in the table means that the key is left out altogether, not sent as null.
        if (!c.countrystart.is_null()) map["countrystart"] = c.countrystart;
        CountryBattle::instance().update(map);
        setLevel(c.level);
        ASSERT_TRUE(tap(*bar, "countryBattleButton"));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(sentSince(before), c.sent ? std::vector<std::string>{"countrybattle.getmapindex"}
                                            : std::vector<std::string>{});
        // Answering with a failure ends the request and opens nothing. Left unanswered, it would
        // still be queued and the next case's tap would send nothing new.
        if (c.sent) answer(json::object(), -3);
    }
    // A refused reply opens nothing; an accepted one the hub and the guide's next step; a second tap
    // while the first is queued sends nothing new.
    opened.clear();
    // The last case left the gates open, so these taps need no further set-up.
    const std::size_t before = socket->requests().size();
    leadSteps = 0;
    ASSERT_TRUE(tap(*bar, "countryBattleButton"));
    ASSERT_TRUE(tap(*bar, "countryBattleButton"));
    EXPECT_EQ(sentSince(before).size(), 1u);
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ContestDialog"});
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(TopBtnUiTest, TheAllianceOpensForAMemberOrToJoinAndNothingOnARefusal) {
    auto bar = showBar();
    struct Case {
        const char* name;
        int ret;
        json alliance;
        std::vector<std::string> opened;
        // The expected total of clicks on entry 11. It adds up over the cases, 0, 1, 2, since the
        // counter is not reset; a refusal leaves it as it was.
        int clicks;
    } cases[] = {
        {"refused", -1, nullptr, {}, 0},
        {"member", 0, {{"alliance_me", {{"id", 7}}}}, {"AllianceMyAllianceDialog"}, 1},
        {"none", 0, {{"alliance_me", json::array()}}, {"AllianceJoinDialog"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        leadSteps = 0;
        ASSERT_TRUE(tap(*bar, "allianceButton"));
        EXPECT_EQ(lastRequest()["cmd"], "alliance.initalliance");
        // The refused case has no alliance data at all, so an empty body goes back with the error
        // code.
        answer(c.alliance.is_null() ? json::object() : json{{"alliance", c.alliance}}, c.ret);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(leadSteps, c.opened.empty() ? 0 : 1);
        EXPECT_EQ(clicks(11), c.clicks);
    }
}

TEST_F(TopBtnUiTest, EachEntryPassesItsGateAtTheTapOpensItsScreenAndCounts) {
    struct Case {
        const char* button;
        bool layoutB;
        int level;
        json switches;
        std::vector<std::string> toasts;
        std::vector<std::string> opened;
        // The guide steps expected. Not every screen that opens gives one: technology, challenge
        // and storage open their dialogs with 0.
        int lead;
        // The entry number whose click count must rise, or 0 where the count is not checked.
        int entry;
    } cases[] = {
        {"shopButton", false, 1, json::object(), {}, {"ShopNewUiDialog"}, 1, 0},
        {"paintingButton", false, 24, json::object(), {"Paint schemes open at level 25."}, {}, 0, 0},
        {"paintingButton", false, 25, json::object(), {}, {"PaintingDialog"}, 1, 0},
        {"medalButton", false, 39, json::object(), {"Opens at level 40."}, {}, 0, 0},
        {"medalButton", false, 40, {{"funMedal", 0}}, {"Not open yet"}, {}, 0, 0},
        {"medalButton", false, 40, json::object(), {}, {"MedalDialog"}, 1, 0},
        {"officerButton", false, 60, json::object(), {"Coming soon, stay tuned"}, {}, 0, 0},
        {"officerButton", false, 49, {{"funOfficer", 1}}, {"Opens at level 50."}, {}, 0, 0},
        {"officerButton", false, 50, {{"funOfficer", 1}}, {}, {"OfficerInfoDialog"}, 1, 0},
        {"technologyButton", false, 7, json::object(), {"Opens at level 8."}, {}, 0, 0},
        {"technologyButton", false, 8, json::object(), {}, {"TechDialog"}, 0, 0},
        {"challengeButton", false, 1, json::object(), {}, {"ChallengeDialog"}, 0, 0},
        {"paperButton", false, 1, json::object(), {}, {"PaperDialog"}, 1, 0},
        {"partsButton", false, 1, json::object(), {}, {"PartsDialog"}, 1, 12},
        {"campButton", false, 1, json::object(), {}, {"CampDialog"}, 1, 4},
        {"storageButton", false, 1, json::object(), {}, {"StorageDialog"}, 0, 7},
        {"competitiveButton", true, 11, json::object(), {"Opens at level 12."}, {}, 0, 0},
        {"partsButton", true, 1, json::object(), {}, {"PartsDialog"}, 1, 12},
        {"challengeButton", true, 1, json::object(), {}, {"ChallengeDialog"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.level));
        // The bar is built before the switches and the level are set, so a gate that was read
        // while building would give the wrong answer here.
        auto bar = showBar(c.layoutB);
        CommonDialogTool::removeAllTips();
        opened.clear();
        leadSteps = 0;
        // The counter runs on across cases, as the parts button appears in both layouts, so the
        // tap is checked as a rise of one over this value.
        const int counted = c.entry ? clicks(c.entry) : 0;
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        setLevel(c.level);
        ASSERT_TRUE(tap(*bar, c.button));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(leadSteps, c.lead);
        if (c.entry) {
            EXPECT_EQ(clicks(c.entry), counted + 1);
        }
        bar->removeFromParent();
    }
}

TEST_F(TopBtnUiTest, GatesAreReadAtTheTapAndTheArenaRoadOfLayoutB) {
    auto bar = showBar(true);
    // The level goes from 11 to 12 on the same bar, with 12 being the first that passes.
    setLevel(11);
    ASSERT_TRUE(tap(*bar, "competitiveButton"));
    EXPECT_TRUE(commands().empty());
    setLevel(12);
    ASSERT_TRUE(tap(*bar, "competitiveButton"));
    // The full list is compared, so this also shows that the refused tap left no request behind
    // it.
    EXPECT_EQ(commands(), std::vector<std::string>{"arena.getranksection"});
    EXPECT_EQ(lastRequest()["params"], json::object());
    EXPECT_EQ(clicks(10), 1);
    // The arena screen waits for this reply; the tap alone opens nothing.
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ArenaDialog"});
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(TopBtnUiTest, TheToggleShowsOneFaceAndTheDrawerAndTheBadgesFollowTheirKeys) {
    for (bool layoutB : {false, true}) {
        SCOPED_TRACE(layoutB ? "B" : "A");
        auto bar = showBar(layoutB);
        // Reads, in this order, the opening button, the closing button and the drawer. Closed is
        // {true, false, false} and open is {false, true, true}, so one button is on view at a
        // time.
        auto faces = [&] {
            return std::vector<bool>{bar->findField("funcButton")->isVisible(),
                                     bar->findField("funcshouButton")->isVisible(),
                                     bar->findField("funcPanel")->isVisible()};
        };
        EXPECT_EQ(faces(), (std::vector<bool>{true, false, false}));
        ASSERT_TRUE(tap(*bar, "funcButton"));
        EXPECT_EQ(faces(), (std::vector<bool>{false, true, true}));
        ASSERT_TRUE(tap(*bar, "funcshouButton"));
        EXPECT_EQ(faces(), (std::vector<bool>{true, false, false}));

        // A child lights the store's badge; storage's tap leaves its own.
        RedPointCenter::instance().set("REDPOINT_COST2PANEL", true);
        RedPointCenter::instance().set("REDPOINT_STORATE", true);
        // One frame is enough for the badges, whereas the shipyard's dot below is given 1.1
        // seconds, so it may lag behind its key by about a second.
        runFrames(1);
        EXPECT_TRUE(bar->findField("REDPOINT_SHOP")->isVisible());
        ASSERT_TRUE(tap(*bar, "storageButton"));
        EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_STORATE"));
        RedPointCenter::instance().set("REDPOINT_COST2PANEL", false);
        runFrames(1);
        EXPECT_FALSE(bar->findField("REDPOINT_SHOP")->isVisible());

        // The shipyard's dot follows the compose badge.
        RedPointCenter::instance().set("REDPOINT_PAPER_COMPOSE", true);
        runFor(1.1);
        EXPECT_TRUE(bar->findField("paperButtonRedSprite")->isVisible());
        // The compose key is put back so that the second layout's pass starts with the dot off.
        RedPointCenter::instance().set("REDPOINT_PAPER_COMPOSE", false);
        runFor(1.1);
        EXPECT_FALSE(bar->findField("paperButtonRedSprite")->isVisible());
        bar->removeFromParent();
    }
    // In B the campaign's emitter holds the shared name.
    auto bar = showBar(true);
    auto* emitter = bar->field<engine::ParticleSystem>("particle1");
    ASSERT_NE(emitter, nullptr);
    EXPECT_NE(emitter->file().find("mainui_btn_challenge"), std::string::npos);
}

TEST_F(TopBtnUiTest, AnOfficerSwitchOfMinusOneHidesTheOfficerButton) {
    // Set before the bar is built. Minus one hides the button, which differs from a missing
    // switch: there the button stays and a tap gives a toast.
    SwitchRecord::instance().update({{"funOfficer", -1}});
    auto bar = showBar();
    runFor(1.1);
    EXPECT_FALSE(bar->findField("officerButton")->isVisible());
    // The same bar is kept, so the button has to return while the bar stands, within the same 1.1
    // seconds.
    SwitchRecord::instance().update({{"funOfficer", 1}});
    runFor(1.1);
    EXPECT_TRUE(bar->findField("officerButton")->isVisible());
}

}  // namespace
}  // namespace main_ui_test
