// The ship training page and its buttons: the pending result with its hint, question and arrows, the caps
// without one, the colours of kept training, the mode that stays chosen from ship to ship, and the save
// that alone tells the opener.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/PageView.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankTrainDialog.h"
#include "app/ui/camp/CampTankTrainPageUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

// Drives the ship training dialog through its buttons and checks both the labels of the current
// page and the requests sent. A test puts kept training and a pending result into the fleet data,
// opens the dialog, taps, and answers the request by hand with changed ship data. The order
// matters: labels and callbacks are checked after the answer that should cause them.
class CampTankTrainDialogTest : public CampTest {
  protected:
    std::shared_ptr<CampTankTrainDialog> open(const std::string& ship,
                                              CampTankGrowthDialog::GrowthCallback callback = {}) {
        auto dialog = BaseUi::make<CampTankTrainDialog>(ship, true, std::move(callback));
        dialog->show();
        runFrames(30);
        return dialog;
    }
    static engine::Label& label(CampTankTrainDialog& dialog, const std::string& name) {
        // Reads from the page now in front, so after paging the same name gives the next ship's
        // label.
        return *dialog.page()->field<engine::Label>(name);
    }
    static bool isRed(const engine::Label& shown) {
        // Accepts a range of strong reds instead of one exact value. White fails on its green
        // part, 255 against a limit of 60.
        return shown.textColor().r > 200 && shown.textColor().g < 60;
    }
    static bool isWhite(const engine::Label& shown) {
        return shown.textColor().r == 255 && shown.textColor().g == 255 && shown.textColor().b == 255;
    }
    static std::shared_ptr<CommonDialog> question() {
        // Null when no such dialog is open, which the cases use to tell whether a question was
        // asked.
        return std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    }
};

