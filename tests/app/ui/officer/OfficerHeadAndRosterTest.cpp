/*
 * Checks the roster page and its rows, the badges, the star filter and the officer's head, mostly
 * by filling the models and reading back what the widgets show. Model changes reach an open screen
 * after a frame or two, so the tests run frames between a fill and the checks on that screen; the
 * badge values are read straight after the fill. Requests appear only where a tap is meant to send
 * one, and the rows and pages are otherwise expected to follow the models without being made again
 * by the test.
 */
#include "OfficerFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerCellUi.h"
#include "app/ui/officer/OfficerComposeUi.h"
#include "app/ui/officer/OfficerInfoDialog.h"
#include "app/ui/officer/OfficerSelectStarUi.h"
#include "app/ui/officer/OfficerUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

#include <algorithm>
#include <functional>

namespace {

using nlohmann::json;
using officer_test::OfficerTest;

// Each neighbouring pair settles one sort key. 1001 leads because it serves on the ship, 5001
// beats 4001 on stars despite its lower level, 4001 beats 4002 on promotion (1 against 0) although
// 4002 has level 9 against 5, and 4002 beats 4003 on level, 9 against 2.
TEST_F(OfficerTest, TheRosterListsAssignedOfficersFirstThenStarsPromotionAndLevelAndFollowsTheOrder) {
    player(55, 1e6,
           {{"1001", {{"level", 10}, {"change", 0}}},
            {"5001", {{"level", 1}, {"change", 0}}},
            {"4001", {{"level", 5}, {"change", 1}}},
            {"4002", {{"level", 9}, {"change", 0}}},
            {"4003", {{"level", 2}, {"change", 0}}}},
           json::object(), "1001");
    auto dialog = show<OfficerInfoDialog>();
    runFrames(2);
    // The tab view owns the page; this raw pointer is kept to prove later that the same object
    // comes back.
    auto* page = dynamic_cast<OfficerUi*>(dialog->tabViewComponent()->getTab("tabOfficerButton"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shownOrder(), (std::vector<std::string>{"1001", "5001", "4001", "4002", "4003"}));
    ASSERT_EQ(page->list()->itemCount(), 5u);

    // A new officer changes the order: the list is made again.
    ModelCenter::instance().fill({{"officer", {{"info", {{"5002", {{"level", 3}, {"change", 0}}}}}}}});
    // The filled info names just 5002 and replaces the whole held set, so the list shrinks from
    // five rows to one instead of growing to six.
    runFrames(2);
    EXPECT_EQ(page->shownOrder(), (std::vector<std::string>{"5002"}));
    EXPECT_EQ(page->list()->itemCount(), 1u);

    // Switching tabs and back shows the same page.
    ASSERT_TRUE(tap(*dialog, "tabOfficerComposeButton"));
    EXPECT_NE(dynamic_cast<OfficerComposeUi*>(dialog->tabViewComponent()->getTab("tabOfficerComposeButton")),
              nullptr);
    ASSERT_TRUE(tap(*dialog, "tabOfficerButton"));
    // Comparing pointers shows that the tab is kept while another one is open, not built a second
    // time.
    EXPECT_EQ(dialog->tabViewComponent()->getTab("tabOfficerButton"), page);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(OfficerTest, AnEmptyRosterSaysSo) {
    // No officers are held, so the list has no items and must show its empty message instead.
    player(55, 1e6, json::object());
    auto page = show<OfficerUi>();
    runFrames(2);
    EXPECT_EQ(page->list()->itemCount(), 0u);
    ASSERT_NE(page->list()->emptyMessageUi(), nullptr);
    EXPECT_EQ(page->list()->emptyMessageUi()->string(), getlocal("officer_empty"));
}

// The first promotion of 1001 costs 2 pieces, so 1 piece lights nothing and 2 light the promotion
// badge. At promotion 7 there is no further step, and even 99 pieces light nothing. One piece of
// the unowned 1002 is enough to compose it. In each case the parent badge is lit exactly when one
// of its two children is.
TEST_F(OfficerTest, TheTabBadgesAndTheirParentFollowThePieces) {
    struct Case {
        const char* name;
        json info, pinfo;
        bool promotion, compose, main;
    } cases[] = {
        {"nothing to do", {{"1001", {{"level", 1}, {"change", 0}}}}, {{"1001", 1}}, false, false, false},
        {"pieces for the next promotion",
         {{"1001", {{"level", 1}, {"change", 0}}}},
         {{"1001", 2}},
         true,
         false,
         true},
        {"at the last promotion",
         {{"1001", {{"level", 1}, {"change", 7}}}},
         {{"1001", 99}},
         false,
         false,
         false},
        {"an unowned officer's pieces",
         {{"1001", {{"level", 1}, {"change", 0}}}},
         {{"1002", 1}},
         false,
         true,
         true},
        {"no pieces of an unowned one",
         {{"1001", {{"level", 1}, {"change", 0}}}},
         {{"1002", 0}},
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No screen is shown here: the badges must follow from the models alone, and each call
        // replaces the officers and pieces of the case before.
        player(55, 1e6, c.info, c.pinfo);
        EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_OFFICER_CHANGER"), c.promotion);
        EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE"), c.compose);
        EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_MAINOFFICER"), c.main);
    }
}

TEST_F(OfficerTest, ARosterRowShowsItsOfficerShipAndPromotionBadgeAndOpensTheTraining) {
    // 1001 serves on the ship and has 6 pieces at promotion 2, enough for the third; 2001 is idle
    // with 1 piece, one short of its first promotion. The two rows thus cover both states of the
    // ship line and of the red dot.
    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 2}}}, {"2001", {{"level", 3}, {"change", 0}}}},
           {{"1001", 6}, {"2001", 1}}, "1001");
    auto serving = show<OfficerCellUi>("1001", OfficerCellUi::kRoster);
    auto idle = show<OfficerCellUi>("2001", OfficerCellUi::kRoster);
    runFrames(1);
    EXPECT_TRUE(shown(*serving, "bntPanel1"));
    for (const char* other : {"bntPanel2", "bntPanel3", "bntPanel4"})
        EXPECT_FALSE(shown(*serving, other)) << other;
    EXPECT_EQ(text(*serving, "labelName"), getlocal("officer_name_1001"));
    EXPECT_EQ(text(*serving, "weaponNameLabel"), getlocal("officerMillitary2"));
    // Multiplies the content width by the horizontal scale of the world transform, which includes
    // the scale of the parents, so the label and its plate can be compared even if they are scaled
    // differently. This holds for nodes that are not rotated. The comparisons allow 0.5 for
    // rounding.
    const auto worldWidth = [](engine::Node& node) {
        return node.contentSize().width * node.nodeToWorldTransform().a;
    };
    EXPECT_LE(worldWidth(*serving->field("weaponNameLabel")),
              worldWidth(*serving->field("imageWeaponBg")) + 0.5)
        << "the long rank shrinks to its plate";
    EXPECT_EQ(text(*serving, "labelAttack"),
              getlocal("tank_add_type_8") + " +1.6%\n" + getlocal("tank_add_type_4") + " +0.5%");
    EXPECT_TRUE(shown(*serving, "belongSprite"));
    EXPECT_NE(text(*serving, "belongTo"), getlocal("officer_noShip"));
    EXPECT_TRUE(shown(*serving, "redPoint")) << "6 pieces pay the third promotion";
    EXPECT_EQ(text(*idle, "belongTo"), getlocal("officer_noShip"));
    EXPECT_FALSE(shown(*idle, "belongSprite"));
    EXPECT_FALSE(shown(*idle, "redPoint")) << "1 piece, the first promotion costs 2";
    ASSERT_NE(serving->head(), nullptr);
    EXPECT_FALSE(shown(*serving->head(), "nameLable"));
    EXPECT_TRUE(shown(*serving->head(), "levelLabel"));

    // The row follows the model without being made again.
    ModelCenter::instance().fill(
        {{"officer", {{"info", {{"1001", {{"level", 10}, {"change", 3}}}}}, {"pinfo", {{"1001", 0}}}}}});
    runFrames(1);
    EXPECT_EQ(text(*serving, "weaponNameLabel"), getlocal("officerMillitary3"));
    EXPECT_LE(worldWidth(*serving->field("weaponNameLabel")),
              worldWidth(*serving->field("imageWeaponBg")) + 0.5);
    EXPECT_FALSE(shown(*serving, "redPoint"));

    // The button opens the training dialog only; a request sent at this point would spend pieces
    // before the player has seen the cost.
    ASSERT_TRUE(tap(*idle, "upgradeButton"));
    EXPECT_EQ(BaseDialog::topDialog()->className(), "OfficerNurturanceDialog");
    EXPECT_TRUE(sent().empty()) << "the training shows the costs first";
}

