/*
 * Runs the fleet screen: a strip of ship cells, the selected ship's picture, values, skills and
 * part slots, and the buttons that act on it. The state in the middle is tankId_, the instance id
 * of the shown ship: a tap on a ship cell changes it, and fastTick redraws the screen from it and
 * the models. onValueChange and drawnSlots_ limit the costly redraws to ticks where something
 * differs. Changes to the line-up go out through CampController, whose callbacks rebuild the strip
 * or play effects. The guide steps are read from account flags and marked by markGuide.
 */
#include "app/ui/camp/CampDialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/models/TankPart.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/camp/CampTankIconNoUi.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/camp/CampTankSelectDialog.h"
#include "app/ui/camp/CampTankSkillCellUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/login/Fake3DEffect.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/painting/PaintingShow.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace {

// Made by name without arguments (the own line-up) or with a flag; the development driver names a viewed
// player's uid instead, whose line-up its request has fetched.
std::shared_ptr<BaseUi> makeCamp(const nlohmann::json& args) {
    // Without arguments an empty object stands in, which is neither a boolean nor a number and so
    // opens the own line-up. The const reference keeps that temporary alive to the end of the
    // function.
    const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json::object();
    // A number counts as a uid whatever its value, so [0] opens a viewed line-up, while [false]
    // opens the own one.
    const bool other = first.is_boolean() ? first.get<bool>() : first.is_number();
    return BaseUi::make<CampDialog>(other);
}
const engine::ClassRegistrar<BaseUi> registrar{"CampDialog", &makeCamp};
const DevOpener devOpener{"CampDialog",
                          {.arguments = {{"otherUid", DevOpener::Kind::Number, true}},
                           .request = [](const nlohmann::json& args, DevOpener::Ready ready) {
                               // Without a uid there is nothing to fetch and the dialog can open
                               // at once. With one it has to wait for the answer, because init
                               // already reads the line-up from the models.
                               if (!args.is_array() || args.empty()) {
                                   ready(true);
                                   return;
                               }
                               GameRequests::unguarded().lineupGetOtherLineup(
                                   args[0], DevOpener::whenAnswered(std::move(ready)));
                           }}};
const DialogOpener dialogOpener{"CampDialog"};

// The two hooks are shared by all dialogs of this class. As function-local statics they are
// constructed at their first use, so a setter called during static initialisation also finds them
// ready.
CampDialog::MedalCheck& medalCheck() {
    static CampDialog::MedalCheck check;
    return check;
}
CampDialog::MedalPanelPointer& medalPanelPointer() {
    static CampDialog::MedalPanelPointer pointer;
    return pointer;
}
// Drops both hooks when the game layer is reset, so that no callable of the ended game is kept.
// Until they are set again the medal red point stays hidden and the medal panel is not pointed.
const engine::ResetRegistry::Entry kReset{"CampDialog", engine::ResetRegistry::Layer::Game, [] {
                                              medalCheck() = nullptr;
                                              medalPanelPointer() = nullptr;
                                          }};

constexpr int kEffectOrder = 100;
// The pending optional guide of `Misc` when none is pending.
constexpr int kNoPendingGuide = 100;
constexpr double kMedalShare = 0.25;
constexpr double kPartsShare = 1.0 / 3;

// The painting opens at its level; a table that names none asks none.
const Gate kPaintingGate{
    .levelKey = "paintingNeedLevel", .absentLevel = 0, .levelRefusal = "painting_open_level_tip"};

// A shown attribute: its whole part.
std::string attributeText(const nlohmann::json& value) {
    // A value of 1234.9 shows as 1234; one that does not read as a number is shown as its own
    // text.
    if (auto number = engine::numberOf(value)) return engine::numberText(std::floor(*number));
    return engine::valueText(value);
}

// A guide flag is set by true or by a number other than 0.
bool flagSet(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // A missing flag falls back to 0 and so counts as not set.
    return engine::numberOr(value, 0) != 0;
}

// The crew list of a line-up entry; four empty slots when it has none.
nlohmann::json crewOf(const nlohmann::json& entry) {
    const nlohmann::json& crew = engine::member(entry, "crew");
    // Returned by value, so the list a dialog receives does not depend on the line-up entry
    // staying in place.
    return crew.is_array() ? crew : nlohmann::json::array({false, false, false, false});
}

// The screen of another area, made by its class name; one line while no such class exists.
std::shared_ptr<BaseUi> neighbour(const char* className, std::shared_ptr<BaseUi> made) {
    // A registered class that gives null is passed on without a log line. The result can be null
    // in both cases, so callers have to test it or hand it to showDialog.
    if (!made && !engine::ClassRegistry::instance().has(className))
        engine::log("CampDialog: ", className, " is not part of the client yet");
    return made;
}

void showDialog(const std::shared_ptr<BaseUi>& screen) {
    // A null screen, or one that is not a BaseDialog, is dropped here, which lets callers pass on
    // the result of neighbour directly.
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(screen)) dialog->show();
}

}  // namespace

CampDialog::CampDialog(std::optional<bool> isOtherLineup)
    : BaseDialog(uiPath("camp", "CampDialog")), models_(isOtherLineup.value_or(false)) {
    FLEET_HANDLERS(CampDialog, tankBigButtonClick, btnPaintingClick, setLeaderButtonClick,
                   replacePartAndMedalButtonClick, replacePartsButtonClick, changeTankButtonClick,
                   infoButtonClick, arrayButtonClick, autoAddPartsButtonClick);
}

CampDialog::~CampDialog() = default;

void CampDialog::setMedalCheck(MedalCheck check) {
    medalCheck() = std::move(check);
}

void CampDialog::setMedalPanelPointer(MedalPanelPointer pointer) {
    medalPanelPointer() = std::move(pointer);
}

// How many positions the line-up owner's level opens. A level row without a usable count gives 0,
// and then every cell without a ship is drawn as locked.
int CampDialog::openPositionCount() const {
    return static_cast<int>(
        engine::wholeOr(engine::member(levelCfg::rowClamped(models_.ownerLevel()), "pos"), 0, "pos"));
}

