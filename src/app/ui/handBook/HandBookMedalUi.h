#pragma once
// The catalogue's medal page, on the ship page's layout: every medal of the medal catalogue by `sortId`,
// collected ones in colour; the collection is read once, when the page is made.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/ui/handBook/HandBookGrid.h"
#include "app/ui/handBook/HandBookPage.h"

class HandBookMedalUi : public BaseUi, public HandBookPage {
  public:
    HandBookMedalUi();

    void loadHandBookList(int filter);
    void changeListView(std::optional<int> filter) override;
    const HandBookGrid& grid() const { return grid_; }

  protected:
    void bindUiNode() override;

  private:
    HandBookGrid grid_;
};
