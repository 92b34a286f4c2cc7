#pragma once
// The seven-day plan page: seven steps of the normal campaign, each paying once; the page lists the steps
// not yet claimed in step order and rebuilds the list whenever the number of claimed steps changes. Its
// header reads "7 days" rather than dates and its countdown turns red on the last day. No entry point
// opens it; the development driver does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class SevenPlanUi : public BaseUi {
  public:
    static constexpr long long kDays = 7;

    SevenPlanUi();

    // The step keys ("s1" ...) by the number after their first character.
    static std::vector<std::string> stepOrder(const nlohmann::json& rewards);

    ListView* list() const { return pListView_.get(); }
    // The step keys listed now.
    const std::vector<std::string>& listed() const { return listed_; }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void updateRewardUi();

    std::vector<std::string> pSortLvRewardData_;
    std::vector<std::string> listed_;
    std::shared_ptr<ListView> pListView_;
    std::optional<std::size_t> claimedSeen_;
};
