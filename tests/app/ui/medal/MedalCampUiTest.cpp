// The camp's medal panel: slot states by player level, the two bonus lines, re-pointing, the taps of each
// slot state, the viewed player's read-only panel; the choice of a medal for a slot; the red badge's rule;
// the camp's medal link.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/models/Medal.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/medal/MedalCampUi.h"
#include "app/ui/medal/MedalDetailDialog.h"
#include "app/ui/medal/MedalFixture.h"
#include "app/ui/medal/MedalSelectDialog.h"
#include "app/ui/medal/MedalSmallIconUi.h"
#include "app/ui/medal/controller/MedalController.h"

namespace medal_test {
namespace {

using nlohmann::json;
using State = MedalCampUi::SlotState;

// Drives the camp's medal panel, the medal choice and the camp dialog through the model: a case
// fills account data, mounts a screen, taps its named fields and reads back labels, toasts, open
// dialogs and the last request. SetUp has already filled a level 55 account with ship 101 wearing
// two medals, so a case calls fill again just where it needs another account. Control runs from a
// slot tap to a dialog, from there to a request, and the answer then closes what was open. Frames
// have to run between a change and the reading of it.
class MedalCampUiTest : public MedalTest {
  protected:
    // Points the panel after it is shown and runs two frames before handing it over, so callers
    // read slot states and labels that belong to the given position. With `other` true the panel
    // shows the viewed player instead of the own one.
    std::shared_ptr<MedalCampUi> panel(int position, bool other = false) {
        auto shown = show<MedalCampUi>(other);
        shown->setPositionIndex(position);
        runFrames(2);
        return shown;
    }
    // Slots count from 1 while the vector counts from 0, so element 0 is slot 1.
    static std::vector<State> states(const MedalCampUi& shown) {
        std::vector<State> all;
        for (int slot = 1; slot <= 6; ++slot)
            all.push_back(shown.slotState(slot));
        return all;
    }
    // The result tells that the button took the tap, not that anything came of it: the off-line-up
    // and viewed-player cases assert true here and then check that nothing opened.
    bool tapSlot(MedalCampUi& shown, int slot) {
        return tap(shown, "medal" + std::to_string(slot) + "IconPanel.medalButton");
    }
};

// Level 40 opens two slots at once, and each further ten levels up to 80 open one more. Level 39
// checks the near side of the first step.
TEST_F(MedalCampUiTest, SlotsOpenAtTheShopTablesLevels) {
    const State L = State::Locked, E = State::Empty;
    const struct {
        int level;
        std::vector<State> expected;
    } cases[] = {
        {39, {L, L, L, L, L, L}}, {40, {E, E, L, L, L, L}}, {50, {E, E, E, L, L, L}},
        {60, {E, E, E, E, L, L}}, {70, {E, E, E, E, E, L}}, {80, {E, E, E, E, E, E}},
    };
    for (const auto& c : cases) {
        json data = medalFleet();
        data["user"]["level"] = c.level;
        fill(data);
        // Position 2 wears nothing in the fleet, so an open slot can read only Empty and the table
        // needs just two states.
        auto shown = panel(2);
        EXPECT_EQ(states(*shown), c.expected) << "level " << c.level;
        // Takes this level's panel down before the next account is filled, so panels of earlier
        // rows do not pile up on the screen.
        shown->removeFromParent();
    }
}

TEST_F(MedalCampUiTest, AFilledSlotShowsItsLevelBonusAboveAndItsRemouldBonusBelow) {
    auto shown = panel(1);
    // Level 55 opens slots 1 to 3. The two worn medals fill the first two, slot 3 stays open and
    // empty, and slot 4 waits for level 60.
    EXPECT_EQ(states(*shown), (std::vector<State>{State::Filled, State::Filled, State::Empty, State::Locked,
                                                  State::Locked, State::Locked}));
    EXPECT_EQ(shown->medalAt(2), "w2");
    // 20101 at level 5: 15 a level; remould level 0 has no entry.
    EXPECT_EQ(text(*shown, "att2NewLabel"), getlocal("tank_add_type_1") + Medal::getLevelValue("20101", 5));
    // Five levels at 15 make 75. The literal figure checks the amount itself, as the comparison
    // above takes its expected text from the same model the panel uses.
    EXPECT_NE(text(*shown, "att2NewLabel").find("75"), std::string::npos);
    EXPECT_EQ(text(*shown, "att2Label"), getlocal("tank_add_type_2") + Medal::getClvValue("20101", 0));
    EXPECT_NE(text(*shown, "att2Label").find("+0"), std::string::npos);
    EXPECT_EQ(text(*shown, "att3NewLabel"), "") << "an empty slot";
    EXPECT_EQ(text(*shown, "att4NewLabel"), "Lv.60") << "a locked slot names its level";
    EXPECT_FALSE(shown->slotIcon(1)->field("selectCheckBox")->isVisible());

    // The panel follows the model: the medal's next remould shows without a new panel.
    fill(withMedal("w2", {{"t", "20101"}, {"lv", 5}, {"clv", 3}}));
    // The panel is not pointed again after the fill, so the new text has to come from its own
    // refresh within this one frame.
    runFrames(1);
    EXPECT_EQ(text(*shown, "att2Label"), getlocal("tank_add_type_2") + Medal::getClvValue("20101", 3));
}

TEST_F(MedalCampUiTest, RePointingShowsTheMedalsOfTheNewPositionAndOffTheLineupNoSlotTakesATap) {
    auto shown = panel(1);
    EXPECT_EQ(text(*shown, "shipNameLabel"), Tank::instance().getTankNameWithChange("101"));
    shown->setPositionIndex(2);
    runFrames(1);
    EXPECT_EQ(states(*shown)[0], State::Empty) << "the medals stay with position 1";
    EXPECT_EQ(text(*shown, "shipNameLabel"), Tank::instance().getTankNameWithChange("102"));

    shown->setPositionIndex(-1);
    runFrames(1);
    EXPECT_EQ(shown->positionIndex(), -1);
    // Slot 1 would offer a medal or a detail and slot 4 would name its level, so the two taps
    // cover both kinds of reaction that a position of -1 must suppress.
    ASSERT_TRUE(tapSlot(*shown, 1));
    ASSERT_TRUE(tapSlot(*shown, 4));
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalSelectDialog"));
    EXPECT_TRUE(toasts().empty());
}

TEST_F(MedalCampUiTest, ALockedSlotNamesItsLevelAnEmptyOneOffersMedalsAFilledOneItsDetail) {
    auto shown = panel(1);
    ASSERT_TRUE(tapSlot(*shown, 4));
    EXPECT_EQ(toasts().back(), getlocal("buildingOpenlevelUnlock", {60}));

    ASSERT_TRUE(tapSlot(*shown, 3));
    runFor(0.6);
    ASSERT_TRUE(dialogOf<MedalSelectDialog>("MedalSelectDialog"));
    // Closed before the next tap so that the choice does not stay open over the panel.
    dialogOf<MedalSelectDialog>("MedalSelectDialog")->close();

    ASSERT_TRUE(tapSlot(*shown, 1));
    runFor(0.6);
    auto detail = dialogOf<MedalDetailDialog>("MedalDetailDialog");
    ASSERT_TRUE(detail);
    // "w5" really sits in slot 1 of position 1, which is the place the panel passed on, so the
    // detail may offer the take-off.
    EXPECT_TRUE(detail->isWornThere());
    EXPECT_TRUE(detail->field("unLoadButton")->isVisible());
}

TEST_F(MedalCampUiTest, AViewedPlayersLineupIsShownFromTheMirrorsAndSendsNothing) {
    // The viewed player's level is 70 against the own level of 55. Were the own level used by
    // mistake, slots 4 and 5 would read Locked instead of Empty.
    fill(json::parse(R"({
        "otheruser": {"nickname": "Rival", "level": 70},
        "otherlineup": {"info": [{"id": "v1", "leader": true, "medal": ["o1", "", "o3"]}, {}, {}, {}, {}, {}, {}, {}]},
        "othertank": {"info": {"v1": {"tanktype": "10100", "change": 0}}},
        "othermedal": {"info": {"o1": {"t": "40101", "lv": 7, "clv": 1, "ep": 0},
                                "o3": {"t": "20101", "lv": 2, "clv": 0, "ep": 0}}}
    })"));
    auto shown = panel(1, true);
    EXPECT_EQ(states(*shown), (std::vector<State>{State::Filled, State::Empty, State::Filled, State::Empty,
                                                  State::Empty, State::Locked}))
        << "the viewed player's level 70 opens five slots";
    const std::size_t sent = socket->requests().size();
    // Slot 2 is open and empty, the state that brings up the medal choice on the player's own
    // panel. Here the tap must lead nowhere.
    ASSERT_TRUE(tapSlot(*shown, 2));
    runFor(0.6);
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalSelectDialog"));
    ASSERT_TRUE(tapSlot(*shown, 1));
    runFor(0.6);
    auto detail = dialogOf<MedalDetailDialog>("MedalDetailDialog");
    ASSERT_TRUE(detail);
    for (const char* button : {"changeButton", "unLoadButton", "partChangeButton", "upgradeButton"})
        EXPECT_FALSE(detail->field(button)->isVisible()) << button;
    // The button is hidden and cannot be tapped, so the handler is called directly: it must refuse
    // by itself, and the request count taken before the taps must not have moved.
    detail->unLoadButtonClick();
    EXPECT_EQ(socket->requests().size(), sent);
}

TEST_F(MedalCampUiTest, TheChoiceListsUnwornNonExperienceMedalsAndASuccessClosesItAndTheDetail) {
    // Of the ten medals the worn "w5" and "w2" and the experience medals "e5", "e7" and "e8" drop
    // out. The other five run from quality 5 down to 2, and "u1" leads "q2" at equal quality with
    // its remould level 2 against 0.
    EXPECT_EQ(MedalSelectDialog::candidates(), (std::vector<std::string>{"q5", "q4", "q3", "u1", "q2"}));
    // Opened on "w2" as worn at position 1, slot 2. The choice takes over both numbers, as its
    // request shows.
    auto detail = open<MedalDetailDialog>(std::string("w2"), 1, 2, false, 0);
    ASSERT_TRUE(tap(*detail, "changeButton"));
    runFor(0.6);
    auto select = dialogOf<MedalSelectDialog>("MedalSelectDialog");
    ASSERT_TRUE(select);
    EXPECT_EQ(select->rows().shownIds(), MedalSelectDialog::candidates());
    auto* more = select->field("getMoreButton");
    EXPECT_GT(more->position().x, 320) << "moved into the body's bottom right";
    // Row 1 holds "q5", the first candidate. The request names just the new medal and the place,
    // not the "w2" that it replaces.
    ASSERT_TRUE(tap(*select, "allCells.1.changeButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.addmedal"},
                                   {"params", {{"position", 1}, {"medalId", "q5"}, {"medalPos", 2}}}}));
    answer(json::object());
    runFor(0.6);
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalSelectDialog"));
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalDetailDialog"));
}

