/*
 * Lists the ships that can be retired or restored, keeps the selection and carries an action
 * through to the server. A button leads to act(), which checks the selection and the gems and
 * opens a confirmation; confirming calls send(), and a good reply runs fill(). fill() is the one
 * place that rebuilds listed_ and the rows, and it empties the selection as it does so. fastTick()
 * updates the labels and calls fill() when the models give a different list.
 */
#include "app/ui/paper/PaperTankRetiredUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/managers/AudioManger.h"
#include "app/models/Formation.h"
#include "app/models/OfflineTask.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/paper/PaperSelectNewUi.h"
#include "app/ui/paper/PaperTankRetiredNewCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

REGISTER_CLASS(BaseUi, PaperTankRetiredUi);

namespace {

// How long the burst stays in the scene before its node is removed.
constexpr double kBurstSeconds = 3;

// A configuration value that is not a number counts as 0.
double gameNumber(const char* key) {
    return engine::numberOr(gameCfg::get(key), 0);
}

}  // namespace

PaperTankRetiredUi::PaperTankRetiredUi() : BaseUi(uiPath("paper", "PaperTankRetiredUi")) {
    FLEET_HANDLERS(PaperTankRetiredUi, reductionButtonClick, highButtonClick, lowButtonClick,
                   exchangeButtonClick);
}

void PaperTankRetiredUi::bindUiNode() {
    if (auto* bar = field<PaperSelectNewUi>("paperSelectNewUi"))
        bar->setChangedCallback([this](int quality, bool ticked) { selectQuality(quality, ticked); });
    // list_ is a plain pointer that does not own the list; the pointer returned by create() is
    // dropped at the end of this statement.
    if (auto* panel = field("listViewPanel"))
        list_ =
            ListView::create(*panel, PaperTankRetiredNewCellUi::kWidth, PaperTankRetiredNewCellUi::kHeight, 1)
                .get();
    fill();
}

void PaperTankRetiredUi::bindLocalString() {
    setLocalStringForButton("reductionButton", "paper_restore");
    setLocalStringForButton("highButton", "paper_retire_senior");
    setLocalStringForButton("lowButton", "paper_retire");
    setLocalStringForButton("exchangeButton", "paper_exchange");
    setLocalStringForLabel("lowTitleLabel", "paper_retire_free");
}

// The order comes from getAllTankIdsForSort and matters, because fastTick compares this result
// with listed_ element by element.
std::vector<std::string> PaperTankRetiredUi::wantedShips() const {
    std::vector<std::string> ships;
    for (const std::string& id : Tank::instance().getAllTankIdsForSort())
        if (Formation::instance().getPositionIndex(id) == -1 && !OfflineTask::instance().isShipDispatch(id))
            ships.push_back(id);
    return ships;
}

void PaperTankRetiredUi::fill() {
    // Both markers are stored with the list they belong to, so the next fastTick does not take
    // this fill for a new change.
    shipsGeneration_ = Tank::instance().getSortGeneration();
    lineup_ = Formation::instance().getFormationData();
    // The selection and the quality boxes are cleared together, or a box could stay ticked with
    // none of its ships selected.
    selected_.clear();
    if (auto* bar = field<PaperSelectNewUi>("paperSelectNewUi")) bar->clearBoxes();
    listed_ = wantedShips();
    if (!list_) return;
    list_->removeAllItems();
    PaperTankRetiredNewCellUi::Toggle toggle = guarded([this](const std::string& id) { this->toggle(id); });
    PaperTankRetiredNewCellUi::Selected selected =
        guarded([this](const std::string& id) { return isSelected(id); });
    // The factory captures the id and both callbacks by value, so it does not depend on this
    // loop's variables when the list runs it.
    for (const std::string& id : listed_)
        list_->addCell([id, toggle, selected]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<PaperTankRetiredNewCellUi>(id, toggle, selected);
        });
}

// selected_ is a set sorted by id, so walking listed_ restores the list order: with "7", "3"
// listed and both selected, the result is "7", "3".
std::vector<std::string> PaperTankRetiredUi::selection() const {
    std::vector<std::string> ships;
    for (const std::string& id : listed_)
        if (isSelected(id)) ships.push_back(id);
    return ships;
}

void PaperTankRetiredUi::toggle(const std::string& tankInstanceId) {
    // erase() returns 0 when the id was not in the set, and only then is it inserted.
    if (!selected_.erase(tankInstanceId)) selected_.insert(tankInstanceId);
}

void PaperTankRetiredUi::selectQuality(int quality, bool ticked) {
    for (const std::string& id : listed_) {
        // A ship without a known quality differs from every number, so it is skipped.
        if (Tank::instance().getQualityByInstanceId(id) != quality) continue;
        if (ticked)
            selected_.insert(id);
        else
            selected_.erase(id);
    }
}

// Counts selected_ directly, so three selected ships at a configured price of 20 cost 60. The
// count agrees with selection() as long as each selected id is also listed.
double PaperTankRetiredUi::price(Action action) const {
    const double ships = static_cast<double>(selected_.size());
    switch (action) {
        case Action::Restore:
            return ships * gameNumber("tankrestorepay");
        case Action::SeniorRetire:
            return ships * gameNumber("tankretirepay");
        case Action::FreeRetire:
            return 0;
    }
    return 0;
}

