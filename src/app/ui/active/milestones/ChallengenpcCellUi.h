#pragma once
// One tier row of the campaign-challenge rewards: "n challenges" with the player's progress (capped at
// the need), the tier's rewards side by side and the claim button in its three states (not reached,
// claimable, claimed), which the row applies again every frame from the state. A claim calls the owner's
// callback right after it is sent, whether or not the request queue takes it.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/active/ActivityPage.h"

class ChallengenpcCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;
    static constexpr double kLineGap = 6;
    static constexpr double kRewardLeft = 20;
    static constexpr double kRewardStride = 110;

    explicit ChallengenpcCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }
    // The tier's need and the player's count, as numbers (a missing one counts 0).
    double need() const;
    double have() const;
    activityPage::MarkState markState() const;

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void refresh();
    void getButtonClick();
    const nlohmann::json& tier() const;

    std::string key_;
    Callback callback_;
};
