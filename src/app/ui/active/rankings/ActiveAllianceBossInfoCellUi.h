#pragma once
// One band of the alliance boss's rank rewards: medals for bands 1 to 3, the band's first place for 4 to
// 9, "that place and below" for 10; its rewards over four empty frames, a prized one with the glow.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ActiveAllianceBossInfoCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kLastBand = 10;
    static std::string filePath();

    explicit ActiveAllianceBossInfoCellUi(int band);
    int band() const { return band_; }
    // The band text, empty where a medal stands.
    std::string caption() const;

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void showBand();

    int band_;
};
