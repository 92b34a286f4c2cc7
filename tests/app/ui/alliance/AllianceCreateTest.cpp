// The create tab: the badge grid and the preview's glow by colour group, the order of the founding's
// checks, the recharge offer, the name sent as typed, the outcome by `nameflag`, and the road from a
// founding to the own-alliance dialog.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceCreateCardUi.h"
#include "app/ui/alliance/AllianceJoinDialog.h"
#include "app/ui/alliance/AllianceSelectBadgeCellUi.h"
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

using nlohmann::json;

namespace {

// Each test opens the tab through the join dialog, taps its buttons and reads back three things:
// the tab's own state, the toasts or boxes on screen, and the requests the fake socket has
// collected. The base set-up must run first, because it prepares the models that are filled here.
class AllianceCreateTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // This is well over the 100 gems that the check cases show to be enough, so a test that
        // sets no gems of its own still gets as far as the request.
        Player::instance().set("gem", 500);
        // An empty array, not an object, is how the model is told that the player has no alliance.
        Alliance::instance().update({{"alliance_me", json::array()}});
    }
    // The join dialog on its create tab.
    std::shared_ptr<AllianceCreateCardUi> openCreateTab() {
        auto dialog = BaseUi::make<AllianceJoinDialog>();
        dialog->show();
        runFrames(1);
        // An ASSERT macro cannot be used here, since it returns without a value and this helper
        // returns a pointer.
        EXPECT_TRUE(tap(*dialog, "tabCreateAllianceButton"));
        runFrames(1);
        // The shared pointer keeps the card alive for the test even after the dialog has closed.
        // The cast gives null if the tab is of another type.
        return std::dynamic_pointer_cast<AllianceCreateCardUi>(
            dialog->tabViewComponent()->getTab(AllianceJoinDialog::kCreateTab)->shared_from_this());
    }
    // Finds the glow by scanning the badge picture's children, so a glow left behind by a change
    // would be counted too. The pointers are not owned and must not be used once the tab has
    // replaced its glow.
    static std::vector<engine::ParticleSystem*> glows(AllianceCreateCardUi& tab) {
        std::vector<engine::ParticleSystem*> found;
        for (const auto& child : tab.field("legionSprite")->children())
            if (auto* glow = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(glow);
        return found;
    }
    // Looks only at the scene's direct children and returns the first of the wanted type, or null
    // if there is none.
    template <class Box>
    Box* shown() const {
        for (const auto& child : scene->children())
            if (auto* box = dynamic_cast<Box*>(child.get())) return box;
        return nullptr;
    }
    std::size_t sent() const { return socket->requests().size(); }
};

TEST_F(AllianceCreateTest, TheTabStartsOnBadgeOneWithTheRedGlowInAGridOfFive) {
    auto tab = openCreateTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->selectedId(), 1);
    EXPECT_TRUE(tab->cell(1)->isMarked());
    // Fifteen badges at five to a line make three lines.
    EXPECT_EQ(tab->badgeList()->rowOrCol(), 5);
    EXPECT_FALSE(tab->badgeList()->isBounceEnabled());
    EXPECT_EQ(tab->badgeList()->cells().size(), 15u);
    ASSERT_EQ(glows(*tab).size(), 1u);
    EXPECT_EQ(glows(*tab)[0]->file(), "ccs/Particle/red.plist");
    EXPECT_EQ(tab->inputLabel()->maxLength(), AllianceCreateCardUi::kNameLength);
}

// The taps sit on both sides of a group's edge: badge 5 is still red, 6 and 7 are green, and 15 is
// blue.
TEST_F(AllianceCreateTest, TheGlowChangesOnlyWithTheColourGroup) {
    auto tab = openCreateTab();
    ASSERT_TRUE(tap(*tab->cell(5), "clickButton"));
    // The red glow is read before the next tap, because that tap replaces it and the pointer is
    // then no longer valid.
    engine::ParticleSystem* red = glows(*tab).at(0);
    EXPECT_EQ(red->file(), "ccs/Particle/red.plist");
    ASSERT_TRUE(tap(*tab->cell(6), "clickButton"));
    // A count of one shows that the old glow was taken away and not merely covered by the new one.
    ASSERT_EQ(glows(*tab).size(), 1u);
    engine::ParticleSystem* green = glows(*tab)[0];
    EXPECT_EQ(green->file(), "ccs/Particle/green.plist");
    ASSERT_TRUE(tap(*tab->cell(7), "clickButton"));
    ASSERT_EQ(glows(*tab).size(), 1u);
    EXPECT_EQ(glows(*tab)[0], green) << "the same group keeps its running glow";
    EXPECT_EQ(tab->field<engine::Sprite>("legionSprite")->pictureName(), "ccs/UiImages/icon/legion_07.webp");
    ASSERT_TRUE(tap(*tab->cell(15), "clickButton"));
    EXPECT_EQ(glows(*tab).at(0)->file(), "ccs/Particle/blue.plist");
    EXPECT_FALSE(tab->cell(7)->isMarked());
    EXPECT_TRUE(tab->cell(15)->isMarked());
}

