#pragma once
// The base of the two line-up swap dialogs: the eight position cards `b1campShipArrayUi` ..
// `b8campShipArrayUi` in the dialog panel and the drag by which the player moves a ship from one position
// to another. A press on an occupied card lifts its ship onto the drag copy (`imgDragItem` in `moveNode`),
// which follows the finger on the frame tick at the offset the finger had from the card's centre; a release
// on another card asks the server for the swap ("lineup.exchange"), and only its success exchanges the two
// positions' entries and redraws those two cards. The pick is cleared at the release, before any reply.
//
// The touch layer lies over the cards in the dialog panel; it claims every touch without swallowing it, so
// the buttons keep their taps. A cancelled touch ends as a release outside every card.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Geometry.h"

namespace engine {
class TouchListener;
struct Touch;
}  // namespace engine
class CampShipArrayUi;

class LineupExchangeBoardDialog : public BaseDialog {
  public:
    using Callback = std::function<void()>;
    static constexpr int kPositions = 8;
    static constexpr int kTouchLayerOrder = 15;
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct PositionEntry {
        engine::Rect bound;
        nlohmann::json tank;
    };

    LineupExchangeBoardDialog(std::string filePath, Callback callback);

    void fastTick(double dt) override;
    void onEnter() override;

    // Builds the position list and fills the cards from the line-up.
    void initArray();
    // The first position (1 to 8) whose card holds the point of the dialog panel; 0 for none.
    int checkIsIn(engine::Vec2 point) const;
    // Picks the position's card at the press point, or clears the pick with position 0.
    void setSelectImg(int position, engine::Vec2 point = {});
    void swapShipIndex(int source, int target);
    // One phase of the touch, at a point of the scene.
    void onDragEvent(Phase phase, engine::Vec2 location);

    // The close bar's and the back button's handling: the callback, then the close.
    void closeButtonClick() override;

    const std::vector<PositionEntry>& lsPosIndex() const { return lsPosIndex_; }
    int nowSelectIdx() const { return nowSelectIdx_; }
    CampShipArrayUi* card(int position) const;

  protected:
    void init() override;
    // How a card shows its position's entry.
    virtual void showEntry(CampShipArrayUi& card, const nlohmann::json& entry) = 0;

  private:
    void initTouch();
    engine::Vec2 toPanel(engine::Vec2 scenePoint) const;

    Callback callback_;
    std::vector<PositionEntry> lsPosIndex_;
    int nowSelectIdx_ = 0;
    engine::Vec2 offsetXY_;
    bool isSelect_ = false;
    engine::Vec2 selectPos_;
    std::shared_ptr<engine::Node> touchLayer_;
    std::shared_ptr<engine::TouchListener> listener_;
};
