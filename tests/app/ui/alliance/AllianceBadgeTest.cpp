// The badge chooser and its cells: the selection mark, the grid, choose and change modes, the price and
// its colour, the recharge offer, the confirmation and the change request's outcome.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/ui/alliance/AllianceSelectBadgeCellUi.h"
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Opens the badge chooser in its two modes and follows a pick to its end: handed straight back, or
// priced, confirmed, sent and handed back after a good reply. The dialog reports through a
// callback that stores the id in handedBack, so an empty value there means the callback has not
// run. Gems come from the shared Player model, which tests change before or while the dialog is
// open. Boxes are looked for among the scene's children, so old ones must be closed before another
// case runs.
class AllianceBadgeTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // The recharge screen is replaced by a light double under the same name, so that a test
        // can see it open without building the real one.
        engine::ClassRegistry::instance().add<BaseUi>(
            "ChargeDialog", [this](const json&) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<alliance_test::RefreshDouble<BaseDialog>>("ChargeDialog", reloads);
            });
        // Enough for the price of 100; tests about a shortage set their own amount.
        Player::instance().set("gem", 500);
    }

    // Type 0 is choose mode and 1 is change mode. The id is the badge marked at opening, and oldId
    // is the one the alliance has now, which matters when changing.
    std::shared_ptr<AllianceSelectBadgeDialog> openDialog(int id, int type = 0, int oldId = 0) {
        auto dialog = BaseUi::make<AllianceSelectBadgeDialog>(
            id, [this](int chosen) { handedBack = chosen; }, type, oldId);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Returns the first direct child of the scene that has the wanted type, or null. With two such
    // boxes open the older child would hide the newer one.
    template <class Box>
    Box* shown() const {
        for (const auto& child : scene->children())
            if (auto* box = dynamic_cast<Box*>(child.get())) return box;
        return nullptr;
    }
    static bool isOpen() { return BaseDialog::getDialogForName("AllianceSelectBadgeDialog") != nullptr; }
    // A colour name that is not configured gives a default Color3B instead of failing.
    static engine::Color3B named(const char* colour) {
        const auto rgb = commonCfg::instance().colour(colour);
        return rgb ? engine::Color3B{rgb->r, rgb->g, rgb->b} : engine::Color3B{};
    }
    // Collects all marked ids from 1 to kBadges instead of stopping at the first, so two marks at
    // once would make a comparison fail.
    std::vector<int> marked(const AllianceSelectBadgeDialog& dialog) const {
        std::vector<int> ids;
        for (int id = 1; id <= AllianceSelectBadgeDialog::kBadges; ++id)
            if (dialog.cell(id)->isMarked()) ids.push_back(id);
        return ids;
    }

    // Optional, so that "never called" stays distinct from an id of 0.
    std::optional<int> handedBack;
};

TEST_F(AllianceBadgeTest, AMarkedCellAnimatesItsMarkAndUnmarkingHidesIt) {
    auto cell = show<AllianceSelectBadgeCellUi>(12, nullptr, true);
    runFrames(1);
    EXPECT_TRUE(cell->isMarked());
    EXPECT_TRUE(cell->field("selectSprite")->isVisible());
    EXPECT_EQ(cell->field<engine::Sprite>("legionSprite")->pictureName(), "ccs/UiImages/icon/legion_12.webp");
    cell->setSelectState(false);
    EXPECT_FALSE(cell->isMarked());
    EXPECT_FALSE(cell->field("selectSprite")->isVisible());
    ASSERT_TRUE(tap(*cell, "clickButton")) << "a cell without a callback still takes the tap";
}

// Choose mode is free: the dialog hands back the pick and closes with no request, whatever the
// gems.
TEST_F(AllianceBadgeTest, ChooseModeHidesThePriceAndHandsBackTheMarkedBadge) {
    auto dialog = openDialog(4);
    EXPECT_EQ(marked(*dialog), std::vector<int>{4});
    EXPECT_FALSE(dialog->field("labelNeedGem")->isVisible());
    EXPECT_FALSE(dialog->field("IconDiamond")->isVisible());
    EXPECT_TRUE(dialog->field("desLabel")->isVisible());
    // Tapping the marked badge must not toggle it off, or the dialog would be left without a
    // choice.
    ASSERT_TRUE(tap(*dialog->cell(4), "clickButton"));
    EXPECT_EQ(marked(*dialog), std::vector<int>{4}) << "the marked badge stays";
    ASSERT_TRUE(tap(*dialog->cell(8), "clickButton"));
    EXPECT_EQ(marked(*dialog), std::vector<int>{8});
    const std::size_t before = socket->requests().size();
    // With no gems at all, a price check wrongly applied to this mode would stop the confirm
    // below.
    Player::instance().set("gem", 0);
    ASSERT_TRUE(tap(*dialog, "okButton"));
    EXPECT_EQ(handedBack, 8);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(socket->requests().size(), before);
}

// 0 lies below the first id, 1. The dialog opens without a mark and the first tap sets one as
// usual.
TEST_F(AllianceBadgeTest, AnOpeningIdOutsideTheBadgesMarksNone) {
    auto dialog = openDialog(0);
    EXPECT_TRUE(marked(*dialog).empty());
    ASSERT_TRUE(tap(*dialog->cell(5), "clickButton"));
    EXPECT_EQ(marked(*dialog), std::vector<int>{5});
}

