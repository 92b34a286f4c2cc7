// The ship upgrade page and its buttons: the top state and the cap of a lower player level, an evolved
// ship, the cost's colour against the gold held, one level up with its redraw and callback, the automatic
// upgrade's gate, and its two other modes with what leaving the dialog ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/camp/CampTankUpgradeDialog.h"
#include "app/ui/camp/CampTankUpgradePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

// Drives the ship upgrade dialog and checks its page, its requests and its callback. A test fills
// the fleet, opens the dialog on one ship, taps an upgrade button and then supplies the server's
// answer, from which the redraw and the callback follow. The automatic mode is a static of the
// dialog and so shared by all its instances, and the modes leave steps running that must end when
// the dialog closes.
class CampTankUpgradeDialogTest : public CampTest {
  protected:
    std::shared_ptr<CampTankUpgradeDialog> open(const std::string& ship,
                                                CampTankGrowthDialog::GrowthCallback callback = {}) {
        auto dialog = BaseUi::make<CampTankUpgradeDialog>(ship, true, std::move(callback));
        dialog->show();
        runFrames(30);
        return dialog;
    }
    static engine::Label& label(CampTankUpgradeDialog& dialog, const std::string& name) {
        return *dialog.page()->field<engine::Label>(name);
    }
    static std::string text(CampTankUpgradeDialog& dialog, const std::string& name) {
        return label(dialog, name).string();
    }
    static bool isRed(const engine::Label& label) {
        return label.textColor().r > 200 && label.textColor().g < 60;
    }
    void TearDown() override {
        // The mode is static and would carry over into the next test, so 3 is put back even after
        // a test that failed halfway.
        CampTankUpgradeDialog::autoUpgradeType = 3;
        CampTest::TearDown();
    }
};

TEST_F(CampTankUpgradeDialogTest, TheTopShowsMaxWhileALowerCapStillShowsTheNextLevel) {
    // These labels show the next level and its gains, and turn to Max together at the top.
    const char* gains[] = {"level2Label", "hpAddLabel", "atkAddLabel", "df1AddLabel", "df2AddLabel"};
    json data = fleet();
    data["user"]["level"] = 100;
    // Player and ship both stand at 100, so the player's level is not what holds the ship back.
    data["tank"]["info"]["102"]["level"] = 100;
    fill(data);
    auto top = open("102");
    for (const char* name : gains)
        EXPECT_EQ(text(*top, name), "Max") << name;
    EXPECT_EQ(text(*top, "costCount1"), "--");
    EXPECT_TRUE(isRed(label(*top, "costCount1")));
    EXPECT_EQ(text(*top, "costType1"), "");
    EXPECT_FALSE(top->page()->field("ArrowGreen")->isVisible());
    // The dialog is closed and given frames to leave before the fleet data under it is replaced.
    top->close();
    runFrames(30);

    // A level that the gold table has no next row for shows as the top.
    data = fleet();
    // 120 lies beyond the gold table, so the missing next row must be handled as the top instead
    // of being read.
    data["tank"]["info"]["104"]["level"] = 120;
    fill(data);
    auto beyond = open("104");
    for (const char* name : gains)
        EXPECT_EQ(text(*beyond, name), "Max") << name;
    EXPECT_EQ(text(*beyond, "costCount1"), "--");
    beyond->close();
    runFrames(30);

    // Ship 102 of type 11300 (quality 3) at the cap 30 of a level-30 player.
    fill(fleet());
    // Here the ship has reached the player's level but not the top. The page still offers 30 to 31
    // with its cost, and the limit shows first at the tap, as a toast in place of a request.
    auto capped = open("102");
    EXPECT_EQ(text(*capped, "level1Label"), "30");
    EXPECT_EQ(text(*capped, "level2Label"), "31");
    EXPECT_EQ(text(*capped, "hpAddLabel").front(), '+');
    EXPECT_EQ(text(*capped, "costType1"), "50600" + getlocal("gold"));
    EXPECT_TRUE(capped->page()->field("ArrowGreen")->isVisible());
    ASSERT_TRUE(tap(*capped, "upgradeButton"));
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(toasts().back(), getlocal("error_already_max_level"));
}

TEST_F(CampTankUpgradeDialogTest, AnEvolvedShipShowsQualitySixAndRefitZero) {
    json data = fleet();
    // A change of 6 counts as evolved: it shows as quality 6, the refit count starts at 0, and the
    // name carries no plus part.
    data["tank"]["info"]["101"]["change"] = 6;
    fill(data);
    auto dialog = open("101");
    EXPECT_EQ(text(*dialog, "qualityLabel"), "6");
    EXPECT_EQ(text(*dialog, "reformLabel"), "0");
    EXPECT_EQ(text(*dialog, "lbShipName").find('+'), std::string::npos);
    EXPECT_EQ(text(*dialog, "colourLabel"), "(" + getlocal("quality_6") + ")");
    EXPECT_FALSE(dialog->page()->field("evolvePanel")->isVisible());
}

