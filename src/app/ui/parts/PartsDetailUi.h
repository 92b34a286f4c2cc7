#pragma once
// The detail panel of one part: its picture on the plate, name, wearer, type, level, quality and both
// attributes, with the information box, and refit and upgrade for a worn part; a part no ship wears
// offers the line-up button instead, which opens the fleet screen where parts are fitted. Without a part
// only the empty plate shows. It redraws from the models every frame.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PartsDetailUi : public BaseUi {
  public:
    explicit PartsDetailUi(std::optional<std::string> partId = std::nullopt);

    const std::optional<std::string>& partId() const { return partId_; }
    void setPartId(std::optional<std::string> partId);

    void infoButtonClick();
    void changeButtonClick();
    void upgradeButtonClick();
    void lineupButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    std::optional<std::string> partId_;
};
