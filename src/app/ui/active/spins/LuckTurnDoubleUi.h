#pragma once
// The lucky turntable's result: the spin's three prizes, and for a critical multiplier of the server (2, 6
// or 30) a banner, a prompt, the multiplied prizes with their counts in green half a second later and the
// slots' particle effects restarted. Its left button spins again of the opening kind (free while free spins
// last, then ordinary; a luxury spin stays luxury) with the price of that spin above it; its right button,
// or a tap beside its panel, closes it.
//
// The count update is the dialog's own timer: a refill or a close cancels it, so an older result never
// writes over a newer one and nothing touches a closed dialog. A banner leaves at the end of its own
// fade-out. One spin-again request is out at a time (`sending`), cleared by its reply or, since the queue
// drops a duplicate and gives a head up without calling back, once the queue's give-up time has passed.

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Scheduler.h"

class CommonItemCellUi;

class LuckTurnDoubleUi : public BaseDialog {
  public:
    using Callback = std::function<void()>;

    static constexpr double kCountDelay = 0.5;
    static constexpr double kBannerScale = 1.7;
    static constexpr double kBannerY = 300;
    static constexpr double kBannerWait = 1;
    static constexpr double kBannerFade = 0.6;
    static constexpr engine::Color3B kMultipliedColour{40, 219, 114};
    // After this the spin-again request counts as lost: the queue has given up its head by then.
    static double sendingGiveUp();

    // The prompt's text key of a multiplier; empty for anything but 2, 6 and 30.
    static std::string promptOf(int rate);
    // The multiplier of a reply record: `rate` when it is 2, 6 or 30, else 0.
    static int rateOf(const nlohmann::json& record);

    // `title` is not shown (the title image is), `callback` never called and `agent` only kept.
    LuckTurnDoubleUi(std::string title, nlohmann::json rewards, int types, Callback callback = {},
                     std::weak_ptr<BaseUi> agent = {});

    // Draws the current record into the slots and starts the critical step.
    void addLuckyturnReward();
    // The banner and the prompt of `multiplier`, and the count update `counts` half a second later.
    void runRewardAction(int multiplier, std::function<void()> counts);
    void playParticle();
    void fastTick(double dt) override;
    void close() override;
    void onExit() override;

    void bottomButton1Click();
    void bottomButton2Click();

    const nlohmann::json& dateRewards() const { return dateRewards_; }
    int rewardTypes() const { return rewardTypes_; }
    long long lastClickTime() const { return lastClickTime_; }
    bool sending() const { return sending_; }
    CommonItemCellUi* cell(int slot) const { return cells_.at(static_cast<std::size_t>(slot)); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void updateCounts();
    void cancelCounts();
    void spin(int kind);
    void sent();

    std::string title_;
    nlohmann::json dateRewards_;
    int rewardTypes_ = 0;
    std::weak_ptr<BaseUi> agent_;
    long long lastClickTime_ = 0;
    bool sending_ = false;
    std::array<CommonItemCellUi*, 3> cells_{};
    engine::Scheduler::TimerId countTimer_ = 0;
    engine::Scheduler::TimerId sendingTimer_ = 0;
};
