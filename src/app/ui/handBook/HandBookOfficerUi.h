#pragma once
// The catalogue's officer page: the officers of the officer catalogue by `sortId`, collected ones in
// colour. An officer whose `isActive` is not 0 is listed only once pieces of it are held or it is
// collected. Collection and pieces are read once, when the page is made.

#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/handBook/HandBookGrid.h"
#include "app/ui/handBook/HandBookPage.h"

class HandBookOfficerUi : public BaseUi, public HandBookPage {
  public:
    HandBookOfficerUi();

    void loadHandBookList(int filter);
    void changeListView(std::optional<int> filter) override;
    const HandBookGrid& grid() const { return grid_; }

    // The officers the page lists, in order, with what the models say now.
    static std::vector<HandBookGrid::Entry> officerEntries();

  protected:
    void bindUiNode() override;

  private:
    HandBookGrid grid_;
};
