#pragma once
// The camp ranking of the cross-server tab: the three camps of the peak war in their standing, first place
// on the left, each with its icon, place, nodes held and score, over the line on the extra reward of the
// first two camps. It shows the running war's standings (mode 1) or the last war's (any other mode), from
// the peak-war model only, and redraws on every mode change of the tab and by itself about every 31 s.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ContestLegendCampRank : public BaseUi {
  public:
    static constexpr int kRefreshRank = 30;

    explicit ContestLegendCampRank(BaseUi& owner);
    static std::shared_ptr<ContestLegendCampRank> create(BaseUi& owner);

    void setRankDetail(int mode);
    void tick(double dt) override;

    int showCurrentRank() const { return showCurrentRank_; }

  protected:
    void bindLocalString() override;

  private:
    void drawPlace(int place, const nlohmann::json& entry);

    BaseUi* fatherobj_;
    int refreshRankdDelay_ = kRefreshRank;
    int showCurrentRank_ = 2;
};