// Gives the number after the highest set flag, not the first gap: with lead1 and lead3 set and
// lead2 missing the answer is 4. With no flag set it is 1, and past the last guide it is the count
// plus 1, which matches no guide.
int CampDialog::nextLeadGuide() {
    const nlohmann::json& flags = Setting::instance().getGuild();
    const long long count = userLeaderCfg::campGuideCount();
    int highest = 0;
    for (int guide = 1; guide <= count; ++guide)
        if (flagSet(engine::member(flags, "lead" + std::to_string(guide)))) highest = guide;
    return highest + 1;
}

// --- Construction

void CampDialog::bindUiEvent() {
    // The skill number is captured by value, so each cell reports its own number after the loop
    // has moved on. Cells the layout lacks are skipped.
    for (int skill = 1; skill <= kSkills; ++skill)
        if (auto* cell = dynamic_cast<CampTankSkillCellUi*>(
                findField("skill" + std::to_string(skill) + "_CampTankSkillCellUi")))
            cell->setCallback([this, skill] { skillCellClick(skill); });
    for (int slot = 1; slot <= kSlots; ++slot)
        if (auto* cell = slotCell(slot))
            cell->setNameLabel(field<engine::Label>("part" + std::to_string(slot) + "Name"));
}

void CampDialog::bindLocalString() {
    // The title of the attack value is not set here: it depends on the ship's attack type, so
    // drawShip sets it.
    setStringForLabel("attrHpTitleLabel", getlocal("tech_target_t5") + ":");
    setStringForLabel("attrDf1TitleLabel", getlocal("tech_target_t3") + ":");
    setStringForLabel("attrDf2TitleLabel", getlocal("tech_target_t4") + ":");
    setLocalStringForLabel("lbLead", "flagship");
    setLocalStringForButton("changeTankButton", "camp_change_tank");
    setLocalStringForButton("infoButton", "camp_tank_info");
    setLocalStringForButton("autoAddPartsButton", "camp_auto_add_parts");
    setLocalStringForButton("arrayButton", "mainTopUi_Array");
    setLocalStringForButton("setLeaderButton", "camp_set_leader");
    setLocalStringForButton("replacePartsButton", "parts");
    setLocalStringForButton("replacePartAndMedalButton", "mainTopUi_Medal");
    for (int slot = 1; slot <= kSlots; ++slot)
        setLocalStringForLabel("part" + std::to_string(slot) + "Name", "parts_type_" + std::to_string(slot));
    buttonAutoWidth(field<engine::Button>("replacePartsButton"));
}

void CampDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("camp_main_title"));
    setDelayEnabled(true);
    setShown(field("homeButton"), false);
    // The dialog starts with the parts in view, so the way to the medals is shown and the way back
    // is hidden. The handlers of the two buttons swap this pair.
    setShown(field("partAndMedalNode"), true);
    setShown(field("toPartsNode"), false);

    // The uid in the key gives each account its own record of the painting guide in the shared
    // store.
    ud_guideFlagForPainting_ = std::string(kGuideFlagForPainting) + Player::instance().uidText();
    // The ship of the first listed position is shown at the start. With an empty list, or a first
    // entry of 0, tankId_ stays unset, and the handlers that need a ship return early.
    const std::vector<int>& positions = models_.getPositionList();
    if (!positions.empty() && positions.front() > 0)
        if (std::string first = models_.shipAt(positions.front()); !first.empty()) tankId_ = first;

    if (auto* panel = field("tanklistPanel")) {
        const engine::Size cell = BaseUi::getStaticSize("CampTankIconUi", uiPath("camp", "CampTankIconUi"));
        listView_ = ListView::create(*panel, cell.width, cell.height, 2);
        listView_->setName("listView");
        // The user field holds the list weakly, so it does not keep the list alive; listView_ is
        // the dialog's owning pointer.
        setUserField("listView", std::weak_ptr<engine::Node>(listView_));
    }
    setUserField(kCellsField, lineUpTankCells_);

    // A viewed line-up cannot be changed: three buttons keep their place but are disabled, the
    // others are hidden. The handlers that would change the line-up also return early by
    // themselves, so they hold when called in another way.
    if (isOtherLineup()) {
        for (const char* name : {"arrayButton", "infoButton", "autoAddPartsButton"})
            setButtonDisable(field<engine::Button>(name), true);
        for (const char* name : {"partAndMedalNode", "toPartsNode", "changeTankButton", "setLeaderButton"})
            setShown(field(name), false);
    }
    for (const char* name : {"setLeaderButton", "changeTankButton", "replacePartAndMedalButton"})
        buttonAutoWidth(field<engine::Button>(name));
    // Both panels wait for the first fastTick, so they do not appear before a ship has been drawn.
    setShown(field("infoPanel"), false);
    setShown(field("topMedalUiPrePanel"), false);
    // Just the value -1 hides the panel. A missing switch gives an empty optional, which is
    // unequal to -1, so the panel is shown.
    setShown(field("OfficerPanel"), engine::numberOf(SwitchRecord::instance().get("funOfficer")) != -1.0);

    // Stays null when the class is not registered; refreshOfficer checks for that before it binds
    // an officer.
    officerIcon_ =
        neighbour("OfficerBigHeadUi", engine::ClassRegistry::instance().create<BaseUi>("OfficerBigHeadUi"));
    // The head's layout is centred on the point it is placed at.
    if (auto* place = field("addOfficerPanel"); place && officerIcon_) {
        officerIcon_->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
        place->addChild(officerIcon_);
    }
}

// Walks the positions in line-up order and shows the first ship whose type has paintingswitch 1.
// Empty positions and ships without a record are skipped, and with no match the selection stays as
// it is. Going through onTankClick also updates an open crew dialog.
void CampDialog::jumpToFirstPaintingShip() {
    for (int position : models_.getPositionList()) {
        if (position <= 0) continue;
        const std::string ship = models_.shipAt(position);
        const nlohmann::json* record = models_.getTankById(ship);
        if (!record) continue;
        if (tankCfg::number(engine::valueText(engine::member(*record, "tanktype")), "paintingswitch") == 1) {
            onTankClick(ship);
            return;
        }
    }
}

