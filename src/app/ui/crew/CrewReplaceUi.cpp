/*
 * Lists the owned members that fit one crew slot, shows the chosen one's details and sends the
 * request that seats it. updateListView stores the slot and line-up position, clears the choice
 * and fills the list; the first head built becomes the choice, and a tap moves it through choose.
 * Neither writes the details: fastTick reads showId_ on every tick and fills the labels, or blanks
 * them when there is no candidate. After a successful request the list is rebuilt and the open
 * crew camp dialog receives the new crew.
 */
#include "app/ui/crew/CrewReplaceUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Crew.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewRules.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// Made by name with no arguments, or with [crew slot, line-up position] to list that slot's candidates.
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewReplaceUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        auto panel = BaseUi::make<CrewReplaceUi>();
        // Without a slot argument the panel stays unfilled until updateListView is called; with a
        // slot alone, the position defaults to 1.
        if (!listAt(args, 1).is_null())
            panel->updateListView(static_cast<int>(engine::wholeOr(listAt(args, 1), 1, "slot")),
                                  static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "position")));
        return panel;
    }};
const DevOpener devOpener{
    "CrewReplaceUi",
    {.arguments = {{"slot", DevOpener::Kind::Number, true}, {"position", DevOpener::Kind::Number, true}}}};

namespace {

// Label and text key of the captions that are the same for every member. The two addType captions
// are absent because they depend on the candidate's attribute types.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"nameLable", "arenaName"},      {"levelLable", "level"},
    {"countryLable", "countryFont"}, {"qualityLable", "class"},
    {"pointLable", "pointFont"},     {"rankMilitaryLable", "commandCenter_TabMilitaryRank"},
};
// Value label and the caption it follows; used both to blank the values and to line them up.
constexpr std::pair<const char*, const char*> kValues[] = {
    {"nameFont", "nameLable"},         {"levelFont", "levelLable"},
    {"countryFont", "countryLable"},   {"qualityFont", "qualityLable"},
    {"pointFont", "pointLable"},       {"rankMilitaryFont", "rankMilitaryLable"},
    {"addType1Font", "addType1Lable"}, {"addType2Font", "addType2Lable"},
};

}  // namespace

CrewReplaceUi::CrewReplaceUi() : BaseUi(uiPath("crew", "CrewReplaceUi")) {
    FLEET_HANDLERS(CrewReplaceUi, UpButtonClick);
}

void CrewReplaceUi::bindUiNode() {
    if (auto* panel = field("cellPanel"))
        pHeadListView_ =
            ListView::create(*panel, CrewIconHeadCell::kSize.width, CrewIconHeadCell::kSize.height, 2);
}

// Also the blank state of the panel: fastTick calls it again while no candidate is chosen, so
// everything fastTick fills or enables has to be cleared or disabled here.
void CrewReplaceUi::bindLocalString() {
    // Captions are written before the values are placed, because a value's position depends on the
    // width of its caption.
    for (const auto& [label, key] : kCaptions)
        setStringForLabel(label, CrewRules::caption(key));
    setLocalStringForButton("UpButton", "camp_lineup");
    for (const auto& [value, caption] : kValues) {
        setStringForLabel(value, "");
        CrewRules::placeAfter(field(value), field(caption));
    }
    setStringForLabel("addType1Lable", "");
    setStringForLabel("addType2Lable", "");
    if (auto* name = field<engine::Label>("nameFont")) name->setFontName(getFont(1));
    setButtonDisable(field<engine::Button>("UpButton"), true);
    setShown(findField("StarIcon"), false);
}

CrewIconHeadCell* CrewReplaceUi::headCell(const std::string& id) const {
    auto it = pHeadListData_.find(id);
    return it == pHeadListData_.end() ? nullptr : it->second.lock().get();
}

void CrewReplaceUi::updateListView(int crewPoint, int tankPos) {
    // Has to be empty before the heads are built, since the first builder to find it empty claims
    // the selection. If no member fits, it stays empty and the details go blank.
    showId_.clear();
    tankPos_ = tankPos;
    pos_ = crewPoint;
    pHeadListData_.clear();
    if (!pHeadListView_) return;
    pHeadListView_->clear();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (const std::string& id : Crew::instance().getSortInfoS()) {
        // Keeps members whose crewCfg post equals the slot. A row without a post reads as 0 and so
        // does not match slots numbered from 1.
        if (engine::wholeOr(engine::member(crewCfg::get(id), "pos"), 0, "pos") != crewPoint) continue;
        pHeadListView_->addCell([this, weak, id]() -> std::shared_ptr<engine::Node> {
            // The weak pointer is tested before any member is used, so a builder that outlives the
            // panel yields no cell.
            if (!weak.lock()) return nullptr;
            CrewIconHeadCell::Params params;
            params.type = 2;
            params.id = id;
            params.pos = kNameLinePost;
            params.wrapText = true;
            auto cell = CrewIconHeadCell::create(params, guarded([this, id] { choose(id); }));
            // The choice is made while cells are built, not from the id list, so it falls on
            // whichever head is built first, and a later rebuild starts again from there.
            if (showId_.empty()) {
                showId_ = id;
                cell->setSelected(true);
            }
            pHeadListData_[id] = cell;
            return cell;
        });
    }
    pHeadListView_->jumpToLeft();
}

