#pragma once
// The victorious-general page ("vicgeneral"): activity points for each won and lost fight, and thresholds
// of the server's configuration that pay once. The header has a third line with the points per fight; the
// player's points, the window and the countdown (red on the last day) follow the state, and the list is
// rebuilt whenever the number of claimed thresholds changes. A way to the country battle. No entry point
// opens it; the development driver does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class VicgeneralUi : public BaseUi {
  public:
    static constexpr const char* kKey = "vicgeneral";

    VicgeneralUi();

    const std::vector<std::string>& thresholdKeys() const { return pSortLvRewardData_; }
    ListView* list() const { return pLevelListView_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void updateRewardUi();
    void chargeButtonClick();

    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> pLevelListView_;
    std::optional<std::size_t> claimedSeen_;
};
