/*
 * Shows who is gathered on one war-map node and sends the player's attacks from there. Entering
 * the dialog requests the node's data; each good answer replaces serverNodeData_ and rebuilds both
 * fighter lists and the log from it. The owner and the player's troop come from the war model
 * instead, and they decide which side may be attacked. Attack rows carry the fighter's position in
 * the server's list, so a tap can be checked against the latest data before anything is sent.
 * Leaving the dialog reloads the map once.
 */
#include "app/ui/countryBattle/CountryBattleBattleInfoDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/WarMap.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/countryBattle/CountryBattleBattleInfoCellUi.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleBattleInfoDialog, std::string, std::optional<bool>);
// The map of the war on show first, whose owners and troop the dialog reads.
static const DevOpener devOpener{"CountryBattleBattleInfoDialog",
                                 {.arguments = {{"nodeId", DevOpener::Kind::Text}},
                                  .sample = "5",
                                  .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                                      auto& controller = CountryBattleController::instance();
                                      controller.getMapInfo(controller.countryType, [ready] { ready(true); });
                                  }}};

namespace {
constexpr int kCampBattle = 1;
constexpr int kPlayer = 1;
constexpr int kTroop = 1;

void tips(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// A boolean counts by its value; anything else counts as set unless it is null, so 0 and an empty
// text are set too.
bool isSet(const nlohmann::json& data, const char* key) {
    const nlohmann::json& value = engine::member(data, key);
    if (value.is_boolean()) return value.get<bool>();
    return !value.is_null();
}

// A camp of 0 to 3; any other value counts as none, with one console line.
std::optional<long long> knownCamp(const nlohmann::json& value) {
    // The fallback of -1 lies outside 0 to 3, so a value that is no whole number ends in the log
    // line and does not pass as camp 0.
    const long long camp = countryBattleLook::whole(value, -1);
    if (camp >= 0 && camp <= 3) return camp;
    engine::log("countryBattle: a node log names camp ", value.dump(), "; shown without a camp");
    return std::nullopt;
}
}  // namespace

CountryBattleBattleInfoDialog::CountryBattleBattleInfoDialog(std::string nodeId,
                                                             std::optional<bool> isSpyAndFirstSpy)
    : BaseDialog(uiPath("countryBattle", "CountryBattleBattleInfoDialog")),
      nodeId_(std::move(nodeId)),
      isSpyAndFirstSpy_(isSpyAndFirstSpy.value_or(false)),
      countryType_(CountryBattleController::instance().countryType),
      model_(CountryBattleController::getCountryBattleModel(countryType_)),
      mapBase_(CountryBattleController::getMapBaseCfg(countryType_)) {
    FLEET_HANDLERS(CountryBattleBattleInfoDialog, refreshButtonClick, eventButtonClick, logUpDownButtonClick);
}

void CountryBattleBattleInfoDialog::init() {
    BaseDialog::init();
    // A tap outside does not close the dialog; the frame's close button does.
    setTouchCloseEnable(false);
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(CountryBattleUtil::getNodeNameByID(countryType_, nodeId_).value_or(""));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    if (auto* panel = field("weInfoListViewPanel")) {
        weList_ = ListView::create(*panel, kCellWidth, kCellHeight, 1);
        // Only the attackers' list has a text for being empty.
        weList_->setEmptyMessage(getlocal("empty_message_countryBattle_no_ainfo"));
    }
    if (auto* panel = field("otherInfoListViewPanel"))
        otherList_ = ListView::create(*panel, kCellWidth, kCellHeight, 1);
    if (auto* panel = field("logListViewPanel"))
        logList_ = ListView::create(*panel, kLogCellWidth, kLogCellHeight, 1);

    // Decided once, as the dialog is built. eventButtonClick asks both questions again, since the
    // event or the troop's place may have changed by then.
    setShown(findField("eventButton"),
             model_.getEventById(nodeId_) && model_.getMyPosition(kTroop) == nodeId_);
    setLocalStringForButton("eventButton", "monthsign_reward");
    setLocalStringForButton("refreshButton", "refresh");

    const std::string font = "languageRes/" + getPlatLanguage() + "/activity_font.fnt";
    // Editions that ship no activity font set the titles in their own font.
    const std::string titleFont = engine::FileUtils::instance().isFileExist(font) ? font : getFont();
    // The titles start empty and get their text in loadListView, so they appear with the first
    // answer. A missing anchor gives a null title, which loadListView checks for.
    auto makeTitle = [&](const char* anchor) -> std::shared_ptr<engine::Label> {
        engine::Node* node = field(anchor);
        if (!node) return nullptr;
        auto title = engine::Label::create("", titleFont, engine::Label::kDefaultFontSize);
        title->setName("fntTitle");
        title->setScale(kTitleScale);
        node->addChild(title);
        return title;
    };
    weTitle_ = makeTitle("weLabelNode");
    otherTitle_ = makeTitle("otherLabelNode");
}

// Clears a wait left over from an earlier attack, which would otherwise keep playChangeTo silent,
// and then asks for fresh data.
void CountryBattleBattleInfoDialog::onEnter() {
    BaseDialog::onEnter();
    isWaitToBattle_ = false;
    refreshButtonClick();
}

void CountryBattleBattleInfoDialog::onExit() {
    BaseDialog::onExit();
    // onExit can run more than once for the same dialog; the flag keeps the map request to a
    // single one.
    if (mapReloaded_) return;
    mapReloaded_ = true;
    CountryBattleController::instance().getMapInfo(countryType_);
}

// Requests the node's data. A dialog opened as a first spying sends isLook = false and refresh =
// false with its first request only; the flag is then cleared, so later requests go out with
// isLook unset and refresh = true.
void CountryBattleBattleInfoDialog::refreshButtonClick() {
    std::optional<bool> isLook;
    bool refresh = true;
    if (isSpyAndFirstSpy_) {
        isLook = false;
        refresh = false;
        isSpyAndFirstSpy_ = false;
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Not tied to the dialog: a `mapflag` answer is told even after it closed.
    GameRequests::unguarded().countryBattleSpyMap(
        countryType_, nodeId_, isLook, refresh, onSuccess([weak](const nlohmann::json& data) {
            // Such an answer only shows a tip; the lists keep what they had.
            if (isSet(data, "mapflag")) {
                tips("attackTipsfont");
                return;
            }
            auto self = std::static_pointer_cast<CountryBattleBattleInfoDialog>(weak.lock());
            // The object may still be alive after the dialog has closed, so being among the open
            // dialogs is checked as well as the pointer.
            if (!self || !BaseDialog::getDialogForName("CountryBattleBattleInfoDialog")) return;
            self->serverNodeData_ = engine::objectOr(engine::member(data, "nodeinfo"));
            self->loadListView();
        }));
}

// Rebuilds everything that depends on serverNodeData_, so it must run after each replacement of
// it.
void CountryBattleBattleInfoDialog::loadListView() {
    if (weTitle_) weTitle_->setString(getlocal("countryBattle_attacker"));
    if (otherTitle_) otherTitle_->setString(getlocal("countryBattle_defender"));
    loadSide(Side::Defenders);
    loadSide(Side::Attackers);
    loadLogListView();
}

// Attackers come from "ainfo" and go to the left list; defenders come from "info" and go to the
// right one. The head count and the published cells are updated even when the layout has no panel
// for the list.
void CountryBattleBattleInfoDialog::loadSide(Side side) {
    const bool left = side == Side::Attackers;
    const nlohmann::json& entries = engine::arrayOr(engine::member(serverNodeData_, left ? "ainfo" : "info"));
    FieldPath::Cells& cells = left ? weCells_ : otherCells_;
    const char* cellsField = left ? kWeCells : kOtherCells;
    // The cells of the previous answer are let go and the empty set is published before new rows
    // are added, so the user field does not keep naming old ones.
    cells.clear();
    setUserField(cellsField, cells);
    const nlohmann::json& maxmem = engine::member(engine::member(mapBase_.get("map"), nodeId_), "maxmem");
    setStringForLabel(
        left ? "wePeopleLabel" : "otherPeopleLabel",
        getlocal("countryBattle_people_count", {static_cast<long long>(entries.size()), LocalValue(maxmem)}));
    const std::shared_ptr<ListView>& list = left ? weList_ : otherList_;
    if (!list) return;
    list->clear();
    const std::string uid = Player::instance().uidText();
    std::optional<std::size_t> own;
    // An empty uid skips the search, so no row is taken for the player's own.
    for (std::size_t i = 0; i < entries.size() && !uid.empty(); ++i)
        if (engine::valueText(listAt(entries[i], 2)) == uid) {
            own = i;
            break;
        }
    // The player's own entry moves to the top and the others keep their order: with the own entry
    // at index 2 of four, the order is 2, 0, 1, 3.
    std::vector<std::size_t> order;
    if (own) order.push_back(*own);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i != own) order.push_back(i);
    int row = 0;
    for (std::size_t i : order) {
        const nlohmann::json record = entries[i];
        // The position stays the one in the server's list, counted from 1, whatever row the
        // fighter is shown in. In the example above, rows 1 to 4 carry positions 3, 1, 2 and 4;
        // attackFrom looks the fighter up by this number.
        const int position = static_cast<int>(i) + 1;
        const bool withAttack = i != own;
        const int place = ++row;
        const std::string node = nodeId_;
        // The factory holds its own copy of the record and of the node id, so it does not depend
        // on serverNodeData_ staying the same until the cell is built.
        list->addCell(guarded([this, record, position, withAttack, place, node, side, left,
                               cellsField]() -> std::shared_ptr<engine::Node> {
            CountryBattleBattleInfoCellUi::AttackCallback attack;
            if (withAttack) attack = guarded([this, side, position] { attackFrom(side, position); });
            auto cell = BaseUi::make<CountryBattleBattleInfoCellUi>(record, attack, node);
            cell->setColorForLeftOrRight(left);
            FieldPath::Cells& held = left ? weCells_ : otherCells_;
            // Keyed by the row shown, from 1, not by the server's position.
            held[place] = cell;
            setUserField(cellsField, held);
            return cell;
        }));
    }
    list->jumpToTop();
}

// A log side is laid out differently from a unit record: place 2 holds a player's name or an NPC
// id, and place 8 the server number, which is left out in the camp battle.
std::string CountryBattleBattleInfoDialog::sideName(const nlohmann::json& side) const {
    const bool player = engine::numberOr(listAt(side, 1), 0) == kPlayer;
    if (!player) return getlocal("countryNpc_" + engine::valueText(listAt(side, 2)));
    const std::string name = engine::valueText(listAt(side, 2));
    if (countryType_ == kCampBattle) return name;
    return getlocal("ServerUserRankNameFont", {LocalValue(listAt(side, 8)), name});
}

// Builds eight values, four for each side: colour, camp name, fighter name and the text of place
// 4. The text keys fill them by order, so adding or moving one shifts all that follow.
std::string CountryBattleBattleInfoDialog::logLine(const nlohmann::json& record) const {
    std::vector<LocalValue> values;
    for (int place : {1, 2}) {
        const nlohmann::json& side = listAt(record, place);
        const std::optional<long long> camp = knownCamp(listAt(side, 3));
        const int colourCamp = static_cast<int>(camp.value_or(0));
        const commonCfg& colours = commonCfg::instance();
        // The first side takes its colour from a different table than the second. An unknown camp
        // uses the colour of camp 0 and an empty camp name.
        values.emplace_back(place == 1 ? colours.countryBattleColour0x(colourCamp)
                                       : colours.countryColour0x(colourCamp));
        values.emplace_back(camp ? escapeRichText(getlocal("country_name" + std::to_string(*camp)))
                                 : std::string());
        // The line is later read as rich text, so names are escaped; otherwise markup characters
        // in a player's name would change how the line is drawn.
        values.emplace_back(escapeRichText(sideName(side)));
        values.emplace_back(escapeRichText(engine::valueText(listAt(side, 4))));
    }
    // A number other than 0 in place 4 picks the success text; a missing one reads as 0.
    const bool taken = engine::numberOr(listAt(record, 4), 0) != 0;
    return getlocal(taken ? "countryBattle_log_node_success" : "countryBattle_log_node", values);
}

void CountryBattleBattleInfoDialog::loadLogListView() {
    if (!logList_) return;
    logList_->clear();
    for (const nlohmann::json& record : engine::arrayOr(engine::member(serverNodeData_, "logs"))) {
        const std::string line = logLine(record);
        // The line is captured by value, as the loop's string is gone once the loop moves on.
        logList_->addCell([line]() -> std::shared_ptr<engine::Node> {
            auto panel = engine::Panel::create({kLogCellWidth, kLogCellHeight});
            auto text = RichTextNode::create({kLogCellWidth, kLogLineHeight}, line, "", kLogFontSize);
            text->setName("logText");
            // Centres the line in its cell by leaving half of the spare height below it.
            text->setPosition({0, (kLogCellHeight - kLogLineHeight) / 2});
            panel->addChild(text);
            return panel;
        });
    }
}

// Read from the model on each call, so a reloaded map changes the answer at once, while the cells
// keep the owner they were built with.
long long CountryBattleBattleInfoDialog::owner() const {
    return countryBattleLook::whole(
        engine::member(engine::member(engine::member(model_.getMapInfo(), "map"), nodeId_), "c"));
}

// On a node of the player's own camp the enemies are those who attack it; on any other node they
// are its defenders.
CountryBattleBattleInfoDialog::Side CountryBattleBattleInfoDialog::targetSide() const {
    return countryBattleLook::myCountry(countryType_) == owner() ? Side::Attackers : Side::Defenders;
}

void CountryBattleBattleInfoDialog::atkCallback(int index) {
    attackFrom(targetSide(), index);
}

// Checks a tap against the current state before sending it. The cool-down comes first and gives a
// tip. Then the row's side must still be the one that may be attacked, and the position must still
// hold a record: after a reload has changed the owner, a tap on an old row ends in the log line.
void CountryBattleBattleInfoDialog::attackFrom(Side side, int index) {
    if (model_.getAttackCdTime(kTroop) > 0) {
        tips("countryBattle_cannot_attack_for_cd");
        return;
    }
    const nlohmann::json& list =
        engine::member(serverNodeData_, targetSide() == Side::Attackers ? "ainfo" : "info");
    const nlohmann::json& target = listAt(list, index);
    if (side != targetSide() || !target.is_array()) {
        engine::log("countryBattle: fighter ", index, " of node ", nodeId_,
                    " is not among the fighters the player may attack; nothing sent");
        return;
    }
    // Holds back playChangeTo while the attack is under way; the last callback below, or entering
    // the dialog again, releases it.
    isWaitToBattle_ = true;
    const int type = countryType_;
    // Position and place 2 of the record, a uid or an NPC id, go out together, so the request
    // names the fighter as well as its place in the list.
    AttackController::instance().attackCountryBattle(
        type, kTroop, nodeId_, index, listAt(target, 2), guarded([this] { refreshButtonClick(); }),
        [type, refresh = guarded([this] { refreshButtonClick(); })] {
            // Reloads the map first and refreshes the node after it, because the rebuilt rows read
            // the owner from the map. Only the war type is captured here, so the map request
            // itself does not need the dialog.
            CountryBattleController::instance().getMapInfo(type, refresh);
        },
        guarded([this] { isWaitToBattle_ = false; }));
}

// Each unmet condition has its own tip: no event on the node is told first, then a troop that
// stands elsewhere.
void CountryBattleBattleInfoDialog::eventButtonClick() {
    if (!model_.getEventById(nodeId_)) {
        tips("countryBattle_node_no_event");
        return;
    }
    if (model_.getMyPosition(kTroop) != nodeId_) {
        tips("countryBattle_please_move_to_this");
        return;
    }
    CountryBattleController::instance().getEventReward(countryType_, nodeId_);
}

void CountryBattleBattleInfoDialog::logUpDownButtonClick() {
    logIsBigArea_ = !logIsBigArea_;
    if (auto* button = field<engine::Button>("logUpDownButton")) {
        const char* arrow = logIsBigArea_ ? kArrowUp : kArrowDown;
        button->loadTextures(arrow, arrow, arrow, engine::TextureType::Frame);
    }
    resetLogPositionAndSize(logIsBigArea_ ? logHeightBig : logHeightLittle);
}

// Sets the log area's height and fits its contents to it. The list panel is kLogMargin shorter
// than the area and must be resized before the list, which copies its size. The heading and the
// button move to y = height, the area's new top edge, so they follow it up and down.
void CountryBattleBattleInfoDialog::resetLogPositionAndSize(double height) {
    engine::Node* area = field("logPanel");
    if (!area) return;
    area->setContentSize({area->contentSize().width, height});
    if (engine::Node* panel = field("logListViewPanel")) {
        panel->setContentSize({panel->contentSize().width, height - kLogMargin});
        if (logList_) logList_->setContentSize(panel->contentSize());
    }
    for (const char* top : {"BattleWordFloor", "logUpDownButton"})
        if (engine::Node* node = field(top)) node->setPosition({node->position().x, height});
}

// Plays the node's change of owner over the middle of the dialog, then refreshes the lists. While
// an attack is awaited nothing is played, and no refresh comes from here.
void CountryBattleBattleInfoDialog::playChangeTo(long long camp) {
    if (isWaitToBattle_) return;
    auto widget = CountryBattleNodeUi::create(nodeId_);
    widget->setName(kChangeWidget);
    widget->setAnchorPoint({0.5, 0.5});
    widget->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(widget, 100);
    // The callback is handed to the widget itself, so a strong pointer in it could keep the widget
    // alive through its own callback.
    std::weak_ptr<engine::Node> weakWidget = widget;
    widget->effectChangeTo(camp, guarded([this, weakWidget] {
                               after(kChangeHold, [this, weakWidget] {
                                   // The widget may already be gone when the hold time ends; the
                                   // refresh runs either way.
                                   if (auto shown = weakWidget.lock()) shown->removeFromParent();
                                   refreshButtonClick();
                               });
                           }));
}
