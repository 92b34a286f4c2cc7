/*
 * Turns a JSON list of link ids into texts and builds one list row from each. A dialog calls `ids`
 * first, stores the result and passes it to `fill`.
 */
#include "app/ui/painting/PaintingLinkRows.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/painting/PaintingLinkCell.h"

namespace paintingLinkRows {

std::vector<std::string> ids(const nlohmann::json& list) {
    std::vector<std::string> out;
    // A value that is no array gives no ids, and so a list without rows.
    if (!list.is_array()) return out;
    for (const auto& entry : list)
        if (auto id = idText(entry)) out.push_back(*id);
    return out;
}

void fill(BaseUi& dialog, const std::vector<std::string>& links) {
    auto* panel = dialog.field("listviewPanel");
    if (!panel) return;
    auto list = ListView::create(*panel, PaintingLinkCell::kWidth, PaintingLinkCell::kHeight, 1);
    list->setName("listView");
    // A weak pointer, so the user field does not keep the list alive.
    dialog.setUserField("listView", std::weak_ptr<engine::Node>(list));
    for (const std::string& link : links)
        list->addCell(
            [link]() -> std::shared_ptr<engine::Node> { return BaseUi::make<PaintingLinkCell>(link); });
}

}  // namespace paintingLinkRows
