#pragma once
// The paged ship growth dialogs (upgrade, refit and evolution, training): pages go through the line-up's
// ships by position or through all ships in fleet order, and the opener hears of each successful step
// with the ship shown. Made by name with (ship, whether to page through the line-up, callback); the
// development driver opens them with the ship and, optionally, 1 for the line-up order.

#include <functional>
#include <memory>
#include <string>

#include "app/ui/camp/CampGrowthPagerDialog.h"

class CampTankGrowthDialog : public CampGrowthPagerDialog {
  public:
    using GrowthCallback = std::function<void(const std::string& tankId)>;

    // The ship `increment` steps from `tankId`: in the line-up order, position by position with wrap-around
    // and free positions skipped (a ship off the line-up starts from position -1); otherwise in the fleet
    // order with wrap-around (a ship not in it starts from the first place). After one whole turn without
    // a ship, `tankId` itself.
    static std::string nextTankId(const std::string& tankId, bool isLineup, int increment);

    const std::string& tankId() const { return subjectId(); }
    bool isLineup() const { return isLineup_; }

  protected:
    CampTankGrowthDialog(std::string filePath, std::string tankId, bool isLineup, GrowthCallback callback);

    std::string stepFrom(const std::string& tankId, int increment) const override {
        return nextTankId(tankId, isLineup_, increment);
    }
    // Tells the opener of a step on the ship shown.
    void callBack() const;

  private:
    bool isLineup_;
    GrowthCallback callback_;
};