void CampDialog::openCrewCamp(int slot) {
    const std::vector<int>& positions = models_.getPositionList();
    const int first = positions.empty() ? 0 : positions.front();
    const nlohmann::json table = {
        {"showTb", crewOf(models_.entry(first))}, {"showIndex", slot}, {"TankIndex", shownPosition()}};
    auto crew = neighbour("CrewCampDialog", engine::ClassRegistry::instance().create<BaseUi>(
                                                "CrewCampDialog", nlohmann::json::array({table})));
    // When the crew class is not registered, crew is null: showDialog drops it, and the cast below
    // gives null as well.
    showDialog(crew);
    // The crew dialog opened from here always starts on its replace tab.
    if (auto* tabs = dynamic_cast<NumberedTabs*>(crew.get())) tabs->SetSwitchNumber(3);
}

void CampDialog::close() {
    BaseDialog::close();
    // With resCfg not loaded there are no pictures of its to drop, so closing ends here.
    if (!resCfg::isLoaded()) return;
    resCfg& res = resCfg::instance();
    res.removeAllPartsImage();
    res.removeMyTankXImage();
    res.removeAllTankMImage();
    res.remove3dAssets();
}

// --- Strip

void CampDialog::loadTankListView() {
    // Both maps refer to cells of the previous build, so they are emptied together with the list
    // and filled again by storeCell and makeShipCell.
    lineUpTankCells_.clear();
    setUserField(kCellsField, lineUpTankCells_);
    lineupTankIconsIndexForTankId_.clear();
    if (!listView_) return;
    listView_->clear();
    // The ship to highlight: one just picked comes before the one shown so far. With neither, the
    // text is empty and matches no ship, since cells are made for non-empty ids only.
    const std::string restore = shouldBeSelectTankId_.value_or(tankId_.value_or(""));
    const std::vector<int>& positions = models_.getPositionList();
    const int open = openPositionCount();
    // Each position gets a cell: a ship if one stands there, else an open cell up to the level's
    // count, else a locked one. With 3 ships and 4 open positions, cells 1 to 3 hold ships, cell 4
    // is open and those from 5 on are locked.
    for (int index = 1; index <= Formation::positionCount; ++index) {
        // The position list may be shorter than the strip; an index past its end counts as an
        // empty position.
        const int position = index <= static_cast<int>(positions.size()) ? positions[index - 1] : 0;
        const std::string ship = position > 0 ? models_.shipAt(position) : std::string();
        if (!ship.empty()) {
            // The factory captures index, ship and restore by value, so it does not depend on the
            // locals of this loop.
            listView_->addCell(guarded([this, index, ship, restore]() -> std::shared_ptr<engine::Node> {
                return makeShipCell(index, ship, restore);
            }));
            continue;
        }
        const bool isOpen = index <= open;
        listView_->addCell(guarded([this, index, isOpen]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<CampTankIconNoUi>();
            if (isOpen) {
                cell->setShowType(CampTankIconNoUi::kOpen);
                // An empty optional tells onTankClick that the tap was on a free cell and not on a
                // ship.
                cell->setCallback([this] { onTankClick(std::nullopt); });
            } else {
                cell->setShowType(CampTankIconNoUi::kLocked);
                cell->setPos(index);
            }
            storeCell(index, cell);
            return cell;
        }));
    }
    // A ship just picked becomes the shown one, and the wish is cleared so that it holds for one
    // rebuild. Otherwise the ship of the first position is taken here, or none for an empty
    // line-up.
    if (shouldBeSelectTankId_) {
        tankId_ = shouldBeSelectTankId_;
        shouldBeSelectTankId_.reset();
    } else {
        const std::string first =
            !positions.empty() && positions.front() > 0 ? models_.shipAt(positions.front()) : std::string();
        tankId_ = first.empty() ? std::nullopt : std::optional<std::string>(first);
    }
    if (isOtherLineup()) return;
    const int ships = Formation::instance().getPositionTankCount();
    // The rest scrolls to the first free cell; with every open position filled there is none to
    // bring into view.
    if (open <= ships) return;
    const double cell = listView_->cellWidth();
    const double range = Formation::positionCount * cell - listView_->contentSize().width;
    // A strip that shows every cell at once has nothing to scroll.
    if (range <= 0) return;
    const int wanted = ships + 1;
    // The cells were added just above, so the strip is laid out before it is scrolled.
    listView_->doLayout();
    // Puts the right edge of the wanted cell at the right edge of the strip. For 6 cells of width
    // 100 in a strip of 400 the range is 200: wanted cell 5 gives 1 - 1 * 100 / 200 = 0.5, so 50
    // percent, and cells 2 to 5 are seen. Wanted cell 3 would give -0.5 and is held at 0, as it is
    // already in view.
    listView_->jumpToPercentHorizontal(std::max(0.0, 1 - (Formation::positionCount - wanted) * cell / range) *
                                       100);
}

std::shared_ptr<engine::Node> CampDialog::makeShipCell(int index, const std::string& shipId,
                                                       const std::string& restore) {
    auto cell = BaseUi::make<CampTankIconUi>();
    cell->setShowType(CampTankIconUi::kShipInstance);
    cell->setTankInstanceId(shipId, isOtherLineup());
    storeCell(index, cell);
    lineupTankIconsIndexForTankId_[shipId] = cell;
    cell->setSelected(shipId == restore);
    // Keeps tankId_ in step with the highlighted cell whenever the restored ship's cell is built.
    if (shipId == restore) tankId_ = shipId;
    cell->setCallback([this, shipId] {
        // selectIcon has to come first: it takes the highlight off the ship in tankId_, which
        // onTankClick then overwrites. In the other order the earlier cell would stay highlighted.
        selectIcon(shipId);
        onTankClick(shipId);
    });
    return cell;
}

void CampDialog::storeCell(int index, const std::shared_ptr<engine::Node>& cell) {
    lineUpTankCells_[index] = cell;
    // The field is set again after each cell, so that whoever reads the cells from it finds the
    // ones made so far.
    setUserField(kCellsField, lineUpTankCells_);
}

