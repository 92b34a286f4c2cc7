#pragma once
// What the milestone and boss-challenge pages share: the activity-page header (window and time left, red
// from the last day on, while the state exists), one row per threshold key of the configuration (numeric
// keys by their number), built again whenever the number of claimed thresholds changes, and the hint line
// where the layout has one. The pages stay open after their window.

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class ThresholdPageUi : public BaseUi {
  public:
    using RowCallback = std::function<void(const std::string& key)>;

    const std::string& activityKey() const { return key_; }
    const std::vector<std::string>& keys() const { return keys_; }
    ListView* listView() const { return listView_.get(); }
    void fastTick(double dt) override;
    // What a row's claim calls back with its key: nothing more to do.
    void onTouchBack(const std::string& key) {}

  protected:
    ThresholdPageUi(const std::string& className, std::string key);

    void bindUiNode() override;
    void bindLocalString() override;
    // The configuration's rows of thresholds.
    virtual const nlohmann::json& thresholds() const = 0;
    virtual engine::Size rowSize() const = 0;
    virtual std::shared_ptr<BaseUi> makeRow(const std::string& key, RowCallback back) const = 0;
    virtual void placeHeader();
    void fillList();

  private:
    std::string key_;
    std::vector<std::string> keys_;
    std::shared_ptr<ListView> listView_;
    std::optional<std::size_t> claimedSeen_;
};
