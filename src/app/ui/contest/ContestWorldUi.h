#pragma once
// The hub's in-server tab: the camp battle that the three camps of the server fight three times a week.
// It shows the weekly schedule, the node fought for, the battle buff, the standings of the running battle
// (or of the last one), a countdown to the next battle and the auto-battle toggle, and leads to the war
// map, the camp battle's rank rewards and the honour shop.
//
// The battle state follows the clock and the model only, once a second: before a battle the countdown,
// the go button disabled and the last standings; during one the running text, go enabled and the current
// standings. A model without start times (or with a list more than a week old) shows "—--" for the time
// and the countdown and leaves go disabled.
//
// The auto-battle toggle: an auto setting made at time T counts as on until the end of the first battle
// that starts after T (the model's `auto` against `getLastActiveStartTime`). On a day without a battle the
// toggle is hidden; every other state shows it again.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ContestWorldUi : public BaseUi {
  public:
    explicit ContestWorldUi(BaseUi& host);
    static std::shared_ptr<ContestWorldUi> create(BaseUi& host);

    void tick(double dt) override;
    // The standings block with the running battle (true) or the last one (false).
    void setRankDetail(bool showCurrent);

    void gotoButtonClick();
    void setAutoButtonClick();
    void rankButtonClick();
    void millitaryShopButtonClick();

    const std::optional<bool>& activeGoing() const { return activeGoing_; }
    const std::optional<bool>& autoStatus() const { return autoStatus_; }
    BaseUi* host() const { return host_; }

  protected:
    void bindLocalString() override;

  private:
    void updateAutoToggle(bool running, std::optional<double> nextStart);

    BaseUi* host_;
    std::optional<bool> activeGoing_;
    std::optional<bool> autoStatus_;
};
