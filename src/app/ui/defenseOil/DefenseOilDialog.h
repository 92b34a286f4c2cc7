#pragma once
// The oil-field defence: the wave to fight next (its number, clear condition, gold and items, its lead
// ship), the fights and free resets left today and, while a sweep runs, its remaining time. From it the
// player fights the next wave, sweeps waves already reached (the server clears one every 30 s), finishes a
// running sweep for gems, resets the run and buys fights and resets within the VIP limits.
//
// The server keeps every figure; each frame the screen derives what it shows from the expedition record's
// `defense` part and the server time. A fight tap freezes the display until the screen enters the scene
// again after the battle, or until the server refuses the fight.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/GameRequests.h"

class CommonDialog;
class RichTextNode;
namespace engine {
class RichText;
}

class DefenseOilDialog : public BaseDialog {
  public:
    static constexpr long long kSecondsPerWave = 30;
    static constexpr long long kFightPriceStep = 10;
    static constexpr long long kResetPriceStep = 100;
    // The names of the rich texts that stand in the layout's labels' places.
    static constexpr const char* kWaveLine = "curRoundRich";
    static constexpr const char* kFightsLine = "leftTimesRich";
    static constexpr const char* kRewardText = "rewardDescRich";

    // What one moment of the defence record shows.
    struct Sweep {
        long long wave = 1;
        bool running = false;
        // Seconds left of a running sweep.
        long long remaining = 0;
    };
    static Sweep sweepAt(const nlohmann::json& defense, long long serverTime);
    // "mm:ss", each part whole and of two digits at least.
    static std::string clockText(long long seconds);

    DefenseOilDialog();

    void fastTick(double dt) override;
    void updateShowUI(const std::string& timeText, long long gemCost, const nlohmann::json& defense);

    void cancelButtonClick();
    void endButtonClick();
    void resetButtonClick();
    void actionButtonClick();
    void campButtonClick();
    void rewardButtonClick();
    void rankButtonClick();
    void infoButtonClick();
    // The unlock gate of the sweep, finish, reset and fight: below the level it toasts and refuses.
    bool checkOpenState() const;

    void onEnter() override;

    long long currentWave() const { return currentWave_; }
    bool isMaxWave() const { return isMaxWave_; }
    bool isAttack() const { return isAttack_; }
    int maxWareNum() const { return maxWareNum_; }
    engine::RichText* waveLine() const { return waveLine_; }
    engine::RichText* fightsLine() const { return fightsLine_; }
    RichTextNode* rewardText() const { return rewardText_; }

  protected:
    void init() override;

  private:
    // True, after a silent check of the reply, when the screen left the scene before it came.
    bool leftBeforeReply(const engine::Reply& reply) const;
    void buildRichTexts();
    void drawWave(int wave);
    void drawItems(int wave);
    void setButtonShown(const char* name, bool shown, bool enabled);
    void confirmFinish(CommonDialog& box);
    // The confirm box of a purchase: gems short close it for the recharge offer; otherwise `send` goes out.
    using Send = std::function<void(GameRequests& requests, GameRequests::Callback callback)>;
    void buyWithGems(long long price, const std::string& askKey, Send send, const std::string& successKey,
                     const std::string& failKey);

    long long currentWave_ = 1;
    int maxWareNum_ = 0;
    bool isMaxWave_ = false;
    bool saodanging_ = false;
    bool isAttack_ = false;
    // Children of the layout's panels, made once by buildRichTexts.
    engine::RichText* waveLine_ = nullptr;
    engine::RichText* fightsLine_ = nullptr;
    RichTextNode* rewardText_ = nullptr;
};
