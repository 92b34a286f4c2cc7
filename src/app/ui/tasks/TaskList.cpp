/*
 * Turns a list of task keys into cells and keeps a map from place to built cell, which it hands to
 * the tab. Each show() starts over, while the map fills as the cell builders run.
 */
#include "app/ui/tasks/TaskList.h"

#include "app/config/gameConfig/dailytaskCfg.h"
#include "app/config/gameConfig/taskCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/tasks/DailyTasksCellUi.h"
#include "engine/core/Log.h"

TaskList::TaskList(BaseUi& tab) : tab_(tab) {
    if (auto* panel = tab.field("ListView")) {
        const engine::Size cell =
            BaseUi::getStaticSize("DailyTasksCellUi", BaseUi::uiPath("tasks", "DailyTasksCellUi"));
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
}

std::size_t TaskList::show(const std::vector<std::string>& keys, int kind) {
    // The old cells are dropped and the empty map published before the panel check, so the tab
    // does not go on offering cells of an earlier list.
    cells_.clear();
    tab_.setUserField(kCellsField, cells_);
    if (!listView_) return 0;
    listView_->clear();
    std::weak_ptr<engine::Node> weak = tab_.weak_from_this();
    int place = 0;
    for (const std::string& key : keys) {
        const bool known = kind == DailyTasksCellUi::kDaily ? dailytaskCfg::get(key).is_object()
                                                            : taskCfg::get(key).is_object();
        if (!known) {
            engine::log("tasks: no table row for the task " + key + "; it is not listed");
            continue;
        }
        // Places count listed keys only, without gaps: if the second of three keys is unknown, the
        // others get 1 and 2.
        const int at = ++place;
        listView_->addCell([this, weak, key, kind, at]() -> std::shared_ptr<engine::Node> {
            // The owning tab holds this TaskList, so a live tab stands for a live list too.
            if (!weak.lock()) return nullptr;
            auto cell = BaseUi::make<DailyTasksCellUi>(key, kind);
            cells_[at] = cell;
            tab_.setUserField(kCellsField, cells_);
            return cell;
        });
    }
    listView_->doLayout();
    return static_cast<std::size_t>(place);
}
