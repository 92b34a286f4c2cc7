/*
 * Runs the drag swap on lsPosIndex_, which holds a touch area and a ship entry for each position
 * of the line-up. A derived dialog calls initArray from its init and draws a card in showEntry;
 * onEnter attaches the touch layer. Touches arrive in onDragEvent, which turns them into a pick, a
 * place for the drag copy that fastTick applies, and a swap request on release. Positions count
 * from 1 with 0 for none, while the vector counts from 0.
 */
#include "app/ui/lineupExchange/LineupExchangeBoardDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

LineupExchangeBoardDialog::LineupExchangeBoardDialog(std::string filePath, Callback callback)
    : BaseDialog(std::move(filePath)), callback_(std::move(callback)) {}

void LineupExchangeBoardDialog::init() {
    BaseDialog::init();
    // The close bar runs the dialog's own close handling, callback first.
    if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(closeUi())) {
        bar->setCloseCallback(guarded([this] { closeButtonClick(); }));
    }
}

// Null for a position outside 1 to 8, so callers can pass 0, the value for no pick, without a
// check of their own.
CampShipArrayUi* LineupExchangeBoardDialog::card(int position) const {
    if (position < 1 || position > kPositions) return nullptr;
    return field<CampShipArrayUi>("b" + std::to_string(position) + "campShipArrayUi");
}

// Can be called again to rebuild everything from the formation model. It stops at the shorter of
// eight positions and the length of the line-up, and leaves the list empty if the line-up is not
// an array.
void LineupExchangeBoardDialog::initArray() {
    lsPosIndex_.clear();
    const nlohmann::json& lineup = Formation::instance().getFormationData();
    if (!lineup.is_array()) return;
    for (int position = 1; position <= kPositions && position <= static_cast<int>(lineup.size());
         ++position) {
        const nlohmann::json& entry = lineup[static_cast<std::size_t>(position - 1)];
        // The entry is added even when the layout lacks the card, with an empty area, so that
        // index and position stay in step.
        PositionEntry slot{{}, entry};
        if (CampShipArrayUi* shown = card(position)) {
            shown->setPosInfo(position);
            showEntry(*shown, entry);
            // The area starts at the card's position in the panel and uses its size as drawn: a
            // card 200 wide at scale 0.8 takes touches over 160. Moving or scaling a card after
            // this leaves its area behind.
            const engine::Size size = shown->contentSize();
            slot.bound = {shown->position(), {size.width * shown->scaleX(), size.height * shown->scaleY()}};
        }
        lsPosIndex_.push_back(std::move(slot));
    }
}

int LineupExchangeBoardDialog::checkIsIn(engine::Vec2 point) const {
    for (std::size_t index = 0; index < lsPosIndex_.size(); ++index)
        if (lsPosIndex_[index].bound.contains(point)) return static_cast<int>(index) + 1;
    // A point outside the cards also hides the drag copy, so this is more than a query although it
    // is const.
    setShown(field("moveNode"), false);
    return 0;
}

void LineupExchangeBoardDialog::setSelectImg(int position, engine::Vec2 point) {
    auto* holder = field("moveNode");
    // Position 0, or one beyond the line-up, clears the pick: the card that was picked loses its
    // mark before nowSelectIdx_ forgets it.
    if (position < 1 || position > static_cast<int>(lsPosIndex_.size())) {
        if (CampShipArrayUi* picked = card(nowSelectIdx_)) picked->setSelect(false);
        setShown(holder, false);
        nowSelectIdx_ = 0;
        return;
    }
    nowSelectIdx_ = position;
    if (CampShipArrayUi* picked = card(position)) picked->setSelect(true);
    const engine::Rect& bound = lsPosIndex_[static_cast<std::size_t>(position - 1)].bound;
    const engine::Vec2 centre{bound.origin.x + bound.size.width / 2, bound.origin.y + bound.size.height / 2};
    // Keeps the copy from jumping under the finger. With the centre at (100, 200) and a press at
    // (90, 210) the offset is (10, -10), so a move to (95, 215) puts the copy at (105, 205).
    offsetXY_ = centre - point;
    if (holder) holder->setPosition(centre);
    const std::string id =
        engine::valueText(engine::member(lsPosIndex_[static_cast<std::size_t>(position - 1)].tank, "id"));
    const nlohmann::json* ship = id.empty() ? nullptr : Tank::instance().getTankById(id);
    auto* copy = field<engine::Sprite>("imgDragItem");
    // An empty position, or an id the Tank model does not know, gives nothing to drag. Setting the
    // pick back to 0 makes the later release send no swap.
    if (!ship || !copy) {
        setShown(holder, false);
        nowSelectIdx_ = 0;
        return;
    }
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    copy->setPosition(0, 0);
    loadTextureForSprite(copy, Tank::getTankFImage(type));
    Tank::setTankFImagePos(*copy, type);
    setShown(holder, true);
}

