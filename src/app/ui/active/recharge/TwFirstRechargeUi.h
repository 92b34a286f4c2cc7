#pragma once
// The tw edition's first-recharge page ("twfirstcharge"): the first-recharge rewards of gameCfg
// `firstcharge` in a horizontal list, neon lights circling the first two, the gems the first recharge
// earned, and a claim button that the server's record enables (`f` 1); once enabled it stays so, and a
// tap sends only while `f` is 1. The claim shows the configured rewards with the record's gems in place of
// the type-99 placeholder.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class CommonItemCell;
class ListView;

class TwFirstRechargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "twfirstcharge";
    static constexpr int kFirstRechargeGems = 99;
    static constexpr double kLightSpeed = 200;
    static constexpr const char* kCellFrame = "#ccs/UiImages/commonB/EquipmentFrame.png";

    // The claim's reward text: each record of `rewards` as type_count_id (type_count without an id), the
    // type-99 record as "4_" and `gems`, joined by "|".
    static std::string claimText(const std::string& rewards, long long gems);

    TwFirstRechargeUi();

    void fastTick(double dt) override;
    long long gemAmount() const { return gem_; }
    const std::vector<std::shared_ptr<CommonItemCell>>& cells() const { return cells_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GoToChargeButtonClick();
    void GetButtonClick();
    void addLights(engine::Node& cell);
    void placeDescriptions();

    std::shared_ptr<ListView> list_;
    std::vector<std::shared_ptr<CommonItemCell>> cells_;
    long long gem_ = 0;
    bool enabled_ = false;
};
