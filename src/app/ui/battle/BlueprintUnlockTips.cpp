/*
 * Turns the pending blueprint notices into toasts, taking each one's ship and attribute from
 * paperCfg, and then lowers the pending flag.
 */
#include "app/ui/battle/BlueprintUnlockTips.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/models/Notification.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

void showBlueprintUnlockTips() {
    Notification& notices = Notification::instance();
    if (!notices.getHaveUnLockPaper()) return;
    // Held as a copy, so the loop does not depend on the list inside Notification while toasts are
    // raised.
    const nlohmann::json papers = notices.getUnLockPaper();
    // Iterating a JSON object visits its values, so a keyed list works like an array. Any other
    // kind raises no toast but still reaches the flag reset.
    if (papers.is_array() || papers.is_object()) {
        for (const auto& entry : papers) {
            const std::string id = engine::valueText(entry);
            const nlohmann::json& row = paperCfg::get(id);
            if (!row.is_object()) {
                sendLog("blueprint toast: no paperCfg row for " + id, "error");
                // One unknown id must not cost the remaining blueprints their toasts.
                continue;
            }
            const nlohmann::json& type = engine::member(row, "effectType");
            const std::string value =
                gameCfg::attributeValueText(static_cast<int>(engine::wholeOr(type, 0, "effectType")),
                                            engine::numberOr(engine::member(row, "effectValue"), 0));
            CommonDialogTool::tips(
                getlocal("handbook_tip", {getlocal("tank" + engine::valueText(engine::member(row, "tankId"))),
                                          getlocal("tank_add_type_" + engine::valueText(type))}) +
                value);
        }
    }
    notices.setHaveUnLockPaper(false);
}