void CampDialog::selectIcon(const std::string& shipId) {
    // The map holds its cells weakly: an unknown id and a cell already freed both give null and
    // are passed over.
    auto icon = [this](const std::string& id) -> std::shared_ptr<CampTankIconUi> {
        auto it = lineupTankIconsIndexForTankId_.find(id);
        return it == lineupTankIconsIndexForTankId_.end() ? nullptr : it->second.lock();
    };
    // A tap on the ship already shown turns its highlight off and on again, so it ends selected.
    if (tankId_)
        if (auto shown = icon(*tankId_)) shown->setSelected(false);
    if (auto picked = icon(shipId)) picked->setSelected(true);
}

// With an id, this changes the shown ship and leaves the drawing to the next fastTick. Without
// one, the tap was on a free cell, and on the own line-up the ship selection opens.
void CampDialog::onTankClick(const std::optional<std::string>& tankId) {
    if (tankId) {
        tankId_ = tankId;
        // A crew dialog that is open follows the selection: it is handed the new ship's crew and
        // position through its user fields.
        if (auto crew = BaseDialog::getDialogForName("CrewCampDialog")) {
            const int position = shownPosition();
            crew->setUserField("TankCrew", crewOf(models_.entry(position)));
            crew->setUserField("showTankIndex", position);
        }
        return;
    }
    if (isOtherLineup()) return;
    // The tap itself completes the guide step, so it is marked before the selection opens and
    // whether or not a ship is then picked.
    if (Misc::instance().getShowLead() && nextLeadGuide() == kAddCellGuide)
        markGuide(kAddCellGuide, [this] {
            CampGuideMarks::removeButtonGuide(thirdCellButton());
            removeTalkPanel();
        });
    // Position 0 names no place to replace, so the pick goes to the first free one.
    openShipSelection(0);
    setNextUserLead();
}

void CampDialog::openShipSelection(int position) {
    auto selection = BaseUi::make<CampTankSelectDialog>(guarded([this, position](const std::string& picked) {
        // Set before the request, because the rebuild in its success callback reads this wish to
        // select the new ship.
        shouldBeSelectTankId_ = picked;
        // A refused change puts no ship on the line-up: the next rebuild keeps the ship shown.
        CampController::instance().changeTank(
            engine::Lifetime::of(weak_from_this()), picked, position, [this] { loadTankListView(); },
            [this] { shouldBeSelectTankId_.reset(); });
    }));
    selection->show();
}

// --- Handlers

void CampDialog::changeTankButtonClick() {
    if (isOtherLineup()) return;
    // A shown ship off the line-up (a change that failed) has no place to replace: the pick fills the first
    // free position instead.
    openShipSelection(std::max(0, shownPosition()));
}

void CampDialog::setLeaderButtonClick() {
    if (isOtherLineup()) return;
    // Marked before the position is checked, so the guide step counts as done whatever becomes of
    // the request.
    if (Misc::instance().getShowLead() && nextLeadGuide() == kFlagshipGuide)
        markGuide(kFlagshipGuide, [this] {
            CampGuideMarks::removeButtonGuide(findField("setLeaderButton"));
            removeTalkPanel();
        });
    const int position = shownPosition();
    // A ship off the line-up has no position of 1 or more and cannot be made the flagship.
    if (position < 1) return;
    // No success callback is needed: fastTick reads the leader mark from the models and switches
    // the button and the flagship sign.
    CampController::instance().setLeader(engine::Lifetime::of(weak_from_this()), position, {});
}

void CampDialog::infoButtonClick() {
    if (!tankId_) return;
    // On another player's line-up the growth dialogs have no line-up of the player's to page through.
    CampTankDetailDialog::showShip(*tankId_, isOtherLineup() ? nlohmann::json() : nlohmann::json(1),
                                   isOtherLineup());
    setNextUserLead();
}

void CampDialog::arrayButtonClick() {
    if (isOtherLineup()) return;
    // The strip is not redrawn by fastTick after its first build, so the exchange dialog gets a
    // callback that rebuilds it in the new order.
    std::function<void()> rebuild = guarded([this] { loadTankListView(); });
    showDialog(neighbour("LineupExchangeNewDialog",
                         engine::ClassRegistry::instance().createWith<BaseUi, std::function<void()>>(
                             "LineupExchangeNewDialog", std::move(rebuild))));
    setNextUserLead();
}

void CampDialog::autoAddPartsButtonClick() {
    if (isOtherLineup()) return;
    const int position = shownPosition();
    if (position < 1) return;
    CampController::instance().autoAddParts(engine::Lifetime::of(weak_from_this()), position,
                                            [this] { playAllLoadParts(); });
}

void CampDialog::replacePartAndMedalButtonClick() {
    if (isOtherLineup()) return;
    // While medalCampUi_ is set, fastTick leaves infoPanel hidden; if the class is missing, the
    // panel comes back on the next tick.
    medalCampUi_ = neighbour("MedalCampUi", engine::ClassRegistry::instance().create<BaseUi>(
                                                "MedalCampUi", nlohmann::json::array({isOtherLineup()})));
    // fastTick points the medal panel when the shown ship changes, so a new panel needs this call
    // to learn the current position.
    pointMedalPanel();
    if (auto* place = field("medalUiPrePanel"); place && medalCampUi_) place->addChild(medalCampUi_);
    for (const char* name : {"infoPanel", "skillPanel", "partsListPanel"})
        setShown(field(name), false);
    auto* autoAdd = field<engine::Button>("autoAddPartsButton");
    setButtonDisable(autoAdd, true);
    setShown(autoAdd, false);
    setShown(field("partAndMedalNode"), false);
    setShown(field("toPartsNode"), true);
    placeRowButtons(kMedalShare, -kMedalShare, kPartsShare);
}

void CampDialog::replacePartsButtonClick() {
    for (const char* name : {"infoPanel", "skillPanel", "partsListPanel"})
        setShown(field(name), true);
    auto* autoAdd = field<engine::Button>("autoAddPartsButton");
    setButtonDisable(autoAdd, false);
    setShown(autoAdd, true);
    placeRowButtons(0, -kPartsShare, kPartsShare);
    // Its parent node shares ownership, so the panel is taken off the parent as well; resetting
    // the member alone would leave it on the screen.
    if (medalCampUi_) medalCampUi_->removeFromParent();
    medalCampUi_.reset();
    setShown(field("toPartsNode"), false);
    setShown(field("partAndMedalNode"), true);
}

