#pragma once
// A grid of own medal icons (each with its level badge and remould mark) that a medal screen keeps in its
// list panel; a tap on an icon goes to the screen, which owns the choice and marks chosen icons with their
// selection frame. Built icons are kept in the owner's user field `allCells` (from 1).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/ui/lists/FieldPath.h"

class BaseUi;
class CommonItemCell;
class ListView;
namespace engine {
class Node;
}

class MedalIconGrid {
  public:
    static constexpr const char* kCellsField = "allCells";
    static constexpr double kCellSide = 100;
    using Tapped = std::function<void(const std::string& medalId)>;

    MedalIconGrid(BaseUi& owner, Tapped tapped);

    // Makes the grid in `panel` with as many icons a row as its width holds (nothing without a panel).
    void attach(engine::Node* panel);
    // Shows `medalIds` in order, those in `chosen` framed.
    void show(const std::vector<std::string>& medalIds, const std::set<std::string>& chosen);
    void setChosen(const std::string& medalId, bool chosen);

    const std::vector<std::string>& shownIds() const { return shown_; }
    CommonItemCell* cellOf(const std::string& medalId) const;
    ListView* listView() const { return list_.get(); }

  private:
    BaseUi& owner_;
    Tapped tapped_;
    std::vector<std::string> shown_;
    std::set<std::string> chosen_;
    std::shared_ptr<ListView> list_;
    FieldPath::Cells cells_;
};
