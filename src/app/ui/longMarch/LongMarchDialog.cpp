/*
 * Shows one of two configured mode lists and opens the screen behind each card. The constructor
 * settles the list name and reads its mode ids; `init` makes one card factory per id and may
 * scroll the list for a guide. A tap comes back as a mode id in `onItemClick`, which builds a
 * handler name from the mode's config entry and looks it up in `kHandlers`. The handlers do any
 * last checks or requests and open the next dialog.
 */
#include "app/ui/longMarch/LongMarchDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/longMarch/LongMarchCellUi.h"
#include "app/ui/longMarch/LongMarchList.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, LongMarchDialog, std::optional<std::string>);
static const DevOpener devOpener{
    "LongMarchDialog",
    {.arguments = {{"configName", DevOpener::Kind::Text, true}}, .sample = "expeditionShowCfg"}};
static const DialogOpener dialogOpener{"LongMarchDialog"};

// Keys must equal the config entry's name plus "ButtonClick", so an entry named `arena` runs
// `arenaButtonClick`. A renamed entry or a new mode needs a matching key here, or its taps are
// only logged.
const std::map<std::string, LongMarchDialog::Handler> LongMarchDialog::kHandlers = {
    {"supportLineButtonClick", &LongMarchDialog::supportLineButtonClick},
    {"thiefButtonClick", &LongMarchDialog::thiefButtonClick},
    {"defenseButtonClick", &LongMarchDialog::defenseButtonClick},
    {"robPieceButtonClick", &LongMarchDialog::robPieceButtonClick},
    {"arenaButtonClick", &LongMarchDialog::arenaButtonClick},
    {"answerButtonClick", &LongMarchDialog::answerButtonClick},
    {"worldNpcButtonClick", &LongMarchDialog::worldNpcButtonClick},
    {"naziButtonClick", &LongMarchDialog::naziButtonClick},
    {"tankFightButtonClick", &LongMarchDialog::tankFightButtonClick},
    {"goldMineButtonClick", &LongMarchDialog::goldMineButtonClick},
    {"campHegemonyButtonClick", &LongMarchDialog::campHegemonyButtonClick},
    {"sailingButtonClick", &LongMarchDialog::sailingButtonClick},
};

namespace {
void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}
}  // namespace

LongMarchDialog::LongMarchDialog(std::optional<std::string> configName)
    : BaseDialog(uiPath("longMarch", "LongMarchDialog")) {
    // A missing name equals neither list, so it takes the fallback below just as an unknown one
    // does.
    if (configName == kPveList || configName == kPvpList) {
        configName_ = *configName;
    } else {
        engine::log("LongMarchDialog: no mode list named \"", configName.value_or(""), "\"; showing ",
                    kPveList);
        configName_ = kPveList;
    }
    modeIds_ = commonCfg::instance().expeditionList(configName_);
}

LongMarchDialog::~LongMarchDialog() = default;

// Gives the place of the sailing mode, counted from 1, as a percentage of the list. Fifth of eight
// modes is 100 * 5 / 8 = 62.5; with no sailing mode the position stays 1, which gives 12.5 for
// eight. An empty list has no answer, and returning early also avoids dividing by zero.
std::optional<double> LongMarchDialog::guideJumpPercent(const std::vector<int>& modeIds) {
    if (modeIds.empty()) return std::nullopt;
    std::size_t position = 1;
    for (std::size_t i = 0; i < modeIds.size(); ++i)
        if (modeIds[i] == kSailing) {
            position = i + 1;
            break;
        }
    return 100.0 * static_cast<double>(position) / static_cast<double>(modeIds.size());
}

void LongMarchDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("hegemony"));
    setStringForLabel("lbOil", longMarchList::oilLine());
    auto* panel = field("panelScrollview");
    // Leaves `listview_` null, which `releaseGuideLock` allows for.
    if (!panel) return;
    const engine::Size size =
        BaseUi::getStaticSize("LongMarchCellUi", uiPath("longMarch", "LongMarchCellUi"));
    listview_ = ListView::create(*panel, size.width, size.height, 1);
    int place = 0;
    for (int entry : modeIds_) {
        ++place;
        // The factory copies `entry` and `place`, since both change as the loop goes on. The cards
        // are stored by place because an id of 0 is a placeholder and does not identify a card.
        listview_->addCell(guarded([this, entry, place]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<LongMarchCellUi>(
                LongMarchCellUi::kMode, entry, 0,
                guarded([owner = this](int index, int) { owner->onItemClick(index); }));
            cell->useListTouch(*listview_, kPressScale);
            // The card's own placeholder branch sets texts and hides nodes but does not grey the
            // picture, so that is done here.
            if (entry == 0) cell->greyCell(true);
            itemcells_[place] = cell;
            setUserField(kCellsField, itemcells_);
            return cell;
        }));
    }
    listview_->doLayout();
    longMarchList::lockForGuide(*listview_);
    // The jump needs the PvE list, the matching guide step and a list that is not empty.
    if (configName_ == kPveList && Misc::instance().getLeadData() == kJumpGuide)
        if (auto percent = guideJumpPercent(modeIds_))
            after(kJumpDelay, [this, percent = *percent] {
                // The jump runs after a delay, so the list is tested again. It is laid out once
                // more first, so that the percentage applies to the current content height.
                if (!listview_) return;
                listview_->doLayout();
                listview_->jumpToPercentVertical(percent);
            });
}