TEST_F(MedalCampUiTest, AChoiceForASlotOrPositionOutOfRangeSendsNothing) {
    // Each pair breaks one bound and keeps the other number valid: positions 0 and 9, then slots 0
    // and 7.
    for (const auto& [position, slot] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {1, 0}, {1, 7}}) {
        auto select = open<MedalSelectDialog>(position, slot);
        // "q5" is a proper spare medal, so the range check alone can stop the request.
        select->choose("q5");
        select->close();
    }
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(MedalCampUiTest, TheBadgeRuleAsATable) {
    const json none = json::object();
    // The cases show two ways to earn the badge: an open empty slot with a spare ordinary medal,
    // or a worn medal below its cap with something to feed it. Level 55 opens three slots and caps
    // medals at level 25, so two worn medals leave slot 3 empty and three leave none. In the last
    // case "q4" is spare, but quality 4 does not count as feed.
    const struct {
        const char* name;
        int level;
        int position;
        json lineupMedals;  // of position 1
        // Replaces the whole store, so the spares of a case are exactly the ids that its
        // lineupMedals does not name.
        json medals;
        bool expected;
    } cases[] = {
        {"no ship", 55, 3, json::array(), medalFleet()["medal"]["info"], false},
        {"no medal at all", 55, 1, json::array(), none, false},
        {"no open slot", 39, 1, json::array(), medalFleet()["medal"]["info"], false},
        {"an empty open slot and a spare medal", 55, 1, json::array({"w5", "w2"}),
         medalFleet()["medal"]["info"], true},
        {"an empty open slot, only experience medals spare, the worn at the cap", 55, 1,
         json::array({"w5", "w2"}),
         json{{"w5", {{"t", "50101"}, {"lv", 25}}},
              {"w2", {{"t", "20101"}, {"lv", 25}}},
              {"e5", {{"t", "10905"}}}},
         false},
        {"full, below the cap, with feed", 55, 1, json::array({"w5", "w2", "x"}),
         json{{"w5", {{"t", "50101"}, {"lv", 20}}},
              {"w2", {{"t", "20101"}, {"lv", 25}}},
              {"x", {{"t", "20101"}, {"lv", 25}}},
              {"e5", {{"t", "10905"}}}},
         true},
        {"full, all at the cap", 55, 1, json::array({"w5", "w2", "x"}),
         json{{"w5", {{"t", "50101"}, {"lv", 25}}},
              {"w2", {{"t", "20101"}, {"lv", 25}}},
              {"x", {{"t", "20101"}, {"lv", 25}}},
              {"e5", {{"t", "10905"}}}},
         false},
        {"full, below the cap, no feed", 55, 1, json::array({"w5", "w2", "x"}),
         json{{"w5", {{"t", "50101"}, {"lv", 20}}},
              {"w2", {{"t", "20101"}, {"lv", 25}}},
              {"x", {{"t", "20101"}, {"lv", 25}}},
              {"q4", {{"t", "40101"}}}},
         false},
    };
    for (const auto& c : cases) {
        json data = medalFleet();
        data["user"]["level"] = c.level;
        // Index 0 is position 1. It is rewritten in the "no ship" case too, which then asks about
        // position 3.
        data["lineup"]["info"][0]["medal"] = c.lineupMedals;
        data["medal"]["info"] = c.medals;
        fill(data);
        EXPECT_EQ(MedalController::checkCanUp(c.position), c.expected) << c.name;
    }
    for (int position : {0, -1, 9})
        EXPECT_FALSE(MedalController::checkCanUp(position));
}

TEST_F(MedalCampUiTest, TheCampsMedalLinkMakesThePanelAndEachShipChangeRePointsIt) {
    auto camp = open<CampDialog>();
    ASSERT_TRUE(tap(*camp, "replacePartAndMedalButton"));
    runFrames(2);
    // The camp hands out its panel under a more general type. The cast also proves that the link
    // made a medal panel and nothing else.
    auto* medals = dynamic_cast<MedalCampUi*>(camp->medalCampUi());
    ASSERT_NE(medals, nullptr);
    EXPECT_EQ(medals->positionIndex(), 1);
    EXPECT_TRUE(camp->field("medalRedPoint")->isVisible()) << "slot 3 is open and empty, spares are held";
    // Ship 102 stands at position 2, so the same panel object must move from 1 to 2.
    camp->onTankClick(std::string("102"));
    runFrames(2);
    EXPECT_EQ(medals->positionIndex(), 2);
    // Going to the parts makes the camp give up its medal panel, so `medals` is not used after
    // this tap.
    ASSERT_TRUE(tap(*camp, "replacePartsButton"));
    EXPECT_EQ(camp->medalCampUi(), nullptr);
}

}  // namespace
}  // namespace medal_test