TEST_F(OfficerTest, TheOtherRowPanelsShowTheirOwnControls) {
    player(55, 1e6, json::object(), {{"1002", 1}});
    // The rows stand on one spot: each is tapped before the next one covers it.
    auto compose = show<OfficerCellUi>("1002", OfficerCellUi::kCompose);
    runFrames(1);
    // The label reads held pieces over needed ones: 1002 has the single piece it costs, so the dot
    // is lit and the button can be tapped.
    EXPECT_EQ(text(*compose, "composeLabel"), "1/1");
    EXPECT_TRUE(shown(*compose, "redPoint2"));
    ASSERT_TRUE(tap(*compose, "composeBtn"));
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.compose"}, {"params", {{"officerId", "1002"}}}}));
    auto select = show<OfficerCellUi>("1003", OfficerCellUi::kSelection);

    EXPECT_FALSE(select->field<engine::CheckBox>("checkBoxPart")->isSelected());
    auto restore = show<OfficerCellUi>("1004", OfficerCellUi::kRestore);
    runFrames(1);

    // Officer 1004 is not held, so there is nothing to restore: the button is disabled and the
    // price shows dashes instead of a number.
    EXPECT_FALSE(restore->field<engine::Button>("restoreBtn")->isEnabled());
    EXPECT_EQ(text(*restore, "labelDiamand"), "--");
}

