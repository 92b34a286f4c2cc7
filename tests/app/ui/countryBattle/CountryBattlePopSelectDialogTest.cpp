// The node action ring: its mode and brightness, each refusal in its order with the ring left open, the
// spy with and without scout tokens (the purchase stepper and its reply after it closed), the walk and the
// event claim as they go out.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Storage.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/countryBattle/CountryBattlePopSelectDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

class CountryBattlePopSelectDialogTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // Replaces the info dialog by a factory that records its arguments and returns null. The
        // tests can then check what a spy or a look passes on without building the real dialog.
        engine::ClassRegistry::instance().add<BaseUi>("CountryBattleBattleInfoDialog",
                                                      [this](const json& args) {
                                                          infoOpened.push_back(args);
                                                          return std::shared_ptr<BaseUi>();
                                                      });
        // The troop stands on 5 (camp 3's); 7 is the player's camp's, 9 nobody's, with a live event.
        setMap(troop("5", {{"walkt", now - 60}}));
    }
    // The troop and its way are each wrapped in an array of one, so both describe the same single
    // troop at index 0. An empty way means that no walk is in progress. Node 1 is left without a
    // row on purpose, and the events on 9 and 5 are both within their time span.
    void setMap(const json& troopRecord, const json& way = json::array()) {
        map({{"myinfo", {{"troops", json::array({troopRecord})}, {"way", json::array({way})}}},
             {"map", {{"5", {{"c", 3}}}, {"7", {{"c", 2}}}, {"9", {{"c", 0}}}, {"2", {{"c", 2}}}}},
             {"event",
              {{"9", {1, now - 10, now + 100, 2, "1_10_1231"}},
               {"5", {1, now - 10, now + 100, 1, "3_500"}}}}});
    }
    // One frame is enough here. Callers may click on the returned pointer directly, since it keeps
    // the ring alive until that statement ends.
    std::shared_ptr<CountryBattlePopSelectDialog> ring(const std::string& node) {
        auto dialog = BaseUi::make<CountryBattlePopSelectDialog>(node);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Looks the dialog up by name, so it tells whether the ring is still open even when the test
    // holds no pointer to it.
    static bool isOpen(const std::string& name = "CountryBattlePopSelectDialog") {
        return BaseDialog::getDialogForName(name) != nullptr;
    }

    std::vector<json> infoOpened;
};

