#pragma once
// One row of the member list: the member's portrait and military-rank badge (set once), name, alliance
// rank, level, fighting strength, total contribution and the contribution recency line (yellow for
// `day` 0), written every frame from the row's own copy of the member record. The row never shows an
// online state. The impeach badge shows only on the leader's row, and even there draws nothing (the
// layout gives it opacity 0). A tap opens the member's detail.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceMyAllianceCardCellUi : public BaseListViewCellUi {
  public:
    AllianceMyAllianceCardCellUi(int index, nlohmann::json data);

    void fastTick(double dt) override;
    void clickButtonClick();

    int index() const { return index_; }
    const nlohmann::json& data() const { return data_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int index_;
    nlohmann::json data_;
};
