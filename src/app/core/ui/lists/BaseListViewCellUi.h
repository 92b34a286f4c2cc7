#pragma once
// The base of list-cell screens. Its buttons let touches pass on to the list beneath, so a drag that starts
// on a button still scrolls the list. A cell can also put itself into a plain toolkit list, without the lazy
// list's machinery: one cell an item, or several packed into grid items.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class ListView;
}

class BaseListViewCellUi : public BaseUi {
  public:
    explicit BaseListViewCellUi(std::string filePath = {});

    // Wraps the cell in a plain panel of its own size, appends the panel to `list` and returns the cell.
    std::shared_ptr<BaseListViewCellUi> addToListView(engine::ListView& list);
    // Packs cells into grid items of `row` x `col` cells kept on `list` itself: rows fill from the bottom,
    // cells from the left; a full item is closed and the next cell opens a new one. Returns the cell.
    std::shared_ptr<BaseListViewCellUi> addToListViewForMulti(engine::ListView& list, int row = 1,
                                                              int col = 1);

    // The list with resizable cells calls this after it resized the cell's holder.
    virtual void changeItemSizeCallBack(bool animate) {}

  protected:
    bool isCellScreen() const override { return true; }
};
