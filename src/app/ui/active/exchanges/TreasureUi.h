#pragma once
// The treasure-exchange page of the activity hub (activity key "treasure"): the five kinds of treasure
// piece of the running item set with the counts the player holds, and one row per exchange they buy, in
// the keys' number order. The item set and the backdrop follow the state's `code` (1 the first set, any
// other or none the second). The window text is set once; counts and the countdown (never red) follow
// every frame. The rows are built once, on the first frame in which the configuration exists.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class TreasureUi : public BaseUi {
  public:
    static constexpr const char* kKey = "treasure";
    static constexpr std::size_t kSetSize = 5;
    static constexpr int kFrameStyle = 1;
    static constexpr int kFrameQuality = 5;

    TreasureUi();

    // The item ids of the running set and its backdrop.
    static std::array<std::string, kSetSize> itemSet();
    static std::string backdrop();

    const std::vector<std::string>& pSortLvRewardData() const { return rowKeys_; }
    ListView* pLevelListView() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void buildList();
    void chargeButtonClick();
    void infoButtonClick();

    std::vector<std::string> rowKeys_;
    std::shared_ptr<ListView> list_;
    bool built_ = false;
};
