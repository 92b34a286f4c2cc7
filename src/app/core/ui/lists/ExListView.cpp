/*
 * Fills a toolkit list by asking a factory for the cell of each index and wrapping it in a panel
 * of the cell's size. A refill empties the list first and then walks the fixed index range, so the
 * recorded count does not limit it.
 */
#include "app/core/ui/lists/ExListView.h"

#include "engine/ui/Panel.h"

std::shared_ptr<ExListView> ExListView::create(engine::Node& node, int direction) {
    auto list = std::make_shared<ExListView>(direction);
    list->setContentSize(node.contentSize());
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    node.addChild(list);
    return list;
}

ExListView::ExListView(int direction) {
    setDirection(direction == 2 ? Direction::Horizontal : Direction::Vertical);
    setBounceEnabled(true);
}

void ExListView::setCellSize(int index, double width, double height) {
    CellInfo& info = lsCellInfos_[index];
    info.width = width;
    info.height = height;
}

void ExListView::createCell(int index) {
    if (!onItemCreate_) return;
    std::shared_ptr<engine::Node> cell = onItemCreate_(index);
    // An index without a cell adds no item, so later cells close up and an item's position can
    // differ from its index.
    if (!cell) return;
    if (cell->parent()) cell->removeFromParent();
    auto panel = engine::Panel::create(cell->contentSize());
    panel->addChild(cell);
    pushBackCustomItem(panel);
}

void ExListView::refreshList() {
    removeAllItems();
    for (int index = kShowStartIdx; index <= kShowEndIdx; ++index)
        createCell(index);
}
