/*
 * Runs one reward row from configuration to claim. Price and reward come from the activity's
 * configuration under the row's key, the points from the activity's state, and they are looked up
 * anew at each use rather than stored. Binding draws the reward and the price, fastTick keeps the
 * button in step with the points, and a press compares them again before the subclass's sendClaim
 * goes out. The reply leads to a tip and, on success, to the reward window.
 */
#include "app/ui/active/exchanges/PointsExchangeCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

PointsExchangeCellUi::PointsExchangeCellUi(std::string layout, std::string activityKey, std::string key,
                                           Callback callback)
    : BaseListViewCellUi(std::move(layout)),
      activityKey_(std::move(activityKey)),
      key_(std::move(key)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(PointsExchangeCellUi, getbuttonClick);
    setName("row " + key_);
}

const nlohmann::json& PointsExchangeCellUi::row() const {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey(activityKey_), "rewards"), key_);
}

double PointsExchangeCellUi::need() const {
    return engine::numberOrTextOf(engine::member(row(), "points")).value_or(0);
}

// Missing state or unreadable points count as 0, so a row priced at 10 is then out of reach.
double PointsExchangeCellUi::have() const {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(activityKey_);
    return engine::numberOrTextOf(engine::member(state, "point")).value_or(0);
}

std::string PointsExchangeCellUi::rewards() const {
    return engine::textOr(engine::member(row(), "r"), "");
}

// Items are separated by "|", so "a|b" gives "a"; no items give an empty string.
std::string PointsExchangeCellUi::firstReward() const {
    const auto items = Split(rewards(), "|");
    return items.empty() ? std::string() : items.front();
}

void PointsExchangeCellUi::bindLocalString() {
    setLocalStringForButton("getbutton", "buypaperget");
}

void PointsExchangeCellUi::bindUiNode() {
    showReward();
    if (auto* price = field<engine::Label>("itemprice")) {
        price->setString(getlocal("paperneedNum", {engine::numberText(need())}));
        changeLabel2Rich(price);
    }
}

void PointsExchangeCellUi::fastTick(double) {
    // Without a state the button stays as it is, so absent data is not taken for 0 points.
    if (!Activity::instance().getActivityDataByKey(activityKey_).is_object()) return;
    // With 40 points and a price of 50 the button is disabled; at exactly 50 it is enabled, which
    // matches the test in getbuttonClick.
    if (onValueChange("playerd", have()))
        setButtonDisable(field<engine::Button>("getbutton"), have() < need());
}

void PointsExchangeCellUi::getbuttonClick() {
    if (need() > have()) {
        CommonDialogTool::tips(getlocal("buypapererro"));
        return;
    }
    // The reward text is copied into the handler, which holds nothing of the row, so the reply can
    // still be handled after the row is gone.
    sendClaim([granted = rewards()](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("buypapererro"));
            return;
        }
        CommonDialogTool::tips(getlocal("buypaperSuccess"));
        BaseUi::make<CommonRewardNewUi>(granted)->show();
    });
}
