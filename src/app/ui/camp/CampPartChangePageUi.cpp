/*
 * Fills one refit page from the part's model record and its config row. bindLocalString sets the
 * fixed titles and fits the link button to its text; loadPartInfo works out the current and next
 * step and replaces the cost cell only when the cost differs from the one last drawn. The refit
 * dialog calls loadPartInfo again after a step, and the link opens the get-more guide.
 */
#include "app/ui/camp/CampPartChangePageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/PartRecords.h"
#include "app/models/Storage.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampGrowthPageOpener.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/camp/CampTankGrowthPageUi.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampPartChangePageUi);
// A part the leader ship carries, as its growth dialog shows it.
static const DevOpener devOpener{"CampPartChangePageUi",
                                 growthPageOpener<CampPartChangePageUi>("partId", "9001")};

namespace {
constexpr long long kDefaultTopChange = 10;
constexpr double kLinkMarginX = 6;
constexpr double kLinkMarginY = 5;
}  // namespace

CampPartChangePageUi::CampPartChangePageUi()
    : CampPartPageUi(uiPath("camp", "CampPartChangePageUi"), "qualityBg1_1", "qualityBg1_2") {
    FLEET_HANDLERS(CampPartChangePageUi, getMaterialButtonClick);
}

void CampPartChangePageUi::bindLocalString() {
    bindSharedTitles();
    setStringForLabel("levelNameLabel", getlocal("level") + ":");
    setStringForLabel("levelTitleLabel", getlocal("camp_lineup_change_level") + ":");
    setLocalStringForLabel("changeNeedLabel", "parts_change_need_title");
    if (auto* link = field<engine::Button>("getMaterialButton")) {
        link->setTitleText(getlocal("parts_getmaterial_change"));
        // The text is measured after it is set, since the button's size comes from it: a title of
        // 80 by 20 gives a button of 86 by 25.
        const engine::Size title = link->titleLabel().contentSize();
        link->setContentSize({title.width + kLinkMarginX, title.height + kLinkMarginY});
    }
}

void CampPartChangePageUi::loadPartInfo() {
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId_);
    // A part the model does not hold leaves the page as last drawn.
    if (!part.is_object()) return;
    const nlohmann::json& row = PartRecords::rowOf(part);
    const long long change = static_cast<long long>(PartRecords::change(part));
    // Falls back to 10 when the config gives no whole number. With a cap of 10, refit level 9
    // still shows +10 as the next step, while level 10 shows Max and hides both arrows.
    const long long top = engine::wholeOr(gameCfg::get("maxPartChangeLevelForCfg"), kDefaultTopChange,
                                          "maxPartChangeLevelForCfg");
    const bool atTop = change >= top;

    drawPartInfo(part, row);
    setStringForLabel("pratLevel", engine::numberText(PartRecords::level(part)));
    setStringForLabel("levelLabel", "+" + std::to_string(change));
    setStringForLabel("levelNewLabel", atTop ? std::string("Max") : "+" + std::to_string(change + 1));
    setStringForLabel("attri2Label", CampPartText::bonusText(row, change));
    setStringForLabel("attri2NewLabel",
                      atTop ? std::string("Max") : CampPartText::bonusText(row, change + 1));
    follow("attri2Label", "ArrowGreen2", "attri2NewLabel");
    setShown(field("ArrowGreen1"), !atTop);
    setShown(field("ArrowGreen2"), !atTop);

    const std::string item = engine::valueText(gameCfg::get("partRemouldItem"));
    // listAt counts from 1, so entry change + 1 is the cost of the next step: at refit level 3
    // that is entry 4. Without a number there the cost is 0.
    const double cost = engine::numberOr(listAt(engine::member(row, "remouldCost"), change + 1), 0);
    const double own = static_cast<double>(Storage::instance().getItemNumById(item));
    setStringForLabel("materialButtonLabel", getlocal("own") + ": " + engine::numberText(own));
    onValueChange("costItemCount", cost, [&] {
        // A cost of 5 of item 700 is passed to the cell as 1_5_700.
        CommonItemCellUi* cell = placeCostCell("cost1Node", "1_" + engine::numberText(cost) + "_" + item);
        if (!cell) return;
        auto* count = cell->field<engine::Label>("numLabel");
        if (own < cost) CampPartText::setColour(count, {255, 0, 0, 255});
        // Runs after the shortage check, so at the cap the colour set here replaces the pure red.
        if (atTop) {
            cell->setNumLabel("--");
            CampPartText::setColour(count, CampTankGrowthPageUi::colour("colorRed", {255, 0, 0, 255}));
        } else {
            cell->setNumLabel(engine::numberText(cost));
        }
    });
}

void CampPartChangePageUi::getMaterialButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMoreParts)->show();
}