// Each share is a part of the dialog's width and gives the button's x directly, while y is kept.
// At a width of 1200, replacePartsButtonClick puts the three buttons at 0, -400 and 400, and the
// medal view puts them at 300, -300 and 400.
void CampDialog::placeRowButtons(double infoShare, double arrayShare, double autoShare) {
    const double width = contentSize().width;
    const std::pair<const char*, double> places[] = {
        {"infoButton", infoShare}, {"arrayButton", arrayShare}, {"autoAddPartsButton", autoShare}};
    for (const auto& [name, share] : places)
        if (auto* button = field(name)) button->setPosition(share * width, button->position().y);
}

void CampDialog::tankBigButtonClick() {
    // The flag is set while the large show is running, so further taps do not push a second scene.
    if (isClickBigTank_ || !tankId_) return;
    const nlohmann::json* ship = models_.getTankById(*tankId_);
    if (!ship) return;
    // Set after the record has been found: an early return past this point would leave the flag
    // on, as it is the effect's callback that clears it.
    isClickBigTank_ = true;
    const int quality = models_.getQualityByInstanceId(*tankId_).value_or(1);
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    auto effect =
        Fake3DEffect::create(engine::Sprite::create(models_.showPicture(*ship)), quality,
                             guarded([this] { isClickBigTank_ = false; }), *ship, false, isOtherLineup());
    // The draw card's quality is handed over by the shop area, which owns it.
    if (auto card = neighbour("ShopDrawShowUi",
                              engine::ClassRegistry::instance().create<BaseUi>(
                                  "ShopDrawShowUi", nlohmann::json::array({type, nullptr, true})))) {
        // The card serves as part of the effect here, so its own showPanel is hidden.
        setShown(card->findField("showPanel"), false);
        effect->addChild(card);
    }
    effect->startEffect();
    // The effect gets a scene of its own, pushed over the current one, so the dialog stays in
    // place beneath it.
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(effect);
    engine::Director::instance().pushScene(scene);
}

void CampDialog::btnPaintingClick() {
    if (!FeatureGate::enter(kPaintingGate)) return;
    if (isOtherLineup() || !tankId_) return;
    const nlohmann::json* ship = models_.getTankById(*tankId_);
    if (!ship) return;
    const std::string scheme = CampModels::paintingOf(*ship);
    nlohmann::json args = {{"tankId", *tankId_}, {"type", PaintingShow::kChoose}};
    // A ship without a scheme sends no paintPid key at all, not an empty one.
    if (!scheme.empty()) args["paintPid"] = scheme;
    BaseUi::make<PaintingShow>(args, this)->show();
}

void CampDialog::skillCellClick(int skillIndex) {
    if (isOtherLineup() || !tankId_) return;
    BaseUi::make<CampSkillUpgradeDialog>(*tankId_, skillIndex)->show();
    setNextUserLead();
}

void CampDialog::onPartClick(int slot) {
    if (isOtherLineup()) return;
    setNextUserLead();
    const int position = shownPosition();
    if (position < 1 || !tankId_) return;
    const std::optional<std::string> part = partInSlot(slot);
    // partInSlot gives no value for a ship without a line-up entry and an empty text for an empty
    // slot; both lead to the part selection.
    if (!part || part->empty()) {
        const nlohmann::json* ship = models_.getTankById(*tankId_);
        // The attack type is handed on to the selection dialog; 0 stands for a ship without a
        // record.
        const int attackType = ship ? static_cast<int>(tankCfg::number(
                                          engine::valueText(engine::member(*ship, "tanktype")), "atkType"))
                                    : 0;
        // Position and slot are captured as they were at the tap, so the part goes to that place
        // even if another ship is shown by the time it is picked.
        std::function<void(const std::string&)> pick =
            guarded([this, position, slot](const std::string& picked) {
                CampController::instance().addParts(engine::Lifetime::of(weak_from_this()), position, picked,
                                                    [this, slot] { playLoadParts(slot); });
            });
        showDialog(neighbour("CampPartSelectDialog",
                             engine::ClassRegistry::instance()
                                 .createWith<BaseUi, std::string, int, std::optional<std::string>,
                                             std::function<void(const std::string&)>>(
                                     "CampPartSelectDialog", std::to_string(slot), attackType, std::nullopt,
                                     std::move(pick))));
        return;
    }
    // A filled slot opens the details of its part, together with the position that carries it.
    showDialog(neighbour("CampPartDetailDialog",
                         engine::ClassRegistry::instance().create<BaseUi>(
                             "CampPartDetailDialog", nlohmann::json::array({*part, position}))));
}

void CampDialog::playLoadParts(int slot) {
    CommonItemCellIconUi* cell = slotCell(slot);
    if (!cell) return;
    const engine::Size size = cell->contentSize();
    // One particle effect for each file, centred on the slot's cell.
    for (const char* file : kLoadParts) {
        auto effect = engine::ParticleSystem::create(file);
        effect->setPosition(size.width / 2, size.height / 2);
        cell->addChild(effect, kEffectOrder);
        // Each effect removes itself after kLoadPartsSeconds, so repeated loading does not pile up
        // nodes on the cell.
        effect->runAction(engine::sequence(std::make_shared<engine::DelayTime>(kLoadPartsSeconds),
                                           std::make_shared<engine::RemoveSelf>()));
    }
}

void CampDialog::playAllLoadParts() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::optional<std::string> part = partInSlot(slot);
        if (!part) continue;
        // The line-up already has the new parts, while drawnSlots_ holds the keys of the last
        // draw, so only the slots that changed play the effect. This has to run before the next
        // drawPartSlots, which would bring the keys level and leave nothing to play.
        if (drawnSlots_[slot - 1] != slotDrawKey(slot, *part)) playLoadParts(slot);
    }
}

