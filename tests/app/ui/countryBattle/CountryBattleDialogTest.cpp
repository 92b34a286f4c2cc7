// The war map screen: the variant it puts on the controller, its map fetch with the focus, the 15-s
// refresh held while the node information is open, the defeat toast on its edge, the end of all of it on
// leaving; and the frames' damage on the chart: none when nothing changed, one node per owner change.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/GoodScrollView.h"
#include "app/models/CountryBattle.h"
#include "app/ui/countryBattle/CountryBattleBottomUi.h"
#include "app/ui/countryBattle/CountryBattleDialog.h"
#include "app/ui/countryBattle/CountryBattleMapTankUi.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

using nlohmann::json;

// Opens the war map dialog over a running camp battle and watches what it sends, registers, toasts
// and redraws. The fixture fills the model first, open() then builds and shows the dialog for an
// optional variant, and the tests go on by answering requests, running frames or moving the clock.
// NamedDialog is an empty dialog that reports whatever class name it is given, enough for code
// that looks at the dialog stack by name. The last fixture adds a software renderer to measure how
// much of the picture a frame redraws.
class NamedDialog : public BaseDialog {
  public:
    explicit NamedDialog(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

class CountryBattleDialogTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // A camp battle runs, as when the player enters its map: between battles the bar puts the end
        // notice over the map.
        map({{"myinfo", {{"troops", json::array({troop("5")})}, {"way", json::array({json::array()})}}},
             {"map", {{"5", {{"c", 3}}}, {"14", {{"c", 1}}}, {"9", {{"c", 1}}}}},
             {"activest", {now - 100, now + 172800, now + 345600}}});
    }
    std::shared_ptr<CountryBattleDialog> open(std::optional<int> type = std::nullopt) {
        auto dialog = BaseUi::make<CountryBattleDialog>(type);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The suffix also fits gcountrybattle.getmapinfo, so one counter serves both wars.
    long long mapRequests() const {
        long long count = 0;
        for (const auto& name : commands())
            count += name.ends_with("countrybattle.getmapinfo");
        return count;
    }
    static CountryBattleController& controller() { return CountryBattleController::instance(); }
};

TEST_F(CountryBattleDialogTest, WithoutAVariantShowsTheCampBattleAndRegistersItsParts) {
    // Starting from the peak war's 2 proves that the dialog itself writes 1 when it is given no
    // variant.
    controller().countryType = 2;
    auto dialog = open();
    EXPECT_EQ(controller().countryType, 1);
    EXPECT_EQ(commands(), std::vector<std::string>{"countrybattle.getmapinfo"});
    EXPECT_EQ(controller().countryBattleDialog(), dialog);
    ASSERT_NE(dialog->countryBattleBottomUi(), nullptr);
    // The controller hands out the chart as a CountryBattleMapView, so the dialog's pointer is
    // converted to that base before the two are compared.
    EXPECT_EQ(controller().countryBattleBottomUi().get(),
              static_cast<CountryBattleMapView*>(dialog->countryBattleBottomUi()));
    EXPECT_EQ(dialog->countryBattleBottomUi()->nodeCount(), 40u);
}

TEST_F(CountryBattleDialogTest, ThePeakWarShowsItsOwnChart) {
    auto dialog = open(2);
    EXPECT_EQ(commands(), std::vector<std::string>{"gcountrybattle.getmapinfo"});
    EXPECT_EQ(dialog->countryBattleBottomUi()->nodeCount(), 60u);
    EXPECT_EQ(dialog->countryBattleBottomUi()->filePath(),
              "ccs/ui/countryBattle/CountryBattleBottomForLegendUi.json");
}

TEST_F(CountryBattleDialogTest, AsksEveryFifteenSecondsButNotUnderTheNodeInformation) {
    auto dialog = open();
    answer();
    // The extra 0.05 seconds carry the run just past the first 15-second mark, so the count goes
    // from the opening's one request to two.
    runFor(15.05);
    EXPECT_EQ(mapRequests(), 2);
    answer();
    // The refresh is held by the class name of the dialog alone; an empty dialog with this name is
    // enough.
    auto info = BaseUi::make<NamedDialog>("CountryBattleBattleInfoDialog");
    info->show();
    runFor(15);
    EXPECT_EQ(mapRequests(), 2);
    info->close();
    runFor(15);
    EXPECT_EQ(mapRequests(), 3);
}

TEST_F(CountryBattleDialogTest, LeavingEndsTheRefreshAndTheRegistrationsAndALateReplyFocusesNothing) {
    auto dialog = open();
    // This raw pointer is read again after the close, so the test must keep holding dialog until
    // its end.
    auto* chart = dialog->countryBattleBottomUi();
    engine::Vec2 before = chart->field<engine::ScrollView>("mapScrollView")->innerContainerPosition();
    dialog->close();
    runFrames(1);
    EXPECT_EQ(controller().countryBattleDialog(), nullptr);
    EXPECT_EQ(controller().countryBattleBottomUi(), nullptr);
    answer();
    // 31 seconds would cover two refreshes; the count stays at the one request sent on opening.
    runFor(31);
    EXPECT_EQ(mapRequests(), 1);
    EXPECT_EQ(chart->field<engine::ScrollView>("mapScrollView")->innerContainerPosition(), before);
}

TEST_F(CountryBattleDialogTest, TheFirstReplyFocusesTheTroopsNode) {
    // The troop is moved from the fixture's node 5 to node 13 before opening. The test asks only
    // that the chart has scrolled, not where to.
    map({{"myinfo", {{"troops", json::array({troop("13")})}}}});
    auto dialog = open();
    auto* view = dialog->countryBattleBottomUi()->field<engine::ScrollView>("mapScrollView");
    const engine::Vec2 before = view->innerContainerPosition();
    answer();
    runFor(0.4);
    EXPECT_NE(view->innerContainerPosition(), before);
}

TEST_F(CountryBattleDialogTest, ToastsOncePerDefeatWhileOpen) {
    auto dialog = open();
    map({{"myinfo", {{"troops", json::array({troop("5", {{"deatht", now}})})}}}});
    runFrames(3);
    // The defeat time changes from now to now - 1 while the cool-down still runs. The toast
    // belongs to the step into a cool-down and not to a new time value, so no second one appears,
    // nor does one a minute later.
    map({{"myinfo", {{"troops", json::array({troop("5", {{"deatht", now - 1}})})}}}});
    runFrames(3);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_death_go_home")});
    setClock(now + 61);
    runFrames(3);
    EXPECT_EQ(toasts().size(), 1u);
}

// Here the cool-down is ten seconds old when the dialog opens, so the dialog never sees it begin
// and has nothing to report.
TEST_F(CountryBattleDialogTest, NoToastWhenOpenedDuringACoolDown) {
    map({{"myinfo", {{"troops", json::array({troop("5", {{"deatht", now - 10}})})}}}});
    auto dialog = open();
    runFrames(3);
    setClock(now + 61);
    runFrames(3);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CountryBattleDialogTest, PinchAndPanWorkOnlyWhileTheMapIsTheTopDialog) {
    auto dialog = open();
    GoodScrollView* zoom = dialog->countryBattleBottomUi()->goodScrollView();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isEnabled());
    dialog->countryBattleBottomUi()->onNodeClick("5");
    runFrames(1);
    EXPECT_FALSE(zoom->isEnabled());
    // The click must really have opened this dialog, because the lookup's result is used without a
    // check.
    BaseDialog::getDialogForName("CountryBattlePopSelectDialog")->close();
    runFrames(2);
    EXPECT_TRUE(zoom->isEnabled());
}

