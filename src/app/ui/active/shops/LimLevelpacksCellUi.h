#pragma once
// One pack of the level-pack carousel: the pack's four reward slots, its level on the title tab, the paid
// price beside the struck-through old one, and the purchase button, whose state follows the player's level
// and the pack's purchase mark every frame. The three cells of the carousel show any pack in turn: a cell
// redraws only when its pack changes, and draws nothing for a number outside the pack table.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RichTextNode;

class LimLevelpacksCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kRewardSlots = 4;
    static constexpr int kTitleFontSize = 24;
    static constexpr double kStrikeOverhang = 10;

    static std::string filePath();

    LimLevelpacksCellUi();

    // Shows pack `id` from the next frame on.
    void setLimLevelID(long long id) { rewardID_ = id; }
    long long limLevelID() const { return rewardID_; }

    // True when the "limlevel" state marks pack `id` bought: its `buy` entry reads "1" as text.
    static bool isBought(const nlohmann::json& state, long long id);

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    const nlohmann::json& pack() const;
    void drawPack();
    void purchaseButtonClick();

    long long rewardID_ = 0;
    long long drawnID_ = 0;
    long long limitedNumber_ = 0;
    std::string drawnTitle_;
    std::shared_ptr<RichTextNode> title_;
};
