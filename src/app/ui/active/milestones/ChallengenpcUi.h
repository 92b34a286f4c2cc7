#pragma once
// The campaign-challenge rewards page of the activity hub (activity key "challengenpc"): the window and
// the time left (red in the last day), the player's challenge count, one claimable tier row a configured
// tier and the way to the campaign. The tier order is fixed once when the page is built: tiers not
// claimed yet first, each group by the tiers' numbers; the rows are listed again in that order whenever
// the count of claimed tiers changes, so a tier claimed while the page is open keeps its place.

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class ChallengenpcUi : public BaseUi {
  public:
    static constexpr const char* kKey = "challengenpc";

    ChallengenpcUi();

    // The tier keys of `config` in display order against the claims of `state`.
    static std::vector<std::string> sortedTiers(const nlohmann::json& config, const nlohmann::json& state);

    const std::vector<std::string>& pSortLvRewardData() const { return pSortLvRewardData_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void initLoadTitle();
    void updateRewardUi();
    void chargeButtonClick();

    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> list_;
    std::optional<std::size_t> claimedSeen_;
};
