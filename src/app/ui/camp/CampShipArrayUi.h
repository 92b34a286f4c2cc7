#pragma once
// One line-up position on the formation board of the line-up swap dialogs: the position's stand and row
// marker while it is empty; the ship's battle picture, class badge, level and name in its quality colour
// while it holds one of the player's ships. The dialogs hit-test the card's box in their own touch layer;
// the card takes no touches.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Geometry.h"

class CampShipArrayUi : public BaseUi {
  public:
    static constexpr const char* kFrontRowMarker = "ccs/UiImages/common/camp_img_qian.png";
    // Positions up to this one stand in the front row.
    static constexpr int kLastFrontPosition = 4;

    CampShipArrayUi();

    // The position, shown empty.
    void setPosInfo(int positionIndex);
    // The position's line-up record: its ship, or the empty look when the player holds no such ship.
    void setShipInfo(const nlohmann::json& positionRecord);
    // The same, with the second stand drawn under a ship.
    void setShipInfoCopy(const nlohmann::json& positionRecord);
    // While the tile's ship is picked up for dragging its picture is hidden.
    void setSelect(bool selected);

    int positionIndex() const { return positionIndex_; }
    const std::optional<std::string>& shipId() const { return shipId_; }
    const nlohmann::json& shipData() const { return shipData_; }

    // The rear-row marker in the edition's language.
    static std::string rearRowMarker();

  protected:
    void bindUiNode() override;

  private:
    // Shows the record's ship; false (and the empty look) when there is none.
    bool showShip(const nlohmann::json& positionRecord);
    void showEmpty();

    int positionIndex_ = 1;
    nlohmann::json shipData_;
    std::optional<std::string> shipId_;
    // Where the layout puts the marker, before any ship picture moved it.
    engine::Vec2 markerHome_;
};
