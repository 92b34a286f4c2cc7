/*
 * Checks the red-point flags and the badges that show them. RedPointCenter keeps a boolean for
 * each key, passes a child's change on to its parents and tells the listeners; a RedPoint on the
 * scene shows or hides itself by its key. The tests set keys, at once or after a delay, and read
 * back the values, the recorded events or the badge's visibility. The centre is one shared
 * instance, so lit keys stay lit until they are changed or reset() is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/core/ui/redpoint/RedPoint.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "support/ScreenTest.h"

namespace {

class RedPointTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Made when the app starts, before any layout is built.
        RedPointCenter::instance();
    }
    // Asks for the instance on each call and holds no reference, so it can still be used after
    // RedPointCenter::reset().
    RedPointCenter& center() { return RedPointCenter::instance(); }

    // Records every event of the keys named.
    void record(const std::vector<std::string>& keys) {
        // Listeners of all the keys append to one list, so `events` also shows the order in which
        // different keys were told.
        for (const auto& key : keys)
            center().addEventListener(key, [this, key](bool value) { events.emplace_back(key, value); });
    }
    std::vector<std::pair<std::string, bool>> events;
};

TEST_F(RedPointTest, ALitChildLightsItsParentsThreeLevelsUp) {
    record({"REDPOINT_GETOFFICER1", "REDPOINT_OFFICER", "REDPOINT_SHOP"});
    center().set("REDPOINT_GETOFFICER1", true);
    EXPECT_TRUE(center().get("REDPOINT_OFFICER"));
    EXPECT_TRUE(center().get("REDPOINT_SHOP"));
    // The child's listeners hear it before its parents change.
    std::vector<std::pair<std::string, bool>> expected = {
        {"REDPOINT_GETOFFICER1", true}, {"REDPOINT_OFFICER", true}, {"REDPOINT_SHOP", true}};
    EXPECT_EQ(events, expected);
}

TEST_F(RedPointTest, ClearingAChildClearsAParentOnlyWhenNoSiblingIsLit) {
    struct Case {
        const char* otherLit;
        bool officerAfter;
        bool shopAfter;
    };
    // GETOFFICER3 shares the parent OFFICER with GETOFFICER1, so it keeps both levels lit. The two
    // COST panels light SHOP but not OFFICER, so there only the upper level stays.
    const Case cases[] = {
        {nullptr, false, false},
        {"REDPOINT_GETOFFICER3", true, true},
        {"REDPOINT_COST2PANEL", false, true},
        {"REDPOINT_COST3PANEL", false, true},
    };
    for (const Case& c : cases) {
        RedPointCenter::reset();
        SCOPED_TRACE(c.otherLit ? c.otherLit : "none");
        if (c.otherLit) center().set(c.otherLit, true);
        center().set("REDPOINT_GETOFFICER1", true);
        center().set("REDPOINT_GETOFFICER1", false);
        EXPECT_EQ(center().get("REDPOINT_OFFICER"), c.officerAfter);
        EXPECT_EQ(center().get("REDPOINT_SHOP"), c.shopAfter);
    }
}

// A key that was never set differs from one set to false: the first false is sent out and also
// reaches the parent TASKALL, while the repeated true for VIP adds no event.
TEST_F(RedPointTest, AnEqualValueDispatchesNothingButAFirstFalseDoes) {
    record({"REDPOINT_VIP", "REDPOINT_DAILYTASKS", "REDPOINT_TASKALL"});
    center().set("REDPOINT_VIP", true);
    center().set("REDPOINT_VIP", true);
    center().set("REDPOINT_DAILYTASKS", false);
    std::vector<std::pair<std::string, bool>> expected = {
        {"REDPOINT_VIP", true}, {"REDPOINT_DAILYTASKS", false}, {"REDPOINT_TASKALL", false}};
    EXPECT_EQ(events, expected);
}

TEST_F(RedPointTest, AParentClearedDirectlyStaysDarkUntilItsChildChanges) {
    center().set("REDPOINT_DAILYTASKS", true);
    center().set("REDPOINT_TASKALL", false);
    // The child is already true, so this set changes nothing and the parent is not worked out
    // again. Only the step to false and back to true below lights it.
    center().set("REDPOINT_DAILYTASKS", true);
    EXPECT_FALSE(center().get("REDPOINT_TASKALL"));
    center().set("REDPOINT_DAILYTASKS", false);
    center().set("REDPOINT_DAILYTASKS", true);
    EXPECT_TRUE(center().get("REDPOINT_TASKALL"));
}

TEST_F(RedPointTest, APlainKeyChangesOnlyItself) {
    center().set("REDPOINT_ACTIVE_SEVENDAY", true);
    EXPECT_TRUE(center().get("REDPOINT_ACTIVE_SEVENDAY"));
    EXPECT_FALSE(center().get("REDPOINT_ACTIVE"));
    EXPECT_FALSE(center().get("REDPOINT_LIMTACTIVE"));
}

TEST_F(RedPointTest, ADelayedSetFiresReplacedOrCancelled) {
    // The last delayed change of a key is the one that fires.
    center().setValueDelay("REDPOINT_COST2PANEL", true, 2);
    // Replaces the delay of 2. At 3 the key is still dark, which it would not be if the first
    // change had survived; at 3 + 2.5 = 5.5 the second has fired.
    center().setValueDelay("REDPOINT_COST2PANEL", true, 5);
    runFor(3);
    EXPECT_FALSE(center().get("REDPOINT_COST2PANEL"));
    runFor(2.5);
    EXPECT_TRUE(center().get("REDPOINT_COST2PANEL"));
    EXPECT_TRUE(center().get("REDPOINT_SHOP"));
    EXPECT_FALSE(center().hasPendingChange("REDPOINT_COST2PANEL"));

    // A set before the delay ends cancels it; so does stopScheduler.
    center().setValueDelay("REDPOINT_COST3PANEL", true, 1);
    center().set("REDPOINT_COST3PANEL", false);
    center().setValueDelay("REDPOINT_VIP", true, 1);
    center().stopScheduler("REDPOINT_VIP");
    // Runs past both delays of 1, so a change that was not cancelled would show here.
    runFor(2);
    EXPECT_FALSE(center().get("REDPOINT_COST3PANEL"));
    EXPECT_FALSE(center().get("REDPOINT_VIP"));
}

TEST_F(RedPointTest, ABadgeTakesItsKeysValueWhenItEntersAndFollowsItOnlyOnScene) {
    center().set("REDPOINT_VIP", true);
    auto first = RedPoint::create("REDPOINT_VIP");
    auto second = RedPoint::create("REDPOINT_VIP");
    EXPECT_NE(first->pictureName().find("commonPanel_tips_red_1"), std::string::npos);
    scene->addChild(first);
    scene->addChild(second);
    EXPECT_TRUE(first->isVisible());
    center().set("REDPOINT_VIP", false);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    // Off the scene the badge misses the change and keeps its old state. Coming back, it reads the
    // key's present value and needs no new event.
    first->removeFromParent();
    center().set("REDPOINT_VIP", true);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    scene->addChild(first);
    EXPECT_TRUE(first->isVisible());
}

// The key has not been set when the node enters, and that counts as dark: a sprite that would
// otherwise be visible is hidden until the key is lit.
TEST_F(RedPointTest, ExtendTurnsALayoutNodeIntoABadge) {
    auto node = std::make_shared<engine::Sprite>();
    RedPoint::extend(*node, "REDPOINT_ACTIVE_PARADE");
    scene->addChild(node);
    EXPECT_FALSE(node->isVisible());
    center().set("REDPOINT_ACTIVE_PARADE", true);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