TEST_F(CampTankTrainDialogTest, APendingGainAsksBeforeATrainingReplacesIt) {
    struct Case {
        // The question guards a result with nothing to lose. {10, 2, 0, 1} has no negative number,
        // so the zero doesn't matter; the -2 in the second case is enough to drop hint and
        // question; three numbers don't count as a result.
        const char* what;
        json pending;
        bool hint;
    } cases[] = {
        {"all gains", {10, 2, 0, 1}, true},
        {"one loss", {10, -2, 0, 1}, false},
        {"not four numbers", {10, 2, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json data = fleet();
        data["tank"]["info"]["101"]["trainadd"] = c.pending;
        fill(data);
        // The request list grows over the cases, so each compares with its own starting count.
        const std::size_t before = socket->requests().size();
        auto dialog = open("101");
        EXPECT_EQ(dialog->saveHint()->isVisible(), c.hint);
        ASSERT_TRUE(tap(*dialog, "trainButton"));
        auto box = question();
        EXPECT_EQ(box != nullptr, c.hint);
        if (box) {
            EXPECT_EQ(box->content(), getlocal("camp_tank_train_no_save"));
            // While the question stands, nothing may have been sent.
            EXPECT_EQ(socket->requests().size(), before);
            runFor(0.5);
            // This button confirms the training. In the cases without a box the first tap has
            // already sent the request, so both ways end at exactly one more.
            ASSERT_TRUE(tap(*box, "bottomButton3"));
            runFor(0.5);
        }
        ASSERT_EQ(socket->requests().size(), before + 1);
        EXPECT_EQ(lastRequest(),
                  json({{"cmd", "tank.train"}, {"params", {{"tankId", "101"}, {"traintype", 1}}}}));
        if (c.pending.size() == 4) {
            // The second number belongs to attack. A gain is written with its plus sign, and the
            // arrow shows for a loss as well as for a gain.
            EXPECT_EQ(label(*dialog, "atkTrainAddLabel").string(), c.pending[1].get<int>() < 0 ? "-2" : "+2");
            auto* arrow = dialog->page()->field<engine::Sprite>("arrow2Sprite");
            EXPECT_TRUE(arrow->isVisible());
        }
        // Answers the open request with unchanged ships and closes the dialogs, so the next case
        // starts without either.
        answer({{"tank", data["tank"]}});
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(CampTankTrainDialogTest, WithoutAPendingResultTheCapsShowAndSaveDoesNothing) {
    json data = fleet();
    // The four numbers are hull, attack and the two defences, in the order of the caps below. The
    // negative one and the zeros test sign and colour.
    data["tank"]["info"]["101"]["train"] = {-3, 0, 7, 0};
    fill(data);
    std::vector<std::string> called;
    auto dialog = open("101", [&called](const std::string& ship) { called.push_back(ship); });
    // Ship level 10: caps of 100, 25, 10 and 10 a level.
    const std::pair<const char*, int> caps[] = {{"hpTrainAddLabel", 1000},
                                                {"atkTrainAddLabel", 250},
                                                {"df1TrainAddLabel", 100},
                                                {"df2TrainAddLabel", 100}};
    for (const auto& [name, cap] : caps) {
        // The cap is the ship's level times the rate: 10 * 100 = 1000 for the first and 10 * 25 =
        // 250 for the second.
        EXPECT_EQ(label(*dialog, name).string(), getlocal("max") + std::to_string(cap)) << name;
        EXPECT_TRUE(isWhite(label(*dialog, name))) << name;
    }
    for (int arrow = 1; arrow <= 4; ++arrow)
        EXPECT_FALSE(dialog->page()->field("arrow" + std::to_string(arrow) + "Sprite")->isVisible());
    EXPECT_EQ(label(*dialog, "hpTrainLabel").string(), "-3");
    EXPECT_TRUE(isRed(label(*dialog, "hpTrainLabel")));
    // Zero gets a plus sign and isn't a loss, so it must not be red.
    EXPECT_EQ(label(*dialog, "atkTrainLabel").string(), "+0");
    EXPECT_FALSE(isRed(label(*dialog, "atkTrainLabel")));
    // On the line-up the value is the fight attribute less the kept training.
    EXPECT_EQ(label(*dialog, "hpLabel").string(), "3103");
    EXPECT_EQ(label(*dialog, "goldNumLabel").string(), "100");

    const std::size_t before = socket->requests().size();
    // The tap lands, yet with nothing pending it neither sends a request nor calls back.
    ASSERT_TRUE(tap(*dialog, "saveButton"));
    EXPECT_EQ(socket->requests().size(), before);
    EXPECT_TRUE(called.empty());
}

TEST_F(CampTankTrainDialogTest, TheModeStaysChosenAndOnlyASaveCallsBack) {
    json data = fleet();
    data["user"]["gem"] = 1000;
    fill(data);
    std::vector<std::string> called;
    auto dialog = open("101", [&called](const std::string& ship) { called.push_back(ship); });
    ASSERT_TRUE(tap(*dialog->page(), "trainType3CheckBox"));
    // Despite its name this returns the chosen mode, the number that later goes out as traintype.
    EXPECT_EQ(dialog->page()->trainButtonCallBack(), 3);
    // Pages on to ship 102; the frames let the scrolling finish before the page is read.
    dialog->pageView()->scrollToNextPage();
    runFrames(20);
    ASSERT_EQ(dialog->tankId(), "102");
    EXPECT_EQ(dialog->page()->trainButtonCallBack(), 3) << "the next ship's page";
    EXPECT_FALSE(dialog->page()->field<engine::CheckBox>("trainType1CheckBox")->isSelected());

    ASSERT_TRUE(tap(*dialog, "trainTenButton"));
    EXPECT_EQ(lastRequest(),
              json({{"cmd", "tank.tentrain"}, {"params", {{"tankId", "102"}, {"traintype", 3}}}}));
    // The answer brings a pending result, not kept training, so the gain shows but the opener
    // hears nothing.
    data["tank"]["info"]["102"]["trainadd"] = {5, 1, 1, 0};
    answer({{"tank", data["tank"]}});
    EXPECT_EQ(label(*dialog, "hpTrainAddLabel").string(), "+5");
    EXPECT_TRUE(called.empty()) << "a training tells the opener nothing";

    ASSERT_TRUE(tap(*dialog, "saveButton"));
    EXPECT_EQ(lastRequest(), json({{"cmd", "tank.savetrain"}, {"params", {{"tankId", "102"}}}}));
    // Saving moves the pending numbers into the kept ones and empties the pending list. The label
    // then returns to the cap, for this level 30 ship 30 * 100 = 3000.
    data["tank"]["info"]["102"]["train"] = {5, 1, 1, 0};
    data["tank"]["info"]["102"]["trainadd"] = json::array();
    answer({{"tank", data["tank"]}});
    EXPECT_EQ(called, std::vector<std::string>{"102"});
    EXPECT_EQ(label(*dialog, "hpTrainLabel").string(), "+5");
    EXPECT_EQ(label(*dialog, "hpTrainAddLabel").string(), getlocal("max") + "3000");
}

}  // namespace
}  // namespace camp_test
