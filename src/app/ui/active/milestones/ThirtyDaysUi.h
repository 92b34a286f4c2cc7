#pragma once
// The thirty-day page of the activity hub (activity key "openservice"): a reward for each day the player
// logs in. The list holds the days not claimed yet, from the day after the state's `num` to the last day
// of the table, built lazily, and is built again whenever `num` changes.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class ThirtyDaysUi : public BaseUi {
  public:
    static constexpr const char* kKey = "openservice";

    ThirtyDaysUi();

    // The first and last day listed; first > last for an empty list.
    long long firstDay() const { return firstDay_; }
    long long lastDay() const { return lastDay_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void buildList(long long claimed);

    std::shared_ptr<ListView> list_;
    long long firstDay_ = 1;
    long long lastDay_ = 0;
};
