#pragma once
// The route of one campaign gate on a 700 x 530 panel: a transparent marker per stage and an arrow from
// each stage's spot to the next, one of three fixed layouts (6, 10 or 13 stages; any other count takes the
// 13-stage route). The route shows no spot, star or chest of its own: the gate route map dialog adds them
// over it at the places of `spotPosition` and `chestPosition`, and asks it to hide, show or fade arrows.
// It holds no progress, reads no table, sends nothing, and its markers call nothing.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Geometry.h"

class ChallengePath : public BaseUi {
  public:
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 530;

    explicit ChallengePath(int num);

    // The route's stage count: 6, 10 or 13.
    static int routeSpots(int num);
    // Where the dialog centres the spot, or the chest, of stage `stage` (from 1) on the route of
    // `routeSpots(num)` stages; nothing where the route has no such place (past the last spot; a chest on
    // the last stage of the 6- and 13-stage routes).
    static std::optional<engine::Vec2> spotPosition(int num, int stage);
    static std::optional<engine::Vec2> chestPosition(int num, int stage);

    int num() const { return num_; }
    // "BattleArrows" and the index; nullptr for an index without an arrow.
    engine::Node* getArrowByIndex(int index) const;
    // An index without an arrow changes nothing.
    void setArrowVisible(int index, bool isVisible);
    // Hides the arrows `fromId` to `num` - 1.
    void setStarVisible(int fromId);
    // "dottedLine" and the index: no route holds one, so these find nothing and change nothing.
    engine::Node* getDotlineByIndex(int index) const;
    void setDotlineVisible(int index, bool isVisible);

  private:
    int num_;
};
