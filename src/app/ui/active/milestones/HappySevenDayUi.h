#pragma once
// The festival page of the activity hub (activity key "festival"): numbered reward days, each with a free
// and a VIP reward, of which only the current day's can be claimed. Beside the common header (the window,
// the countdown, red in the last day) it shows the player's VIP level. One row per configured day, built
// once, on the first frame in which the configuration exists; the rows change only their own buttons.
// While the state is absent the page keeps what it shows.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class HappySevenDayUi : public BaseUi {
  public:
    static constexpr const char* kKey = "festival";

    HappySevenDayUi();

    // The number of festival days listed: the configuration's reward count.
    int days() const { return days_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void buildFromConfig();
    void chargeButtonClick();

    std::shared_ptr<ListView> list_;
    int days_ = 0;
    bool built_ = false;
};
