// The VIP screen: paging from the player's level, the gift pack's red dot, button and stamp from the shop
// record, the purchase's refusals and its request, the toasts of the reply, and the badge that buying
// clears.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/ui/charge/ChargeFixture.h"
#include "app/ui/vip/VipDialog.h"
#include "app/ui/vip/VipPackageCellUi.h"
#include "app/ui/vip/VipShowInfoUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vip_test {
namespace {

using nlohmann::json;

// Checks the VIP screen, its gift packs and the VIP badge against two pieces of data: the player's
// VIP level and gems, and the shop record of goods already bought. This helper builds that record
// with one purchase for each id, and with no ids it gives an empty info object, not null. Tests
// fill the data, build the dialog or a single pack, tap, and play the server's reply. Packs follow
// later changes of the record, but a frame has to run before their dot and button are read.
json bought(std::initializer_list<const char*> goods) {
    json info = json::object();
    for (const char* id : goods)
        info[std::string("item") + id] = {{"num", 1}};
    return {{"shop", {{"info", info}}}};
}

class VipDialogTest : public charge_test::ChargeTest {
  protected:
    std::shared_ptr<VipPackageCellUi> pack(long long level) {
        auto cell = show<VipPackageCellUi>(level);
        runFrames(1);
        return cell;
    }
    static bool dot(BaseUi& cell) { return cell.field("tipBuyImgage")->isVisible(); }
    static std::string buttonTitle(BaseUi& cell) {
        return cell.field<engine::Button>("buyButton")->titleText();
    }
};

TEST_F(VipDialogTest, TheScreenOpensOnThePlayersLevelAndPagesWithinTheTable) {
    // VIP 40 lies beyond the table and opens its last level, 15. The arrows follow from that: no
    // left one at 0 and no right one at 15.
    struct Case {
        long long vip;
        long long opened;
    } cases[] = {{3, 3}, {0, 0}, {40, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        fill({{"user", {{"vip", c.vip}}}});
        auto dialog = BaseUi::make<VipDialog>();
        dialog->show();
        runFrames(1);
        EXPECT_EQ(dialog->shownLevel(), c.opened);
        EXPECT_EQ(dialog->field("vipLeftButton")->isVisible(), c.opened > 0);
        EXPECT_EQ(dialog->field("vipRightButton")->isVisible(), c.opened < 15);
        dialog->close();
    }
    fill({{"user", {{"vip", 0}}}});
    auto dialog = BaseUi::make<VipDialog>();
    dialog->show();
    runFrames(1);
    ASSERT_TRUE(tap(*dialog, "vipRightButton"));
    EXPECT_EQ(dialog->shownLevel(), 1);
    // The side labels name the neighbours of the shown level, so level 1 stands between V0 and V2.
    EXPECT_EQ(dialog->field<engine::Label>("lbLeftVip")->string(), "V0");
    EXPECT_EQ(dialog->field<engine::Label>("lbRightVip")->string(), "V2");
    EXPECT_EQ(dialog->page()->level(), 1);
    EXPECT_FALSE(VipShowInfoUi::privileges(1).empty());
}

TEST_F(VipDialogTest, AtVipZeroOnlyTheLevelZeroPackShowsTheDotWhileUnbought) {
    fill({{"user", {{"vip", 0}}}});
    fill(bought({}));
    auto zero = pack(0);
    // The level 1 pack is out of reach for VIP 0: it shows no dot, although it is unbought and its
    // button still reads as buyable.
    auto one = pack(1);
    EXPECT_TRUE(dot(*zero));
    EXPECT_FALSE(dot(*one));
    // 1022 is the goods id of the level 0 pack. The cells are not rebuilt, so the changes checked
    // below come from the record alone.
    fill(bought({"1022"}));
    runFrames(1);
    EXPECT_FALSE(dot(*zero));
    EXPECT_EQ(buttonTitle(*zero), getlocal("alreadyBuy"));
    EXPECT_FALSE(zero->field<engine::Button>("buyButton")->isEnabled());
    EXPECT_TRUE(zero->field("buyImage")->isVisible());
    EXPECT_EQ(buttonTitle(*one), getlocal("buy"));
}

TEST_F(VipDialogTest, BuyingChecksTheVipLevelBeforeTheGemsAndAcceptsTheExactPrice) {
    // The level 3 pack costs 88 gems: 87 is refused and 88 is sent, so a balance equal to the
    // price is enough.
    struct Case {
        long long vip, gem, level;
        const char* refusal;  // null: sent
    } cases[] = {
        {3, 1'000'000, 4, "error_vipNotEnough"},
        {3, 87, 3, "error_gemNotEnough"},
        {3, 88, 3, nullptr},
        {15, 29888, 14, nullptr},
        {15, 35887, 15, "error_gemNotEnough"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fill({{"user", {{"vip", c.vip}, {"gem", c.gem}}}});
        // Requests pile up over the cases, so each case compares with the count taken before its
        // own tap.
        const auto before = socket->requests().size();
        auto cell = pack(c.level);
        tap(*cell, "buyButton");
        if (c.refusal) {
            EXPECT_EQ(socket->requests().size(), before);
            EXPECT_EQ(toasts().back(), getlocal(c.refusal));
        } else {
            // An ASSERT, because the next line reads the last request and must not do so when none
            // was sent.
            ASSERT_EQ(socket->requests().size(), before + 1);
            const json sent = json::parse(socket->requests().back().text);
            EXPECT_EQ(sent["cmd"], "shop.buyitem");
            EXPECT_EQ(sent["params"], json({{"itemId", cell->goodsId()}, {"num", 1}}));
            answer();
        }
        cell->removeFromParent();
    }
    // The fallback is -1, so a 0 here means that the field is present and holds 0, not that it is
    // missing.
    EXPECT_EQ(engine::wholeOr(engine::member(shopCfg::get("1256"), "originalsale"), -1), 0);
    EXPECT_EQ(engine::wholeOr(engine::member(shopCfg::get("1257"), "originalsale"), -1), 0);
}

TEST_F(VipDialogTest, APurchaseToastsItsOutcomeAndTheBadgeFollowsTheShopRecord) {
    fill({{"user", {{"vip", 3}, {"gem", 500}}}});
    // The packs of levels 0 to 2 are bought, which leaves 1025 of level 3 as the one pack a VIP 3
    // player can still buy. That keeps the badge on, and buying it turns the badge off.
    fill(bought({"1022", "1023", "1024"}));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_VIP"));
    auto cell = pack(3);
    tap(*cell, "buyButton");
    answer(bought({"1022", "1023", "1024", "1025"}));
    EXPECT_EQ(toasts().back(), getlocal("shop_buySuccess"));
    runFrames(1);
    EXPECT_EQ(buttonTitle(*cell), getlocal("alreadyBuy"));
    EXPECT_FALSE(dot(*cell));
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_VIP"));

    auto next = pack(2);
    fill({{"user", {{"vip", 3}, {"gem", 500}}}});
    // The empty record has to replace the earlier purchases, not merge with them; otherwise this
    // pack would still read as bought in the last check.
    fill(bought({}));
    runFrames(1);
    tap(*next, "buyButton");
    // A code other than 0 is a failed purchase: the toast says so and the pack stays on sale.
    answer(json::object(), 12);
    EXPECT_EQ(toasts().back(), getlocal("shop_buyFail"));
    EXPECT_EQ(buttonTitle(*next), getlocal("buy"));
}

}  // namespace
}  // namespace vip_test
