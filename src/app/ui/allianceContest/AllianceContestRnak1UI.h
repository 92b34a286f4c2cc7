#pragma once
// The contest ranking's player tab: the three best players with their portraits, alliances, servers and
// stars, the next contest's day, and the buttons to the full board and the explanation.

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"

class AllianceContestRnak1UI : public BaseUi {
  public:
    // The tab number is not used.
    AllianceContestRnak1UI(int tab, nlohmann::json data);

    void rankButtonClick();
    void rankInfoButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void showPlace(int place, const nlohmann::json& player);
    void hidePlace(int place);

    nlohmann::json data_;
};
