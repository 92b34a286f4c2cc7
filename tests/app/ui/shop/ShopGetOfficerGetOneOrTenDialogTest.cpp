/*
 * Drives the dialog that offers one recruit or ten, from the touch to the request on the fake
 * socket and on to what the reply opens. A test fills the player's items and last free recruits
 * first, then opens the dialog for a kind, taps a side and reads the command sent. Requests pile
 * up on the socket during a test, so a repeated case compares with the count taken before its tap.
 * The answer goes to the latest request: a success swaps the choice for a result dialog, and a
 * refusal leaves it open.
 */
#include "app/ui/shop/ShopGetOfficerGetOneOrTenDialog.h"

#include "ShopFixture.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/shop/ShopGetOfficerShowOneDialog.h"
#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

class OnceOrTenTest : public shop_test::ShopTest {
  protected:
    // Runs one frame after showing, so that the labels and touches can be used. The caller closes
    // the dialog if it opens several in turn.
    std::shared_ptr<ShopGetOfficerGetOneOrTenDialog> open(int kind) {
        auto dialog = BaseUi::make<ShopGetOfficerGetOneOrTenDialog>(kind);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // A missing label reads as empty text, so a comparison with real text fails instead of
    // crashing.
    static std::string text(BaseUi& screen, const char* label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "";
    }
};

TEST_F(OnceOrTenTest, EachSideSendsItsRowWithTheFreeFlagOnlyWhileTheFreeRecruitIsDue) {
    struct Case {
        int kind;
        const char* button;
        long long pt3;
        int spy;
        int free;
    };
    // The second number sent is the free flag. Kind 3 is due 259200 seconds, three days, after its
    // last free recruit, so an hour ago gives 0. The ten side sends 0 even while the single
    // recruit is free.
    const Case cases[] = {
        {1, "OnceButton", 0, 1, 0},
        {1, "tenButton", 0, 6, 0},
        {2, "OnceButton", 0, 2, 1},
        {2, "tenButton", 0, 7, 0},
        {3, "OnceButton", shop_test::kNow - 3600, 3, 0},
        {3, "OnceButton", shop_test::kNow - 259200, 3, 1},
        {3, "tenButton", shop_test::kNow - 259200, 5, 0},
        {4, "OnceButton", 0, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.button + " pt3 " + std::to_string(c.pt3));
        // The stock covers either side of the rows, so the flag depends on the times alone. Kind
        // 2's last free recruit is set one day back, which makes it due in both of its rows.
        player(55, {{"1267", 10}, {"1269", 10}, {"1271", 10}, {"1272", 1}}, shop_test::kNow - 86400, c.pt3);
        auto dialog = open(c.kind);
        // The label belongs to the single side. In a ten row the flag is 0 although the single
        // recruit may be due, as for kind 2, so checking the label there would fail wrongly.
        if (std::string(c.button) == "OnceButton") {
            EXPECT_EQ(dialog->field<engine::Label>("fivelable1")->isVisible(), c.free == 1);
        }
        const auto before = socket->requests().size();
        ASSERT_TRUE(tap(*dialog, c.button));
        ASSERT_EQ(socket->requests().size(), before + 1);
        EXPECT_EQ(sent().back(),
                  (json{{"cmd", "officer.buyofficer"}, {"params", {{"spy", c.spy}, {"free", c.free}}}}));
        // A refusal keeps the results from opening. The dialog therefore stays and is closed by
        // hand before the next row opens its own.
        answer({}, 7);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(OnceOrTenTest, KindFourHasNoTenRecruit) {
    auto dialog = open(4);
    EXPECT_EQ(text(*dialog, "tenPriceLable"), "—");
    EXPECT_EQ(text(*dialog, "oncePriceLable"), "1");
    EXPECT_EQ(text(*dialog, "onceTitleLable"), getlocal("shop_officer_get4"));
    EXPECT_EQ(text(*dialog, "tenTitleLable"), getlocal("shop_officer_ten"));
    // The ten side has no row to send for this kind, so the touch must leave the socket empty.
    touch.tap(dialog->field("tenButton"));
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(OnceOrTenTest, TooFewItemsAndNoFreeRecruitShowTheItemAndForKindsTwoAndThreeThePacks) {
    // Nine of item 1267 are one short of a ten-recruit, and item 1271 isn't held at all. Both free
    // recruits were used an hour ago, so none is due.
    player(55, {{"1267", 9}}, shop_test::kNow - 3600, shop_test::kNow - 3600);
    auto first = open(1);
    ASSERT_TRUE(tap(*first, "tenButton"));
    EXPECT_EQ(toasts().back(), getlocal("item_1267") + getlocal("not_enough"));
    EXPECT_EQ(top<CommonNewDialog>(), nullptr) << "kind 1 has no packs";

    auto third = open(3);
    ASSERT_TRUE(tap(*third, "OnceButton"));
    EXPECT_EQ(toasts().back(), getlocal("item_1271") + getlocal("not_enough"));
    auto packs = top<CommonNewDialog>();
    ASSERT_NE(packs, nullptr);
    // The packs open for the kind whose item ran short, here 3, and no request goes out.
    EXPECT_EQ(packs->showType(), 3);
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(OnceOrTenTest, TheCrossAndTheBackdropSendNothingAndOnlyTheCrossCloses) {
    auto dialog = open(3);
    // A point on the backdrop, away from the dialog's buttons. The choice must still be on top two
    // frames later.
    touch.tapAt({40, 40});
    runFrames(2);
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), dialog);
    ASSERT_TRUE(tap(*dialog, "closeButton"));
    runFrames(2);
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), nullptr);
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(OnceOrTenTest, ASuccessClosesTheDialogAndShowsTheResultsOfItsSize) {
    auto dialog = open(3);
    // The ten of item 1271 that the fixture gives the player are just enough for this side.
    ASSERT_TRUE(tap(*dialog, "tenButton"));
    answer(fixture("officer.buyofficer+spy=5.json"));
    runFrames(2);
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), nullptr);
    auto ten = top<ShopGetOfficerShowTenDialog>();
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->results().size(), 10u);

    // One item covers the single recruit that follows, whatever the stock was after the first
    // reply.
    ModelCenter::instance().fill({{"storage", {{"info", {{"1271", 1}}}}}});
    auto again = open(3);
    ASSERT_TRUE(tap(*again, "OnceButton"));
    answer({}, 7);
    runFrames(2);
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), again) << "a refusal keeps the choice open";
    again->close();
    runFrames(1);
    answer(fixture("officer.buyofficer+spy=3.json"));
    runFrames(2);
    EXPECT_EQ(top<ShopGetOfficerShowOneDialog>(), nullptr) << "a reply after the dialog closed does nothing";
}

