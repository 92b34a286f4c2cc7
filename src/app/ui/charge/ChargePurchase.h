#pragma once
// The hand-over of one recharge product to the phone's store, shared by the recharge screen and the
// one-yuan gift page. A tap passes the server's pay switch, the month-card stacking rule, the device guard
// (on the editions whose platform id holds "p11007") and the click interval, then the pay record goes to
// `PlatformManager::Pay`. The wait layer rises, for at most 10 s, only just before a hand-over that reaches
// a store; the store's native answers take it down.
//
// Nothing is credited here: the store's receipt goes to the game server, which checks it, and the player
// sees the purchase only when the server's data next fills `Player` and `Shop`. The guards only spare the
// player a purchase the server would not credit; the device guard's key is local storage anyone can edit.
// The pay record is never logged.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "app/platform/PlatformHelper.h"
#include "engine/device/DeviceService.h"

namespace charge {

// Whether a product may be bought while the monthly card ending at `cardEnd` runs: a plain pack
// (`dayLimit` 0) always; a card while the card's days left, less one when the daily tasks hold neither
// "t4" nor "t5", do not exceed `dayLimit` less `dayCount`.
bool judgeForMonthCard(const nlohmann::json& product, long long cardEnd, long long now,
                       const nlohmann::json& dailyTasks);

// The device guard against paying from a second account within 30 minutes: `stored` is the local
// storage's account id and server time joined by ",". Nothing when it passes, else the minutes to wait.
std::optional<double> preventInvalidCheck(const std::string& stored, const std::string& accountId,
                                          long long now);

// The pay record of a product by the edition's naming rules; nothing when the edition sends the store's
// product id and its platform row has none for the key.
std::optional<PayRecord> payRecord(const std::string& productKey, engine::TargetPlatform target);

}  // namespace charge

// One screen's purchases: the click interval lives as long as the screen.
class ChargePurchase {
  public:
    static constexpr double kStoreWait = 10;

    // Runs the whole chain for one product key; a refusal shows its toast and sends nothing.
    void buy(const std::string& productKey);

  private:
    long long lastClickTime_ = 0;
};
