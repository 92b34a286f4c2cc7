#pragma once
// The result of one arena peak fight: both players' servers and names, won or lost, the points gained,
// a replay button and a confirm button. The replay is accepted at most once in each whole second of the
// device clock, counting from when the dialog was built.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaPeakBattleReslutDialog : public BaseDialog {
  public:
    static constexpr int kLost = -1;

    // The decoded fight reply, the opponent's server number and the reply's text.
    ArenaPeakBattleReslutDialog(nlohmann::json reply, int opponentServer = 1, std::string replyText = {});

    void lookBattleButtonClick();
    void okButtonClick();

  protected:
    void bindUiNode() override;

  private:
    nlohmann::json reply_;
    int opponentServer_;
    std::string replyText_;
    long long lastPress_;
};
