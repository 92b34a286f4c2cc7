/*
 * Tests two small dialogs: one that uses or buys an item, and one that describes a piece and leads
 * to robbing it. The item dialog checks what is held, the token count and the gems before it sends
 * a request, so refusals are proved by an empty command list. A use closes the dialog after its
 * reply, while a purchase leaves it open.
 */
#include <gtest/gtest.h>

#include "RobPieceFixture.h"
#include "app/ui/robPiece/RobPiecePieceInfoDialog.h"
#include "app/ui/robPiece/RobPieceUseItemDialog.h"
#include "engine/ui/Label.h"

namespace rob_piece_test {
namespace {

using nlohmann::json;

class RobPieceDialogsTest : public RobPieceTest {
  protected:
    // The argument's type is deduced, so piece ids are passed as std::string by the callers and
    // not as bare literals.
    template <class T, class Arg>
    std::shared_ptr<T> open(Arg arg) {
        auto dialog = show<T>(arg);
        runFrames(2);
        return dialog;
    }
    // Sets the held items as id and count, in the storage section the dialog reads.
    static void items(const json& held) { fill({{"storage", {{"info", held}}}}); }
    static std::string text(BaseUi& screen, const char* name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : "";
    }
    static bool shown(BaseUi& screen, const char* name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
};

TEST_F(RobPieceDialogsTest, UsingARobTokenSendsTheItemUseAndClosesAfterTheReply) {
    items({{"1128", 2}});
    auto dialog = open<RobPieceUseItemDialog>(2);
    EXPECT_EQ(text(*dialog, "ownlabel"), "Held: 2");
    ASSERT_TRUE(tap(*dialog, "useButton"));
    ASSERT_EQ(commands(), (std::vector<std::string>{"storage.useitem"}));
    EXPECT_EQ(sent().back()["params"], json({{"itemId", "1128"}}));
    // Sending alone must not close the dialog; it goes only once the reply is in.
    EXPECT_TRUE(dialog->isRunning());
    answer();
    runFrames(30);
    EXPECT_FALSE(dialog->isRunning());
}

// Without the item the token count is only 5, and at the full count of 20 the item is held, so
// each case can fail for one reason only.
TEST_F(RobPieceDialogsTest, TheUseIsRefusedWithoutTheItemOrAtAFullCount) {
    struct Case {
        const char* name;
        json held;
        long long rob;
        std::string toast;
    };
    for (const Case& c : {Case{"no item", json::object(), 5, getlocal("item_1128") + getlocal("not_enough")},
                          Case{"full count", {{"1128", 1}}, 20, "Your raid tokens are full."}}) {
        SCOPED_TRACE(c.name);
        items(c.held);
        user({{"level", 40}, {"rob", c.rob}, {"robst", kNow}, {"gem", 500}});
        auto dialog = open<RobPieceUseItemDialog>(2);
        ASSERT_TRUE(tap(*dialog, "useButton"));
        EXPECT_TRUE(commands().empty());
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
        dialog->close();
        runFrames(30);
    }
}

// Buying always asks for one item here, and the dialog stays open after the reply, so that the
// item can then be used.
TEST_F(RobPieceDialogsTest, BuyingGetsOneForItsPriceAndKeepsTheDialogOpen) {
    auto dialog = open<RobPieceUseItemDialog>(2);
    EXPECT_EQ(dialog->price(), 10) << "the item has no shop row";
    EXPECT_EQ(text(*dialog, "diamondLabel"), "10");
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    ASSERT_EQ(commands(), (std::vector<std::string>{"shop.buyitem"}));
    EXPECT_EQ(sent().back()["params"], json({{"itemId", "1128"}, {"num", 1}}));
    answer();
    runFrames(30);
    EXPECT_TRUE(dialog->isRunning());
}

TEST_F(RobPieceDialogsTest, GemsShortOfThePriceOfferTheRechargeAndSendNothing) {
    // One gem short of the price of 10, the closest amount that must still be refused.
    user({{"level", 40}, {"rob", 5}, {"robst", kNow}, {"gem", 9}});
    auto dialog = open<RobPieceUseItemDialog>(2);
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    runFrames(2);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(isOpen("CommonMsgBoxDialog"));
}

// Kind 1 stands for item 1130 and kind 2 for 1128. They share the dialog but not the request, so
// the item id is checked before the command.
TEST_F(RobPieceDialogsTest, TheProtectionItemUsesItsOwnRequest) {
    items({{"1130", 1}});
    auto dialog = open<RobPieceUseItemDialog>(1);
    EXPECT_EQ(dialog->itemId(), "1130");
    ASSERT_TRUE(tap(*dialog, "useButton"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"expedition.userobprotect"}));
}

// The part gives the name and the last digit the number: 100704 and 101004 both end in 4 but
// belong to different parts.
TEST_F(RobPieceDialogsTest, ThePieceInfoNamesThePieceByItsLastDigit) {
    struct Case {
        const char* pieceId;
        const char* name;
    };
    for (const Case& c :
         {Case{"100704", "Super-Heavy Shells piece 4"}, Case{"101004", "High-Pressure Boilers piece 4"}}) {
        SCOPED_TRACE(c.pieceId);
        auto dialog = open<RobPiecePieceInfoDialog>(std::string(c.pieceId));
        EXPECT_EQ(text(*dialog, "pieceNameLabel"), c.name);
        dialog->close();
        runFrames(30);
    }
}

// A held piece gets only a close button. A missing one gets cancel and rob, and rob must both open
// the rivals and close this dialog.
TEST_F(RobPieceDialogsTest, ThePieceInfoOffersRobOnlyForAPieceNotHeld) {
    auto held = open<RobPiecePieceInfoDialog>(std::string("100701"));
    EXPECT_TRUE(shown(*held, "closeBtButton"));
    EXPECT_FALSE(shown(*held, "robButton"));
    held->close();
    runFrames(30);

    auto missing = open<RobPiecePieceInfoDialog>(std::string("100704"));
    EXPECT_FALSE(shown(*missing, "closeBtButton"));
    EXPECT_TRUE(shown(*missing, "cancelButton"));
    ASSERT_TRUE(tap(*missing, "robButton"));
    runFrames(30);
    EXPECT_TRUE(isOpen("RobPieceRivalDialog"));
    EXPECT_FALSE(missing->isRunning());
}

// With 200 wide letters the name must wrap within 305 and not grow sideways.
TEST_F(RobPieceDialogsTest, ALongPieceNameWrapsInItsBox) {
    auto dialog = open<RobPiecePieceInfoDialog>(std::string("100704"));
    auto* name = dialog->field<engine::Label>("pieceNameLabel");
    name->setString(std::string(200, 'W'));
    EXPECT_LE(name->contentSize().width, 305);
}

}  // namespace
}  // namespace rob_piece_test
