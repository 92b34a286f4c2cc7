/*
 * Checks what Notification does with the notices in a reply: some are shown at once, some wait
 * until a screen fetches them, and some raise a badge in RedPointCenter. The fixture records power
 * changes and user reports next to the toasts of its base, so a test can tell shown from held
 * back. clear() with a number drops one kind of notice, clear() without one serves the logout and
 * spares a few. OfflineTask and the change of account are covered at the end, through
 * ModelCenter's fill and logout.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Notification.h"
#include "app/models/OfflineTask.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

class NotificationTest : public ModelsTest {
  protected:
    void SetUp() override {
        // Must run first: the base resets ModelServices, which would remove the two callbacks set
        // below.
        ModelsTest::SetUp();
        ModelServices::setWarPointTips([this](double change) { powerToasts.push_back(change); });
        ModelServices::setUserReport([this](const std::string& type) {
            // Notes the player's level at the moment of the report, so the text shows whether the
            // player was already filled.
            reports.push_back(type + "@" + Player::instance().get("level").dump());
        });
    }
    Notification& notices = Notification::instance();
    std::vector<double> powerToasts;
    std::vector<std::string> reports;
};

}  // namespace

// "2@12" can only appear if the reply's own user part was applied before the notice was reported.
// The pending level-up ends with clear(1) alone; clear(2) concerns another kind and leaves it.
TEST_F(NotificationTest, ALevelUpIsPendingAndReportedWithTheRepliesLevel) {
    ModelCenter::instance().fill(json::parse(R"({"notification": {"upLevel": 1}, "user": {"level": 12}})"));
    EXPECT_TRUE(notices.getHaveUpLevel());
    EXPECT_EQ(notices.getUpLevel(), 1);
    EXPECT_EQ(reports, std::vector<std::string>{"2@12"});
    notices.clear(2);
    EXPECT_TRUE(notices.getHaveUpLevel());
    notices.clear(1);
    EXPECT_FALSE(notices.getHaveUpLevel());
    EXPECT_TRUE(notices.getUpLevel().is_null());
}

// While a value is held with setHaveWarPoint() a new change is neither shown nor stored over it:
// the 80 leaves no toast and the 300 stays.
TEST_F(NotificationTest, AFightingPowerChangeShowsAtOnceUnlessOneIsHeldBack) {
    notices.update({{"warpoint", 120}});
    notices.setHaveWarPoint(300);
    notices.update({{"warpoint", 80}});
    EXPECT_EQ(powerToasts, std::vector<double>{120});
    EXPECT_EQ(notices.getHaveWarPoint(), 300);
}

// The part is a pair of count and mode: mode 1 toasts at once, mode 2 waits for tipsExcessPart().
// A count of 0, a short list, texts or an object do nothing.
TEST_F(NotificationTest, PartsThatDidNotFitToastAtOnceOrWait) {
    struct Case {
        const char* part;
        bool waiting;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {R"([3, 1])", false, {"excessTip_part:3"}},
        {R"([3, 2])", true, {}},
        {R"([0, 1])", false, {}},
        {R"([3])", false, {}},
        {R"(["3", "x"])", false, {}},
        {R"({"count": 3})", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // Without this the waiting mark from [3, 2] would carry over to [0, 1], which expects
        // none.
        notices.reset();
        toasts.clear();
        notices.update({{"part", json::parse(c.part)}});
        EXPECT_EQ(notices.getExcessPart(), c.waiting);
        EXPECT_EQ(toasts, c.toasts);
    }
    notices.reset();
    notices.update({{"part", {3, 2}}});
    toasts.clear();
    // Without an argument it shows the waiting count and ends the wait; with one it shows that
    // number even though nothing is waiting any more.
    notices.tipsExcessPart();
    EXPECT_EQ(toasts, std::vector<std::string>{"excessTip_part:3"});
    EXPECT_FALSE(notices.getExcessPart());
    notices.tipsExcessPart(7);
    EXPECT_EQ(toasts.back(), "excessTip_part:7");
}

// Entries add up over several notices: 1006 from the first is still there when 1007 arrives.
// red_limactivity is a plain 1 and only its badge is checked, with no list behind it.
TEST_F(NotificationTest, BadgesAreRaisedAndNewEntriesMerged) {
    notices.update(json::parse(R"({"redPoint": {"red_storage": {"1006": 1}}})"));
    notices.update(json::parse(R"({"redPoint": {"red_storage": {"1007": 1}, "red_part": {"p9": 1},
                                                "red_limactivity": 1}})"));
    EXPECT_EQ(notices.getNewItems(), json::parse(R"({"1006": 1, "1007": 1})"));
    EXPECT_EQ(notices.getNewParts(), json::parse(R"({"p9": 1})"));
    for (const char* key : {"REDPOINT_STORATE", "REDPOINT_PARTS", "REDPOINT_LIMACTIVITYNEW"})
        EXPECT_TRUE(RedPointCenter::instance().get(key)) << key;
}

// Entries and badge have to go together, or the badge would point at an empty list. After that the
// next notice starts afresh: only 1007 is listed, not 1006 again.
TEST_F(NotificationTest, SeenNewItemsGoWithTheStorageBadgeUntilTheNextNotice) {
    notices.update(json::parse(R"({"redPoint": {"red_storage": {"1006": 1}, "red_part": {"p9": 1}}})"));
    notices.clearNewItems();
    EXPECT_TRUE(notices.getNewItems().empty());
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_STORATE"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_PARTS"))
        << "the parts' badge is not the inventory's";
    notices.update(json::parse(R"({"redPoint": {"red_storage": {"1007": 1}}})"));
    EXPECT_EQ(notices.getNewItems(), json::parse(R"({"1007": 1})"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_STORATE"));
}

// The getter lowers the flag as it reads it, so code that asks only to look takes the notice away
// from the screen that needs it.
TEST_F(NotificationTest, TheArenaFlagReadsTrueOnce) {
    notices.update({{"arenaListChange", true}});
    EXPECT_TRUE(notices.getArenaListChange());
    EXPECT_FALSE(notices.getArenaListChange());
    notices.setArenaListChange(true);
    notices.clear();
    EXPECT_TRUE(notices.getArenaListChange()) << "the logout leaves the arena flag";
}

// Lowering the blueprint flag has two forms: clear(2) keeps the list [3, 4] for reading,
// setHaveUnLockPaper(false) empties it too. The full clear() drops the medals with their list but
// not the officers, whose flag goes down only through resetHaveLockOfficer().
TEST_F(NotificationTest, UnlockedBlueprintsAndWhatEachClearLeaves) {
    notices.update(json::parse(R"({"unLockPaper": [3, 4], "unLockMedal": [7], "unLockOfficer": [1001]})"));
    notices.clear(2);
    EXPECT_FALSE(notices.getHaveUnLockPaper());
    EXPECT_EQ(notices.getUnLockPaper(), json::parse("[3, 4]")) << "the list stays";
    notices.update(json::parse(R"({"unLockPaper": [5]})"));
    notices.setHaveUnLockPaper(false);
    EXPECT_TRUE(notices.getUnLockPaper().empty());

    EXPECT_TRUE(notices.getHaveLockMedal());
    EXPECT_EQ(notices.getHaveLockOfficer(), true);
    notices.clear();
    EXPECT_FALSE(notices.getHaveLockMedal());
    EXPECT_TRUE(notices.getUnLockMedal().empty());
    EXPECT_TRUE(notices.getNotificationData().empty());
    EXPECT_EQ(notices.getHaveLockOfficer(), true) << "the logout leaves the catalogue officers";
    EXPECT_EQ(notices.getUnLockOfficer(), json::parse("[1001]"));
    notices.resetHaveLockOfficer();
    EXPECT_EQ(notices.getHaveLockOfficer(), false);
}

// isShipDispatch() looks through the ships of every task, and a ship listed as the number 77 is
// found by the text "77".
TEST_F(ModelsTest, ADispatchedShipIsOnAnyTasksList) {
    auto& tasks = OfflineTask::instance();
    EXPECT_FALSE(tasks.isShipDispatch("s1")) << "no tasks, every ship free";
    ModelCenter::instance().fill(json::parse(R"({"offlinetask": {"tasknum": 2, "lastfresh": 900, "freeuse": 1,
        "info": {"t1": {"ships": ["s1", "s2"], "endtime": 5}, "t2": {"ships": ["s2", 77]}}}})"));
    EXPECT_TRUE(tasks.isShipDispatch("s2"));
    EXPECT_TRUE(tasks.isShipDispatch("77"));
    EXPECT_FALSE(tasks.isShipDispatch("s3"));
    EXPECT_EQ(tasks.getTaskNum(), 2);
    EXPECT_EQ(tasks.getFreeuse(), 1);
    EXPECT_EQ(tasks.getLastfresh(), 900);
    EXPECT_TRUE(tasks.getLastday().is_null()) << "a field the part lacks is absent";
    EXPECT_EQ(tasks.getOfflineDataById("t1")["endtime"], 5);
    EXPECT_TRUE(tasks.getOfflineDataById("t9").is_null());

    // info is replaced whole, so an empty object frees all ships.
    tasks.update(json::parse(R"({"info": {}})"));
    EXPECT_FALSE(tasks.isShipDispatch("s2"));
    // A task that is no object, or whose ships are no list, counts as having none; the text "s1"
    // must not match by itself.
    tasks.update(json::parse(R"({"info": {"t1": {"ships": "s1"}, "t2": 5}})"));
    EXPECT_FALSE(tasks.isShipDispatch("s1"));
}

TEST_F(ModelsTest, ANewAccountWhoseLoginLacksAPartSeesNoneOfThePreviousOnes) {
    ModelCenter::instance().fill(json::parse(R"({"storage": {"info": {"1006": 3}},
        "offlinetask": {"tasknum": 1, "info": {"t1": {"ships": ["s1"]}}}, "setting": {"info": {"music": 1}}})"));
    // This step is what protects the second account: a fill keeps whatever its reply lacks, so
    // without the logout the item count of 3 and the dispatched s1 would still be there after a
    // login that brings only the user.
    ModelCenter::instance().clearForLogout();
    ModelCenter::instance().fill(json::parse(R"({"user": {"level": 3}})"));
    EXPECT_EQ(Storage::instance().getItemNumById("1006"), 0);
    EXPECT_FALSE(OfflineTask::instance().isShipDispatch("s1"));
    EXPECT_EQ(OfflineTask::instance().getTaskNum(), 0);
}
