/*
 * Decides whether a recharge may go to the store and builds the record that is handed over.
 * `ChargePurchase::buy` runs the checks in order and stops at the first refusal: pay switch,
 * month-card rule, the guard for some editions, click interval, then the record itself. The
 * functions in `charge` take the time and the stored values as arguments or read the current
 * models, and they show no messages; toasts and the wait layer belong to `buy`.
 */
#include "app/ui/charge/ChargePurchase.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/models/DailyTasks.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr long long kDay = 86400;
constexpr long long kGuardSeconds = 1800;
constexpr const char* kGuardKey = "prevent_invalid_check";
constexpr const char* kGuardedEditions = "p11007";
constexpr const char* kJapaneseFlag = "500040";
constexpr std::string_view kStoreIdEditions[] = {"p11007001", "p11007003", "p11007004", "p11006005"};

// The configured key wins; the built-in one serves while commonCfg is not loaded or has no text
// for it.
std::string guardKey() {
    const std::string key =
        commonCfg::isLoaded() ? commonCfg::instance().text("ud_prevent_invalid_check") : "";
    return key.empty() ? kGuardKey : key;
}

}  // namespace

namespace charge {

bool judgeForMonthCard(const nlohmann::json& product, long long cardEnd, long long now,
                       const nlohmann::json& dailyTasks) {
    const long long dayLimit = engine::wholeOr(engine::member(product, "dayLimit"), 0, "dayLimit");
    if (dayLimit == 0) return true;
    // An ended card blocks nothing, and leaving here keeps the difference below positive.
    if (cardEnd <= now) return true;
    // Rounds up, so a started day counts whole: 90000 seconds left make 2 days. With `dayLimit` 40
    // and `dayCount` 30 the limit is 10, so 11 days left pass when neither task is present (11 - 1
    // = 10) and are refused when one is.
    long long days = (cardEnd - now + kDay - 1) / kDay;
    const long long limit = dayLimit - engine::wholeOr(engine::member(product, "dayCount"), 0, "dayCount");
    const bool paidTasks = dailyTasks.is_object() && (dailyTasks.contains("t4") || dailyTasks.contains("t5"));
    if (days > 0 && !paidTasks) --days;
    return days <= limit;
}

std::optional<double> preventInvalidCheck(const std::string& stored, const std::string& accountId,
                                          long long now) {
    if (stored.empty()) return std::nullopt;
    const auto comma = stored.find(',');
    // Without a comma `find` gives npos, so the whole text is compared as the account id and
    // `when` stays empty.
    if (stored.substr(0, comma) == accountId) return std::nullopt;
    const std::string when = comma == std::string::npos ? "" : stored.substr(comma + 1);
    char* end = nullptr;
    const double at = std::strtod(when.c_str(), &end);
    // The time must be a finite number that fills the whole text; "12x" stops `strtod` before the
    // end and counts as no time.
    if (when.empty() || end == when.c_str() || *end != '\0' || !std::isfinite(at)) {
        engine::log("purchase guard: the stored record has no time; the guard passes");
        return std::nullopt;
    }
    const double elapsed = static_cast<double>(now) - at;
    if (elapsed > kGuardSeconds) return std::nullopt;
    // Minutes still to wait: 600 seconds after the stored time gives 30 - 10 = 20.
    return 30 - elapsed / 60;
}

std::optional<PayRecord> payRecord(const std::string& productKey, engine::TargetPlatform target) {
    const nlohmann::json& row = gemCfg::get(productKey);
    const std::string cash = engine::valueText(engine::member(row, "cash"));
    const PlatCfg::Row& edition = PlatCfg::instance().running();
    const std::string storeId = edition.productId(productKey);
    const std::string flag = Misc::instance().paymentFlagText(target);
    const std::string plat = getPlatId();

    PayRecord record;
    record.paymentFlag = flag;
    const bool uidAsName = (getPlatLanguage() == "jp" && flag == kJapaneseFlag) || plat == "p11004001";
    bool sendsStoreId = false;
    // Here the platform id must match an entry exactly, unlike the substring test in `buy`. The
    // loop's `edition` hides the platform row of the same name only inside the loop.
    for (std::string_view edition : kStoreIdEditions)
        sendsStoreId = sendsStoreId || plat == edition;
    // Refused before any field is filled, so a record with an empty product id is not sent for
    // these editions.
    if (sendsStoreId && storeId.empty()) {
        engine::log("purchase: the edition has no store product for ", productKey);
        return std::nullopt;
    }
    record.Role_Name = uidAsName ? Player::instance().uidText() : Player::instance().nickname();
    record.Product_Name = uidAsName ? cash : cash + getlocal("gem");
    record.Product_Id = sendsStoreId ? storeId : productKey;

    record.Product_Price = engine::valueText(engine::member(row, "sale"));
    record.Server_Id = base().curZoneID ? std::to_string(*base().curZoneID) : "";
    record.Role_Id = Player::instance().uidText();
    record.Role_Grade = std::to_string(Player::instance().level());
    record.Role_Balance = std::to_string(Player::instance().gem());
    record.Coin_Num = cash;
    // The store id travels here even when `Product_Id` carries our own key. `dump` turns the
    // object into text, which `private_data` repeats below.
    record.ext =
        nlohmann::json{{"Platform_Product_Id", storeId}, {"Product_Name_SBPayment", cash + "Diamond"}}.dump();
    record.Platform_UserId = record.Role_Id;
    record.private_data = record.ext;
    record.WebPay_Url = edition.text("webPayUrl");
    return record;
}

}  // namespace charge

void ChargePurchase::buy(const std::string& productKey) {
    if (!SwitchRecord::instance().isOn("funcPay", false)) {
        CommonDialogTool::tips(getlocal("norecharge"));
        return;
    }
    // One reading of the server's time serves both the card rule and the guard; the click interval
    // further down uses the local clock instead.
    const long long now = base().serverTime;
    if (!charge::judgeForMonthCard(gemCfg::get(productKey), Shop::instance().monthCardEnd(), now,
                                   DailyTasks::instance().GetDailyTasks())) {
        CommonDialogTool::tips(getlocal("charge_g7_buyFailedTip"));
        return;
    }
    if (getPlatId().find(kGuardedEditions) != std::string::npos) {
        const std::string stored = engine::KeyValueStore::current().getString(guardKey());
        if (auto minutes =
                charge::preventInvalidCheck(stored, Player::instance().getPid().value_or(""), now)) {
            CommonDialogTool::tips(getlocal("charge_prevent_invalid_check", {*minutes}));
            return;
        }
    }
    const auto clock = static_cast<long long>(std::floor(engine::Clock::current().now()));
    // Compares whole seconds: after a tap at 100.9, stored as 100, one at 101.5 is dropped
    // silently and one at 102.0 passes. A dropped tap leaves the stored time alone, so steady
    // tapping does not extend the wait.
    if (clock - lastClickTime_ <= 1) return;
    lastClickTime_ = clock;

    PlatformManager& platform = PlatformManager::instance();
    const auto record = charge::payRecord(productKey, platform.target());
    if (!record) {
        CommonDialogTool::tips(getlocal("error_pay_fail"));
        return;
    }
    // Raised before `Pay`, so the layer is already up when the store's answer comes to take it
    // down.
    if (platform.payReachesStore()) {
        base().setWait();
        base().setNetWait(kStoreWait);
    }
    platform.Pay(*record);
}