// Another badge is marked first, so there is a pick that could leak out. handedBack is not cleared
// between the modes, so a call in either would show.
TEST_F(AllianceBadgeTest, TheCloseButtonNeverHandsBack) {
    for (int type : {0, 1}) {
        auto dialog = openDialog(3, type, 3);
        ASSERT_TRUE(tap(*dialog->cell(9), "clickButton"));
        ASSERT_TRUE(tap(*dialog, "closeButton"));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(handedBack, std::nullopt) << type;
    }
}

// The marked badge equals the old one, so the confirm skips the price, the recharge offer and the
// request even with 0 gems.
TEST_F(AllianceBadgeTest, ChangeModeWithTheOwnBadgeCostsNothing) {
    Player::instance().set("gem", 0);
    auto dialog = openDialog(7, 1, 7);
    const std::size_t before = socket->requests().size();
    ASSERT_TRUE(tap(*dialog, "okButton"));
    EXPECT_EQ(handedBack, 7);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(socket->requests().size(), before);
    EXPECT_EQ(shown<CommonMsgBoxDialog>(), nullptr);
}

// The price is 100, so 99 gems is one short. The confirm opens the offer instead of sending, and
// the chooser stays open behind it.
TEST_F(AllianceBadgeTest, ShortOfGemsThePriceIsRedTheChangeOffersARechargeAndTheColourFollowsTheGems) {
    Player::instance().set("gem", 99);
    auto dialog = openDialog(7, 1, 7);
    auto* price = dialog->field<engine::Label>("labelNeedGem");
    EXPECT_EQ(price->string(), "100");
    EXPECT_EQ(price->color(), named("colorRed"));
    // A badge other than the old one has to be marked, since keeping 7 would cost nothing and no
    // offer would come.
    ASSERT_TRUE(tap(*dialog->cell(2), "clickButton"));
    const std::size_t before = socket->requests().size();
    ASSERT_TRUE(tap(*dialog, "okButton"));
    auto* offer = shown<CommonMsgBoxDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(socket->requests().size(), before);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(handedBack, std::nullopt);
    runFor(0.5);
    ASSERT_TRUE(touch.tap(offer->getButtonByIndex(2)));
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("ChargeDialog"), nullptr);

    // Exactly the price counts as enough, and the open dialog picks the new colour up within one
    // frame.
    Player::instance().set("gem", 100);
    runFrames(1);
    EXPECT_EQ(price->color(), named("colorWhite")) << "without reopening";
}

// Follows a paid change through its four ends. Only a successful reply hands the badge back and
// closes the chooser; after a cancel or a failure it stays open.
TEST_F(AllianceBadgeTest, AChangeIsConfirmedSentAndHandedBackOnlyOnSuccess) {
    struct Case {
        const char* what;
        bool confirm;
        int ret;
        std::optional<int> handedBack;
        bool stays;
        std::vector<std::string> toasts;
    };
    // A server refusal gives two toasts, the general refusal text first and then the dialog's own.
    // A request dropped by the queue gives only the dialog's own, as no server code came back.
    const Case cases[] = {
        {"cancelled", false, 0, std::nullopt, true, {}},
        {"applied", true, 0, 2, false, {getlocal("alliance_modify_sendSuccess")}},
        {"refused",
         true,
         1,
         std::nullopt,
         true,
         {Base::refusalText("1"), getlocal("alliance_modifyPic_fail")}},
        {"given up by the request queue",
         true,
         kDroppedRet,
         std::nullopt,
         true,
         {getlocal("alliance_modifyPic_fail")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases leave their chooser open on purpose. It has to go, along with its toasts and
        // the stored id, or the next case would read results that are not its own.
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        handedBack.reset();
        auto dialog = openDialog(7, 1, 7);
        ASSERT_TRUE(tap(*dialog->cell(2), "clickButton"));
        ASSERT_TRUE(tap(*dialog, "okButton"));
        auto* box = shown<CommonDialog>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->content(), getlocal("alliance_ChangeModTips", {100}));
        const std::size_t before = socket->requests().size();
        // bottomButton3 confirms and bottomButton1 cancels.
        ASSERT_TRUE(tap(*box, c.confirm ? "bottomButton3" : "bottomButton1"));
        runFrames(1);
        EXPECT_EQ(shown<CommonDialog>(), nullptr) << "the box closes at once";
        if (c.confirm) {
            ASSERT_EQ(socket->requests().size(), before + 1);
            EXPECT_EQ(lastRequest()["cmd"], "alliance.modifyPic");
            EXPECT_EQ(lastRequest()["params"]["pic"], 2);
            EXPECT_EQ(handedBack, std::nullopt) << "nothing goes back before the reply";
            // This case gets no reply. The waiting requests are cancelled and a tick is run by
            // hand, so the failure reaches the dialog from the queue.
            if (c.ret == kDroppedRet) {
                SocketHelper::instance().cancleAllWaitQueue();
                SocketHelper::instance().tick();
            } else {
                answer(json::object(), c.ret);
            }
            runFrames(1);
        } else {
            EXPECT_EQ(socket->requests().size(), before);
        }
        EXPECT_EQ(handedBack, c.handedBack);
        EXPECT_EQ(isOpen(), c.stays);
        EXPECT_EQ(toasts(), c.toasts);
        if (c.stays) {
            // The new pick, 2, is kept and does not fall back to the opening badge 7, so the
            // player can confirm again at once.
            EXPECT_EQ(dialog->selectedId(), 2);
        }
    }
}

}  // namespace
