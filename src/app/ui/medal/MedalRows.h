#pragma once
// A vertical list of medal rows of one mode that a medal screen keeps in its list panel: the screen's
// candidates in order, and optionally the get-more row at the end. Whenever the medal model builds a new
// order, the list is built again if the candidates are no longer the ids it shows (a medal broken up,
// restored, worn, taken off, fed, won or bought); the rows themselves follow the models every frame. Built
// rows are kept in the owner's user field `allCells` (from 1) for the tutorial's and the driver's paths.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/medal/MedalCellUi.h"

class BaseUi;
class ListView;
namespace engine {
class Node;
}

class MedalRows {
  public:
    static constexpr const char* kCellsField = "allCells";
    using Candidates = std::function<std::vector<std::string>()>;

    MedalRows(BaseUi& owner, int mode, Candidates candidates, bool getMoreRow = false);

    // Makes the list in `panel` (nothing without one) and fills it.
    void attach(engine::Node* panel);
    void setCallbacks(MedalCellUi::Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    // Runs for each row as it is built, and after each fill before any row of it is built.
    void setCellMade(std::function<void(MedalCellUi&)> made) { cellMade_ = std::move(made); }
    void setReloaded(std::function<void()> reloaded) { reloaded_ = std::move(reloaded); }

    void reload();
    // The per-frame check of the model's order.
    void refresh();

    const std::vector<std::string>& shownIds() const { return shown_; }
    MedalCellUi* cellOf(const std::string& medalId) const;
    ListView* listView() const { return list_.get(); }

  private:
    void addRow(int place, const std::string& medalId, int mode);

    BaseUi& owner_;
    int mode_;
    Candidates candidates_;
    bool getMoreRow_;
    MedalCellUi::Callbacks callbacks_;
    std::function<void(MedalCellUi&)> cellMade_;
    std::function<void()> reloaded_;
    std::vector<std::string> shown_;
    unsigned shownGeneration_ = 0;
    std::shared_ptr<ListView> list_;
    FieldPath::Cells cells_;
};
