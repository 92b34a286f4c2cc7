/*
 * Puts a cell screen into a toolkit list, either in a panel of its own or as one place of a grid
 * item shared by several cells. For grids the list itself carries the state between calls: its
 * user fields point at the open item and its cell group, and the item carries the count. Both ways
 * need the cell to be owned by a shared pointer.
 */
#include "app/core/ui/lists/BaseListViewCellUi.h"

#include <algorithm>

#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

static const engine::ClassRegistrar<BaseUi> registrar{"BaseListViewCellUi",
                                                      BaseUi::pathFactory<BaseListViewCellUi>()};

namespace {
// The open grid item of a plain list and the group its cells go in, kept on the list.
constexpr const char* kCurrentCellItem = "currentCellItem";
constexpr const char* kCurrentCellNode = "currentCellNode";
// On a grid item: how many cells it holds.
constexpr const char* kCount = "count";
}  // namespace

BaseListViewCellUi::BaseListViewCellUi(std::string filePath) : BaseUi(std::move(filePath)) {}

std::shared_ptr<BaseListViewCellUi> BaseListViewCellUi::addToListView(engine::ListView& list) {
    auto self = std::static_pointer_cast<BaseListViewCellUi>(shared_from_this());
    auto panel = engine::Panel::create(contentSize());
    panel->addChild(self);
    list.pushBackCustomItem(panel);
    return self;
}

std::shared_ptr<BaseListViewCellUi> BaseListViewCellUi::addToListViewForMulti(engine::ListView& list, int row,
                                                                              int col) {
    auto self = std::static_pointer_cast<BaseListViewCellUi>(shared_from_this());
    row = std::max(row, 1);
    col = std::max(col, 1);
    const engine::Size cell = contentSize();
    std::shared_ptr<engine::Node> item, group;
    // The list's fields hold weak pointers, so they do not keep an item alive after it is removed.
    if (const auto* open = list.userFieldAs<std::weak_ptr<engine::Node>>(kCurrentCellItem))
        item = open->lock();
    if (const auto* open = list.userFieldAs<std::weak_ptr<engine::Node>>(kCurrentCellNode))
        group = open->lock();
    // The item's panel gets its size here, so all calls that fill one item need the same `row`,
    // `col` and cell size.
    if (!item || !group || !list.getIndex(item.get())) {
        auto panel = engine::Panel::create({cell.width * col, cell.height * row});
        group = std::make_shared<engine::Node>();
        panel->addChild(group);
        panel->setUserField(kCount, 0);
        item = panel;
        list.pushBackCustomItem(panel);
        list.setUserField(kCurrentCellItem, std::weak_ptr<engine::Node>(item));
        list.setUserField(kCurrentCellNode, std::weak_ptr<engine::Node>(group));
    }
    const int count = *item->userFieldAs<int>(kCount);
    // With 2 rows of 3, the fifth cell has count 4 and goes to column 4 % 3 = 1, row 4 / 3 = 1.
    setPosition(count % col * cell.width, count / col * cell.height);
    group->addChild(self);
    item->setUserField(kCount, count + 1);
    if (count + 1 >= row * col) {
        list.removeUserField(kCurrentCellItem);
        list.removeUserField(kCurrentCellNode);
    }
    return self;
}
