#pragma once
// The large ship card that the ship detail, upgrade, training and refit screens nest: the ship's show
// picture (or that of the scheme it wears) on the art of its quality, the portrait of its paint scheme, and
// three bursts that the growth dialogs restart after a successful step. It shows one of the player's own
// ships (show type 1) or a ship type (show type 2). The picture is reloaded only when the ship type or the
// worn scheme changes, the quality art only when the quality (or, for the special art, the type) changes.

#include <string>

#include "app/core/ui/BaseUi.h"

class CampTankBigUi : public BaseUi {
  public:
    enum ShowType { kOwnShip = 1, kShipType = 2 };
    static constexpr double kShipScale = 0.45;
    static constexpr double kPaintMarkScale = 0.5;

    CampTankBigUi();

    void setShowType(int showType) { showType_ = showType; }
    int showType() const { return showType_; }
    // An own ship: its type too, and its paint mark at once.
    void setTankInstanceId(const std::string& shipInstanceId);
    void setTankType(const std::string& shipType) { tankId_ = shipType; }
    const std::string& tankId() const { return tankId_; }
    const std::string& tankInstanceId() const { return tankInstanceId_; }
    // Restarts the three bursts together, each from its start.
    void playAnim();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void infoButtonClick();
    // The worn scheme's instance id of the own ship shown; empty for a type or an unpainted ship.
    std::string wornPainting() const;
    void showQualityArt(int quality);

    int showType_ = kOwnShip;
    std::string tankId_;
    std::string tankInstanceId_;
};