TEST_F(CampTankUpgradeDialogTest, TheCostTurnsWhiteOnceTheGoldIsThere) {
    json data = fleet();
    // 100 is less than the cost of 10950, so red; 20000 below covers it.
    data["user"]["gold"] = 100;
    fill(data);
    auto dialog = open("101");
    EXPECT_EQ(text(*dialog, "costType1"), "10950" + getlocal("gold"));
    EXPECT_TRUE(isRed(label(*dialog, "costType1")));
    data["user"]["gold"] = 20000;
    fill({{"user", data["user"]}});
    // The redraw is called directly. The cost text stays the same, so the colour has to be worked
    // out again even when the text doesn't change.
    dialog->page()->loadTankInfo();
    EXPECT_FALSE(isRed(label(*dialog, "costType1"))) << "the same cost, now affordable";
}

TEST_F(CampTankUpgradeDialogTest, OneLevelUpRedrawsBurstsAndCallsBack) {
    fill(fleet());
    std::vector<std::string> called;
    auto dialog = open("101", [&called](const std::string& ship) { called.push_back(ship); });
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    EXPECT_EQ(lastRequest(),
              json({{"cmd", "tank.upgrade"}, {"params", {{"tankId", "101"}, {"auto", false}}}}));
    json tank = fleet()["tank"];
    // The answer raises the ship from 10 to 11, so the page must show 11 and 12 as the next level.
    tank["info"]["101"]["level"] = 11;
    answer({{"tank", tank}});
    EXPECT_EQ(text(*dialog, "level1Label"), "11");
    EXPECT_EQ(text(*dialog, "level2Label"), "12");
    EXPECT_EQ(called, std::vector<std::string>{"101"});
    // The burst is looked up by name in the ship's card; a missing or different node gives null
    // and stops the test.
    auto* burst = dynamic_cast<engine::ParticleSystem*>(dialog->page()->card()->findField("Particle_1"));
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isActive());

    // A refusal redraws nothing and calls nobody.
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    // The second argument is the answer's return code, and a value other than 0 is a refusal.
    answer({}, 1);
    EXPECT_EQ(called.size(), 1u);
}

TEST_F(CampTankUpgradeDialogTest, TheAutomaticUpgradeOpensByVipOrLevel) {
    struct Case {
        long long level;
        long long vip;
        // Either condition is enough: level 29 with VIP 2 passes, and so does level 30 with VIP 0,
        // while level 29 with VIP 1 meets neither.
        bool sends;
    } cases[] = {{29, 0, false}, {29, 1, false}, {29, 2, true}, {30, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", VIP " + std::to_string(c.vip));
        json data = fleet();
        data["user"]["level"] = c.level;
        data["user"]["vip"] = c.vip;
        fill(data);
        const std::size_t before = socket->requests().size();
        auto dialog = open("101");
        ASSERT_TRUE(tap(*dialog, "autoUpgradeButton"));
        if (c.sends) {
            ASSERT_EQ(socket->requests().size(), before + 1);
            EXPECT_EQ(lastRequest()["params"]["auto"], true);
            // The sent request is answered before the dialog closes, so none stays open for the
            // next case.
            answer({{"tank", data["tank"]}, {"addlevel", 3}});
        } else {
            EXPECT_EQ(socket->requests().size(), before);
            EXPECT_EQ(toasts().back(), getlocal("autoUpgradeConditionVipAndLevel", {30, 3}));
        }
        dialog->close();
        runFrames(30);
    }
}

TEST_F(CampTankUpgradeDialogTest, ModesOneAndTwoEndWhenTheDialogLeaves) {
    json data = fleet();
    data["user"]["gold"] = 1000000;
    fill(data);
    // Set before the tap, which acts by the mode then in force.
    CampTankUpgradeDialog::autoUpgradeType = 1;
    auto counted = open("101");
    ASSERT_TRUE(tap(*counted, "autoUpgradeButton"));
    // The ship is already at 10 + 3 = 13 in the answer, but the dialog shows the levels one by
    // one: 11 at once and 12 after a second.
    data["tank"]["info"]["101"]["level"] = 13;
    answer({{"tank", data["tank"]}, {"addlevel", 3}});
    const std::string step = getlocal("upgrade_success");
    EXPECT_EQ(toasts().back(), step);
    EXPECT_EQ(counted->currentShowLevel(), 11) << "from 10, one level a second";
    EXPECT_TRUE(counted->isAutoUpgrading());
    // Just over a second, enough for one step and too short for two.
    runFor(1.05);
    EXPECT_EQ(counted->currentShowLevel(), 12);
    counted->close();
    runFrames(30);
    EXPECT_FALSE(counted->isAutoUpgrading());
    // Two more seconds would bring the count to 13 if the steps went on after closing.
    runFor(2);
    EXPECT_EQ(counted->currentShowLevel(), 12) << "no step after the dialog left";

    CampTankUpgradeDialog::autoUpgradeType = 2;
    auto repeating = open("101");
    ASSERT_TRUE(tap(*repeating, "autoUpgradeButton"));
    EXPECT_EQ(repeating->field<engine::Button>("autoUpgradeButton")->titleText(), getlocal("cancel"));
    // In this mode an answer leads to a further upgrade, which the controller holds as pending.
    answer({{"tank", data["tank"]}});
    EXPECT_TRUE(CampController::instance().hasPendingTankRepeat());
    repeating->close();
    runFrames(30);
    // The controller is a single instance that outlives the dialog, so closing must cancel the
    // repeat or upgrades would go on without it.
    EXPECT_FALSE(CampController::instance().hasPendingTankRepeat());
}

}  // namespace
}  // namespace camp_test
