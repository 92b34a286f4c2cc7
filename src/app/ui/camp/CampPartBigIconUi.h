#pragma once
// The large part icon that the part detail, upgrade and refit screens nest: the part's art, its country
// flag and the background of its quality, and four bursts with the upgrade sound that the growth dialogs
// ask for after a success. It redraws on the frame after it is given another part, the background only
// when the quality changes; a part the model does not hold leaves it as it was. A part type above 60 has
// no country and shows no flag.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CampPartBigIconUi : public BaseUi {
  public:
    static constexpr double kFlagScale = 0.6;
    static constexpr int kParticles = 4;

    CampPartBigIconUi();

    void setPartId(const std::string& partInstanceId) { partId_ = partInstanceId; }
    const std::string& partId() const { return partId_; }
    // Restarts the four bursts, each from its start, and plays "partsUpgrade".
    void playParticle();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    std::string partId_;
    std::optional<std::string> drawnId_;
    std::optional<long long> drawnQuality_;
};