TEST_F(OfficerTest, TheStarFilterTakesTheFirstTickedBoxAndATapClearsTheOthers) {
    player(55, 1e6, json::object());
    std::vector<int> heard;
    auto bar = show<OfficerSelectStarUi>([&](int stars) { heard.push_back(stars); });
    runFrames(1);
    EXPECT_EQ(text(*bar, "labelNum1"), "120");
    EXPECT_EQ(text(*bar, "labelNum2"), "160");
    auto box = [&](const char* name) { return bar->field<engine::CheckBox>(name); };
    // The boxes are read in the order all, five, four, and the first ticked one decides. With all
    // and five ticked the choice is 0, with five and four it is 5, and with nothing ticked it
    // falls back to 0, the same as all.
    struct Case {
        bool all, five, four;
        int choice;
    } cases[] = {
        {true, true, false, 0}, {false, false, false, 0}, {false, true, true, 5}, {false, false, true, 4}};
    for (const auto& c : cases) {
        box("selectAllCheckBox")->setSelected(c.all);
        box("select5CheckBox")->setSelected(c.five);
        box("select4CheckBox")->setSelected(c.four);
        EXPECT_EQ(bar->choice(), c.choice) << c.all << c.five << c.four;
    }
    // The last case left just the four-star box ticked, so 4001 passes and 5001 does not.
    EXPECT_TRUE(bar->passes("4001"));
    EXPECT_FALSE(bar->passes("5001"));

    ASSERT_TRUE(tap(*bar, "select5CheckBox"));
    EXPECT_TRUE(box("select5CheckBox")->isSelected());
    EXPECT_FALSE(box("select4CheckBox")->isSelected());
    EXPECT_FALSE(box("selectAllCheckBox")->isSelected());
    // Setting the boxes from code in the loop did not call the listener. The tap is the one event
    // it heard, and it heard it once although the tap also cleared the four-star box.
    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST_F(OfficerTest, TheHeadShowsAnOfficerTheEmptySlotAndAnOfficerAgain) {
    // The same officer id is stored twice with different values, level 25 and promotion 1 for the
    // player, level 40 and promotion 4 for the other player. The level on the head therefore tells
    // which of the two models it read.
    player(55, 1e6, {{"5001", {{"level", 25}, {"change", 1}}}});
    ModelCenter::instance().fill({{"otherofficer", {{"info", {{"5001", {{"level", 40}, {"change", 4}}}}}}}});
    auto head = show<OfficerBigHeadUi>();
    auto picture = [&](const char* name) { return head->field<engine::Sprite>(name)->describe(); };

    head->setOfficerId("5001", 1);
    EXPECT_EQ(text(*head, "nameLable"), getlocal("officer_name_5001"));
    EXPECT_EQ(text(*head, "levelLabel"), "25");
    EXPECT_EQ(text(*head, "militaryLabel"), getlocal("officerMillitary1"));
    EXPECT_NE(picture("QualitySprite").find("officer_scene_5"), std::string::npos);

    // An empty slot must replace everything the officer left behind: the name becomes the
    // invitation to add one, and the frame and the portrait go to their defaults.
    head->setOfficerId(std::nullopt, 1);
    EXPECT_EQ(text(*head, "nameLable"), getlocal("officer_add"));
    EXPECT_NE(picture("QualitySprite").find("officer_scene_2"), std::string::npos);
    EXPECT_NE(picture("MainSprite").find("camp_img_jiangling03"), std::string::npos);

    // The third argument switches the head to the other player's officers; the calls without it
    // read the player's own.
    head->setOfficerId("5001", 1, true);
    EXPECT_EQ(text(*head, "levelLabel"), "40") << "another player's officer";
    EXPECT_EQ(text(*head, "militaryLabel"), getlocal("officerMillitary4"));
    EXPECT_TRUE(tap(*head, "mainButton")) << "without a callback a tap does nothing";

    int taps = 0;
    head->setClickCallback([&] { ++taps; });
    ASSERT_TRUE(tap(*head, "mainButton"));
    EXPECT_EQ(taps, 1);

    // Officer 4001 is in neither model, yet it has a catalogue row, so the head falls back to
    // level 1 and rank 0 and must not keep the 40 shown before.
    head->setOfficerId("4001", 1);
    EXPECT_EQ(text(*head, "levelLabel"), "1") << "not held: level 1, rank 0";
    EXPECT_EQ(text(*head, "militaryLabel"), getlocal("officerMillitary0"));

    // A new head is needed here: with 2 as the second argument the level label is not written, so
    // a reused head would still show the text of an earlier call.
    auto catalogue = show<OfficerBigHeadUi>();
    catalogue->setOfficerId("5001", 2);
    EXPECT_EQ(text(*catalogue, "nameLable"), getlocal("officer_name_5001"));
    EXPECT_EQ(text(*catalogue, "levelLabel"), "1") << "the layout's text stays";

    auto unknown = show<OfficerBigHeadUi>();
    // An id without a catalogue row gives the placeholder name and the default frame, and the log
    // names the id.
    unknown->setOfficerId("../x", 1);
    EXPECT_EQ(text(*unknown, "nameLable"), "**");
    EXPECT_NE(unknown->field<engine::Sprite>("QualitySprite")->describe().find("officer_scene_2"),
              std::string::npos);
    EXPECT_TRUE(loggedLineWith("the officer ../x has no officerCfg row"));
}

TEST_F(OfficerTest, TheHeadsBurstsWaitAndThePromotionBurstRunsOnePassOfTheTimeline) {
    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 2}}}});
    auto head = show<OfficerBigHeadUi>();
    head->setOfficerId("1001", 1);
    // Setting an officer must not start the level-up or promotion emitters, even after 50 frames.
    runFrames(50);
    for (const char* name : {"shengji01", "shengji04", "jinjie01", "jinjie04"})
        EXPECT_FALSE(head->field<engine::ParticleSystem>(name)->isActive()) << name;

    head->playPromotionEffect();
    // The burst is only marked as due by the call; the timeline starts the emitters while frames
    // run, and the mark must be gone after one pass, or the burst would start again on the next.
    EXPECT_TRUE(head->promotionBurstDue());
    runFrames(100);
    EXPECT_FALSE(head->promotionBurstDue()) << "player1 to player4 started its four emitters once";
}

}  // namespace
