#pragma once
// The older day cell of the monthly sign-in, built in code (it loads no layout and does not refresh): the
// day's reward icon and count on the sign-in background, the VIP ribbon with the day's VIP level, and the
// "taken" marks. An open day shows its quality frame and four particle emitters along its edges. A tap
// claims an open day at once and shows the reward received; any other day shows the reward's tooltip.
// After a successful claim the cell marks itself and calls its callback, when it holds one. The sign-in
// page uses `MonthSignNewCellUi` instead.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class MonthSignCellUi : public BaseUi {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* kBackground = "#ccs/UiImages/signIn/SignInSelectedA.png";
    static constexpr const char* kRibbon = "#ccs/UiImages/signIn/SignInLabel.png";
    static constexpr const char* kPlate = "#ccs/UiImages/commonB/EquipmentPlate.png";
    static constexpr const char* kTick = "#ccs/UiImages/signIn/SignInRight.png";
    static constexpr const char* kOtherTick = "#ccs/UiImages/signIn/SignInRightB.png";
    static constexpr const char* kEffect = "ccs/Particle/MonthSignCell_Effect01.plist";
    static constexpr double kFrameScale = 1.26;
    static constexpr double kIconScale = 0.9;
    static constexpr double kEffectScale = 0.7;

    MonthSignCellUi(long long index, nlohmann::json dayRow, Callback callBack);

    // The marks shown: the plate, the tick, the other tick.
    bool plateShown() const;
    bool tickShown() const;
    bool otherTickShown() const;
    const std::vector<std::shared_ptr<engine::Node>>& effects() const { return effects_; }

    void iconButtonClick();
    void runScalse();
    void stopScalse() {}
    void fastTick(double) override {}

  protected:
    void bindUiNode() override;

  private:
    std::shared_ptr<engine::Node> addPicture(const std::string& name, engine::Vec2 position);
    void showMarks(bool plate, bool tick, bool otherTick);
    void onClaimed(const std::string& rewards);

    long long index_;
    nlohmann::json data_;
    Callback callBack_;
    std::shared_ptr<engine::Node> qualityFrame_;
    std::shared_ptr<engine::Node> plate_;
    std::shared_ptr<engine::Node> tick_;
    std::shared_ptr<engine::Node> otherTick_;
    std::vector<std::shared_ptr<engine::Node>> effects_;
};
