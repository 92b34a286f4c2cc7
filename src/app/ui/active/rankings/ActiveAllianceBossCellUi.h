#pragma once
// One alliance of the alliance-boss ranking: its place (medals for the first three, else the first place
// of its reward band, or its position beyond the bands), its damage, name, level, member count and badge.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ActiveAllianceBossCellUi : public BaseListViewCellUi {
  public:
    static std::string filePath();
    // The place text of a position: "limtankrankingnum" with its band's first place, or with the position
    // itself where no band of that key exists.
    static std::string placeText(int position);

    ActiveAllianceBossCellUi(int position, nlohmann::json rank);
    int position() const { return position_; }

  protected:
    void bindUiNode() override;

  private:
    int position_;
    nlohmann::json rank_;
};
