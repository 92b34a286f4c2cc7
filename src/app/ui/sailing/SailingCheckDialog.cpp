/*
 * Follows one task by its id instead of keeping a copy: drawing and taps look the task up again
 * and work out its state from the server time. Every tick redraws the texts and the state panel,
 * while the fleet places are rebuilt only when the state changes or `placesShown_` has been
 * cleared. The function button sends the command that fits the current state. Dispatch, completion
 * and claim all end in `succeeded`, which tells the list behind and then redraws or closes.
 */
#include "app/ui/sailing/SailingCheckDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/OfflineTask.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/sailing/SailingChooseShipDialog.h"
#include "app/ui/sailing/SailingDev.h"
#include "app/ui/sailing/SailingShipUnit.h"
#include "app/ui/sailing/SailingStatePanels.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace {

const SailingStatePanels kPanels{"unworkPanel", "txtTimeTip",       "sailing_time", "workingPanel",
                                 "prgComplete", "txtCountdownTime", "finishPanel",  "prgFinish"};

constexpr double kPlaceWidth = 200;
constexpr double kRewardWidth = 150;

// Made by name (the development driver) on a task of the model, after the task list is fetched.
const engine::ClassRegistrar<BaseUi> registrar{
    "SailingCheckDialog", [](const nlohmann::json& args) {
        return BaseUi::make<SailingCheckDialog>(engine::valueText(sailing::firstArgument(args)), [] {});
    }};
const DevOpener devOpener{"SailingCheckDialog",
                          {.arguments = {{"taskId", DevOpener::Kind::Text}},
                           .sample = "550205",
                           .request = &sailing::fetchTasksFirst}};

// A task counts as present while the model answers its id with an object.
bool inModel(const std::string& taskId) {
    return OfflineTask::instance().getOfflineDataById(taskId).is_object();
}

}  // namespace

SailingCheckDialog::SailingCheckDialog(std::string taskId, std::function<void()> changed)
    : BaseDialog(uiPath("sailing", "SailingCheckDialog")),
      taskId_(std::move(taskId)),
      changed_(std::move(changed)) {
    FLEET_HANDLERS(SailingCheckDialog, btnFunctionClick);
}

void SailingCheckDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("sailing_check_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    const SailingTask task = SailingTask::of(taskId_);
    // The rewards come from the task's definition, so they are built once here and not in `draw`,
    // which runs on every tick.
    showRewards(task);
    draw();
}

// The state depends on the server time, so redrawing on the tick is what carries an open dialog
// from one state to the next.
void SailingCheckDialog::tick(double) {
    draw();
}

void SailingCheckDialog::draw() {
    using State = SailingTask::State;
    const long long now = base().serverTime;
    const SailingTask task = SailingTask::of(taskId_);
    const State state = task.state(now);
    // `shownState_` starts as `Unusable`, so the state alone would miss the first draw of an
    // unusable task; `placesShown_` covers that case and the forced rebuilds after a choice or a
    // command.
    const bool changed = state != shownState_ || !placesShown_;
    if (state == State::Unusable) {
        sailing::showText(*this, "txtTaskName", getlocal("notopen_title"));
        sailing::showText(*this, "txtDescribe", "");
    } else {
        sailing::showText(*this, "txtTaskName", task.name());
        sailing::showText(*this, "txtDescribe", task.description());
        if (changed) setSpriteByQuality(field("spIconBg"), task.quality());
    }
    kPanels.draw(*this, task, state, now);
    if (auto* button = field("btnFunction")) {
        const bool shown = state == State::Offered || state == State::UnderWay || state == State::Finished;
        button->setVisible(shown);
        // The last caption belongs to `Offered`, the one state left in which the button is shown.
        const char* caption = state == State::UnderWay   ? "sailing_complete"
                              : state == State::Finished ? "sailing_claim"
                                                         : "sailing_dispatch";
        if (shown && changed) setLocalStringForButton("btnFunction", std::string(caption));
    }
    if (changed) showPlaces(task, state);
    shownState_ = state;
}

// Here `x` runs along the row. With gold, its cell is at 75 and the two pool plates are at 300 and
// 525; without gold the plates move up to 150 and 375.
void SailingCheckDialog::showRewards(const SailingTask& task) {
    auto* row = field("rewardListPanel");
    if (!row) return;
    row->removeAllChildren();
    if (!task.usable()) return;
    const double middle = row->contentSize().height / 2;
    double x = kRewardWidth / 2;
    const long long gold = engine::wholeOr(engine::member(task.definition(), "goldreward"), 0, "goldreward");
    if (gold > 0) {
        // The amount is wrapped as a reward string, 500 becoming "3_500", so that the common
        // reward cell can show it.
        const RewardList rewards = parseReward("3_" + std::to_string(gold));
        if (!rewards.empty()) {
            auto cell = BaseUi::make<CommonItemCellIconUi>();
            cell->setFromRewardData(rewards.front());
            cell->setAnchorPoint({0.5, 0.5});
            cell->setPosition(x, middle);
            row->addChild(cell);
            x += kRewardWidth;
        }
    }
    // The pools are drawn by the server; the client names them.
    for (const char* pool : {"sailing_reward_random", "sailing_reward_special"}) {
        auto plate = engine::Label::create(getlocal(pool), getFont(), 22);
        plate->setName(pool);
        plate->setPosition(x + kRewardWidth / 2, middle);
        row->addChild(plate);
        x += kRewardWidth * 1.5;
    }
}

