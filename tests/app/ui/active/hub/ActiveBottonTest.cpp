// The activity hub's tabs: the read mark of a new activity, the titles that follow the state's code, the
// edition's own icons, badges that stay hidden, a drag across the strip, and the watch that logs in again
// once when an activity's time runs out.

#include <gtest/gtest.h>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/hub/ActiveBottonUi.h"
#include "app/ui/active/hub/ActiveDialog.h"

namespace active_test {
namespace {

using nlohmann::json;

// Each test builds tabs with tab(), which hands them a callback that writes into pagesShown, so a
// test can tell which pages a tab asked for without building a hub around it.
class ActiveBottonTest : public ActiveTest {
  protected:
    // Puts a single tab into the scene and runs one frame before returning it. That frame matters
    // to the watch tests: a tab whose time is up at its first frame has already sent its login
    // when this returns.
    std::shared_ptr<ActiveBottonUi> tab(const std::string& key) {
        auto cell = BaseUi::make<ActiveBottonUi>(
            1, key, [this](const std::string& shown) { pagesShown.push_back(shown); });
        scene->addChild(cell);
        runFrames(1);
        return cell;
    }
    // Keys handed to the page callback, in call order. Tabs of one test share it, so a loop over
    // cases has to clear it before building the next tab.
    std::vector<std::string> pagesShown;
};

// A mark is expected for "new" given as the number 1 or as the string "1", but not for 0 or an
// absent field. monthSign sends none even with "new" at 1.
TEST_F(ActiveBottonTest, OnlyANewActivitySendsTheReadMarkAndOnlyAnUnselectedTabReactsToATap) {
    struct Case {
        const char* key;
        json state;
        bool marks;
    } cases[] = {{"acccharge", {{"new", 1}}, true},
                 {"accspend", {{"new", "1"}}, true},
                 {"everycharge", {{"new", 0}}, false},
                 {"openbox", json::object(), false},
                 {"monthSign", {{"new", 1}}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        activity({{c.key, c.state}});
        pagesShown.clear();
        auto cell = tab(c.key);
        // Requests pile up over the loop, so the case is judged by the difference. The second
        // case, for instance, starts with the mark of acccharge already counted.
        const auto before = sent("limactive.readactive").size();
        cell->select(true);
        const auto marks = sent("limactive.readactive");
        ASSERT_EQ(marks.size() - before, c.marks ? 1u : 0u);
        if (c.marks) {
            EXPECT_EQ(marks.back()["params"]["activename"], c.key);
            // The request is answered here so that it is not still pending when the next case
            // selects its tab.
            answer();
        }
        EXPECT_EQ(pagesShown, std::vector<std::string>{c.key});
        EXPECT_TRUE(cell->isSelected());
        EXPECT_FALSE(cell->field<engine::Button>("selectButton")->isEnabled());
        EXPECT_TRUE(cell->field("frameImage")->isVisible());

        // pagesShown still holds the one key from the first selection; a second callback would
        // make its size 2 and rebuild a page that is already showing.
        cell->select(true);
        EXPECT_EQ(pagesShown.size(), 1u) << "a selected tab ignores another selection";
        cell->select(false);
        EXPECT_FALSE(cell->field("frameImage")->isVisible());
        EXPECT_TRUE(cell->field<engine::Button>("selectButton")->isEnabled());
        cell->removeFromParent();
    }
}

// For treasure, code 1 gives the plain title and code 2 the one ending in _2. For moneytree a
// missing code gives the _2 title and the string "1" the plain one. paintexchange keeps its title
// even with code 2.
TEST_F(ActiveBottonTest, TitlesFollowTheStatesCodeWhereTheTableSaysSo) {
    struct Case {
        const char* key;
        json code;
        const char* title;
    } cases[] = {{"treasure", 1, "limActivity_treasure"},
                 {"treasure", 2, "limActivity_treasure_2"},
                 {"moneytree", nullptr, "imActivity_moneytree_2"},
                 {"moneytree", "1", "imActivity_moneytree"},
                 {"paintexchange", 2, "limActivity_paintexchange"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.code.dump());
        json state = {{"place", 0}};
        // A null in the table stands for a state without the field, so "code" is left out instead
        // of being stored as null.
        if (!c.code.is_null()) state["code"] = c.code;
        activity({{c.key, state}});
        EXPECT_EQ(ActiveBottonUi::lookOf(c.key).title, c.title);
    }
}

// The edition has to be set before lookOf() is asked, as the icon path depends on it. Under
// pChargeJp, discount and buypaper come from the jp folder, while level keeps the common one.
TEST_F(ActiveBottonTest, TheJapaneseEditionTakesThreeIconsFromItsOwnFolder) {
    struct Case {
        const char* edition;
        const char* key;
        const char* icon;
    } cases[] = {{"pChargeJp", "discount", "languageRes/jp/newactivity/newactivity_buthuodongtub_07.png"},
                 {"pChargeJp", "buypaper", "languageRes/jp/newactivity/newactivity_buthuodongtub_32.png"},
                 {"pChargeJp", "level", "ccs/UiImages/newactivity/newactivity_buthuodongtub_03.png"},
                 {"pCharge", "buybox", "ccs/UiImages/newactivity/newactivity_buthuodongtub_12.png"},
                 {"pCharge", "newlimship", "ccs/UiImages/newactivity/newactivity_icon_buyship.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.key);
        useEdition(c.edition);
        EXPECT_EQ(ActiveBottonUi::lookOf(c.key).icon, c.icon);
    }
}

TEST_F(ActiveBottonTest, KeysWithoutABadgeNeverShowOneAndUnknownKeysKeepTheLayoutsLook) {
    auto& tree = RedPointCenter::instance();
    // The red points of armydaycharge and discount are switched on deliberately: their badges must
    // stay hidden because of the key, not because nothing was set. acccharge, switched on the same
    // way, proves that a badge can appear.
    for (const char* key : {"REDPOINT_ACTIVE", "REDPOINT_ACTIVE_ARMYDAYCHARGE", "REDPOINT_ACTIVE_DISCOUNT",
                            "REDPOINT_ACTIVE_ACCCHARGE"})
        tree.set(key, true);
    for (const char* key : {"armydaycharge", "discount", "wechat", "tankcollect"}) {
        SCOPED_TRACE(key);
        auto cell = tab(key);
        EXPECT_FALSE(cell->field("redpointSprite")->isVisible());
    }
    EXPECT_TRUE(tab("acccharge")->field("redpointSprite")->isVisible());
    const ActiveBottonUi::Look unknown = ActiveBottonUi::lookOf("tankcollect");
    EXPECT_TRUE(unknown.icon.empty() && unknown.title.empty() && !unknown.watch);
}

// The month sign-in stands first, so the strip reads monthSign, level, grow, firstcharge. Index 2
// is therefore grow, and index 1 is level, the tab selected at opening.
TEST_F(ActiveBottonTest, ADragOfMoreThanTenPointsAcrossTheStripSelectsNothing) {
    activity({{"level", {{"seq", 1}}}, {"grow", {{"seq", 2}}}, {"firstcharge", {{"seq", 3}}}});
    auto dialog = BaseUi::make<ActiveDialog>(std::string("level"), false);
    dialog->show();
    runFrames(1);
    ActiveBottonUi& grow = *dialog->cells()[2];
    ASSERT_EQ(grow.activeName(), "grow");
    const engine::Vec2 centre =
        grow.convertToWorldSpace({grow.contentSize().width / 2, grow.contentSize().height / 2});
    // Eleven points is just past the limit of ten. The drag starts on the middle of grow, so
    // without the limit its release could pass for a tap on that tab.
    touch.drag(centre, {centre.x - 11, centre.y}, 4);
    runFrames(1);
    EXPECT_FALSE(grow.isSelected());
    EXPECT_TRUE(dialog->cells()[1]->isSelected());
    // The position is worked out again instead of reusing centre, since the drag may have scrolled
    // the strip and moved the tab.
    touch.tapAt(grow.convertToWorldSpace({grow.contentSize().width / 2, grow.contentSize().height / 2}));
    runFrames(1);
    EXPECT_TRUE(grow.isSelected()) << "a tap selects";
}

class ActiveWatchTest : public ActiveBottonTest {
  protected:
    std::size_t logins() const { return sent("user.login").size(); }
};

// With the end at kNow + 2, the clock goes from one second left straight to one second past. A
// watch that waited for exactly zero would miss the end and never log in.
TEST_F(ActiveWatchTest, TheEndLogsInOnceEvenWhenAFrameSkipsItsSecond) {
    activity({{"acccharge", {{"place", 0}, {"et", kNow + 2}}}});
    auto cell = tab("acccharge");
    ASSERT_TRUE(cell->needTick());
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(logins(), 0u);
    base().setServerTime(kNow + 3);
    runFrames(1);
    ASSERT_EQ(logins(), 1u);
    EXPECT_EQ(sent("user.login")[0]["uid"], 1001) << "the player's own";
    answer();
    runFrames(3);
    base().setServerTime(kNow + 4);
    runFrames(1);
    EXPECT_EQ(logins(), 1u) << "no second login after the reply";
}

// The remaining time at the first frame decides. At minus five seconds the activity was over
// already and no login is sent; at exactly zero it counts as ending now and one is sent.
TEST_F(ActiveWatchTest, AnActivityOverBeforeTheTabExistedIsNotWatched) {
    activity(
        {{"acccharge", {{"place", 0}, {"et", kNow - 5}}}, {"everycharge", {{"place", 0}, {"et", kNow}}}});
    auto ended = tab("acccharge");
    runFrames(3);
    EXPECT_EQ(logins(), 0u);
    // The first tab leaves the scene so that the login counted below can come from everycharge
    // alone.
    ended->removeFromParent();
    auto now = tab("everycharge");
    EXPECT_EQ(logins(), 1u) << "zero seconds left at its first frame";
}

// Both tabs reach zero in the same frame, yet one login covers them. The clock then stays on the
// end second after the reply, so the further frames again find zero seconds left and must not send
// another.
TEST_F(ActiveWatchTest, TwoTabsEndingTogetherSendOneLoginAndAReplyInTheSameSecondNoOther) {
    activity(
        {{"acccharge", {{"place", 0}, {"et", kNow + 1}}}, {"accspend", {{"place", 0}, {"et", kNow + 1}}}});
    auto first = tab("acccharge");
    auto second = tab("accspend");
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(logins(), 1u);
    answer();
    runFrames(5);
    EXPECT_EQ(logins(), 1u);
}

// An end at kNow would trigger a login at the first frame for a watched key, as it does for
// everycharge above, so the zero count here shows that these keys are left out.
TEST_F(ActiveWatchTest, PermanentTabsAreNotWatched) {
    activity({{"level", {{"et", kNow}}}, {"wechat", {{"et", kNow}}}});
    auto level = tab("level");
    auto wechat = tab("wechat");
    EXPECT_FALSE(level->needTick());
    EXPECT_EQ(logins(), 0u);
}

}  // namespace
}  // namespace active_test
