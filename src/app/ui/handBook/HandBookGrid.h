#pragma once
// The grid that the medal and officer pages share: entries in a fixed order, each with its quality and
// collected flag read when the page was made, listed by a quality filter (-1 or any negative filter: all)
// into a lazily built grid of four cells a row.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListViewCell.h"

namespace engine {
class Node;
}
class ListView;

class HandBookGrid {
  public:
    static constexpr int kPerRow = 4;

    struct Entry {
        std::string id;
        long long quality = 1;
        bool collected = false;
    };
    // Makes the cell of an entry.
    using CellMaker = std::function<std::shared_ptr<engine::Node>(const Entry& entry)>;

    HandBookGrid(std::vector<Entry> entries, CellMaker maker);

    // Puts the grid over `panel`, with cells of the given size, unloaded when they leave the view.
    void attach(engine::Node* panel, double cellWidth, double cellHeight);
    // Lists the entries of the quality (all for a negative filter) in their order.
    void load(int filter);

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<std::string>& listed() const { return listed_; }
    ListView* listView() const { return listView_.get(); }

  private:
    std::vector<Entry> entries_;
    CellMaker maker_;
    std::shared_ptr<ListView> listView_;
    std::vector<std::string> listed_;
};