void CampDialog::onOfficerClick() {
    if (isOtherLineup()) return;
    if (!FeatureGate::enter({.levelKey = "officerNeedLevel",
                             .absentLevel = 0,
                             .switchKey = "funOfficer",
                             .switchRefusal = "unopened2",
                             .levelRefusal = "buildingOpenlevelUnlock"}))
        return;
    const int position = shownPosition();
    if (position < 1) return;
    const std::string officer = idText(engine::member(models_.entry(position), "officer")).value_or("");
    auto& registry = engine::ClassRegistry::instance();
    // After a change the head is bound again on the next frame.
    std::function<void()> changed = guarded([this] { onValueChange("tankIdForOfficerTick", nullptr); });
    // A missing id and the id 0 both mean that no officer is assigned, so the dialog for choosing
    // one opens instead of the details.
    if (officer.empty() || officer == "0") {
        showDialog(
            neighbour("OfficerLineupDialog", registry.createWith<BaseUi, int, std::function<void()>>(
                                                 "OfficerLineupDialog", position, std::move(changed))));
        return;
    }
    showDialog(neighbour("OfficerDetailedDialog",
                         registry.createWith<BaseUi, std::string, int, int, std::function<void()>>(
                             "OfficerDetailedDialog", officer, 0, position, std::move(changed))));
}

// --- Refresh

void CampDialog::fastTick(double) {
    if (!medalCampUi_) setShown(field("infoPanel"), true);
    setShown(field("topMedalUiPrePanel"), true);
    // A ship whose record is no longer in the models is not drawn, and the screen keeps its last
    // state.
    if (tankId_)
        if (const nlohmann::json* ship = models_.getTankById(*tankId_)) drawShip(*tankId_, *ship);
    // The strip is built once, on the first tick; later rebuilds come from the callbacks of a ship
    // change or an exchange.
    if (!refreshedOnce_) {
        refreshedOnce_ = true;
        loadTankListView();
    }
    if (guidesIdle()) {
        // A guide starts when none is showing and the strip has at least one ship cell. setLeadUi
        // turns ShowLead on once it has found its button, which ends these calls until markGuide
        // gets its reply.
        if (!isOtherLineup() && !Misc::instance().getShowLead() && !lineupTankIconsIndexForTankId_.empty())
            setLeadUi();
        // The watched value is constantly true, so the body runs once, on the first tick without a
        // pending guide, and turns the strip's touch on.
        onValueChange("keylist", true, [this] {
            if (listView_) listView_->setTouchEnabled(true);
            listViewGlobalTouchBegin = true;
        });
    }
    // The medal panel and its red point are refreshed here on a change of the shown ship, not on
    // every tick. With no ship shown the watched value is null.
    if (onValueChange("tankId", tankId_ ? nlohmann::json(*tankId_) : nlohmann::json())) {
        pointMedalPanel();
        const int position = shownPosition();
        if (!isOtherLineup() && position >= 1 && position <= Formation::positionCount)
            checkMedalRedPoint(position);
    }
    refreshOfficer();
}

