#pragma once
// The city-attack page: the thresholds of cities captured in the country battle during the window, the
// count so far as a third header line, and the way to the country battle behind its gate.

#include <string>

#include "app/ui/active/ThresholdPageUi.h"

class AttackcityUi : public ThresholdPageUi {
  public:
    AttackcityUi();
    void fastTick(double dt) override;
    void chargeButtonClick();

  protected:
    void bindLocalString() override;
    const nlohmann::json& thresholds() const override;
    engine::Size rowSize() const override;
    std::shared_ptr<BaseUi> makeRow(const std::string& key, RowCallback back) const override;
    void placeHeader() override;
};
