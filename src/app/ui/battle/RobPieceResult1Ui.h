#pragma once
// The panel of a won part-piece robbing fight: whether the piece was robbed and which one, the invitation
// to collect the reward, and the robbing reward in the first of three boxes. Handing it the fight
// (`setReward`) reveals the reward at once and shows the excess-part and blueprint toasts; a panel that never
// got a fight reveals on a box tap, with no reward to show.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class RobPieceResult1Ui : public BaseUi {
  public:
    static constexpr const char* kResultDialog = "BattleResultDialog";

    RobPieceResult1Ui();

    // `isWin` the reply's `robsuccess` (robbed exactly when true), `reward` its `robrewards` ("|"-joined;
    // the second item is shown), `r` the report's robbed piece as one reward item.
    void setReward(const nlohmann::json& isWin, const nlohmann::json& reward, const nlohmann::json& r);
    void aButtonClick();
    void bButtonClick();
    void cButtonClick();
    void tick(double dt) override;

    // Blueprint toasts for the pending blueprints.
    static void unlockTank();
    // The robbed piece's display name and quality; nothing for a piece without a row.
    static std::optional<std::pair<std::string, int>> pieceOf(const std::string& r);

    const std::vector<std::string>& splitedRewards() const { return splitedRewards_; }
    const std::optional<bool>& isTouch() const { return isTouch_; }

  private:
    void boxClick(int box);
    void showBoxReward();

    std::vector<std::string> splitedRewards_;
    bool isWin_ = false;
    std::string r_;
    // The robbed piece's name and quality, read once from `r_`.
    std::optional<std::pair<std::string, int>> piece_;
    std::optional<bool> isTouch_;
};
