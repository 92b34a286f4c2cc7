#pragma once
// The list page of the break-up tab: a cell with a tick box for each owned scheme that no ship wears.
// One scheme is ticked at a time ("painting.breakdown" takes one scheme, and the request queue drops a
// second request of the command while the first waits): a tick clears the other. A ticked scheme that
// leaves the list (broken up, or now worn) is no longer ticked.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingGrid;

class PaintingListForBreakup : public BaseUi {
  public:
    PaintingListForBreakup();
    ~PaintingListForBreakup() override;

    const PaintingGrid* grid() const { return grid_.get(); }
    // The ticked instance, if any.
    const std::optional<std::string>& ticked() const { return ticked_; }
    void tick(const std::string& pid, bool ticked);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    std::unique_ptr<PaintingGrid> grid_;
    std::optional<std::string> ticked_;
};
