#pragma once
// The break-up page of the inventory: the unworn parts, each with a tick box, nothing ticked at first. The
// quality choice (qualities 2 to 4) ticks exactly the listed parts of the chosen qualities. A part that
// leaves the list leaves the selection. Breaking up shows what the ticked parts give back and asks first.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ui/camp/CampPartSelectAlertDialog.h"
#include "app/ui/parts/PartsListPage.h"

class PartsBreakupUi : public PartsListPage {
  public:
    PartsBreakupUi();

    // The ticked parts, in list order.
    std::vector<std::string> selectedIds() const;
    void setTicked(const std::string& partId, bool ticked);
    void clearSelection();
    // The quality choice the filter dialog edits in place.
    const std::shared_ptr<CampPartSelectAlertDialog::SelectTypes>& qualities() const { return qualities_; }
    // Ticks exactly the listed parts whose quality is chosen.
    void applyQualities();
    // With nothing ticked a toast; else the confirmation of breaking up the ticked parts.
    void breakUp();

  protected:
    const std::vector<std::string>& candidates() const override;
    PartsCellUi::Callbacks callbacks() override;
    void listReloaded() override;
    void cellMade(PartsCellUi& cell) override;

  private:
    std::set<std::string> selection_;
    std::shared_ptr<CampPartSelectAlertDialog::SelectTypes> qualities_;
};
