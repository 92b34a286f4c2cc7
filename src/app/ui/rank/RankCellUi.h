#pragma once
// A row of the rankings board for every ranking but the arena's and the peak war's, made from one row of
// the payload ({`rank`, `name`, `level`, `vip`, `pic`, `shipid`, `power`, `score`, `stars`, `wave`,
// `alliance`, `members`}) and the board's type. Every row shows its rank style, portrait, level and name;
// the values by type: the campaign (2, 3) the alliance and the stars, the oil-field defence (4) the alliance
// and the wave, the war points (5) the alliance and the fleet power, the alliance rankings (7, 8) the
// members and the score. A field missing or of another kind draws a blank.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RankCellUi : public BaseListViewCellUi {
  public:
    RankCellUi(nlohmann::json row, int type);

    void peopleButtonClick();

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json row_;
    int type_;
};