class CountryBattleChartDamageTest : public CountryBattleDialogTest {
  protected:
    // Runs one frame, renders the scene and returns the redrawn share of the surface, where 0
    // means that nothing was drawn.
    double frame() {
        runFrames(1);
        renderer.render(*engine::Director::instance().runningScene());
        return renderer.lastDamageShare();
    }
    // The renderer is kept across frames because damage is measured against what it drew before.
    // Its 640 by 960 size must match the divisor in the node share below.
    engine::SoftwareRenderer renderer{engine::Size{640, 960}};
};

TEST_F(CountryBattleChartDamageTest, AStillFrameDrawsNothingAndAnOwnerChangeOnlyItsNode) {
    map({{"npcway", json::array()}});
    auto dialog = open();
    answer();
    runFor(1);
    // The own ship's pointer bobs for ever; the chart's nodes are what this is about.
    dialog->countryBattleBottomUi()->troop1TankUi()->setVisible(false);
    // Hiding the ship is itself a change to draw, so two frames are spent on it before the third
    // must be still.
    frame();
    frame();
    EXPECT_EQ(frame(), 0);
    bool ended = false;
    dialog->countryBattleBottomUi()->effectChangeTo("5", 2, [&ended] {
        ended = true;
        // The owner is written to the model when the effect ends, so that the node and the model
        // agree on 2 before the still frames are measured.
        CountryBattle::instance().setNodeOwner("5", 2);
    });
    runFor(2.5);
    ASSERT_TRUE(ended);
    frame();
    frame();
    EXPECT_EQ(frame(), 0);
    const double node = CountryBattleNodeUi::width * CountryBattleNodeUi::height / (640.0 * 960.0);
    // Only node 5 changes, from 2 to 1; nodes 14 and 9 are sent again with the owner they had. The
    // damage may reach twice a node's area, which leaves some room around it but rules out
    // redrawing the chart.
    map({{"map", {{"5", {{"c", 1}}}, {"14", {{"c", 1}}}, {"9", {{"c", 1}}}}}});
    const double one = frame();
    EXPECT_GT(one, 0);
    EXPECT_LE(one, 2 * node);
    // Now two nodes change, 5 from 1 to 3 and 9 from 1 to 2, so the share must exceed that of one
    // node.
    map({{"map", {{"5", {{"c", 3}}}, {"14", {{"c", 1}}}, {"9", {{"c", 2}}}}}});
    const double two = frame();
    EXPECT_GT(two, one);
}

}  // namespace
