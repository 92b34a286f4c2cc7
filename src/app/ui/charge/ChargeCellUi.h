#pragma once
// One recharge product in the recharge screen's list, a row of gemCfg named by its product key: the gems
// and title, the bonus or card line (green once the product was bought before), the price in the edition's
// form, the gem picture with its sparkles. A tap anywhere on the row runs the screen's purchase for the
// key (which tests the pay switch first). The row refills itself when the server's shop data first lists
// the product as bought.

#include <functional>
#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/core/Geometry.h"

class ChargeCellUi : public BaseListViewCellUi {
  public:
    // The colour of the text of a product bought before.
    static constexpr engine::Color3B kBoughtColor{40, 219, 114};
    static constexpr const char* kSparkle = "ccs/Particle/zuanshishanguang.plist";

    ChargeCellUi(std::string productKey, std::function<void()> callback);

    // The points of the row where the sparkles of a product key play; none for a key without an entry.
    static std::vector<engine::Vec2> starsCfg(const std::string& productKey);

    const std::string& productKey() const { return productKey_; }
    void setInfo(const std::string& productKey);
    void addStar(const std::string& productKey);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void buyButtonClick();

    std::string productKey_;
    std::function<void()> callback_;
    engine::Color3B defaultColor_;
    bool filled_ = false;
};