TEST_F(CountryBattlePopSelectDialogTest, ChoosesTheModeAndBrightnessOnce) {
    struct Case {
        std::string node;
        std::string label;
        bool isLook, topBright, goBright, eventShown;
    };
    // Node 7 belongs to the player's camp and offers a look; 9 has no owner and offers a spy. Node
    // 5 is labelled as an attack because the troop stands there on foreign ground, yet it counts
    // as a look, and its go button is dim as there is nowhere to go. On 2 and 1 the top button is
    // dim, with the look or spy label still chosen by owner.
    const std::vector<Case> cases = {
        {"7", getlocal("countryBattle_look"), true, true, true, false},
        {"5", getlocal("countryBattle_attack"), true, true, false, true},
        {"9", getlocal("countryBattle_spy"), false, true, true, true},
        {"2", getlocal("countryBattle_look"), true, false, true, false},
        {"1", getlocal("countryBattle_spy"), false, false, true, false},
    };
    for (const Case& c : cases) {
        auto dialog = ring(c.node);
        SCOPED_TRACE(c.node);
        EXPECT_EQ(dialog->field<engine::Label>("spyLabel")->string(), c.label);
        EXPECT_EQ(dialog->isLook(), c.isLook);
        EXPECT_EQ(dialog->field<engine::Button>("spyButton")->isBright(), c.topBright);
        EXPECT_EQ(dialog->field<engine::Button>("goButton")->isBright(), c.goBright);
        EXPECT_EQ(dialog->field("eventButton")->isVisible(), c.eventShown);
        // Without an event the go button moves down to the place marked by goButtonBottomNode, so
        // the ring has no gap.
        if (!c.eventShown) {
            EXPECT_EQ(dialog->field("goButton")->position(), dialog->field("goButtonBottomNode")->position());
        }
        // The ring must leave the map behind it undimmed.
        EXPECT_EQ(dialog->currentDim(), 0);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(CountryBattlePopSelectDialogTest, RefusesEachActionInOrderAndStaysOpen) {
    struct Case {
        std::string name;
        json troop;
        json way;
        std::string node;
        std::string button;
        std::string toast;
    };
    // Each row breaks one condition and keeps the others met where it can. The way that began a
    // second ago and the walk of two seconds ago give the same toast, as both are inside the
    // three-second wait. A ship sunk ten seconds ago is still under repair. Node 9 does have an
    // event, but the troop is on 5, so the claim is refused for the place and not for the event.
    const std::vector<Case> cases = {
        {"capital", troop("5"), json::array(), "2", "spyButton", "countryBattle_baseNode_cant_spy"},
        {"walking", troop("5"), json::array({json::array({"5", "7"}), now - 1}), "9", "goButton",
         "countryBattle_cannot_move_for_cd"},
        {"walked just now", troop("5", {{"walkt", now - 2}}), json::array(), "9", "goButton",
         "countryBattle_cannot_move_for_cd"},
        {"sunk", troop("5", {{"walkt", now - 60}, {"deatht", now - 10}}), json::array(), "9", "goButton",
         "countryBattle_cannot_move_for_deathCd"},
        {"already there", troop("5", {{"walkt", now - 60}}), json::array(), "5", "goButton",
         "countryBattle_cannot_move_to_myposition"},
        {"no event", troop("5", {{"walkt", now - 60}}), json::array(), "7", "eventButton",
         "countryBattle_node_no_event"},
        {"elsewhere", troop("5", {{"walkt", now - 60}}), json::array(), "9", "eventButton",
         "countryBattle_please_move_to_this"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMap(c.troop, c.way);
        auto dialog = ring(c.node);
        // Counted after the ring has opened, so that just the refused click is measured.
        const std::size_t before = socket->requests().size();
        // The ring of node 7 hides its event button, so a tap could not land there; calling the
        // handler directly still reaches its own check.
        if (c.button == "eventButton")
            dialog->eventButtonClick();
        else
            ASSERT_TRUE(tap(*dialog, c.button));
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), getlocal(c.toast));
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(socket->requests().size(), before);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(CountryBattlePopSelectDialogTest, AWalkWaitsThreeSecondsAfterTheLastAndGoesFromTheTroopsPosition) {
    // Two seconds since the last walk is one too few, so the first click must send nothing.
    setMap(troop("5", {{"walkt", now - 2}}));
    auto dialog = ring("9");
    dialog->goButtonClick();
    EXPECT_TRUE(commands().empty());
    // Now five seconds have passed since the walk. The same ring is clicked again, which shows
    // that the wait is worked out at each click and not once on opening.
    setClock(now + 3);
    dialog->goButtonClick();
    ASSERT_EQ(commands(), std::vector<std::string>{"countrybattle.walkmap"});
    // The start is the troop's own position, 5, and the end is the node the ring was opened for.
    EXPECT_EQ(sent().back()["params"], (json{{"lead", 1}, {"startNode", "5"}, {"endNode", "9"}}));
    // No answer has been given, so the ring closes on sending and does not wait for the reply.
    runFrames(1);
    EXPECT_FALSE(isOpen());
}

TEST_F(CountryBattlePopSelectDialogTest, ClaimsTheEventWhereTheTroopStands) {
    // Node 5 is where setMap puts the troop and it has a live event, so both conditions of a claim
    // hold.
    auto dialog = ring("5");
    dialog->eventButtonClick();
    ASSERT_EQ(commands(), std::vector<std::string>{"countrybattle.geteventreward"});
    EXPECT_EQ(sent().back()["params"]["mapId"], "5");
    runFrames(1);
    EXPECT_FALSE(isOpen());
}

TEST_F(CountryBattlePopSelectDialogTest, SpiesWithATokenAndLooksWithout) {
    // Item 1231 is the scout token; two of them are more than the single spy below needs.
    ModelCenter::instance().fill({{"storage", {{"info", {{"1231", 2}}}}}});
    ring("9")->spyButtonClick();
    ring("7")->spyButtonClick();
    runFrames(1);
    // The spy on 9 passes an extra true, while the look at 7 passes the node alone. There is one
    // toast for two clicks, because only the spy has a cost to announce.
    EXPECT_EQ(infoOpened, (std::vector<json>{{"9", true}, {"7"}}));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_spy_cost")});
    EXPECT_FALSE(isOpen());
}

TEST_F(CountryBattlePopSelectDialogTest, WithoutTokensSellsThemThroughTheStepper) {
    // The storage gets no tokens here, but there are gems enough for the purchase that the stepper
    // offers.
    Player::instance().set("gem", 1000);
    ring("9")->spyButtonClick();
    runFrames(1);
    EXPECT_TRUE(infoOpened.empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_spy_not_enough")});
    auto stepper =
        std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->showType(), 2);
    EXPECT_EQ(stepper->stepper()->params().price, 5);
    EXPECT_EQ(stepper->stepper()->params().priceType, 1);
    // Raises the amount to the 3 that the order below carries as `num`.
    stepper->stepper()->buyShowNum(2, 2);
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"shop.buyitem"});
    EXPECT_EQ(sent().back()["params"], (json{{"itemId", "1231"}, {"num", 3}}));
    // The success toast and the closing of the stepper belong to this reply; sending the order
    // alone does not bring them.
    answer();
    runFrames(1);
    EXPECT_EQ(toasts().back(), getlocal("shop_buySuccess"));
    EXPECT_FALSE(isOpen("CommonNewDialog"));
}

TEST_F(CountryBattlePopSelectDialogTest, APurchaseAnsweredAfterTheStepperClosedTouchesNothing) {
    Player::instance().set("gem", 1000);
    ring("9")->spyButtonClick();
    runFrames(1);
    auto stepper =
        std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    ASSERT_NE(stepper, nullptr);
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"shop.buyitem"});
    stepper->close();
    // Gives up the test's own reference as well, so that it does not keep the closed stepper
    // alive. The reply then has to cope with a dialog that may no longer exist.
    stepper.reset();
    runFrames(1);
    // Taken after closing and before the reply, so an unchanged count means that even the success
    // toast is left out.
    const std::size_t before = toasts().size();
    answer();
    runFrames(1);
    EXPECT_EQ(toasts().size(), before);
}

}  // namespace