void LongMarchDialog::tick(double dt) {
    BaseDialog::tick(dt);
    setStringForLabel("lbOil", longMarchList::oilLine());
}

// An id without a config entry is ignored silently, while an entry without a handler is logged, as
// that points to a name missing from `kHandlers`. The handler gets the id and the mode's localized
// title, though most use neither.
void LongMarchDialog::onItemClick(int id) {
    const auto entry = commonCfg::instance().expeditionEntry(id);
    if (!entry) return;
    const auto handler = kHandlers.find(entry->name + "ButtonClick");
    if (handler == kHandlers.end()) {
        engine::log("LongMarchDialog: mode ", id, " has no handler ", entry->name, "ButtonClick");
        return;
    }
    (this->*handler->second)(id, getlocal("longMarch_" + entry->name));
}

// Unlocks only while a guide is pending. `init` locks the list for the guide, and the handlers
// that call this let go of it before they open their screen.
void LongMarchDialog::releaseGuideLock() {
    if (listview_ && longMarchList::guidePending()) longMarchList::unlock(*listview_);
}

void LongMarchDialog::supportLineButtonClick(int id, const std::string& title) {
    releaseGuideLock();
    // The array must follow the detail dialog's constructor: the mode id, then the title.
    SceneDialogs::open("LongMarchDetailDialog", nlohmann::json::array({id, title}));
}

void LongMarchDialog::thiefButtonClick(int id, const std::string& title) {
    // Both modes share one screen; the id passed along decides which rows it lists.
    supportLineButtonClick(id, title);
}

void LongMarchDialog::defenseButtonClick(int, const std::string&) {
    releaseGuideLock();
    SceneDialogs::open("DefenseOilDialog");
}

void LongMarchDialog::robPieceButtonClick(int, const std::string&) {
    releaseGuideLock();
    SceneDialogs::open("RaidersOfArkDialog");
}

void LongMarchDialog::arenaButtonClick(int, const std::string&) {
    releaseGuideLock();
    // The arena opens only from the success callback, so a failed request leaves the player on
    // this list. The callback captures nothing and so does not depend on this dialog still being
    // there.
    requests().getranksection(nlohmann::json::object(),
                              onSuccess([](const nlohmann::json&) { SceneDialogs::open("ArenaDialog"); }));
}

void LongMarchDialog::answerButtonClick(int, const std::string&) {
    SceneDialogs::open("AnswerDialog");
}

void LongMarchDialog::worldNpcButtonClick(int, const std::string&) {
    // With the switch off the tap ends in a message, before any dialog is opened.
    if (!SwitchRecord::instance().isOn("funWBoss", true)) {
        toast("unopened");
        return;
    }
    SceneDialogs::open("WorldNpcDialog");
}

void LongMarchDialog::naziButtonClick(int, const std::string&) {
    toast("notOpen");
}

void LongMarchDialog::tankFightButtonClick(int, const std::string&) {
    toast("notOpen");
}

void LongMarchDialog::goldMineButtonClick(int, const std::string&) {
    // The card tested the level it stored at its last tick; this asks again by the config key at
    // the moment of opening.
    if (FeatureGate::enter(
            {.levelKey = "minegoldNeedLevel", .absentLevel = 0, .levelRefusal = "levelUnlock"}))
        SceneDialogs::open("GoldMineMainDialog");
}

void LongMarchDialog::campHegemonyButtonClick(int, const std::string&) {
    // The gate's conditions come from `MainBottomUi`, so a change to them there applies here as
    // well.
    if (!FeatureGate::enter(MainBottomUi::countryBattleGate(false))) return;
    // The contest dialog waits for the map index request to succeed and is opened with 1 as its
    // single argument.
    requests().getmapindex(onSuccess(
        [](const nlohmann::json&) { SceneDialogs::open("ContestDialog", nlohmann::json::array({1})); }));
}

void LongMarchDialog::sailingButtonClick(int, const std::string&) {
    // No check is needed here for a tap on a card: the card has already tested the switch and the
    // level that `sailingCallFunc` stored.
    SceneDialogs::open("SailingDialog");
}
