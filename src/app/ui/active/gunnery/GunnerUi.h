#pragma once
// The page of the gunnery activity ("gunner"): its dates and remaining time, its description, and the ways
// to the game, the prizes, the rules, the ranking and the recharge screen. It asks the server for the
// game's ship table when it is made and hands it to the game; before that reply (or after a refusal, or
// with an empty table) the game button does nothing.

#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/ui/BaseUi.h"

class GunnerUi : public BaseUi {
  public:
    static constexpr const char* kKey = "gunner";
    static constexpr engine::Size kDescriptionBox{380, 200};
    static constexpr int kDescriptionFontSize = 22;
    static constexpr double kDescriptionAbove = 15;

    // The index is kept and not used.
    explicit GunnerUi(std::optional<int> index = std::nullopt);

    const nlohmann::json& gunnerCfg() const { return gunnerCfg_; }
    void fastTick(double dt) override;

    void gotoParadeClick();
    void FigntlingButtonClick();
    void rewardInfoButtonClick();
    void gunnerInfoButtonClick();
    void rankingButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::optional<int> index_;
    nlohmann::json gunnerCfg_ = nlohmann::json::object();
};
