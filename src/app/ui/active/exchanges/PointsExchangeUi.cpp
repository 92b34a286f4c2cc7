/*
 * Builds and refreshes a points page from the Rule its subclass passes in. Binding creates the
 * empty list, the description and the title, then tries to fill the list; fastTick tries again on
 * each frame, so both paths meet in buildList, which does its work once. A list entry calls the
 * subclass's makeRow with its key, and the row then finds its own data.
 */
#include "app/ui/active/exchanges/PointsExchangeUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

PointsExchangeUi::PointsExchangeUi(std::string layout, Rule rule)
    : BaseUi(std::move(layout)), rule_(std::move(rule)) {
    FLEET_HANDLERS(PointsExchangeUi, GoToShopButtonClick);
}

void PointsExchangeUi::bindLocalString() {
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("rankTitle", "buypaperpoint");
    setLocalStringForButton("GoToShopButton", rule_.shopButtonTitle);
}

void PointsExchangeUi::bindUiNode() {
    if (auto* panel = field("infoPanel")) {
        const engine::Size row = BaseUi::getStaticSize(kRowClass, uiPath("active", kRowClass));
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    if (auto* label = field<engine::Label>("activityDescLabel"))
        activityPage::richTextInPlaceOf(*this, "activityDescLabel", rule_.description, label->contentSize(),
                                        label->fontSize());
    // The plate's position is relative to its parent, so the title is added to that parent and not
    // to the plate.
    if (auto* plate = field(rule_.titlePlate); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), rule_.title);
    buildList();
}

void PointsExchangeUi::buildList() {
    const nlohmann::json& rewards =
        engine::member(ActivityCfg::instance().getCfgByKey(rule_.activityKey), "rewards");
    // Until both the list and a rewards object exist, nothing is marked as built and the next
    // frame tries again. Once built_ is set, later calls end here, so the per-frame call cannot
    // add the rows twice.
    if (built_ || !list_ || !rewards.is_object()) return;
    built_ = true;
    rowKeys_ = activityPage::sortedMarks(rewards);
    list_->clear();
    // The key is captured by value because the maker can run after the loop has ended, when its
    // row is first needed.
    for (const std::string& key : rowKeys_)
        list_->addCell(guarded([this, key]() -> std::shared_ptr<engine::Node> { return makeRow(key); }));
}

void PointsExchangeUi::fastTick(double) {
    // A configuration that comes after the page makes the rows on its first frame.
    buildList();
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(rule_.activityKey);
    if (!state.is_object()) return;
    activityPage::refreshHeader(*this, state, false);
    setStringForLabel("ranknumLable", engine::valueText(engine::member(state, "point")));
}

void PointsExchangeUi::GoToShopButtonClick() {
    BaseDialog::openDialogUi("ShopNewUiDialog");
}
