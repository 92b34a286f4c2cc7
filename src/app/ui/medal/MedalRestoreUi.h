#pragma once
// The restore tab of the inventory: the unworn medals above level 1 or remould level 0, each with its
// restore button and price. A restore needs the price in gems; it asks with the preview of what the medal
// gives back (the medal at its base state, its experience and remould items) and then restores it.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/medal/MedalRows.h"

class MedalRestoreUi : public BaseUi {
  public:
    MedalRestoreUi();

    const MedalRows& rows() const { return rows_; }
    void restore(const std::string& medalId);

    // Restores `medalIds` after the gem check and the confirmation; the screen `owner` sends it, so its reply
    // is dropped once `owner` is gone.
    static void restoreMedals(BaseUi& owner, const std::vector<std::string>& medalIds);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    MedalRows rows_;
};
