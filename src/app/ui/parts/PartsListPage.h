#pragma once
// The base of the parts inventory's three pages: one vertical list of part rows in the page's candidate
// order, optionally kept to one part type (0 keeps every part). After each new sort of the parts the list
// is rebuilt when the shown ids differ from what the models now list (a part broken up, restored, worn,
// bought or won); the rows themselves redraw every frame. The tutorial reaches built rows as `allCells` (from
// 1).

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/parts/PartsCellUi.h"

class ListView;

class PartsListPage : public BaseUi {
  public:
    static constexpr const char* kCellsField = "allCells";

    int tab() const { return tab_; }
    int typeFilter() const { return typeFilter_; }
    // Keeps only the parts whose `partsCfg` `type` is `type` (0: every part) and rebuilds the list.
    void setTypeFilter(int type);
    // The ids the list shows, in order.
    const std::vector<std::string>& shownIds() const { return shown_; }
    // Lists the candidates again from the models.
    void reloadList();
    ListView* listView() const { return listView_.get(); }
    // The built row of `partId`, or nullptr.
    PartsCellUi* cellOf(const std::string& partId) const;

    void fastTick(double dt) override;

  protected:
    PartsListPage(std::string filePath, int tab);

    void bindUiNode() override;
    // The page's candidates in the inventory's order, before the type filter.
    virtual const std::vector<std::string>& candidates() const = 0;
    virtual PartsCellUi::Callbacks callbacks() { return {}; }
    // Runs after each rebuild, before any row of the new list is built.
    virtual void listReloaded() {}
    virtual void cellMade(PartsCellUi&) {}

  private:
    std::vector<std::string> filtered() const;

    int tab_;
    int typeFilter_ = 0;
    std::vector<std::string> shown_;
    unsigned shownGeneration_ = 0;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells allCells_;
};
