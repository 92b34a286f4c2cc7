#pragma once
// The lucky-rank board: the ranks that carry gems today, with their holders on the left and the ranks
// with their gem amounts on the right, taken whole from the record it is given (the data of the lucky-rank
// query, `today_lucky_user` and `today_lucky`). It sends nothing.

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaLuckyRankDialog : public BaseDialog {
  public:
    explicit ArenaLuckyRankDialog(nlohmann::json record);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    nlohmann::json record_;
};
