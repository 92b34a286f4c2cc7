/*
 * Stacks ready-made cells inside a scroll view and grows the inner container once they take more
 * room than the view. `cellInnerOffset_` is the running length of the stack: it places the next
 * horizontal cell and decides the container's size in both directions. The empty message and the
 * loading image live outside the scrolled content, in nodes around the view, and the first
 * accepted cell hides the image.
 */
#include "app/core/ui/lists/CustomListView.h"

#include "app/core/ui/BaseUi.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<CustomListView> registrar{"CustomListView", &CustomListView::create};

namespace {
constexpr int kLoadingZOrder = -1;
}

std::shared_ptr<CustomListView> CustomListView::create(engine::Node& panel, int direction) {
    auto view = std::make_shared<CustomListView>(direction);
    // `addCell` and `clear` measure against this size, and the constructor does not set it.
    view->viewSize_ = panel.contentSize();
    view->setContentSize(view->viewSize_);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    panel.addChild(view);
    return view;
}

CustomListView::CustomListView(int direction) {
    setDirection(direction == 2 ? Direction::Horizontal : Direction::Vertical);
    setBounceEnabled(true);
}

void CustomListView::addCell(const std::shared_ptr<BaseUi>& cell) {
    if (!cell) return;
    const engine::Node* root = cell->findField("rootPanel");
    if (!root) return;
    const engine::Size size = root->contentSize();
    engine::Vec2 at;
    if (direction() == Direction::Horizontal) {
        at = {cellInnerOffset_.width, 0};
        cellInnerOffset_.width += size.width;
        if (cellInnerOffset_.width > viewSize_.width)
            setInnerContainerSize({cellInnerOffset_.width, viewSize_.height});
    } else {
        // The earlier cells move up before the new one joins `cells_`, so the new one stays at 0.
        // With heights 100 and then 60, the first cell ends at 60, the second at 0, and the stack
        // is 160 high.
        resetOffset(size.height);
        cellInnerOffset_.height += size.height;
        if (cellInnerOffset_.height > viewSize_.height)
            setInnerContainerSize({viewSize_.width, cellInnerOffset_.height});
    }
    if (cell->parent()) cell->removeFromParent();
    cell->setPosition(at);
    cells_.push_back(cell);
    innerContainer().addChild(cell);
    if (loadingSprite_) loadingSprite_->setVisible(false);
}

void CustomListView::resetOffset(double dy) {
    for (const auto& cell : cells_)
        cell->setPosition(cell->position() + engine::Vec2{0, dy});
}

void CustomListView::setEmptyMessage(const ListView::Message& message) {
    // The old message goes even when no new one can be made, so a failed call leaves none.
    if (emptyMessageUi_) emptyMessageUi_->removeFromParent();
    emptyMessageUi_.reset();
    engine::Node* holder = parent();
    auto label = ListView::createEmptyMessage(message, contentSize());
    if (!label || !holder) return;
    holder->addChild(label);
    emptyMessageUi_ = label;
    addLoadingImage(holder);
}

void CustomListView::addLoadingImage(engine::Node* panel) {
    if (!panel) return;
    auto sprite = ListView::createLoadingImage();
    if (!sprite) return;
    // The old image is dropped only once its replacement exists.
    if (loadingSprite_) loadingSprite_->removeFromParent();
    const engine::Size size = panel->contentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    panel->addChild(sprite, kLoadingZOrder);
    loadingSprite_ = sprite;
}

void CustomListView::clear() {
    for (const auto& cell : cells_)
        cell->removeFromParent();
    cells_.clear();
    // The offset must return to zero with the cells, or the next stack would start with the old
    // length.
    cellInnerOffset_ = {};
    setInnerContainerSize(viewSize_);
}

void CustomListView::onEnter() {
    ListTouchView::onEnter();
    base().addNeedRefresh(std::static_pointer_cast<CustomListView>(shared_from_this()));
    inTick_ = true;
}

void CustomListView::onExit() {
    // The flag pairs each removal with an earlier registration, so an exit without an enter
    // removes nothing.
    if (inTick_) {
        base().removeFromNeedRefresh(this);
        inTick_ = false;
    }
    ListTouchView::onExit();
}
