#pragma once
// The start of a list fed by an index-to-cell factory: a toolkit list in a node that refills itself with
// the cells of indexes 1 to 10. The cell sizes and the count it is given are recorded for the list's later
// growth; nothing reads them yet.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/ui/ListView.h"

class ExListView : public engine::ListView {
  public:
    using ItemFactory = std::function<std::shared_ptr<engine::Node>(int index)>;
    struct CellInfo {
        double width = 0;
        double height = 0;
        bool shown = false;
    };
    static constexpr int kShowStartIdx = 1;
    static constexpr int kShowEndIdx = 10;

    // A list of `node`'s size at its origin, added to it: direction 1 vertical, 2 horizontal.
    static std::shared_ptr<ExListView> create(engine::Node& node, int direction);
    explicit ExListView(int direction);

    std::string kind() const override { return "ExListView"; }

    void registerCreateItem(ItemFactory factory) { onItemCreate_ = std::move(factory); }
    void setCellSize(int index, double width, double height);
    void setListCount(int count) { lsCount_ = count; }
    // Appends the factory's cell for `index`, wrapped in a plain panel of the cell's size.
    void createCell(int index);
    // Removes every item, then creates the cells of indexes 1 to 10.
    void refreshList();

    int listCount() const { return lsCount_; }
    const std::map<int, CellInfo>& cellInfos() const { return lsCellInfos_; }

  private:
    ItemFactory onItemCreate_;
    int lsCount_ = 0;
    std::map<int, CellInfo> lsCellInfos_;
};

// An empty cell screen for ExListView.
class ExListViewCell : public BaseUi {
  public:
    explicit ExListViewCell(std::string filePath = {}) : BaseUi(std::move(filePath)) {}
};
