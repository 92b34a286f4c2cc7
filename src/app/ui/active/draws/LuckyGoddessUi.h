#pragma once
// The wishing well page of the activity hub: one wish for gems, ten wishes for more, or one free wish once
// the cooldown since the last free one has run out; the well's gem total and the server's wish log, the
// player's wish points, the activity's dates and time left, and the prize preview, the point rewards and the
// rules in message boxes. The server grants the wishes; a granted wish shows its prizes in the popup whose
// again button repeats the same button's choice, and the log is asked for again at once.
//
// Prices and the cooldown are the configuration's at the page's build. A `freeCd` or `gettime` that is no
// number leaves the free wish closed. While the state is gone nothing is redrawn, the popup's again action
// does nothing and the log is not refreshed.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Label;
class ListView;
}  // namespace engine

class LuckyGoddessUi : public BaseUi {
  public:
    static constexpr const char* kKey = "wishwell";
    static constexpr double kDesignHeight = 960;
    static constexpr double kWellTextScale = 0.4;
    static constexpr int kLogFontSize = 23;
    enum Wish { kFree = 0, kOne = 1, kTen = 2 };

    LuckyGoddessUi();

    // The seconds until the next free wish, 0 when it is free now, none when the state cannot say (no
    // state, or a `gettime` or cooldown that is no number: then it is not free).
    std::optional<double> secondsToFree() const;
    bool freeWishOpen() const;
    // The countdown's text: hours (two digits or more), minutes and seconds.
    static std::string clockText(double seconds);
    // `rate` × 100 in its shortest decimal form, taken from the rate's decimal text (0.15 gives "15",
    // 0.125 "12.5", "0.3" "30"); a value that is no decimal number is shown as it is.
    static std::string percentOf(const nlohmann::json& rate);
    // One row of the log, every server value escaped for the markup.
    static std::string logRow(const nlohmann::json& entry);

    // Sends the wish of `kind` after the price check; false (with the toast) when the gems are short.
    bool setTakeReward(int kind);
    void updateRewardLog();

    void fastTick(double dt) override;
    void take1ButtonClick();
    void take10ButtonClick();
    void lookButtonClick();
    void chargeButtonClick();
    void infoButtonClick();

    engine::ListView* logList() const { return pListInfoView_.get(); }
    engine::Label* wellTotal() const { return pTextArtValue_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void screenAdaptation();
    void initLoading();
    void showFreeState();
    void showLog(const nlohmann::json& data);

    std::string pActiveKey_ = kKey;
    double pCost1_ = 0;
    double pCost10_ = 0;
    std::optional<double> pFreeCd_;
    std::shared_ptr<engine::ListView> pListInfoView_;
    std::shared_ptr<engine::Label> pTextArtValue_;
    std::shared_ptr<engine::Label> pTextArtValue2_;
    std::shared_ptr<engine::Label> art_text_;
};
