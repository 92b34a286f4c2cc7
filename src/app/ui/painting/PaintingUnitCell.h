#pragma once
// The card of one paint scheme: the frame of its quality, its name, portrait icon and attributes (one a
// line), and a lower plate. An owned instance that a ship wears names that ship under "装备于"; an owned
// one that no ship wears hides the plate; a scheme not owned (the exchange page) names the ship it fits.
// The card of a remould's result shows the scheme's `remouldValue` as its values.
//
// It is the cell of the owned-scheme page and the card inside the break-up and exchange cells and the
// remould screen. A tap on the portrait opens the preview of the scheme with its info panel. The plate
// follows the ships while the card is shown.

#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaintingUnitCell : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 300;

    // `pid`: the owned instance, none for a scheme not owned; `remoulded`: show the remould's values.
    explicit PaintingUnitCell(std::string schemeId, std::optional<std::string> pid = std::nullopt,
                              std::optional<bool> remoulded = std::nullopt);

    const std::string& schemeId() const { return schemeId_; }
    const std::string& pid() const { return pid_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void btnPaintingPicClick();
    void showPlate();

    std::string schemeId_;
    std::string pid_;
    bool remoulded_ = false;
};
