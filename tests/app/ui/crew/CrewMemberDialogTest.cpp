// The crew roster: its lists and switch, the selection shared by both tabs, compose and its rebuild, the info
// button and box, and the go-to-line-up and recruit buttons.

#include <gtest/gtest.h>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/crew/CrewAttributeUi.h"
#include "app/ui/crew/CrewCampDialog.h"
#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewMemberAttributeUi.h"
#include "app/ui/crew/CrewMemberDialog.h"
#include "app/ui/crew/CrewMemberSpecialtyUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

namespace crew_test {
namespace {

// Opens the crew roster over scripted crew data, taps it, and checks which member is selected,
// which list is shown and which dialogs take its place. Crew data is refilled with fill() where a
// test needs another fleet, then open() shows the roster, and taps go to it or to the attribute
// panel that attributes() fetches from its first tab. Selection is one id held by the roster, so
// the list's mark and the panel are checked against the same value. Requests are answered by hand
// with answer(), and nothing in the lists changes before that.
class CrewMemberDialogTest : public CrewTest {
  protected:
    // Half a second lets the box finish sliding in, which the position check of the first test
    // relies on.
    std::shared_ptr<CrewMemberDialog> open() {
        auto roster = BaseUi::make<CrewMemberDialog>();
        roster->show();
        runFor(0.5);
        return roster;
    }
    // The cast gives null when the tab holds another type, so the first test asserts the result
    // before the others lean on it.
    static CrewMemberAttributeUi* attributes(CrewMemberDialog& roster) {
        return dynamic_cast<CrewMemberAttributeUi*>(roster.tabViewComponent()->getTab("tab1Button"));
    }
    // Searches depth first, the node itself before its children, and stops at the first label
    // whose whole string equals the wanted one.
    static bool hasText(const engine::Node& node, const std::string& wanted) {
        if (auto* label = dynamic_cast<const engine::Label*>(&node); label && label->string() == wanted)
            return true;
        for (const auto& child : node.children())
            if (hasText(*child, wanted)) return true;
        return false;
    }
    // A missing button gives an empty title, so the comparison fails with a message instead of the
    // test crashing.
    static std::string buttonTitle(BaseUi& screen, const std::string& name) {
        auto* button = screen.field<engine::Button>(name);
        return button ? button->titleText() : std::string();
    }
};

TEST_F(CrewMemberDialogTest, OpensOnTheMembersListWithTheFirstSelectedAndMarked) {
    auto roster = open();
    // The wide canvas is scaled to the portrait display and the box slides in to its design place.
    EXPECT_DOUBLE_EQ(roster->uiRootNode()->scaleX(), 640 / 1125.0);
    // 562.5 is half of the 1125-unit canvas width, so the box rests in the middle.
    EXPECT_DOUBLE_EQ(roster->field("dialogPanel")->position().x, 562.5);
    EXPECT_EQ(roster->listType(), 1);
    EXPECT_EQ(roster->selectedId(), "c1") << "serving members first";
    EXPECT_EQ(roster->listView()->cells().size(), 2u);
    ASSERT_NE(roster->headCell("c1"), nullptr);
    EXPECT_TRUE(roster->headCell("c1")->isSelected());
    EXPECT_EQ(roster->headCell("c1")->params().type, 2);
    EXPECT_EQ(text(*roster, "showLabel"), "Members");
    EXPECT_EQ(buttonTitle(*roster, "switchButton"), "Pieces");
    ASSERT_NE(attributes(*roster), nullptr);
    EXPECT_EQ(attributes(*roster)->attributeUi()->showId(), "c1");

    // A tap moves the mark as well as the id: c1 must lose it, and the attribute panel must follow
    // to c101.
    ASSERT_TRUE(touch.tap(roster->headCell("c101")));
    EXPECT_EQ(roster->selectedId(), "c101");
    EXPECT_FALSE(roster->headCell("c1")->isSelected());
    EXPECT_EQ(attributes(*roster)->attributeUi()->showId(), "c101");
    EXPECT_TRUE(shown(*roster, "infoButton"));

    roster->tabViewComponent()->switchTab("tab2Button");
    runFrames(1);
    EXPECT_FALSE(shown(*roster, "infoButton"));
    auto* specialties =
        dynamic_cast<CrewMemberSpecialtyUi*>(roster->tabViewComponent()->getTab("tab2Button"));
    ASSERT_NE(specialties, nullptr);
    EXPECT_EQ(specialties->field("dialogPanel")->children().size(), 7u) << "four rows and three lines";
}

TEST_F(CrewMemberDialogTest, WithoutMembersNothingIsSelectedAndWithoutPiecesTheSwitchRefuses) {
    json data = crewFleet();
    data["crew"]["info"] = json::object();
    // The first line-up is emptied too, so that no seat there names a member the crew data no
    // longer holds.
    data["lineup"]["info"][0]["crew"] = {false, false, false, false};
    fill(data);
    auto roster = open();
    EXPECT_EQ(roster->selectedId(), "");
    EXPECT_TRUE(roster->listView()->cells().empty());
    EXPECT_EQ(attributes(*roster)->attributeUi()->showId(), "");
    ASSERT_TRUE(tap(*roster, "switchButton"));
    EXPECT_EQ(roster->listType(), 2);
    EXPECT_EQ(roster->selectedId(), "c102");
    EXPECT_FALSE(shown(*attributes(*roster), "battleButton"));
    // Going back to the empty members list clears the selection; c102 from the pieces list must
    // not linger.
    ASSERT_TRUE(tap(*roster, "switchButton"));
    EXPECT_EQ(roster->selectedId(), "");

    // The pieces vanish while the members list is on screen, so the check has to happen at the tap
    // and not at opening.
    data["crew"]["pinfo"] = json::object();
    fill(data);
    ASSERT_TRUE(tap(*roster, "switchButton"));
    EXPECT_EQ(lastToast(), getlocal("crew_MemberFragment"));
    EXPECT_EQ(roster->listType(), 1);
    // The refused tap leaves list type 1 and tag 2 together, so the next tap starts from a
    // consistent state.
    EXPECT_EQ(roster->switchTag(), 2);
}

TEST_F(CrewMemberDialogTest, ComposeRebuildsTheListShownOrLeavesThePiecesListWhenNoneRemain) {
    json data = crewFleet();
    // Two members have pieces, so the first compose leaves one row behind and the second leaves
    // none, which covers both outcomes.
    data["crew"]["pinfo"] = {{"c102", 10}, {"c103", 3}};
    fill(data);
    auto roster = open();
    ASSERT_TRUE(tap(*roster, "switchButton"));
    ASSERT_EQ(roster->selectedId(), "c102");
    ASSERT_TRUE(tap(*attributes(*roster), "crewAttributeUi.compoundButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "crew.compose"}, {"params", {{"crewId", "c102"}}}}));
    // A second argument of 1 makes the answer a refusal.
    answer(json::object(), 1);
    EXPECT_EQ(roster->listView()->cells().size(), 2u) << "a refusal changes nothing";

    ASSERT_TRUE(tap(*attributes(*roster), "crewAttributeUi.compoundButton"));
    // The answer carries the whole member list, so c102 is added to a copy of the members already
    // owned, and the pieces sent along no longer contain it.
    json info = data["crew"]["info"];
    info["c102"] = {{"quality", 3}, {"level", 1}, {"rank", 1}};
    answer(crewPart(info, {{"c103", 3}}));
    EXPECT_EQ(roster->listType(), 2);
    // The composed c102 has left the pieces list, so the selection has to move on to the remaining
    // c103.
    EXPECT_EQ(roster->selectedId(), "c103");
    EXPECT_EQ(roster->listView()->cells().size(), 1u);
    EXPECT_EQ(buttonTitle(*roster, "switchButton"), "Members") << "the switch is unchanged";

    // Composes without going through the panel's button. The answer leaves no pieces, so the
    // roster returns to the members by itself and shows the toast of a refused switch.
    roster->composeMemberChip(1);
    answer(crewPart(info, json::object()));
    EXPECT_EQ(lastToast(), getlocal("crew_MemberFragment"));
    EXPECT_EQ(roster->listType(), 1);
    EXPECT_EQ(text(*roster, "showLabel"), "Members");
}

TEST_F(CrewMemberDialogTest, TheInfoBoxNamesTheUnlockAndRankLevels) {
    auto roster = open();
    ASSERT_TRUE(tap(*roster, "infoButton"));
    runFor(0.5);
    auto top = BaseDialog::topDialog();
    ASSERT_NE(top, nullptr);
    // The box must be a dialog of its own, or the text search below could be looking through the
    // roster.
    ASSERT_NE(top.get(), roster.get());
    EXPECT_TRUE(hasText(*top, "The crew opens at level 35. A member's rank can be raised from level 40."));
}

TEST_F(CrewMemberDialogTest, BattleOpensTheCampWithTheCrewDialogOnItsReplaceTabForThePost) {
    auto roster = open();
    ASSERT_TRUE(touch.tap(roster->headCell("c101")));
    ASSERT_TRUE(tap(*attributes(*roster), "battleButton"));
    runFor(0.5);
    // The roster has to be gone while the camp and the crew dialog are both registered as open.
    EXPECT_EQ(BaseDialog::getDialogForName("CrewMemberDialog"), nullptr);
    EXPECT_NE(BaseDialog::getDialogForName("CampDialog"), nullptr);
    auto crew = std::dynamic_pointer_cast<CrewCampDialog>(BaseDialog::getDialogForName("CrewCampDialog"));
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->selectIndex(), 1);
    EXPECT_EQ(crew->currentTab(), "replaceButton");
}

TEST_F(CrewMemberDialogTest, TheDevelopmentOpenerAppliesTheCrewGate) {
    const DevOpener::Form* form = DevOpener::find("CrewMemberDialog");
    ASSERT_NE(form, nullptr);
    struct Case {
        int level;
        json switches;
        bool open;
    };
    // The level and the switch are each missing once, with the other in place. The level case
    // stays last because the toast check after the loop reads the last toast, and 20 is below the
    // 35 it names.
    const Case cases[] = {
        {55, {{"funCrew", 1}}, true}, {55, json::object(), false}, {20, {{"funCrew", 1}}, false}};
    for (const auto& c : cases) {
        json data = crewFleet();
        data["user"]["level"] = c.level;
        data["switch"] = c.switches;
        fill(data);
        // Starts as the opposite of the expected result, so a callback that never runs fails the
        // check.
        bool ready = !c.open;
        form->request(json::array(), [&ready](bool ok) { ready = ok; });
        EXPECT_EQ(ready, c.open) << c.level << " " << c.switches.dump();
    }
    EXPECT_EQ(lastToast(), getlocal("buildingOpenlevelUnlock", {35}));
}

TEST_F(CrewMemberDialogTest, RecruitOpensTheShopOnItsCrewTab) {
    json madeWith;
    engine::ClassRegistry::instance().add<BaseUi>("ShopDialog", [&madeWith](const json& args) {
        madeWith = args;
        return BaseUi::make<BaseDialog>();
    });
    auto roster = open();
    ASSERT_TRUE(tap(*attributes(*roster), "recruitButton"));
    EXPECT_EQ(madeWith, json::array({3}));
    EXPECT_EQ(BaseDialog::getDialogForName("CrewMemberDialog"), nullptr);
}

}  // namespace
}  // namespace crew_test