// Either side being 0 means a press without a ship or a release outside the cards, and nothing is
// sent.
void LineupExchangeBoardDialog::swapShipIndex(int source, int target) {
    if (source == 0 || target == 0) return;
    requests().lineupExchange(source, target, [this, source, target](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("camp_lineupexchange_fail"));
            return;
        }
        CommonDialogTool::tips(getlocal("camp_lineupexchange_success"));
        const auto count = static_cast<int>(lsPosIndex_.size());
        // The list may have been rebuilt while the request was under way, so both positions are
        // checked against its present length before they index it.
        if (source > count || target > count) return;
        // Only the ship entries change places; the touch areas belong to the cards, which stay
        // where they are.
        std::swap(lsPosIndex_[static_cast<std::size_t>(source - 1)].tank,
                  lsPosIndex_[static_cast<std::size_t>(target - 1)].tank);
        for (int position : {source, target})
            if (CampShipArrayUi* shown = card(position)) {
                shown->setPosInfo(position);
                showEntry(*shown, lsPosIndex_[static_cast<std::size_t>(position - 1)].tank);
            }
    });
}

// Touches come in scene coordinates while the card areas are in those of the panel. Without a
// panel the point is passed through unchanged.
engine::Vec2 LineupExchangeBoardDialog::toPanel(engine::Vec2 scenePoint) const {
    auto* panel = field("dialogPanel");
    return panel ? panel->convertToNodeSpace(scenePoint) : scenePoint;
}

void LineupExchangeBoardDialog::onDragEvent(Phase phase, engine::Vec2 location) {
    const engine::Vec2 point = toPanel(location);
    switch (phase) {
        case Phase::Began:
            // Drops a pick left from an earlier touch, so that its card does not stay marked
            // beside the new one.
            setSelectImg(0);
            if (const int position = checkIsIn(point)) setSelectImg(position, point);
            isSelect_ = false;
            break;
        case Phase::Moved:
            // Only notes the place; fastTick moves the copy, so several moves within one frame
            // cost one repositioning. Until the first move the copy rests on the card's centre.
            isSelect_ = true;
            selectPos_ = point + offsetXY_;
            break;
        case Phase::Ended: {
            isSelect_ = false;
            const int target = checkIsIn(point);
            // Needs the pick as source, so it runs before the pick is cleared below. A ship from
            // card 3 released on card 5 asks for the swap of 3 and 5; released on card 3 again,
            // the positions are equal and no request goes out.
            if (target != nowSelectIdx_) swapShipIndex(nowSelectIdx_, target);
            setSelectImg(0);
            break;
        }
        case Phase::Cancelled:
            isSelect_ = false;
            setSelectImg(0);
            break;
    }
}

void LineupExchangeBoardDialog::fastTick(double) {
    if (isSelect_)
        if (auto* holder = field("moveNode")) holder->setPosition(selectPos_);
}

void LineupExchangeBoardDialog::onEnter() {
    BaseDialog::onEnter();
    initTouch();
}

void LineupExchangeBoardDialog::initTouch() {
    auto* panel = field("dialogPanel");
    // onEnter can run more than once in a node's life; the check keeps a second layer and listener
    // from being added, which would handle each touch twice.
    if (!panel || touchLayer_) return;
    touchLayer_ = std::make_shared<engine::Node>();
    touchLayer_->setName("touchLayer");
    const engine::Size screen = engine::Director::instance().winSize();
    // As large as the screen and centred on the panel, so the layer is not limited to the panel's
    // own size.
    touchLayer_->setContentSize(screen);
    touchLayer_->setAnchorPoint({0.5, 0.5});
    touchLayer_->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(touchLayer_, kTouchLayerOrder);
    listener_ = std::make_shared<engine::TouchListener>();
    listener_->setSwallowTouches(false);
    listener_->onBegan = [this](const engine::Touch& touch) {
        onDragEvent(Phase::Began, touch.location);
        return true;
    };
    listener_->onMoved = [this](const engine::Touch& touch) { onDragEvent(Phase::Moved, touch.location); };
    listener_->onEnded = [this](const engine::Touch& touch) { onDragEvent(Phase::Ended, touch.location); };
    listener_->onCancelled = [this](const engine::Touch& touch) {
        onDragEvent(Phase::Cancelled, touch.location);
    };
    engine::TouchDispatcher::instance().attach(*touchLayer_, listener_);
}

void LineupExchangeBoardDialog::closeButtonClick() {
    // The callback runs before the close, while this dialog is still open.
    if (callback_) callback_();
    close();
}