// Joins each ship's reward string with "|" before merging, so "a", "" and "b" become "a|b". Ships
// that give nothing are skipped to keep empty items out of the string.
std::string PaperTankRetiredUi::preview(Action action) const {
    std::string all;
    for (const std::string& id : selection()) {
        const Tank& tanks = Tank::instance();
        const std::string one = action == Action::Restore        ? tanks.getTankReductionItems(id)
                                : action == Action::SeniorRetire ? tanks.getTankSeniorRetireItems(id)
                                                                 : tanks.getTankRetireItems(id);
        if (one.empty()) continue;
        all += (all.empty() ? "" : "|") + one;
    }
    return merge_rewards(all);
}

void PaperTankRetiredUi::fastTick(double) {
    // Paper type 1 feeds the high label and type 0 the low one.
    const std::string high = engine::numberText(TankPaper::instance().getUniversalPaperCountByPaperType(1));
    const std::string low = engine::numberText(TankPaper::instance().getUniversalPaperCountByPaperType(0));
    onValueChange("high", high, [this, &high] { setStringForLabel("highLabel", high); });
    onValueChange("low", low, [this, &low] { setStringForLabel("lowLabel", low); });
    const std::string restore = engine::numberText(price(Action::Restore));
    const std::string senior = engine::numberText(price(Action::SeniorRetire));
    onValueChange("restore", restore, [this, &restore] { setStringForLabel("reductionLabel", restore); });
    onValueChange("senior", senior, [this, &senior] { setStringForLabel("highTitleLabel", senior); });
    // This check runs in two stages. A new generation or lineup only means the list may differ, so
    // the ships are worked out again and compared. Refilling without a real difference would throw
    // away the player's selection, for example when two ships merely swap places on the lineup.
    if (Tank::instance().getSortGeneration() != shipsGeneration_ ||
        Formation::instance().getFormationData() != lineup_) {
        shipsGeneration_ = Tank::instance().getSortGeneration();
        lineup_ = Formation::instance().getFormationData();
        if (wantedShips() != listed_) fill();
    }
}

void PaperTankRetiredUi::reductionButtonClick() {
    act(Action::Restore);
}
void PaperTankRetiredUi::highButtonClick() {
    act(Action::SeniorRetire);
}
void PaperTankRetiredUi::lowButtonClick() {
    act(Action::FreeRetire);
}

void PaperTankRetiredUi::exchangeButtonClick() {
    if (exchange_)
        exchange_();
    else
        engine::log("PaperTankRetiredUi: no exchange list to show");
}

// The checks run in order: an empty selection stops before the price is looked at, and having
// exactly the price is enough. The free retire costs 0, so it needs no gems.
void PaperTankRetiredUi::act(Action action) {
    const std::vector<std::string> ships = selection();
    if (ships.empty()) {
        CommonDialogTool::tips(getlocal("paper_select_none"));
        return;
    }
    const double gems = Player::instance().gem();
    if (gems < price(action)) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    const bool restore = action == Action::Restore;
    // The ids are copied into the callback, so what is sent is what the preview showed, even if
    // the page's selection changes while the dialog is open.
    CommonGetRewardDialog::Callback confirmed =
        guarded([this, action, ships](CommonGetRewardDialog&) { send(action, ships); });
    BaseUi::make<CommonGetRewardDialog>(
        getlocal(restore ? "paper_restore_will_get" : "camp_retire_will_get"), preview(action), 10,
        CommonGetRewardDialog::CallBack(confirmed),
        nlohmann::json{{"rightButtonTitle", getlocal(restore ? "paper_restore_sure" : "camp_retire_sure")}})
        ->show();
}

// Both requests treat a late reply alike: if the page is no longer running, the reply still goes
// through checkServerData, but nothing on the page is touched. A failed reply leaves the list and
// selection as they were, so the player can try again.
void PaperTankRetiredUi::send(Action action, const std::vector<std::string>& ships) {
    const nlohmann::json ids = ships;
    if (action == Action::Restore) {
        requests().tanksRecovery(ids, [this](const engine::Reply& reply) {
            if (!isRunning()) {
                base().checkServerData(reply, false);
                return;
            }
            if (base().checkServerData(reply).first) fill();
        });
        return;
    }
    // The second argument separates the two retire kinds: 1 for the free one, 0 for the senior
    // one.
    requests().tankRetireAll(ids, action == Action::FreeRetire ? 1 : 0, [this](const engine::Reply& reply) {
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        if (!base().checkServerData(reply).first) return;
        fill();
        playBurst();
    });
}

// The sound comes first, so it plays even when there is no root panel to hold the burst.
void PaperTankRetiredUi::playBurst() {
    AudioManger::instance().playSound("tankBreakup");
    engine::Node* root = field("rootPanel");
    if (!root) return;
    auto burst = engine::ParticleSystem::create(kBurst);
    burst->setPosition({root->contentSize().width / 2, root->contentSize().height / 2});
    root->addChild(burst);
    // A weak pointer keeps the timer from holding the burst alive; if the node is already gone
    // after three seconds, the timer does nothing.
    std::weak_ptr<engine::Node> weak = burst;
    after(kBurstSeconds, [weak] {
        if (auto node = weak.lock()) node->removeFromParent();
    });
}
