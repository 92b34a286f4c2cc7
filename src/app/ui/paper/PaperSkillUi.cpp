/*
 * Shows the owned ships as a lazily built list and watches the models for changes by comparing
 * them with a snapshot on each tick. A change in the ships' generation or the lineup refreshes the
 * growth hints; the list is rebuilt only if the order of ids differs too.
 */
#include "app/ui/paper/PaperSkillUi.h"

#include "app/core/ui/lists/UIListView.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "app/ui/paper/PaperStorageNewCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaperSkillUi);

PaperSkillUi::PaperSkillUi() : BaseUi(uiPath("paper", "PaperSkillUi")) {}

void PaperSkillUi::bindUiNode() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    list_ =
        UIListView::create(*panel, PaperStorageNewCellUi::kWidth, PaperStorageNewCellUi::kHeight, 1).get();
    // The snapshot is taken before the first build, so the first tick does not mistake the
    // starting state for a change.
    shipsGeneration_ = Tank::instance().getSortGeneration();
    lineup_ = Formation::instance().getFormationData();
    refreshPrompts();
    rebuild();
}

void PaperSkillUi::onTabShow() {
    refreshPrompts();
}

void PaperSkillUi::fastTick(double) {
    if (!list_) return;
    const unsigned generation = Tank::instance().getSortGeneration();
    const nlohmann::json& lineup = Formation::instance().getFormationData();
    if (generation == shipsGeneration_ && lineup == lineup_) return;
    shipsGeneration_ = generation;
    lineup_ = lineup;
    refreshPrompts();
    // When the same ids stand in the same order, the list and its rows are left in place and
    // redraw their own contents.
    if (Tank::instance().getAllTankIdsForSort() != order_) rebuild();
}

void PaperSkillUi::refreshPrompts() {
    Tank::instance().refreshCulturePrompts();
}

void PaperSkillUi::rebuild() {
    order_ = Tank::instance().getAllTankIdsForSort();
    list_->removeAllItems();
    PaperStorageNewCellUi::Growth growth = guarded([this](const std::string&) { refreshPrompts(); });
    // Each maker owns copies of the id and the callback, because it can run long after this loop
    // has ended.
    for (const std::string& id : order_)
        list_->addCell([id, growth]() -> std::shared_ptr<engine::Node> {
            auto row = BaseUi::make<PaperStorageNewCellUi>(id);
            row->setGrowthCallback(growth);
            return row;
        });
}
