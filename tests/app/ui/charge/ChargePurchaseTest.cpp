// The purchase hand-over: the pay record by the naming rules and the device's payment flag, the month-card
// stacking rule, the device guard, the click interval, and the wait layer, which rises only where a store
// takes the purchase and goes with each of the store's answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChargeFixture.h"
#include "app/models/Misc.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/charge/ChargePurchase.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStore.h"

namespace charge_test {
namespace {

using engine::TargetPlatform;
using nlohmann::json;

constexpr long long kDay = 86400;

class ChargePurchaseTest : public ChargeTest {
  protected:
    // The virtual clock moves by advance, so the seconds between purchases are exact. It is
    // separate from the server time, which stays at kNow and feeds the month-card and guard rules.
    void SetUp() override {
        ChargeTest::SetUp();
        clock = std::make_shared<engine::VirtualClock>(1'000'000);
        engine::Clock::install(clock);
    }
    std::shared_ptr<engine::VirtualClock> clock;
};

TEST_F(ChargePurchaseTest, TheNamingRulesPickTheRoleNameProductNameAndProductId) {
    // Edition and flag count together: 500040 gives the Japanese edition the bare uid and gem
    // count, 500041 does not, and in the plain edition 500040 changes nothing.
    struct Case {
        const char* edition;
        json iosFlags;
        const char* roleName;
        bool gemWord;  // the gem count followed by the edition's word for gems, else the count alone
        const char* productId;
    } cases[] = {
        {"pChargeJp", {500040}, "1001", false, "g2"},
        {"pChargeJp", {500041}, "Ann \"Iron\" Lee", true, "g2"},
        {"p11004001", {1}, "1001", false, "g2"},
        {"p11007003", json::array(), "Ann \"Iron\" Lee", true, "fleet_gold_2"},
        {"pCharge", {500040}, "Ann \"Iron\" Lee", true, "g2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.iosFlags.dump());
        useEdition(c.edition);
        Misc::instance().setPaymentFlag(c.iosFlags);
        const auto record = charge::payRecord("g2", TargetPlatform::IPhone);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Role_Name, c.roleName);
        EXPECT_EQ(record->Product_Name, c.gemWord ? "300" + getlocal("gem") : "300");
        EXPECT_EQ(record->Product_Id, c.productId);
    }
}

TEST_F(ChargePurchaseTest, ThePayRecordCarriesThePlayerTheRowAndTheExtAsOneJsonObject) {
    Misc::instance().setPaymentFlag({7});
    Misc::instance().setPaymentFlagAndroid({9});
    const auto record = charge::payRecord("g2", TargetPlatform::Android);
    ASSERT_TRUE(record);
    // androidValues gives bare texts, so their order carries the meaning: a value moved or left
    // out shifts those after it. The ext is compared with itself here; its content is checked by
    // parsing below.
    const std::vector<std::string> thirteen = {
        "30", "g2",  "300Gems", "7",         "gold", "1", "1001", "Ann \"Iron\" Lee",
        "55", "500", "300",     record->ext, "9"};
    EXPECT_EQ(record->androidValues(), thirteen);
    const json ext = json::parse(record->ext);
    EXPECT_EQ(ext, json({{"Platform_Product_Id", "fleet_gold_2"}, {"Product_Name_SBPayment", "300Diamond"}}));
    EXPECT_EQ(record->private_data, record->ext);
    EXPECT_EQ(record->Platform_UserId, "1001");
    EXPECT_EQ(record->WebPay_Url, "https://pay.example/web");

    // The flag follows the device and does not fall back: an emptied Android list gives an empty
    // text although the iOS flag 7 is still set.
    EXPECT_EQ(charge::payRecord("g2", TargetPlatform::IPad)->paymentFlag, "7");
    EXPECT_EQ(charge::payRecord("g2", TargetPlatform::Linux)->paymentFlag, "");
    Misc::instance().setPaymentFlagAndroid(json::array());
    EXPECT_EQ(charge::payRecord("g2", TargetPlatform::Android)->paymentFlag, "");
}

TEST_F(ChargePurchaseTest, AStoreIdEditionWithoutTheProductsIdHandsNothingOver) {
    useEdition("p11007001");
    // Without an id there is no record at all, and buy has to end with no wait layer up, since no
    // store would answer to remove it.
    EXPECT_FALSE(charge::payRecord("g2", TargetPlatform::IPhone));
    fill({{"user", {{"pid", "1001"}}}});
    ChargePurchase().buy("g2");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(toasts().back(), getlocal("error_pay_fail"));
    EXPECT_FALSE(base().isWaitShown());
}

TEST_F(ChargePurchaseTest, TheMonthCardRuleCountsTheDaysLeftAgainstTheCardsLimit) {
    // The days left plus the card's own must fit the limit: 150 + 30 = 180 is allowed. With t4 one
    // second more is refused; without it there is some grace, and 151 days and 1 s is refused. A
    // product of zero days is not held to the limit.
    const json card = {{"dayCount", 30}, {"dayLimit", 180}};
    const json pack = {{"dayCount", 0}, {"dayLimit", 0}};
    const json paidTask = {{"t4", {{"f", 0}}}};
    const json otherTask = {{"t5", 1}};
    struct Case {
        const char* name;
        json product;
        long long left;
        json tasks;
        bool allowed;
    } cases[] = {
        {"150 days with t4", card, 150 * kDay, paidTask, true},
        {"150 days with t5", card, 150 * kDay, otherTask, true},
        {"150 days without", card, 150 * kDay, json::object(), true},
        {"150 days and 1 s with t4", card, 150 * kDay + 1, paidTask, false},
        {"150 days and 1 s without", card, 150 * kDay + 1, json::object(), true},
        {"151 days and 1 s without", card, 151 * kDay + 1, json::object(), false},
        {"a pack beside a full card", pack, 900 * kDay, paidTask, true},
        {"a card that ended this second", card, 0, paidTask, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(charge::judgeForMonthCard(c.product, kNow + c.left, kNow, c.tasks), c.allowed);
    }

    // This end time is too far off with or without t4, so the refusal does not hang on the
    // player's tasks.
    fill({{"shop", {{"monthcard", {{"et", kNow + 151 * kDay + 1}}}}}});
    ChargePurchase().buy("g7");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(toasts().back(), getlocal("charge_g7_buyFailedTip"));
}

TEST_F(ChargePurchaseTest, TheDeviceGuardRefusesAnotherAccountForHalfAnHour) {
    struct Case {
        // The stored text is an account and a time in seconds; the result is the minutes still to
        // wait. 1799999400 is 600 s before kNow, so 30 - 10 = 20. Exactly 1800 s still refuses
        // with 0.0, so callers must test the optional and not its value. The same account or an
        // unreadable text passes.
        const char* stored;
        std::optional<double> minutes;
    } cases[] = {
        {"", std::nullopt},        {"1001,1800000000", std::nullopt}, {"2002,1799998200", 0.0},
        {"2002,1799999400", 20.0}, {"2002,1799998199", std::nullopt}, {"2002,soon", std::nullopt},
        {"2002", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(charge::preventInvalidCheck(c.stored, "1001", kNow), c.minutes);
    }

    fill({{"user", {{"pid", "1001"}}}});
    // Another account, stored 30 s before kNow, leaves 29.5 minutes to wait.
    engine::KeyValueStore::current().setString("prevent_invalid_check", "2002,1799999970");
    useEdition("pCharge");
    ChargePurchase().buy("g2");
    EXPECT_EQ(paid.size(), 1u) << "an edition without p11007 never runs the guard";

    useEdition("p11007003");
    ChargePurchase().buy("g2");
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(toasts().back(), getlocal("charge_prevent_invalid_check", {29.5}));
}

TEST_F(ChargePurchaseTest, TapsInTheSameOrTheNextSecondSendOnePurchase) {
    ChargePurchase purchase;
    purchase.buy("g2");
    // The taps fall at 0.5, 1.5 and 2.5 s after the first. Those in the same and the next whole
    // second are dropped, whichever product they name. A dropped tap does not restart the
    // interval, or the one at 2.5 s would be refused too.
    clock->advance(0.5);
    purchase.buy("g3");
    clock->advance(1);
    purchase.buy("g2");
    EXPECT_EQ(paid.size(), 1u);
    clock->advance(1);
    purchase.buy("g2");
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(ChargePurchaseTest, WithThePaySwitchOffOnlyTheToastShows) {
    // A switch table without funcPay does not turn paying on.
    for (const json& off : {json{{"funcPay", 0}}, json::object()}) {
        fill({{"switch", off}});
        ChargePurchase().buy("g2");
        EXPECT_TRUE(paid.empty());
        EXPECT_FALSE(base().isWaitShown());
        EXPECT_EQ(toasts().back(), getlocal("norecharge"));
    }
}

TEST_F(ChargePurchaseTest, TheWaitLayerRisesOnlyForAStoreAndEachStoreAnswerRemovesIt) {
    // The plus turns each lambda into a plain function pointer, which gives the list one type.
    // Inside the loop, answer hides the fixture's method of that name.
    for (auto answer :
         {+[] { payfailCallBack(); }, +[] { PlatPayCallBack("ok"); }, +[] { showPayError("e"); }}) {
        // Five seconds keep each purchase clear of the click interval.
        clock->advance(5);
        ChargePurchase().buy("g2");
        ASSERT_TRUE(base().isWaitShown());
        answer();
        EXPECT_FALSE(base().isWaitShown());
    }
    EXPECT_EQ(paid.size(), 3u);

    onDesktop();
    clock->advance(5);
    // With no phone module nothing would answer, so a wait layer would stay up. The log names the
    // product but not the player, whose nickname contains Iron.
    ChargePurchase().buy("g2");
    EXPECT_FALSE(base().isWaitShown());
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_TRUE(loggedLineWith("product g2 is not handed over"));
    EXPECT_FALSE(loggedLineWith("Iron"));
}

}  // namespace
}  // namespace charge_test
