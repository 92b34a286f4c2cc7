#pragma once
// The contest ranking's alliance tab: the champion in front with its animated badge, name, server, leader
// and member count, then places 2 to 16 in nested cells under their group captions, and the next contest's
// day. Without a ranking it shows the empty text.

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"

class AllianceContestRank2Ui : public BaseUi {
  public:
    static constexpr double kChampionScale = 1.5;
    static constexpr int kLastNestedPlace = 16;

    // The tab number is not used.
    AllianceContestRank2Ui(int tab, nlohmann::json data);

  protected:
    void bindUiNode() override;

  private:
    nlohmann::json data_;
};
