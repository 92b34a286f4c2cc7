/*
 * Sizes the rows from the row class's layout through getStaticSize, so the list can be created
 * before it has a single cell.
 */
#include "app/ui/arena/ArenaListPanel.h"

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"

namespace arena {

std::shared_ptr<ListView> makeListView(BaseUi& panel, const std::string& rowClass) {
    auto* area = panel.field("ArenaListView");
    if (!area) return nullptr;
    const engine::Size row = BaseUi::getStaticSize(rowClass, BaseUi::uiPath("arena", rowClass));
    return ListView::create(*area, row.width, row.height, 1);
}

}  // namespace arena