TEST_F(OnceOrTenTest, TheGlowsPulseApartAndTheFieldHoldsTheTenSidesBook) {
    auto dialog = open(3);
    auto* timeline = dialog->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isLooping());
    auto* one = dialog->field("officerOnePGB");
    auto* ten = dialog->field("officerTenPBG");
    // Jumps to a frame and stops there, so that both opacities are read from the same moment and
    // no running time disturbs them.
    const auto at = [&](int frame) {
        timeline->gotoFrameAndPause(frame);
        return std::make_pair(static_cast<int>(one->opacity()), static_cast<int>(ten->opacity()));
    };
    EXPECT_EQ(at(0), std::make_pair(255, 255));
    const auto forty = at(40);
    EXPECT_GT(forty.first, 102) << "the single side's glow is lowest only at 50";
    // The ten side reaches its low of 102 at frame 40 and is still there at 50, when the single
    // side arrives. Both are back at 255 by frame 100, so the loop closes without a jump.
    EXPECT_EQ(forty.second, 102);
    EXPECT_EQ(at(50), std::make_pair(102, 102));
    EXPECT_EQ(at(100), std::make_pair(255, 255));
    auto* book = dialog->field<engine::Sprite>("ExplorationFloor");
    ASSERT_NE(book, nullptr);
    // The parent shows which side the field name leads to, so a picture set through it changes the
    // ten side.
    EXPECT_EQ(book->parent(), dialog->field("officerTenPanel"));
}

}  // namespace
