/*
 * Draws the part of a growth page that its page classes share. updateView stores the part id,
 * gives the two empty cost frames their look and hands over to the page class's loadPartInfo,
 * which can pass a record and its row to drawPartInfo. That shared block takes the id from partId_
 * and the numbers from the record, so both must belong to the same part. The two placement helpers
 * work on layout nodes by name and do nothing when a node they need is missing.
 */
#include "app/ui/camp/CampPartPageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/PartRecords.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartBigIconUi.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

CampPartPageUi::CampPartPageUi(std::string filePath, const char* firstEmptyFrame,
                               const char* secondEmptyFrame)
    : BasePageViewCellUi(std::move(filePath)),
      firstEmptyFrame_(firstEmptyFrame),
      secondEmptyFrame_(secondEmptyFrame) {}

// The cast of a missing node gives nullptr as well, so callers test the result, as drawPartInfo
// does.
CampPartBigIconUi* CampPartPageUi::icon() const {
    return dynamic_cast<CampPartBigIconUi*>(findField("campPartBigIconUi"));
}

// The id has to be stored before loadPartInfo runs, because drawPartInfo reads partId_ for the
// icon and the name.
void CampPartPageUi::updateView(const std::string& partId) {
    partId_ = partId;
    setSpriteByQuality(field(firstEmptyFrame_), 1);
    setSpriteByQuality(field(secondEmptyFrame_), 1);
    loadPartInfo();
}

void CampPartPageUi::bindSharedTitles() {
    const std::pair<const char*, const char*> titles[] = {
        {"typeTitleLabel", "type_str"}, {"rankTitleLabel", "class"}, {"partsLoadTitleLabel", "use_for"}};
    for (const auto& [label, key] : titles)
        setStringForLabel(label, getlocal(key) + ":");
}

void CampPartPageUi::drawPartInfo(const nlohmann::json& part, const nlohmann::json& row) {
    const int quality = static_cast<int>(PartRecords::quality(part));
    if (auto* big = icon()) big->setPartId(partId_);
    setStringForLabel("labelName", TankPart::instance().getPartNameWithChange(partId_));
    CampPartText::setColour(field<engine::Label>("labelName"), CampPartText::qualityColour(quality));
    setLocalStringForLabel("typeLabel", "parts_type_" + engine::valueText(engine::member(row, "type")));
    setStringForLabel("rankLabel", std::to_string(quality));
    setStringForLabel("rankNewLabel", "(" + getlocal("quality_" + std::to_string(quality)) + ")");
    const engine::Color3B rgb = getQualityColor(quality);
    CampPartText::setColour(field<engine::Label>("rankNewLabel"), {rgb.r, rgb.g, rgb.b, 255});
    // One title serves both attribute lines, since each of them takes its wording from the row's
    // remouldType.
    const std::string title = CampPartText::attributeTitle(row) + ":";
    setStringForLabel("attri1TitleLabel", title);
    setStringForLabel("attri2TitleLabel", title);
    setStringForLabel("attri1Label", std::to_string(CampPartText::mainValue(
                                         row, static_cast<long long>(PartRecords::level(part)))));
    // Without a fit text the label keeps what it showed before.
    if (auto fit = CampPartText::fitText(row)) setStringForLabel("partsLoadLabel", *fit);
}

// Widths are read at the time of the call, so the texts must be set first. With a leader at x 100,
// 80 wide and anchored at 0.5, the text ends at 140; a follower 20 wide with the same anchor goes
// to 160 and ends at 170, and a next node anchored at 0 goes to 180.
void CampPartPageUi::follow(const char* leader, const char* follower, const char* next) {
    auto* first = findField(leader);
    auto* arrow = findField(follower);
    auto* last = findField(next);
    if (!first || !arrow || !last) return;
    const double end = first->position().x + first->contentSize().width * (1 - first->anchorPoint().x);
    const double arrowX = end + kFollowGap + arrow->contentSize().width * arrow->anchorPoint().x;
    arrow->setPosition(arrowX, arrow->position().y);
    const double arrowEnd = arrowX + arrow->contentSize().width * (1 - arrow->anchorPoint().x);
    last->setPosition(arrowEnd + kFollowGap + last->contentSize().width * last->anchorPoint().x,
                      last->position().y);
}

CommonItemCellUi* CampPartPageUi::placeCostCell(const char* holder, const std::string& reward) {
    auto* anchor = field(holder);
    if (!anchor) return nullptr;
    anchor->removeAllChildren();
    auto cell = BaseUi::make<CommonItemCellUi>(reward);
    const engine::Size size = cell->contentSize();
    // Half the size is taken off because the cell is placed by its corner: a cell of 100 by 100
    // goes to (-50, -50). The holder keeps the cell once this method returns, and the next call
    // for that holder removes it, so the returned pointer should not be kept beyond that.
    cell->setPosition(-size.width / 2, -size.height / 2);
    anchor->addChild(cell);
    return cell.get();
}
