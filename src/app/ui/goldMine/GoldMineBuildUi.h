#pragma once
// One mine on the gold mine's main screen: the own mine in the middle, with its collection and protection
// countdowns, or an opponent's mine found by the search, with the opponent's server and the gold in it.
// The button opens the own-mine dialog or the plunder confirmation for the opponent shown.

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"

class GoldMineBuildUi : public BaseUi {
  public:
    static constexpr double kSlotWidth = 200;
    static constexpr double kCollectionGap = 10;

    // Only `true` makes the own mine's slot.
    explicit GoldMineBuildUi(bool isSelf);

    bool isSelf() const { return pIsSelf; }
    const nlohmann::json& data() const { return pData; }

    // Shows an opponent's mine record; nothing on the own mine's slot.
    void updateShow(const nlohmann::json& record);
    void mainButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void setUpOwn();
    void setUpOpponent();
    void tint(const nlohmann::json& country);
    void showCollection(long long left);
    void showProtection(long long left);

    bool pIsSelf;
    nlohmann::json pData = nlohmann::json::object();
};
