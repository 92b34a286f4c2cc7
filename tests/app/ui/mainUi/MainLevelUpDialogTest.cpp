// The level-up and promotion congratulations: what they show, and that any tap closes them and runs the
// callback once.

#include <gtest/gtest.h>

#include <functional>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/models/Player.h"
#include "app/ui/mainUi/MainLevelUpDialog.h"
#include "app/ui/mainUi/MainLevelUpMilitaryDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"
#include "support/ScreenTest.h"

namespace {

// Both dialogs take their texts from the player and the shipped tables, so the tables are loaded
// and the level is set to 12 before a test makes a dialog. Each test then makes its own dialog,
// shows it, and reads the labels by field name or taps it and watches a counting callback.
class MainLevelUpDialogTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        Player::instance().set("level", 12);
    }

    // A label that is not found reads as an empty text, so the comparison fails with a readable
    // message instead of a null access.
    std::string labelText(BaseUi& dialog, const char* name) {
        auto* label = dialog.field<engine::Label>(name);
        return label ? label->string() : "";
    }
};

TEST_F(MainLevelUpDialogTest, TheLevelUpShowsTheNewLevelAndTheOilItRestores) {
    auto dialog = BaseUi::make<MainLevelUpDialog>([] {});
    dialog->show(MainLevelUpDialog::kShowOrder);
    // This 12 is the drawing order the dialog has after show(kShowOrder); that it equals the
    // player's level is a coincidence.
    EXPECT_EQ(dialog->localZOrder(), 12);
    EXPECT_EQ(labelText(*dialog, "levelLabel"), "Lv.12");
    // The expected oil comes from the level table's row for 12, so the test follows the table. It
    // must not be empty, or a text with no amount in it could still match.
    const auto oil = engine::valueText(engine::member(levelCfg::row(12), "restoreOil"));
    ASSERT_FALSE(oil.empty());
    EXPECT_EQ(labelText(*dialog, "oilLabel"), getlocal("levelup_oil", {oil}));
    EXPECT_EQ(labelText(*dialog, "levelupDescLabel"), getlocal("levelup_desc"));
    EXPECT_FALSE(dialog->field("openLabel1")->isVisible());
    EXPECT_FALSE(dialog->field("openLabel2")->isVisible());
    EXPECT_EQ(dialog->actionType(), BaseDialog::kNoAction);
}

TEST_F(MainLevelUpDialogTest, AnyTapClosesTheDialogsAndRunsTheCallbackOnce) {
    using Make = std::function<std::shared_ptr<BaseDialog>(std::function<void()>)>;
    const Make levelUp = [](std::function<void()> callback) {
        return BaseUi::make<MainLevelUpDialog>(std::move(callback));
    };
    // The ranks are bound here, 2 as the last and 3 as the new one, which leaves both factories
    // with the same signature for the table of cases.
    const Make promotion = [](std::function<void()> callback) {
        return BaseUi::make<MainLevelUpMilitaryDialog>(2, 3, std::move(callback));
    };
    // A null `path` means a tap at the point `at`; otherwise the named control is tapped and `at`
    // stays unused.
    struct Case {
        const char* name;
        Make make;
        engine::Vec2 at;
        const char* path;
    } cases[] = {
        {"level-up, a corner", levelUp, {10, 10}, nullptr},
        {"level-up, the middle", levelUp, {320, 480}, nullptr},
        {"level-up, the panel's OK", levelUp, {}, "CommonUpgradeDialog.buttonOk"},
        {"promotion, a corner", promotion, {630, 950}, nullptr},
        {"promotion, the panel's OK", promotion, {}, "CommonUpgradeDialog.buttonOk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        auto dialog = c.make([&calls] { ++calls; });
        dialog->show();
        if (c.path)
            tap(*dialog, c.path);
        else
            touch.tapAt(c.at);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(dialog->isRunning());
        EXPECT_EQ(BaseDialog::topDialog(), nullptr);
        // A second close, this time by code on a dialog that has already closed, must leave the
        // count at 1.
        dialog->closeButtonClick();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MainLevelUpDialogTest, ThePromotionNamesBothRanks) {
    auto dialog = BaseUi::make<MainLevelUpMilitaryDialog>(2, 3);
    dialog->show();
    // The new rank, 3, appears twice, in the headline and as the current rank, while 2 appears as
    // the last one.
    EXPECT_EQ(labelText(*dialog, "militarylabel"), getlocal("militaryRank_Name3"));
    EXPECT_EQ(labelText(*dialog, "lastmilitary"), getlocal("militaryRank_Name2"));
    EXPECT_EQ(labelText(*dialog, "currentmilitary"), getlocal("militaryRank_Name3"));
    EXPECT_EQ(labelText(*dialog, "titleLabel"), getlocal("military_promotion_title"));
}

}  // namespace