void CrewReplaceUi::choose(const std::string& id) {
    if (id == showId_) return;
    if (auto* previous = headCell(showId_)) previous->setSelected(false);
    if (auto* cell = headCell(id)) cell->setSelected(true);
    // Storing the id is enough to change the details, as the next tick reads it. The old head had
    // to be unmarked first, while showId_ still named it.
    showId_ = id;
}

void CrewReplaceUi::fastTick(double) {
    // Covers both the time before the first head is built and a slot nobody fits; the seat button
    // stays disabled meanwhile.
    if (showId_.empty()) {
        bindLocalString();
        return;
    }
    const nlohmann::json& held = CrewRules::owned(showId_);
    const nlohmann::json& row = crewCfg::get(showId_);
    // Quality, level and rank each read as 1 when the record lacks them, which keeps the table
    // lookups on a first row.
    const long long quality = engine::wholeOr(engine::member(held, "quality"), 1, "quality");
    const long long level = engine::wholeOr(engine::member(held, "level"), 1, "level");
    const long long rank = engine::wholeOr(engine::member(held, "rank"), 1, "rank");
    setShown(findField("StarIcon"), true);
    setButtonDisable(field<engine::Button>("UpButton"), false);

    // The major member bears the player's nickname, while others take a translated name from their
    // id.
    setStringForLabel("nameFont", CrewRules::isMajor(showId_) ? Player::instance().nickname()
                                                              : getlocal("crewName_" + showId_));
    if (auto* name = field<engine::Label>("nameFont")) {
        // White stands in when the colour table has no entry for this quality.
        const engine::Color3B colour =
            CrewRules::colour("colorQuality" + std::to_string(quality), {255, 255, 255});
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    setStringForLabel("levelFont", std::to_string(level));
    setStringForLabel("countryFont",
                      getlocal("country_" + engine::valueText(engine::member(row, "country"))));
    setStringForLabel("qualityFont", std::to_string(quality));
    setStringForLabel("pointFont", getlocal("crewPoint_" + engine::valueText(engine::member(row, "pos"))));
    setStringForLabel("rankMilitaryFont", getlocal("militaryRank_Name" + std::to_string(rank)));
    // Both caption and value depend on the candidate: attribute k supplies the type for the
    // caption, and the value combines quality, level and rank.
    for (int k = 1; k <= 2; ++k) {
        const std::string caption = "addType" + std::to_string(k) + "Lable";
        setStringForLabel(caption, CrewRules::caption("tank_add_type_" +
                                                      std::to_string(CrewRules::attributeType(showId_, k))));
        setStringForLabel("addType" + std::to_string(k) + "Font",
                          CrewRules::valueText(CrewRules::attributeValue(showId_, k, quality, level, rank)));
    }
    // Repeated after the texts are set, because the addType captions change width with the
    // candidate.
    for (const auto& [value, caption] : kValues)
        CrewRules::placeAfter(field(value), field(caption));
    // Must follow the loop: the star is placed from the end of the quality number, which the loop
    // has just positioned.
    CrewRules::placeAfter(field("StarIcon"), field("qualityFont"));
}

void CrewReplaceUi::UpButtonClick() {
    if (showId_.empty()) return;
    // Copied so that the reply handler reads the crew of the position that was requested, even if
    // the panel has moved to another position in the meantime.
    const int tankPos = tankPos_;
    requests().addcrew(tankPos, showId_, [this, tankPos](const engine::Reply& reply) {
        // A refused reply shows the failure tip and leaves the list and the choice as they are.
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("camp_lineupset_fail"));
            return;
        }
        CommonDialogTool::tips(getlocal("camp_lineupset_success"));
        // Rebuilds for the slot and position the panel holds now. This clears the choice, so the
        // first head built is selected again.
        updateListView(pos_, tankPos_);
        // The camp dialog may not be open; when it is, it gets the crew list of the requested
        // position as a whole.
        if (auto crew = BaseDialog::getDialogForName("CrewCampDialog"))
            crew->setUserField("TankCrew", CrewRules::crewListOf(tankPos));
    });
}
