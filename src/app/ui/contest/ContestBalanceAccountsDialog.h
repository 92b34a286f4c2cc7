#pragma once
// A settlement card for the end of a peak war: the final order of the three camps with the extra-reward
// share of the first two, and the player's own card (name, portrait, VIP level, camp, battle figures and
// the final rank the opener passes). It fills itself once, from the peak-war map, with its body hidden
// until the card is complete. Every way out closes every open dialog.
//
// The camp backgrounds follow the camp colours used everywhere: camp 1 red, 2 blue, 3 yellow. Without
// the own record the camp line stays empty; without the last standings (or for a camp outside 1 to 3)
// the column keeps the layout's pictures.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ContestBalanceAccountsDialog : public BaseDialog {
  public:
    static constexpr double kCampGap = 5;

    explicit ContestBalanceAccountsDialog(std::optional<nlohmann::json> rankingId = std::nullopt);

    void backMainButtonClick();
    void close() override;

    // The rank background of a camp: "ccs/UiImages/contest/" and Red.jpg, Blue.jpg or Yellow.jpg.
    static std::optional<std::string> rankBackground(long long camp);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateShowInfo();
    void showCamp();
    void showStandings();

    std::string pRankingId_;
};
