// The crew attribute panel: the refusals of level, quality and rank up in their order, the "/--" needs, the
// major member's view, the piece view's compose, the unload, the auto-level box's VIP gate and the
// promotion result that a quality rise opens.

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/crew/CrewAnagenesisDialog.h"
#include "app/ui/crew/CrewAttributeUi.h"
#include "app/ui/crew/CrewCampDialog.h"
#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewIconSkillUi.h"
#include "app/ui/crew/CrewRules.h"
#include "app/ui/crew/CrewSpecialtyCellUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace crew_test {
namespace {

// Tests the crew attribute panel against models filled with made-up fleet data and a fake socket.
// A test fills the models, builds a panel for one member id, taps a named control, then looks at
// the newest toast or the last request. Replies come by hand through answer(), so the state
// between request and reply can be checked as well. The panel reports compose and unload through a
// callback code, and a quality rise opens a second dialog that the last two tests read. Models
// must be filled before the panel is built, or a frame must run after a later change, before the
// labels are read.
class CrewAttributeUiTest : public CrewTest {
  protected:
    // The id is json rather than a string because one test passes false to build a panel with no
    // member. One frame runs after initDataUi before the caller reads or taps anything.
    std::shared_ptr<CrewAttributeUi> panel(const json& id, int view = 1) {
        auto made = show<CrewAttributeUi>();
        made->initDataUi(id, view, true);
        runFrames(1);
        return made;
    }
    // The models take `member` as the record of `id`.
    void own(const std::string& id, const json& member, const json& more = json::object()) {
        // Starts from a new crewFleet() on every call, so changes made by an earlier own() do not
        // carry over.
        json data = crewFleet();
        data["crew"]["info"][id] = member;
        // The true flag merges nested objects instead of replacing them: {"user", {"gold", 0}}
        // changes the gold and leaves the fixture's level 55 and VIP 3 in place.
        data.update(more, true);
        fill(data);
    }
    static json member(int quality, int level, int rank) {
        return {{"quality", quality}, {"level", level}, {"rank", rank}, {"skill", json::object()}};
    }
    // A field that is absent or is not a Button reads as disabled, the same as a button that is
    // switched off.
    bool enabled(BaseUi& screen, const std::string& name) {
        auto* button = screen.field<engine::Button>(name);
        return button && button->isEnabled();
    }
};

// One refused tap: the button, the record c101 gets, the data merged over the fleet, and the text
// key of the expected toast.
struct Refusal {
    const char* button;
    json member;
    json more;
    const char* toast;
};

TEST_F(CrewAttributeUiTest, RefusalsComeInTheirOrderAndSendNothing) {
    // Several rows break two conditions at once to pin which refusal wins. In the first, level 55
    // equals the player's level and gold is 0, and the level text comes out; at level 5 the gold
    // text does. Level 100 is refused even for a player of level 120. Rank 17 gives the
    // player-level text at level 39 and the highest-rank text at the fixture's 55. The last row's
    // credit is one below the fixture's 20000.
    const Refusal cases[] = {
        {"goldButton", member(2, 55, 1), {{"user", {{"gold", 0}}}}, "error_already_max_level"},
        {"goldButton", member(2, 5, 1), {{"user", {{"gold", 0}}}}, "error_goldNotEnough"},
        {"goldButton", member(2, 100, 1), {{"user", {{"level", 120}}}}, "error_already_max_level"},
        {"crewButton", member(5, 5, 1), json::object(), "crewQualityIsMax"},
        {"crewButton", member(2, 5, 1), json::object(), "crew_tips_no_qualit"},
        {"MilitaryButton", member(2, 5, 17), {{"user", {{"level", 39}}}}, "crewError_milltaryRnakNeedLevel"},
        {"MilitaryButton", member(2, 5, 17), json::object(), "militaryRank_MaxMilitaryLV"},
        {"MilitaryButton", member(2, 5, 3), {{"military", {{"credit", 19999}}}}, "error_militaryNotEnough"},
    };
    for (const auto& c : cases) {
        own("c101", c.member, c.more);
        auto screen = panel("c101");
        ASSERT_TRUE(tap(*screen, c.button)) << c.toast;
        // This text takes the required level as its parameter: 40, one above the 39 set in that
        // row.
        const std::string expected = std::string(c.toast) == "crewError_milltaryRnakNeedLevel"
                                         ? getlocal(c.toast, {40})
                                         : getlocal(c.toast);
        EXPECT_EQ(lastToast(), expected) << c.button << " " << c.member.dump();
        screen->removeFromParent();
    }
    // Checked after the loop, so a request sent by any of the rows above would fail here.
    EXPECT_TRUE(socket->requests().empty());

    // The major member is promoted with items, not pieces. The fixture stores 3 of item 1235 where
    // quality 2 takes 20, so the refusal has a text of its own.
    own("c1", member(1, 1, 1));
    auto major = panel("c1");
    ASSERT_TRUE(tap(*major, "crewButton"));
    EXPECT_EQ(lastToast(), getlocal("crewError_tipsFont"));
    auto none = panel(false);
    for (const char* button : {"goldButton", "crewButton", "MilitaryButton", "unladeButton"}) {
        // The handlers are fetched by name and called directly, so their treatment of a missing
        // member is tested whether or not the buttons could be tapped.
        none->clickHandlers()->find(std::string(button) + "Click")();
    }
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(CrewAttributeUiTest, NeedsWithoutANextStepReadSlashDashesInGreen) {
    // Quality 5, level 100 and rank 17 leave no next step in any of the three. Gold is 0 to show
    // that the held numbers stay green even with nothing in hand.
    own("c101", member(5, 100, 17), {{"user", {{"gold", 0}}}});
    auto screen = panel("c101");
    EXPECT_EQ(text(*screen, "goldNumber2"), "/--");
    EXPECT_EQ(text(*screen, "patchCrewNumber2"), "/--");
    EXPECT_EQ(text(*screen, "militaryRnakNumber2"), "/--");
    // CrewRules gives three channels while a label reports four, so the comparisons add a full
    // alpha of 255.
    const engine::Color3B green = CrewRules::green();
    for (const char* held : {"goldNumber1", "patchCrewNumber1", "militaryRnakNumber1"})
        EXPECT_EQ(screen->field<engine::Label>(held)->textColor(),
                  (engine::Color4B{green.r, green.g, green.b, 255}))
            << held;
    EXPECT_FALSE(shown(*screen, "CrewButtonRedPoint"));

    // The opposite case: 10 gold against a need of 1314 turns the held number red.
    own("c101", member(2, 5, 1), {{"user", {{"gold", 10}}}});
    screen = panel("c101");
    EXPECT_EQ(text(*screen, "goldNumber2"), "/1314");
    EXPECT_EQ(text(*screen, "attriFont1"), "1380") << "1170 + 4 x 52.5";
    EXPECT_EQ(text(*screen, "attriLable1"), "HP: ");
    const engine::Color3B red = CrewRules::red();
    EXPECT_EQ(screen->field<engine::Label>("goldNumber1")->textColor(),
              (engine::Color4B{red.r, red.g, red.b, 255}));
}

TEST_F(CrewAttributeUiTest, TheMajorMemberGoesByTheNicknameWithoutLevelOrRankButtons) {
    auto screen = panel("c1");
    EXPECT_EQ(text(*screen, "nameFont"), "Captain Test");
    // For the major member the material picture is the promotion item 1235, and the count checked
    // below is its stock of 3 from the fixture.
    EXPECT_NE(screen->field<engine::Sprite>("CrewSp")->pictureName().find("item_1235"), std::string::npos);
    EXPECT_DOUBLE_EQ(screen->field("CrewSp")->scaleX(), 0.3);
    for (const char* hidden : {"goldButton", "UpLevleCheckBox", "LevelUpFont", "MilitaryButton"})
        EXPECT_FALSE(shown(*screen, hidden)) << hidden;
    EXPECT_TRUE(shown(*screen, "crewButton"));
    EXPECT_EQ(text(*screen, "patchCrewNumber1"), "3");
    EXPECT_TRUE(enabled(*screen, "unladeButton")) << "c1 sits on position 1";

    auto other = panel("c101");
    EXPECT_EQ(text(*other, "nameFont"), "Ada Quill");
    EXPECT_TRUE(shown(*other, "goldButton"));
    // c101 is owned but sits in no line-up slot, so there is nothing to unload.
    EXPECT_FALSE(enabled(*other, "unladeButton"));
}

TEST_F(CrewAttributeUiTest, ThePieceViewComposesAtTheFullCountOnlyAndHidesForOwnedMembers) {
    json data = crewFleet();
    // One piece short of the 10 that c102 needs.
    data["crew"]["pinfo"]["c102"] = 9;
    fill(data);
    auto screen = panel("c102", 2);
    EXPECT_EQ(text(*screen, "crewHechangNumber"), "9");
    EXPECT_EQ(text(*screen, "crewHechangNumber2"), "/10");
    EXPECT_FALSE(enabled(*screen, "compoundButton"));
    EXPECT_FALSE(shown(*screen, "unladeButton"));
    EXPECT_FALSE(shown(*screen, "levelFont"));
    int composed = 0;
    // The callback gets a code for what happened: 1 for compose here, 2 for a completed unload in
    // the next test.
    screen->setCompoundButtoCallBack([&composed](int backType) { composed = backType; });

    data["crew"]["pinfo"]["c102"] = 10;
    fill(data);
    // The same panel is initialised again rather than rebuilt, so the callback set above stays in
    // place and receives the tap.
    screen->initDataUi("c102", 2, false);
    runFrames(1);
    EXPECT_TRUE(enabled(*screen, "compoundButton"));
    ASSERT_TRUE(tap(*screen, "compoundButton"));
    EXPECT_EQ(composed, 1);
    // The panel sends nothing for a compose; it hands code 1 to its callback and leaves the rest
    // to the owner.
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(text(*screen, "qualityFont"), "3") << "the table quality";

    auto owned = panel("c101", 2);
    EXPECT_FALSE(shown(*owned, "compoundButton"));
    EXPECT_FALSE(shown(*owned, "crewHechangNumber"));
    // The view ignores the level c101 really has: its own panel reads 1380 at level 5, while this
    // one shows the level 1 figure, 4 x 52.5 lower.
    EXPECT_EQ(text(*owned, "attriFont1"), "1170") << "level 1, rank 1 at the base quality 2";
    auto* slot = owned->field("crewSkillPanel1");
    // front() on an empty child list is undefined, so the test stops here if the slot was not
    // filled.
    ASSERT_FALSE(slot->children().empty());
    EXPECT_TRUE(dynamic_cast<CrewIconSkillUi*>(slot->children().front().get())->lock());
}

TEST_F(CrewAttributeUiTest, UnloadSendsThePositionAndSlotAndRetargetsTheOpenCrewDialog) {
    json data = crewFleet();
    // Line-up entry 2 is position 3, and crew entry 1 is slot 2. Both count from 1 in the request,
    // hence position 3 and crewPos 2 below.
    data["lineup"]["info"][2] = {
        {"id", "103"}, {"parts", {"", "", "", ""}}, {"crew", {false, "c101", "", ""}}};
    fill(data);
    // Opened on the same position 3, so that a successful unload has a dialog to retarget.
    auto crewDialog = BaseUi::make<CrewCampDialog>(
        json{{"showTb", {false, "c101", false, false}}, {"showIndex", 2}, {"TankIndex", 3}});
    crewDialog->show();
    auto screen = panel("c101");
    int back = 0;
    screen->setCompoundButtoCallBack([&back](int backType) { back = backType; });
    ASSERT_TRUE(enabled(*screen, "unladeButton"));
    ASSERT_TRUE(tap(*screen, "unladeButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "crew.downcrew"}, {"params", {{"position", 3}, {"crewPos", 2}}}}));

    // A non-zero result shows the error toast and leaves the callback uncalled; the button can
    // then be tapped again.
    answer(json::object(), 1);
    EXPECT_EQ(lastToast(), getlocal("crewunladeButton_error"));
    EXPECT_EQ(back, 0);

    ASSERT_TRUE(tap(*screen, "unladeButton"));
    data["lineup"]["info"][2]["crew"] = {false, false, false, false};
    // The reply carries the emptied line-up. Success reports code 2 and hands the new crew to the
    // dialog that is still open.
    answer({{"lineup", data["lineup"]}});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(crewDialog->tankCrew(), json::array({false, false, false, false}));
}

TEST_F(CrewAttributeUiTest, TheAutoBoxOpensFromTheVipLevelThatGrantsItAndLevelUpSendsIt) {
    auto screen = panel("c101");
    auto* box = screen->field<engine::CheckBox>("UpLevleCheckBox");
    // The fixture's VIP 3 is one level short, so the tap must leave both the box and the panel's
    // flag off.
    ASSERT_TRUE(tap(*screen, "UpLevleCheckBox"));
    EXPECT_EQ(lastToast(), "Opens at VIP 4.");
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(screen->isAutoLevel());

    // The panel is not rebuilt: the second tap reads the VIP level from the models as they are
    // now.
    own("c101", member(2, 5, 1), {{"user", {{"vip", 5}}}});
    ASSERT_TRUE(tap(*screen, "UpLevleCheckBox"));
    EXPECT_TRUE(box->isSelected());
    ASSERT_TRUE(tap(*screen, "goldButton"));
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "crew.uplevel"}, {"params", {{"crewId", "c101"}, {"auto", true}}}}));
    answer(crewPart({{"c101", member(2, 9, 1)}}));
    EXPECT_EQ(lastToast(), getlocal("upgrade_success"));
    runFrames(1);
    EXPECT_EQ(text(*screen, "levelFont"), "9");
}

