/*
 * Shows the month's sign-in days as a grid that follows the server's record. `bindUiNode` makes an
 * empty list with a loading message, and the first `fastTick` fills it and scrolls to the days
 * signed. Later ticks only compare `num` with `shownNum_` and refill the list when they differ.
 */
#include "app/ui/event/MonthSignDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/event/MonthSignNewCellUi.h"
#include "app/ui/event/MonthSignRules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MonthSignDialog);

MonthSignDialog::MonthSignDialog() : BaseUi(uiPath("event", "MonthSignDialog")) {
    setDelayEnabled(true);
}

void MonthSignDialog::bindLocalString() {
    setStringForLabel("signDayLabel", std::to_string(monthSign::record().num));
}

// Without `listViewPanel` no list is made; `listView_` stays null, and filling and jumping then do
// nothing.
void MonthSignDialog::bindUiNode() {
    const auto record = monthSign::record();
    setStringForLabel("monthLabel", std::to_string(record.k));
    if (auto* days = field<engine::Label>("signDayLabel")) days->disableShadow();
    auto* panel = field("listViewPanel");
    if (!panel) return;
    listView_ = ListView::create(*panel, kCellSize, kCellSize, 1, kCellsARow);
    listView_->setQuickRelease(true);
    listView_->setEmptyMessage(getlocal("loading"));
}

void MonthSignDialog::onEnter() {
    BaseUi::onEnter();
    if (auto* header = field<engine::Sprite>("Sprite1"))
        loadTextureForSprite(header,
                             "languageRes/" + getPlatLanguage() + "/newactivity/newactivity_qiandao.png");
}

void MonthSignDialog::fastTick(double) {
    const long long num = monthSign::record().num;
    // `shownNum_` starts empty, which equals no number, so the first tick fills the grid even when
    // `num` is 0.
    if (shownNum_ == num) return;
    shownNum_ = num;
    setStringForLabel("signDayLabel", std::to_string(num));
    initTableView();
    if (!jumped_) jumpToSigned();
}

void MonthSignDialog::initTableView() {
    if (!listView_) return;
    // Cleared before the table is checked, so a month missing from the table leaves an empty list,
    // not the former month's days.
    listView_->clear();
    const auto record = monthSign::record();
    const auto& days = eventMonthSignCfg::row(record.k);
    if (!days.is_array()) {
        engine::log("MonthSignDialog: the sign-in table has no month ", record.k);
        return;
    }
    auto rebuild = guarded([this] { initTableView(); });
    // Days count from 1 and rows from 0, so day 1 takes `days[0]`. The shorter of the table and
    // `mk` ends the grid: 25 rows with `mk` 20 give 20 cells.
    for (long long day = 1; day <= static_cast<long long>(days.size()) && day <= record.mk; ++day) {
        nlohmann::json row = days[static_cast<std::size_t>(day - 1)];
        // The cell is built later, when the list asks for it, so the lambda holds its own copies
        // of the day, row and rebuild.
        listView_->addCell([day, row, rebuild]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<MonthSignNewCellUi>(day, row, rebuild);
        });
    }
}

void MonthSignDialog::jumpToSigned() {
    // After the first fill, so the jump lands on a list of its full height.
    jumped_ = true;
    if (!listView_) return;
    listView_->doLayout();
    // Ten days signed give 10 * 100 / 25 = 40 percent. `record` keeps `num` within 0 to 25, so the
    // result stays within 0 to 100.
    listView_->jumpToPercentVertical(static_cast<double>(monthSign::record().num) * 100.0 /
                                     static_cast<double>(monthSign::kMonthDays));
}
