#pragma once
// The larger twin of the reward dialog: the same sixteen modes, checks and repetitions on a bigger panel.
// Up to three rewards stand in one centred row (one in the middle, two 180 apart, three across the whole
// area); more go into a list of rows of three that scrolls. Its cells open no detail box. The plunder
// result shows the tokens left against the most that can be held, and the robbed piece's name in its
// quality colour. Each repetition opens the large dialog again.

#include "app/ui/commonDialog/CommonGetRewardDialog.h"

class CommonGetRewardBigDialog : public CommonGetRewardDialog {
  public:
    static constexpr double kPairOffset = 90;

    CommonGetRewardBigDialog(std::string title, std::string rewards, int type, CallBack callBack = {},
                             nlohmann::json data = nullptr, double goldNum = 0, double getRankNum = 0);

  protected:
    void init() override;
    void showReward() override;
    void showRobTokens(engine::Label& numLabel, long long robs) override;
    void showRobbedPiece(engine::Label& topEndLabel, const RewardRecord& piece) override;
    std::shared_ptr<CommonGetRewardDialog> makeNext(const std::string& rewards, nlohmann::json data,
                                                    double goldNum, double getRankNum) const override;
};