TEST_F(CrewAttributeUiTest, AQualityRiseOpensThePromotionResultUnderItsToast) {
    // Raises item 1235 to the 20 that quality 2 takes; the merge keeps the other stored item.
    own("c1", member(1, 1, 1), {{"storage", {{"info", {{"1235", 20}}}}}});
    auto screen = panel("c1");
    ASSERT_TRUE(tap(*screen, "crewButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "crew.upquality"}, {"params", {{"crewId", "c1"}}}}));
    // crewPart replaces the whole member map, so c101 is listed again to stay owned.
    answer(crewPart({{"c1", member(2, 1, 1)}, {"c101", member(2, 5, 1)}}));
    EXPECT_EQ(lastToast(), getlocal("crewJinjieChenggong"));
    EXPECT_EQ(screen->showQuality(), 2);
    auto result =
        std::dynamic_pointer_cast<CrewAnagenesisDialog>(BaseDialog::getDialogForName("CrewAnagenesisDialog"));
    ASSERT_NE(result, nullptr);
    // Each pair reads before and after: quality 1 gives 761 and quality 2 gives 1170, both at
    // level 1 and rank 1.
    EXPECT_EQ(text(*result, "addTypeNumber1"), "761");
    EXPECT_EQ(text(*result, "addTypeNumber1_1"), "1170");
    EXPECT_EQ(text(*result, "addTypeNumber2"), "102");
    EXPECT_EQ(text(*result, "addTypeNumber2_2"), "156");
    EXPECT_EQ(text(*result, "skillName"), "Steady Hands");
    EXPECT_EQ(text(*result, "skillLv"), "Lv. 1");
    EXPECT_FALSE(shown(*result, "noSkillLock"));
    auto* head = dynamic_cast<CrewIconHeadCell*>(result->field("Head1Panel")->children().front().get());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->params().type, 4);
    // The first head shows the member as it was before the rise, hence quality 1.
    EXPECT_EQ(head->values().quality, 1);
}

// One opening of the result dialog. The quality is the one just reached, so the "before" figures
// belong to the quality below it; specialty tells whether a newly unlocked one is shown.
struct Promotion {
    json member;
    int quality;
    const char* before2;
    const char* after2;
    const char* before1;
    bool specialty;
};

TEST_F(CrewAttributeUiTest, ThePromotionResultReadsLevelAndRankOnceAndNamesTheUnlockedSpecialty) {
    // At quality 2 with level 2 and rank 2 the "before" figure is 939.1, below the 1170 that
    // quality 2 gives at level 1, so it comes from quality 1. 265 is the "after" of quality 5 and
    // the "before" of quality 6. Quality 6 has no figures of its own, so its "after" is 0, and no
    // specialty is named although s8 is held.
    const Promotion cases[] = {
        {{{"quality", 2}, {"level", 2}, {"rank", 2}}, 2, "160.1", "216.4", "939.1", true},
        {{{"quality", 6}, {"level", 1}, {"rank", 1}, {"skill", {{"s8", {3, 1}}}}},
         6,
         "265",
         "0",
         "1982",
         false},
        {{{"quality", 5}, {"level", 1}, {"rank", 1}, {"skill", {{"s8", {3, 1}}}}},
         5,
         "229",
         "265",
         "1711",
         true},
    };
    for (const auto& c : cases) {
        own("c101", c.member);
        auto result = BaseUi::make<CrewAnagenesisDialog>(json{{"Cid", "c101"}, {"Quality", c.quality}});
        result->show();
        EXPECT_EQ(text(*result, "addTypeNumber2"), c.before2);
        EXPECT_EQ(text(*result, "addTypeNumber2_2"), c.after2);
        EXPECT_EQ(text(*result, "addTypeNumber1"), c.before1);
        EXPECT_EQ(shown(*result, "skillPanel"), c.specialty);
        EXPECT_EQ(shown(*result, "noSkillLock"), !c.specialty);
        if (!c.specialty) {
            EXPECT_EQ(text(*result, "noSkillLock"), getlocal("crew_noLockSkill"));
        }
        // Only this row names a specialty the member already holds: the first number of s8's pair,
        // 3, is its level.
        if (c.quality == 5) {
            EXPECT_EQ(text(*result, "skillLv"), "Lv. 3");
            EXPECT_EQ(text(*result, "skillDesc"), getCrewSkilDescLable("s8", 3));
        }
        result->close();
    }
}

}  // namespace
}  // namespace crew_test
