#pragma once
// The ship-collection page ("tankcollect"): a permanent activity whose steps, from the client's own
// table, ask for a number of ships of one quality. The list is built once; each row follows the state.
// Ways to the shop and to the catalogue. No entry point opens it; the development driver does.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class TankCollectUi : public BaseUi {
  public:
    static constexpr const char* kKey = "tankcollect";

    TankCollectUi();

    const std::vector<std::string>& stepKeys() const { return pSortLvRewardData_; }
    ListView* list() const { return pLevelListView_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void updateRewardUi();
    void chargeButtonClick();
    void handbookButtonClick();

    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> pLevelListView_;
};
