#pragma once
// One reward of a won battle on a card of the win dialog: the reward's icon on its quality background,
// its count and its name in the quality colour. The card pops in behind a turning glow; its body reports
// "startNext" at frame 18, on which the dialog starts the next card, and "actionEnd" at 45, its last
// frame. The owner listens through the timeline's frame-event callback. A card without a reward (no
// string, or a record of type -1) is the quality-1 background alone and ignores taps. A tap on any other
// card opens the reward's item-detail box.

#include <optional>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/BaseUi.h"

class BattleRewardItemNode : public BaseUi {
  public:
    static constexpr int kStartNextFrame = 18;
    static constexpr int kActionEndFrame = 45;
    // The reward type the server sends for an empty place.
    static constexpr int kNoReward = -1;

    // `reward` is one item of a reward string; the second argument is accepted and not used.
    explicit BattleRewardItemNode(std::optional<std::string> reward = std::nullopt,
                                  std::optional<nlohmann::json> unused = std::nullopt);

    // Shows `itemImage` as the clipped picture of ship `shipId`, at its own size.
    void setClipPic(const std::string& shipId);
    void mainIconBtnClick();

    const std::string& rewardId() const { return _rewardId; }
    const std::optional<RewardRecord>& rewardData() const { return rewardData_; }
    bool isEmpty() const { return !rewardData_; }

  protected:
    void bindUiNode() override;

  private:
    void fillEmpty();
    void fill(const RewardRecord& record);
    void scaleIconToBackground();

    std::string _rewardId;
    std::optional<RewardRecord> rewardData_;
};