void CampDialog::drawShip(const std::string& shipId, const nlohmann::json& ship) {
    const std::string type = engine::valueText(engine::member(ship, "tanktype"));
    if (auto* sprite = field<engine::Sprite>("tankSprite")) {
        const std::string picture = models_.showPicture(ship);
        // The callbacks given to onValueChange in this method capture locals by reference, so they
        // have to run inside the call and must not be kept. Watching the file name loads a picture
        // when it changes and not on every tick.
        onValueChange("tankPicture", picture, [sprite, &picture] {
            loadTextureForSprite(sprite, picture, engine::PixelFormat::RGBA4444);
        });
        sprite->setVisible(true);
    }
    auto* portrait = field<engine::ImageView>("imgMeizi");
    // The portrait and its button are for types with paintingswitch 1; a ship of such a type
    // without a scheme shows kUnknownPortrait.
    if (tankCfg::number(type, "paintingswitch") == 1) {
        setShown(portrait, true);
        setShown(field("btnPainting"), true);
        const std::string scheme = CampModels::paintingOf(ship);
        const std::string picture = scheme.empty() ? kUnknownPortrait : models_.getPaintingPic(scheme);
        onValueChange("portrait", picture, [portrait, &picture] { loadTextureForImage(portrait, picture); });
        setGuideForPainting();
    } else {
        setShown(portrait, false);
        setShown(field("btnPainting"), false);
    }

    const std::string classPicture = Tank::getTankTypeImage(type);
    auto* classLabel = field<engine::Sprite>("shipTypeSprite");
    onValueChange("classPicture", classPicture,
                  [classLabel, &classPicture] { loadTextureForSprite(classLabel, classPicture); });
    setStringForLabel("tankLVLabel",
                      "Lv" + std::to_string(engine::wholeOr(engine::member(ship, "level"), 0, "level")));
    const int attackType = static_cast<int>(tankCfg::number(type, "atkType"));
    setStringForLabel("tankAtkTypeLabel", getlocal("camp_atk_type" + std::to_string(attackType)));
    const int quality = models_.getQualityByInstanceId(shipId).value_or(1);
    if (auto* name = field<engine::Label>("tankNameLabel")) {
        name->setString(models_.getTankNameWithChange(shipId));
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    const std::string stand = getQualityBg(kStandStyle, quality, true);
    auto* standSprite = field<engine::Sprite>("TankShowStand");
    onValueChange("stand", stand, [standSprite, &stand] { loadTextureForSprite(standSprite, stand); });
    // Quality 4 shows stars 1 to 4 and hides those above.
    for (int star = 1; star <= kStars; ++star)
        setShown(field("iconStar" + std::to_string(star)), star <= quality);
    setStringForLabel("tankNameAddLabel", "");
    setStringForLabel("attrAtkTitleLabel",
                      getlocal(attackType == 2 ? "tech_target_t2" : "tech_target_t1") + ":");

    const nlohmann::json& skills = engine::member(ship, "skill");
    for (int skill = 1; skill <= kSkills; ++skill) {
        auto* cell = dynamic_cast<CampTankSkillCellUi*>(
            findField("skill" + std::to_string(skill) + "_CampTankSkillCellUi"));
        if (!cell) continue;
        // Each skill entry is itself a list with the skill's id first. A missing or empty id
        // clears the cell, which may still show the skill of the ship drawn before.
        const std::optional<std::string> id = idText(listAt(listAt(skills, skill), 1));
        cell->setSkillId(id && !id->empty() ? id : std::nullopt);
    }

    const int position = models_.getPositionIndex(shipId);
    const nlohmann::json& entry = models_.entry(position);
    // A ship on the line-up shows the fight values of its entry, and only such a ship has part
    // slots and a flagship mark to draw.
    if (position >= 1 && entry.is_object()) {
        const nlohmann::json& attributes = engine::member(entry, "fightattr");
        setStringForLabel("attrHpLabel", attributeText(engine::member(attributes, "hp")));
        setStringForLabel("attrAtkLabel", attributeText(engine::member(attributes, "dm")));
        setStringForLabel("attrDf1Label", attributeText(engine::member(attributes, "df1")));
        setStringForLabel("attrDf2Label", attributeText(engine::member(attributes, "df2")));
        drawPartSlots(shipId, entry, attackType);
        const bool leader = engine::boolOr(engine::member(entry, "leader"), false);
        // init hid this button for a viewed line-up; without the check every ship there that is
        // not the flagship would bring it back.
        if (!isOtherLineup()) setShown(field("setLeaderButton"), !leader);
        setShown(field("isLeaderSprite"), leader);
        setShown(field("lbLead"), leader);
        return;
    }
    // An own ship off the line-up has no entry with fight values, so its totals come from
    // TankAttrFunc, with the attack value read from dm2 for attack type 2 and from dm1 otherwise.
    if (isOtherLineup()) return;
    if (const auto total = TankAttrFunc::getTankTotalAttrByTankId(shipId)) {
        setStringForLabel("attrHpLabel", attributeText(engine::member(*total, "hp")));
        setStringForLabel("attrAtkLabel",
                          attributeText(engine::member(*total, attackType == 2 ? "dm2" : "dm1")));
        setStringForLabel("attrDf1Label", attributeText(engine::member(*total, "df1")));
        setStringForLabel("attrDf2Label", attributeText(engine::member(*total, "df2")));
    }
}

// Joins part and ship, so another ship redraws every slot even when both carry nothing there: part
// 7 on ship 12 gives "7of12", an empty slot "of12". The slot number can stay out of the key, as
// drawnSlots_ keeps one key for each slot.
std::string CampDialog::slotDrawKey(int, const std::string& partId) const {
    return partId + "of" + tankId_.value_or("");
}

// No value means that no ship is shown or that it has no line-up entry; an empty text means that
// the slot is there but holds no part.
std::optional<std::string> CampDialog::partInSlot(int slot) const {
    if (!tankId_) return std::nullopt;
    const nlohmann::json& entry = models_.entry(models_.getPositionIndex(*tankId_));
    if (!entry.is_object()) return std::nullopt;
    return Formation::partIdOf(listAt(engine::member(entry, "parts"), slot));
}

void CampDialog::drawPartSlots(const std::string&, const nlohmann::json& entry, int attackType) {
    const nlohmann::json& parts = engine::member(entry, "parts");
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string part = Formation::partIdOf(listAt(parts, slot));
        const std::string key = slotDrawKey(slot, part);
        bool changed = drawnSlots_[slot - 1] != key;
        if (!part.empty()) {
            const nlohmann::json& record = models_.getPartByPartId(part);
            const std::string suffix = std::to_string(slot);
            // The |= evaluates both calls every time, so each watch stores its new value. With ||
            // the level watch would be skipped after a change and would report it one tick late,
            // for a second redraw.
            changed |= onValueChange("partsChange" + suffix, engine::member(record, "change"));
            changed |= onValueChange("partsLevel" + suffix, engine::member(record, "level"));
        }
        if (!changed) continue;
        drawnSlots_[slot - 1] = key;
        drawPartSlot(slot, part, attackType);
    }
}

void CampDialog::drawPartSlot(int slot, const std::string& partId, int attackType) {
    CommonItemCellIconUi* cell = slotCell(slot);
    if (!cell) return;
    // Set before the two cases part, so empty and filled slots both answer a tap; onPartClick
    // looks up what the slot holds at that moment.
    cell->setItemClick([this, slot] { onPartClick(slot); });
    if (partId.empty()) {
        cell->setSpecialType(CommonItemCellIconUi::E_CampParts, slot);
        // The cell is reused, so the item and the change level of an earlier part are cleared.
        cell->setInfo("", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "");
        cell->setChangeLevel(0);
        // The red point on an empty slot tells of a part that would fit its type and the ship's
        // attack type; on a viewed line-up it stays off.
        cell->showRedPoint(!isOtherLineup() && TankPart::instance().checkBetterPartForType(slot, attackType));
        return;
    }
    const nlohmann::json& record = models_.getPartByPartId(partId);
    cell->setSpecialType(CommonItemCellIconUi::E_Normal, slot);
    // The part is drawn through the reward format: part type 305 becomes "2_1_305". If that yields
    // no reward, the cell is not filled from it.
    const RewardList rewards = parseReward("2_1_" + engine::valueText(engine::member(record, "parttype")));
    const long long level = engine::wholeOr(engine::member(record, "level"), 0, "level");
    if (!rewards.empty()) cell->setFromRewardData(rewards.front(), level);
    cell->setChangeLevel(engine::wholeOr(engine::member(record, "change"), 0, "change"));
    // When the check has no answer for this part, the red point stays off.
    cell->showRedPoint(!isOtherLineup() &&
                       TankPart::instance().checkBetterPartForPartInstanceId(partId).value_or(false));
}

void CampDialog::pointMedalPanel() {
    // Does nothing unless the medal panel is open and the hook has been set.
    if (medalCampUi_ && medalPanelPointer()) medalPanelPointer()(*medalCampUi_, shownPosition());
}

void CampDialog::checkMedalRedPoint(int position) {
    setShown(field("medalRedPoint"), medalCheck() && medalCheck()(position));
}

