#pragma once
// The result of a lucky-turn spin: the three drawn rewards in three slots, and, where slots hold the same
// reward, a critical hit (two alike: ×2, three alike: ×6, three alike with equal counts: ×30) announced
// by a banner, the multiplied counts written half a second later and a particle burst on every slot. Its
// first button spins again of the opening spin's kind (a free spin while the player has one, else a paid
// one; a luxury spin is always paid); each result refills the slots and is handed to the opener, the
// agent, which is held weakly. A result's delayed counts are the dialog's own timer: a refill or a close
// cancels it, so an older result never writes over a newer one and nothing touches a closed dialog.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Scheduler.h"

class CommonItemCell;
namespace engine {
class Label;
}

// The opener of the result dialog, told of every further result.
class LuckyturnAgent {
  public:
    virtual ~LuckyturnAgent() = default;
    virtual void addLuckyturnReward(const nlohmann::json& result) = 0;
};

class CommonCongratulations : public BaseDialog {
  public:
    using Callback = std::function<void()>;

    static constexpr double kCellScale = 1.4;
    static constexpr double kCountDelay = 0.5;
    static constexpr double kBannerScale = 1.7;
    static constexpr double kBannerY = 300;
    static constexpr double kBannerWait = 1;
    static constexpr double kBannerFade = 0.6;
    static constexpr engine::Color3B kMultipliedColour{40, 219, 114};

    // The outcome of three drawn rewards: which slots are multiplied (from 0), by what, and the prompt's
    // text key; no factor when no two slots match.
    struct Judgement {
        std::array<bool, 3> multiplied{};
        std::optional<int> factor;
        std::string prompt;
    };
    static Judgement judge(const std::array<std::string, 3>& rewards);

    // `callback` is accepted for the opener's sake and never called.
    CommonCongratulations(std::string title, nlohmann::json result, int rewardTypes, Callback callback = {},
                          std::weak_ptr<LuckyturnAgent> agent = {});
    ~CommonCongratulations() override;

    // Refills the slots with a result (`oneReward`, `twoReward`, `threeReward`) and judges it; with none,
    // placeholder rewards stand in the slots.
    void addLuckyturnReward(const std::optional<nlohmann::json>& result);
    void playParticle();
    void onExit() override;

    int rewardTypes() const { return rewardTypes_; }
    bool sending() const { return sending_; }
    CommonItemCell* cell(int slot) const { return cells_.at(static_cast<std::size_t>(slot)); }
    engine::Label* art_text1() const { return artText_.lock().get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void present(const Judgement& judgement, const std::array<long long, 3>& counts);
    void showBanner(int factor);
    void cancelCounts();
    void bottomButton1Click();
    void spin(int free);

    std::string title_;
    nlohmann::json result_;
    int rewardTypes_;
    std::weak_ptr<LuckyturnAgent> agent_;
    std::array<CommonItemCell*, 3> cells_{};
    std::weak_ptr<engine::Label> artText_;
    bool sending_ = false;
    engine::Scheduler::TimerId countTimer_ = 0;
};
