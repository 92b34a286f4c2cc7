/*
 * Shows the alliance-boss ranking in a list that is built empty and filled when the server's reply
 * arrives. `bindUiNode` creates the list, places the header and sends the request; the reply's
 * data goes to `showRanking`, which makes one row for each entry. The tick only refreshes the
 * header, so the ranking stays as it was received.
 */
#include "app/ui/active/rankings/ActiveAllianceBossUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/ActiveAllianceBossCellUi.h"
#include "app/ui/alliance/AllianceScreens.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ActiveAllianceBossUi);

ActiveAllianceBossUi::ActiveAllianceBossUi() : BaseUi(uiPath("active", "ActiveAllianceBossUi")) {
    FLEET_HANDLERS(ActiveAllianceBossUi, chargeButtonClick, handbookButtonClick);
}

void ActiveAllianceBossUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("activityDescLabel", "alliancebossinfo");
    setLocalStringForLabel("listinfolab", "alliancebosslistinfo");
    setLocalStringForLabel("nillab", "alliancebossnillab");
    setLocalStringForLabel("handbookLable", "worldNpc_RewardLook");
    setLocalStringForButton("chargeButton", "alliance_myTabName5");
}

void ActiveAllianceBossUi::bindUiNode() {
    if (auto* panel = field("Listview")) {
        const engine::Size cell =
            BaseUi::getStaticSize("ActiveAllianceBossCellUi", ActiveAllianceBossCellUi::filePath());
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
    // Sent after the list has been created, because `showRanking` puts the rows into it.
    requests().getAllianceBossRank(onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

void ActiveAllianceBossUi::showRanking(const nlohmann::json& data) {
    // A reply without a "rank" array counts as an empty ranking and shows the "nillab" text.
    const nlohmann::json& rank = engine::arrayOr(engine::member(data, "rank"));
    setShown(findField("nillab"), rank.empty());
    // Tested only after the label is set, so an empty ranking is announced even where the layout
    // has no list panel.
    if (!listView_) return;
    // Clearing first lets a second call replace the rows instead of adding to them.
    listView_->clear();
    // Positions count from 1, as the row expects: three entries give rows 1 to 3. The factory
    // captures `rank` by value, although it is a reference here, because the reply's data may be
    // gone when a row is made.
    for (std::size_t position = 1; position <= rank.size(); ++position)
        listView_->addCell([position, rank]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<ActiveAllianceBossCellUi>(static_cast<int>(position), rank);
        });
}

void ActiveAllianceBossUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(kKey), true);
}

void ActiveAllianceBossUi::chargeButtonClick() {
    AllianceScreens::open();
}

void ActiveAllianceBossUi::handbookButtonClick() {
    // No display type is passed, so the dialog takes its default and shows the bands.
    BaseDialog::openDialogUi("ActiveAllianceBossInfoDialog");
}