void CampDialog::refreshOfficer() {
    const int position = shownPosition();
    if (position < 1 || !tankId_) return;
    const std::string officer = idText(engine::member(models_.entry(position), "officer")).value_or("");
    const bool hasOfficer = !officer.empty() && officer != "0";
    // The watched text joins ship and officer, as "12 7", or "12 " without an officer, so a change
    // of either binds the head again. onOfficerClick sets this watch to null after a change, which
    // forces a new binding even when both ids are the same.
    if (!onValueChange("tankIdForOfficerTick", *tankId_ + " " + (hasOfficer ? officer : std::string())))
        return;
    if (!officerIcon_) return;
    if (auto* head = dynamic_cast<OfficerBigHeadUi*>(officerIcon_.get())) {
        head->setOfficerId(hasOfficer ? std::optional<std::string>(officer) : std::nullopt, 1,
                           isOtherLineup());
        head->setClickCallback(guarded([this] { onOfficerClick(); }));
    }
    for (const char* name : {"militaryLabel", "levelLabel", "levelImage"})
        setShown(officerIcon_->findField(name), hasOfficer);
}

// --- Guides

bool CampDialog::guidesIdle() const {
    // Both conditions keep the line-up and painting guides from starting while another guide is
    // still pending.
    return Player::instance().tutorial().compulsoryGuidesDone() &&
           Misc::instance().getLeadData() == kNoPendingGuide;
}

// Null until the third cell has been built, after it has been freed, or when it has no mainButton;
// setLeadUi then adds no button guide.
engine::Node* CampDialog::thirdCellButton() const {
    auto it = lineUpTankCells_.find(3);
    if (it == lineUpTankCells_.end()) return nullptr;
    auto* cell = dynamic_cast<BaseUi*>(it->second.lock().get());
    return cell ? cell->findField("mainButton") : nullptr;
}

void CampDialog::markGuide(int guide, std::function<void()> afterReply) {
    // Marked here at once, so that the refresh, which reads the flags every frame, goes on to the next
    // guide instead of sending this mark again; a refused mark stays set for the account.
    const std::string flag = "lead" + std::to_string(guide);
    Setting::instance().setGuildFlag(flag);
    requests().settingSetGuild(flag, true,
                               [this, afterReply = std::move(afterReply)](const engine::Reply& reply) {
                                   base().checkServerData(reply);
                                   // Runs before ShowLead is cleared, so the marks of this guide
                                   // are gone by the time fastTick is allowed to start the next
                                   // one. Neither step depends on whether the reply was a success.
                                   if (afterReply) afterReply();
                                   Misc::instance().setShowLead(false);
                               });
}

void CampDialog::setLeadUi() {
    const int guide = nextLeadGuide();
    engine::Node* guided = nullptr;
    if (guide == kThirdShipGuide) {
        // With three ships on the line-up the step is already fulfilled, so it is marked as done
        // without pointing at a cell.
        if (Formation::instance().getPositionTankCount() >= 3)
            markGuide(kThirdShipGuide, {});
        else
            guided = thirdCellButton();
    } else if (guide == kFlagshipGuide) {
        // drawShip hides the button for the flagship, so when position 1 holds it, the second ship
        // is shown instead to have a button to point at. Without a second ship the guide waits.
        if (engine::boolOr(engine::member(models_.entry(1), "leader"), false)) {
            const std::vector<int>& positions = models_.getPositionList();
            const int second = positions.size() > 1 ? positions[1] : 0;
            if (second <= 0) return;
            const std::string ship = models_.shipAt(second);
            // Called before tankId_ changes, since it takes the highlight off the ship that
            // tankId_ still names.
            selectIcon(ship);
            tankId_ = ship;
        }
        guided = findField("setLeaderButton");
    }
    if (guided) {
        Misc::instance().setShowLead(true);
        // A button that already carries the guide mark does not get a second one, nor a new talk
        // panel.
        if (CampGuideMarks::hasButtonGuide(*guided)) return;
        CampGuideMarks::addButtonGuide(*guided);
    }
    if (guide == kThirdShipGuide || guide == kFlagshipGuide) showTalkPanel(guide);
}

void CampDialog::showTalkPanel(int guide) {
    auto* root = findField("rootPanel");
    // The tag keeps a second panel from being added. Closing the panel by its own callback clears
    // kaifangyindaoTrue_ and ends the talk for this dialog, while removal by a guide's reply
    // leaves it set, so the next guide can still speak.
    if (!kaifangyindaoTrue_ || !root || root->getChildByTag(CampGuideMarks::kTalkPanelTag)) return;
    auto panel = CampGuideMarks::makeTalkPanel(
        contentSize(), getlocal(guide == kThirdShipGuide ? "LeadTank_47" : "LeadTank_48"), [this] {
            removeTalkPanel();
            kaifangyindaoTrue_ = false;
        });
    root->addChild(panel, CampGuideMarks::kTalkPanelOrder);
}

void CampDialog::removeTalkPanel() {
    if (auto* root = findField("rootPanel")) root->removeChildByTag(CampGuideMarks::kTalkPanelTag);
}

void CampDialog::setGuideForPainting() {
    // drawShip calls this on each draw of a ship with a portrait, so the gate is only queried
    // here; enter is left for the tap on the button.
    if (isOtherLineup() || !FeatureGate::check(kPaintingGate).open() || !guidesIdle()) return;
    // Once the account's flag is stored the guide is taken away, and it is not built again.
    if (engine::KeyValueStore::current().getBool(ud_guideFlagForPainting_)) {
        paintingGuide_.remove();
        return;
    }
    if (paintingGuide_.shown()) return;
    auto* portrait = findField("imgMeizi");
    auto* origin = findField("guideNode");
    if (portrait && origin) paintingGuide_.build(*portrait, origin->position());
}

// Gives -1 when no ship is shown; callers take a result below 1 as no place on the line-up.
int CampDialog::shownPosition() const {
    return tankId_ ? models_.getPositionIndex(*tankId_) : -1;
}

// Slot 2 looks up "part2commonItemCellIconUi". A missing field, or one of another class, gives
// null, which each caller tests.
CommonItemCellIconUi* CampDialog::slotCell(int slot) const {
    return dynamic_cast<CommonItemCellIconUi*>(
        findField("part" + std::to_string(slot) + "commonItemCellIconUi"));
}