void SailingCheckDialog::showPlaces(const SailingTask& task, SailingTask::State state) {
    auto* row = field("shipPanel");
    if (!row) return;
    row->removeAllChildren();
    // Set before the check for an unusable task, so that its empty row also counts as shown and is
    // not rebuilt on each tick.
    placesShown_ = true;
    if (!task.usable()) return;
    const auto places = task.places();
    const bool offered = state == SailingTask::State::Offered;
    // Centres the places: a row 800 wide with three of them starts at (800 - 600) / 2 = 100,
    // giving 100, 300 and 500. Too many places make this negative, and they overhang both ends
    // equally.
    const double left = (row->contentSize().width - kPlaceWidth * static_cast<double>(places.size())) / 2;
    for (std::size_t k = 0; k < places.size(); ++k) {
        std::string ship;
        // An offered task shows the ships picked in this dialog, any other state the ones the task
        // itself lists. A place beyond the end of that list gets an empty id.
        if (offered && k < chosen_.size()) ship = chosen_[k];
        if (!offered && k < task.ships().size()) ship = task.ships()[k];
        std::function<void()> plus;
        if (offered) plus = guarded([this] { openPicker(); });
        auto unit = BaseUi::make<SailingShipUnit>(places[k], ship, plus);
        unit->setName("place" + std::to_string(k + 1));
        unit->setPosition(left + kPlaceWidth * static_cast<double>(k), 0);
        row->addChild(unit);
    }
}

void SailingCheckDialog::openPicker() {
    const SailingTask task = SailingTask::of(taskId_);
    // The state can have moved on since the places were drawn, so it is checked again before the
    // picker opens.
    if (task.state(base().serverTime) != SailingTask::State::Offered) return;
    auto handback = guarded([this](const std::vector<std::string>& ships) { choose(ships); });
    BaseUi::make<SailingChooseShipDialog>(static_cast<int>(task.places().size()), chosen_, handback)->show();
}

void SailingCheckDialog::choose(const std::vector<std::string>& shipIds) {
    chosen_ = shipIds;
    // The state is usually unchanged after a choice, so only clearing this flag makes `draw`
    // rebuild the places with the new ships.
    placesShown_ = false;
    draw();
}

void SailingCheckDialog::btnFunctionClick() {
    if (!inModel(taskId_)) return;
    // Worked out afresh and not taken from `shownState_`, so a voyage that ended since the last
    // draw is claimed and not paid for.
    switch (SailingTask::of(taskId_).state(base().serverTime)) {
        case SailingTask::State::Offered:
            dispatch();
            break;
        case SailingTask::State::UnderWay:
            completeAtOnce();
            break;
        case SailingTask::State::Finished:
            claim();
            break;
        default:
            break;
    }
}

void SailingCheckDialog::dispatch() {
    requests().offlineDotask(taskId_, nlohmann::json(chosen_), onSuccess([this](const nlohmann::json&) {
                                 // The choice is dropped only once the dispatch has succeeded;
                                 // after a failure the ships are still in their places for another
                                 // try.
                                 chosen_.clear();
                                 succeeded();
                             }));
}

void SailingCheckDialog::completeAtOnce() {
    const long long price = SailingTask::of(taskId_).completeCost(base().serverTime);
    sailing::confirmGems(*this, price, "sailing_complete_confirm", [this] {
        // The task can leave the model while the question is open, so its presence is checked
        // again before the request goes out.
        if (!inModel(taskId_)) return;
        requests().offlineCompleteatonce(taskId_, onSuccess([this](const nlohmann::json&) { succeeded(); }));
    });
}

void SailingCheckDialog::claim() {
    requests().offlineReceiveRewards(taskId_, onSuccess([this](const nlohmann::json& data) {
                                         sailing::showClaimedRewards(data);
                                         succeeded();
                                     }));
}

void SailingCheckDialog::succeeded() {
    // Holds the dialog until the end of the method: `changed_` may run code that drops other
    // references to it, and members are used afterwards. The list is told first, whether or not
    // the task is still in the model.
    auto keep = shared_from_this();
    if (changed_) changed_();
    if (!inModel(taskId_)) {
        close();
        return;
    }
    placesShown_ = false;
    draw();
}

void SailingCheckDialog::bindLocalString() {
    setLocalStringForLabel("txtRewardTip", "sailing_reward_title");
    setLocalStringForLabel("txtShipNeed", "sailing_shipsNeeded");
}
