#pragma once
// The result card of one settled contest match: the winner on the left, the loser on the right, each with
// its badge, name, server, stars and fights won and lost; a bye shows "no opponent". Closing it tells the
// bracket dialog to close as well (`battleEnd` of the model).

#include <functional>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceContestResultDialog : public BaseDialog {
  public:
    static constexpr double kBadgeScale = 1.4;

    // The callback is kept and never called.
    AllianceContestResultDialog(nlohmann::json winner, nlohmann::json loser,
                                std::function<void()> callback = {});

    void closeButtonClick() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showSide(int n, const nlohmann::json& side);

    nlohmann::json winner_;
    nlohmann::json loser_;
    std::function<void()> callback_;
};
