// Upgrading and remoulding a medal: the feed list and its filter, what feed medals are worth and the level
// they reach, the upgrade's checks and request; the remould step's cost and bonuses, its checks and
// request, and the second remould layout's paging and close bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/models/Medal.h"
#include "app/ui/medal/MedalChangeDialog.h"
#include "app/ui/medal/MedalDetailUi.h"
#include "app/ui/medal/MedalFixture.h"
#include "app/ui/medal/MedalRemould.h"
#include "app/ui/medal/MedalTrainning.h"
#include "app/ui/medal/MedalUpgradeDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace medal_test {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

// Checks the sums behind medal growth directly on the model, the upgrade dialog's gain and the
// remould step, then checks that the dialogs show those sums, refuse what cannot be done and send
// the rest. A case fills an account, opens a dialog on a medal id, picks or taps, and compares the
// last request; the answer then brings the success toast. Refusals are tested with the request
// list still empty, so a case that sends must do so after them.
class MedalGrowthTest : public MedalTest {};

// --- Upgrade

TEST_F(MedalGrowthTest, TheFeedListRunsLowestFirstWithoutWornHighQualityOrTheMedalItself) {
    auto dialog = open<MedalUpgradeDialog>(std::string("u1"));
    // Five of the ten medals remain: "w5" and "w2" are worn, "q4" and "q5" are above quality 3,
    // and "u1" is the medal being upgraded.
    EXPECT_EQ(dialog->grid().shownIds(), (Ids{"e5", "e7", "e8", "q2", "q3"}));
    for (int quality = 1; quality <= 3; ++quality)
        EXPECT_TRUE(
            dialog->field<engine::CheckBox>("select" + std::to_string(quality) + "CheckBox")->isSelected());
    EXPECT_FALSE(dialog->field("leftRightButtonPanel")->isVisible());

    // The boxes start ticked, so this tap takes quality 1 out of the list.
    ASSERT_TRUE(tap(*dialog, "select1CheckBox"));
    EXPECT_EQ(dialog->grid().shownIds(), (Ids{"q2", "q3"})) << "quality 1 holds the experience medals";
}

TEST_F(MedalGrowthTest, FeedMedalsAreWorthTheirLinesOrTheirExperienceAndReachTheLevelsTheyPayFor) {
    json data = medalFleet();
    // "a" and "b" differ by one point of stored experience, so that the same feed lands exactly on
    // a level for one and a point short of it for the other.
    data["medal"]["info"]["a"] = {{"t", "20101"}, {"lv", 1}, {"ep", 20}};
    data["medal"]["info"]["b"] = {{"t", "20101"}, {"lv", 1}, {"ep", 19}};
    data["medal"]["info"]["x200"] = {{"t", "10905"}};
    data["medal"]["info"]["x20"] = {{"t", "10901"}};
    fill(data);
    const Medal& medals = Medal::instance();
    EXPECT_EQ(medals.getMedalWorthExp("q2"), 100) << "a new medal of line 1";
    EXPECT_EQ(medals.getMedalWorthExp("e7"), 2500);
    EXPECT_EQ(medals.getMedalWorthExp("e8"), 0);

    // Level 2 costs 80 and level 3 costs 160. "a" has 20 + 220 = 240 and pays both with nothing
    // left; "b" has 239, pays the 80 and keeps 159, one short of the next level.
    const struct {
        const char* medal;
        long long level;
        double left;
    } cases[] = {{"a", 3, 0}, {"b", 2, 159}};  // 240 and 239 counted from level 1's start
    for (const auto& c : cases) {
        // Made but not shown: gainOf works from the model and the given ids, with no pick in the
        // grid.
        auto dialog = BaseUi::make<MedalUpgradeDialog>(std::string(c.medal));
        const auto gain = dialog->gainOf({"x200", "x20"});
        EXPECT_EQ(gain.experience, 220);
        EXPECT_EQ(gain.level, c.level) << c.medal;
        EXPECT_EQ(gain.left, c.left) << c.medal;
    }
    // The cap is 5 medal levels for each full ten player levels, so 20 gives 10.
    data["user"]["level"] = 20;
    fill(data);
    auto capped = BaseUi::make<MedalUpgradeDialog>(std::string("a"));
    // The same id is passed four times and each counts, 4 times 2500 making 10000.
    EXPECT_EQ(capped->gainOf({"e7", "e7", "e7", "e7"}).level, 10)
        << "10000 pays 12 levels; player level 20 caps 10";
}

