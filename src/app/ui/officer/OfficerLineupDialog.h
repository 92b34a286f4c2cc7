#pragma once
// Chooses the officer who serves on one line-up position: one row for each owned officer in display
// order, each telling how it fits the position's ship, and the row's button that seats it with
// "officer.addofficer". A success closes the dialog and then tells its opener. The parked controls of the
// layout work too: `lineupButton` seats the ticked row, `getMoreButton` opens the store's recruit tab and
// `officerNumLabel` counts the candidates.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class OfficerLineupDialog : public BaseDialog {
  public:
    // Only a position 1 to 8 that holds a ship gets a dialog; otherwise one log line and nullptr.
    static std::shared_ptr<BaseUi> create(int positionIndex, std::function<void()> onSuccess);
    // The first position with a ship and no officer, else the first with a ship; 0 without ships.
    static int firstOpenPosition();

    OfficerLineupDialog(int positionIndex, std::string shipId, std::function<void()> onSuccess);

    int positionIndex() const { return positionIndex_; }
    ListView* list() const { return list_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    // The officer on the position when the dialog opened; empty when none.
    const std::string& ticked() const { return ticked_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void lineupButtonClick();
    void getMoreButtonClick();
    void assign(const std::string& officerId);

    int positionIndex_;
    std::string shipId_;
    std::function<void()> onSuccess_;
    std::string ticked_;
    std::vector<std::string> candidates_;
    ListView* list_ = nullptr;
};
