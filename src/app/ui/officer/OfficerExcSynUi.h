#pragma once
// The landscape exchange page of the officer screens, on one of two panels: exchange (the star filter bar
// with the currencies held, over the cards of the officers that officer currency buys, by `sortId`) or
// synthesis (the cards of the officers held in pieces but not owned, composable first). Cards stand two
// to a row; a change of the filter or a successful request fills the shown list again.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;
class OfficerSelectStarUi;

class OfficerExcSynUi : public BaseUi {
  public:
    enum Panel { kExchange = 1, kSynthesis = 2 };

    explicit OfficerExcSynUi(int panel = kExchange);

    int panel() const { return panel_; }
    void showPanel(int panel);
    ListView* list() const { return panel_ == kSynthesis ? synthesisList_ : exchangeList_; }
    const std::vector<std::string>& shownIds() const { return shown_; }
    OfficerSelectStarUi* starBar() const { return starBar_; }

  protected:
    void bindUiNode() override;

  private:
    void refill();

    int panel_;
    OfficerSelectStarUi* starBar_ = nullptr;
    ListView* exchangeList_ = nullptr;
    ListView* synthesisList_ = nullptr;
    std::vector<std::string> shown_;
};
