#pragma once
// The list page of the exchange tab: one cell a scheme that break-up material buys, by scheme id.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingGrid;

class PaintingListForExchange : public BaseUi {
  public:
    PaintingListForExchange();
    ~PaintingListForExchange() override;

    const PaintingGrid* grid() const { return grid_.get(); }

  protected:
    void bindUiNode() override;

  private:
    std::unique_ptr<PaintingGrid> grid_;
};