// The early cases break several rules at once, so the single toast tells which check runs first.
// Level 15 with no name and no gems reports the level, and an empty name with no gems reports the
// name instead of offering a recharge. The pair 99 and 100 marks the price's edge.
TEST_F(AllianceCreateTest, TheChecksComeInOrderAndANameOfSpacesGoesAsTyped) {
    // `offer` says whether the recharge box is expected, and `sends` whether a request leaves.
    struct Case {
        const char* what;
        int level;
        std::string name;
        int gems;
        std::vector<std::string> toasts;
        bool offer, sends;
    };
    const Case cases[] = {
        {"below the level, no name", 15, "", 0, {getlocal("buildingNotOpenTip3", {16})}, false, false},
        {"a blocked word", 60, "Captain FUCK!", 0, {getlocal("content_shiled")}, false, false},
        {"no name, no gems", 60, "", 0, {getlocal("alliance_inputAllianceName")}, false, false},
        {"99 gems", 60, "Reef", 99, {}, true, false},
        {"100 gems", 60, "Reef", 100, {}, false, true},
        {"spaces", 60, "   ", 100, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The toasts and boxes of the previous case must go first, since the helpers read whatever
        // is on screen.
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        setLevel(c.level);
        Player::instance().set("gem", c.gems);
        auto tab = openCreateTab();
        // Badge 9 is chosen because the default badge 1 would let a request that ignores the grid
        // pass unnoticed.
        ASSERT_TRUE(tap(*tab->cell(9), "clickButton"));
        tab->inputLabel()->setText(c.name);
        // Counted after the tab has opened, so only what the founding tap sends makes a
        // difference.
        const std::size_t before = sent();
        ASSERT_TRUE(tap(*tab, "createButton"));
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(shown<CommonMsgBoxDialog>() != nullptr, c.offer);
        // This has to stop the test on failure, because otherwise the lines below would read an
        // older request.
        ASSERT_EQ(sent(), before + (c.sends ? 1 : 0));
        if (!c.sends) continue;
        EXPECT_EQ(lastRequest()["cmd"], "alliance.create");
        // For the last case this is three spaces: they count as a name and are not trimmed.
        EXPECT_EQ(lastRequest()["params"]["name"], c.name);
        EXPECT_EQ(lastRequest()["params"]["pic"], 9) << "the grid's badge";
        // A refusal ends the request without founding anything, so the next case can start from
        // the same state.
        answer(json::object(), 1);
    }
}

// One tab serves all the cases, so each refusal must also leave the button ready for the next tap.
TEST_F(AllianceCreateTest, ARefusedNameKeepsTheTabAsItWas) {
    struct Case {
        json nameflag;
        std::vector<std::string> toasts;
    };
    // Code 2 has a text key of its own outside the numbered pattern, and 7 shows that a code
    // without a text is refused silently.
    const Case cases[] = {
        {1, {getlocal("checkNameError_1")}},
        {2, {getlocal("alliance_longNot")}},
        {3, {getlocal("checkNameError_3")}},
        {4, {getlocal("checkNameError_4")}},
        {7, {}},
    };
    auto tab = openCreateTab();
    tab->inputLabel()->setText("Reef");
    for (const Case& c : cases) {
        CommonDialogTool::removeAllTips();
        ASSERT_TRUE(tap(*tab, "createButton"));
        answer({{"nameflag", c.nameflag}});
        EXPECT_EQ(toasts(), c.toasts) << c.nameflag;
        EXPECT_NE(BaseDialog::getDialogForName("AllianceJoinDialog"), nullptr);
        EXPECT_EQ(tab->inputLabel()->text(), "Reef");
    }
}

// A `nameflag` of 0 counts as founded: the join dialog goes at once and the alliance state is
// fetched. Only that fetch decides whether the own dialog opens, so the founding reply alone is
// not enough.
TEST_F(AllianceCreateTest, AFoundingRemovesTheJoinDialogFetchesAndOpensTheOwnDialog) {
    // An object in `alliance_me`, where the empty array stood before, is what makes the player a
    // member.
    const json me = {{"id", 7301},
                     {"name", "Reef"},
                     {"level", 1},
                     {"mn", 1},
                     {"maxmn", 30},
                     {"ctv", 0},
                     {"intr", ""},
                     {"pic", 1},
                     {"atype", 1},
                     {"tech", json::object()},
                     {"mds", json::object()},
                     {"ds", json::object()}};
    struct Case {
        const char* what;
        json fetched;
        int ret;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"a member now", {{"alliance", {{"alliance_me", me}}}}, 0, {"AllianceMyAllianceDialog"}},
        {"still no alliance", {{"alliance", {{"alliance_me", json::array()}}}}, 0, {}},
        {"a refused fetch", json::object(), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of opened screens would otherwise carry the first case's dialog into the next
        // two.
        opened.clear();
        auto tab = openCreateTab();
        tab->inputLabel()->setText("Reef");
        ASSERT_TRUE(tap(*tab, "createButton"));
        answer({{"nameflag", 0}});
        EXPECT_EQ(BaseDialog::getDialogForName("AllianceJoinDialog"), nullptr);
        // If another request were last, the answer below would go to the wrong command.
        ASSERT_EQ(lastRequest()["cmd"], "alliance.initalliance");
        answer(c.fetched, c.ret);
        EXPECT_EQ(opened, c.opened);
    }
}

// The tab holds two ids: choosing badge 2 in the dialog moves `bannerId` to 2, while the grid's
// `selectedId` stays at 1.
TEST_F(AllianceCreateTest, TheSelectButtonOpensTheChooserAndKeepsItsChoiceApart) {
    auto tab = openCreateTab();
    tab->selectButtonClick();
    runFrames(1);
    auto chooser = std::dynamic_pointer_cast<AllianceSelectBadgeDialog>(
        BaseDialog::getDialogForName("AllianceSelectBadgeDialog"));
    // Catches both a chooser that did not open and a dialog of another type under that name.
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->selectedId(), 0) << "nothing chosen yet";
    ASSERT_TRUE(tap(*chooser->cell(2), "clickButton"));
    ASSERT_TRUE(tap(*chooser, "okButton"));
    EXPECT_EQ(tab->bannerId(), 2);
    EXPECT_EQ(tab->selectedId(), 1) << "the grid's badge is what a founding sends";
}

}  // namespace