TEST_F(MedalGrowthTest, APickPreviewsTheGainAndTheUpgradeSendsTheChosenMedals) {
    auto dialog = open<MedalUpgradeDialog>(std::string("u1"));
    // With nothing picked the dialog must stop at the toast, before any request.
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    EXPECT_EQ(toasts().back(), getlocal("medal_upgrade_none"));
    EXPECT_TRUE(socket->requests().empty());

    auto* detail = dynamic_cast<MedalDetailUi*>(dialog->findField("medalDetailUi"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(*detail, "addLabel"), "") << "no pending change";
    // The list runs lowest first, so cell 1 is "e5", worth 200.
    ASSERT_TRUE(tap(*dialog, "allCells.1"));
    EXPECT_EQ(dialog->chosenIds(), (Ids{"e5"}));
    // 50 stored and 200 fed pay row 4 of line 1 (250) exactly.
    EXPECT_EQ(text(*detail, "addLabel"), "+200");
    // "u1" stands at level 3 and the feed takes it to 4, which is why the figure is one level.
    EXPECT_EQ(text(*detail, "addLvLabel"), "+1");
    // This is the bonus of the one level gained, 15 for this type, not the total at the level
    // reached.
    EXPECT_EQ(text(*detail, "addValueLabel"), Medal::getLevelValue("20101", 1));
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    // Inside the literal, {"e5"} is an array of one element: the request carries a list even for a
    // single medal.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "medal.upgrade"}, {"params", {{"medalId", "u1"}, {"useMedals", {"e5"}}}}}));
    answer();
    EXPECT_EQ(toasts().back(), getlocal("upgrade_success"));
    // Success empties the choice, and with it the pending figures in the detail panel, so a second
    // tap cannot send the same medals again.
    EXPECT_TRUE(dialog->chosenIds().empty());
    EXPECT_EQ(text(*detail, "addLabel"), "");
}

TEST_F(MedalGrowthTest, AMedalAtItsCapIsRefusedAndAnExperienceMedalCannotBeUpgraded) {
    // At player level 55 the cap is 25, so this medal stands exactly on it.
    fill(withMedal("u1", {{"t", "20101"}, {"lv", 25}}));
    auto capped = open<MedalUpgradeDialog>(std::string("u1"));
    // A feed medal is picked first, or the tap would be refused for the empty choice and the cap
    // would go untested.
    ASSERT_TRUE(tap(*capped, "allCells.1"));
    ASSERT_TRUE(tap(*capped, "upgradeButton"));
    EXPECT_EQ(toasts().back(), getlocal("medal_upgrade_max"));
    capped->close();
    auto exp = open<MedalUpgradeDialog>(std::string("e7"));
    EXPECT_FALSE(exp->field<engine::Button>("upgradeButton")->isEnabled());
    // The disabled button takes no tap, so the handler is called directly and must refuse too.
    exp->upgradeButtonClick();
    EXPECT_TRUE(socket->requests().empty());
}

// --- Remould

TEST_F(MedalGrowthTest, TheRemouldStepCostsItsEntryAndRaisesTheBonusToTheNextEntry) {
    // The rows cover the first step, the last step and the finished medal. The price doubles with
    // each level: 60 doubled nine times is the 30720 asked at remould level 9.
    const struct {
        long long clv;
        bool step;
        long long cost;
        // Both bonus columns hold remould levels to pass to getClvValue, not amounts.
        long long bonusNow;
        long long bonusNext;  // 0: none
    } cases[] = {{0, true, 60, 0, 1}, {9, true, 30720, 9, 10}, {10, false, 0, 10, 0}};
    // The remould list of 20101 holds 50 to 500; attribute 2 is shown in its percent form.
    for (const auto& c : cases) {
        fill(withMedal("w2", {{"t", "20101"}, {"lv", 5}, {"clv", c.clv}}));
        const MedalRemould step = MedalRemould::of("w2");
        EXPECT_EQ(step.hasStep(), c.step) << c.clv;
        EXPECT_EQ(step.cost, c.cost) << c.clv;
        auto dialog = open<MedalTrainning>(std::string("w2"));
        EXPECT_EQ(text(*dialog, "attri2Label"), Medal::getClvValue("20101", c.bonusNow)) << c.clv;
        EXPECT_EQ(text(*dialog, "attri1NewLabel"),
                  c.bonusNext ? Medal::getClvValue("20101", c.bonusNext) : "Max")
            << c.clv;
        // This is the stock of item 1241, not the price, so it reads the same in each row.
        EXPECT_EQ(text(*dialog, "numLabel"), "1000");
        // The button depends on there being a next step and not on the stock: at remould level 9
        // it stays enabled with 1000 items against a price of 30720, and the shortage shows on the
        // tap.
        EXPECT_EQ(dialog->field<engine::Button>("upgradeButton")->isEnabled(), c.step) << c.clv;
        EXPECT_EQ(text(*dialog, "medalNameLabel"),
                  getlocal("medal_name20101") + (c.clv > 0 ? "+" + std::to_string(c.clv) : std::string()));
        dialog->close();
    }
    EXPECT_FALSE(MedalRemould::of("e7").hasStep()) << "an experience medal has no remould";
}

TEST_F(MedalGrowthTest, ARemouldShortOfItemsSaysSoAndOneThatSucceedsIsSent) {
    // Remould level 9 asks 30720 items and the store holds 1000.
    fill(withMedal("w2", {{"t", "20101"}, {"lv", 5}, {"clv", 9}}));
    auto dialog = open<MedalTrainning>(std::string("w2"));
    EXPECT_TRUE(dialog->field("loadForLabel")->isVisible()) << "the wearer under the icon";
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    EXPECT_EQ(toasts().back(), getlocal("item_1241") + getlocal("not_enough"));
    EXPECT_TRUE(socket->requests().empty());

    // Back at remould level 0 the price is 60, which the store covers. The same dialog stays open,
    // so it must take the new record from the model.
    fill(withMedal("w2", {{"t", "20101"}, {"lv", 5}, {"clv", 0}}));
    runFrames(1);
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    // The request names the medal alone; neither price nor level travels with it.
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.change"}, {"params", {{"medalId", "w2"}}}}));
    answer();
    EXPECT_EQ(toasts().back(), getlocal("medal_remould_success"));
}

TEST_F(MedalGrowthTest, TheSecondLayoutPagesOverTheSlotsMedalsWrappingAndItsCloseBarClosesIt) {
    // "w5" and "w2" are worn on the same ship, so these two are the pages. With two pages, a step
    // left from the first already has to wrap.
    auto dialog = open<MedalChangeDialog>(std::string("w5"), MedalChangeDialog::kSlotMedals);
    EXPECT_EQ(dialog->pages(), (Ids{"w5", "w2"}));
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    EXPECT_EQ(dialog->medalId(), "w2") << "from the first to the last";
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    EXPECT_EQ(dialog->medalId(), "w5");
    EXPECT_EQ(BaseUi::make<MedalChangeDialog>(std::string("u1"), MedalChangeDialog::kAllMedals)->pages(),
              Medal::instance().getSortedMedalKeys());
    // An unworn medal has no ship to share, so it is its own single page.
    EXPECT_EQ(BaseUi::make<MedalChangeDialog>(std::string("u1"), MedalChangeDialog::kSlotMedals)->pages(),
              (Ids{"u1"}));

    // The pager is back on "w5", and the request must name the page in view.
    ASSERT_TRUE(tap(*dialog, "partChangeButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.change"}, {"params", {{"medalId", "w5"}}}}));
    answer();
    // Looks through the recorded audio calls for one that begins with "effect" and names
    // partsUpgrade, wherever it stands among the others.
    const bool played = std::any_of(audio->calls.begin(), audio->calls.end(), [](const std::string& call) {
        return call.find("effect") == 0 && call.find("partsUpgrade") != std::string::npos;
    });
    EXPECT_TRUE(played) << "the icon's particles and sound";
    ASSERT_TRUE(tap(*dialog, "CommonDialogFrame1CloseUi.closeButton"));
    runFor(0.6);
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalChangeDialog"));
}

}  // namespace
}  // namespace medal_test
