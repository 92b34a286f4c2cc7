#pragma once
// The hub's ranking-only content, which the war map's bar opens while the player is on the map: the time
// left of the running battle, the current standings of the three camps, what the battle is fought for
// and a note on the rewards, with the rank rewards and the honour shop one tap away. It takes over its
// host's frame: the host's tab buttons and their strip are hidden and the title becomes the war's.
//
// Its war type is the one the controller held when it was made (1 the camp battle, 2 the peak war); a
// later change does not reach it. Any other type has no model and no table: the panel shows the empty
// forms and the time "0".

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ContestDialog;
class WarMap;

class ContestInnerRankInfo : public BaseUi {
  public:
    explicit ContestInnerRankInfo(ContestDialog& host);

    std::string className() const override { return "ContestInnerRankInfo"; }

    void tick(double dt) override;
    void setRankInfo();
    // The time left of the running battle as formatSecond (of 0 between battles); "0" without start times.
    std::string overTime() const;

    void btnRankClick();
    void btnMillitaryShopClick();

    int countryType() const { return countryType_; }

  protected:
    void bindLocalString() override;

  private:
    void setTexts();

    ContestDialog* fatherobj_;
    int countryType_;
    const WarMap* battleModels_;
};
