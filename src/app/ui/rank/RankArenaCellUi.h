#pragma once
// A row of the arena's ranking, made from one payload row: the rank style with the emblem of the rank's
// arena section (`arenarankcfg`) under the rank, the level and the name, the ship picture, the fleet
// power and the arena score. The honour stays hidden: the arena's ranking carries none.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RankArenaCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kSections = 4;

    explicit RankArenaCellUi(nlohmann::json row);

    // The emblem picture of arena section 1 to 4; the first section's for any other.
    static std::string emblem(int section);

    void peopleButtonClick();

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json row_;
};
