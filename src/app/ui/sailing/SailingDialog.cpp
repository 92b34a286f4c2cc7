/*
 * Runs the task list screen: a successful request rebuilds the rows from the model, while tick
 * redraws the bar and watches the renewal moment that drawBar stored last. Row buttons come back
 * through two actions, one opening the detail and one sending the claim, and both can lead to
 * loadList again. A refresh ends there too, after a question about gems when no free one is left.
 */
#include "app/ui/sailing/SailingDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/OfflineTask.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/sailing/SailingCheckDialog.h"
#include "app/ui/sailing/SailingTask.h"
#include "app/ui/sailing/SailingTaskCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, SailingDialog);

namespace {

constexpr double kRowWidth = 612;
constexpr double kRowHeight = 209;

}  // namespace

SailingDialog::SailingDialog() : BaseDialog(uiPath("sailing", "SailingDialog")) {
    FLEET_HANDLERS(SailingDialog, btnRefreshClick);
}

void SailingDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("sailing_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // Without a content panel the list stays null; loadList then still draws the bar and stops
    // there.
    if (auto* panel = field("contentPanel")) listView_ = ListView::create(*panel, kRowWidth, kRowHeight, 1);
    drawBar();
    fetchTasks();
}

void SailingDialog::fetchTasks() {
    requests().offlineGettasksinfo(onSuccess([this](const nlohmann::json&) { loadList(); }));
}

void SailingDialog::loadList() {
    taskCells_.clear();
    setUserField(kCellsField, taskCells_);
    drawBar();
    if (!listView_) return;
    listView_->clear();
    const SailingTaskCellUi::Actions actions{
        .open = guarded([this](const std::string& id) { openTask(id); }),
        .claim = guarded([this](const std::string& id) { claimTask(id); }),
    };
    int index = 0;
    for (const std::string& id : sailing::taskIds()) {
        // Places count from 1 and are fixed here, not when a row is built: the third task is
        // stored under 3 even if its row is the first one made.
        const int place = ++index;
        // The builder runs after this loop has ended, so it holds copies of the id, the place and
        // the actions.
        listView_->addCell(guarded([this, id, place, actions]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<SailingTaskCellUi>(id, actions);
            taskCells_[place] = cell;
            setUserField(kCellsField, taskCells_);
            return cell;
        }));
    }
}

void SailingDialog::tick(double) {
    const long long now = base().serverTime;
    if (now <= 0) return;
    // This test has to come before drawBar, which moves nextRenewal_ on to a moment after now.
    // With 1000 stored, the tick at 1000 asks for the tasks and then stores the following moment;
    // drawn first, the passing would go unnoticed. renewalAsked_ keeps one moment from being asked
    // for twice.
    if (nextRenewal_ != 0 && now >= nextRenewal_ && renewalAsked_ != nextRenewal_) {
        renewalAsked_ = nextRenewal_;
        fetchTasks();
    }
    drawBar();
}

void SailingDialog::drawBar() {
    const long long now = base().serverTime;
    const long long left = sailing::secondsToRenewal(now);
    // Kept as a moment rather than as seconds left, so that a later tick can tell that it has
    // passed.
    nextRenewal_ = now + left;
    sailing::showText(*this, "txtRefreshTime", formatSecond(static_cast<double>(left)));
    const bool free = sailing::refreshIsFree();
    if (auto* node = field("txtFreeRefresh")) node->setVisible(free);
    if (auto* node = field("spDiamond")) node->setVisible(!free);
    if (auto* node = field("txtDiamondNum")) node->setVisible(!free);
    if (!free) sailing::showText(*this, "txtDiamondNum", std::to_string(sailing::refreshCost()));
    sailing::showText(*this, "txtActionTimes",
                      getlocal("sailing_dispatchesLeft", {sailing::dispatchesLeft()}));
}

void SailingDialog::btnRefreshClick() {
    if (sailing::refreshIsFree()) {
        refresh();
        return;
    }
    sailing::confirmGems(*this, sailing::refreshCost(), "sailing_refresh_confirm", [this] { refresh(); });
}

void SailingDialog::refresh() {
    requests().offlineRefreshTask(onSuccess([this](const nlohmann::json&) { loadList(); }));
}

void SailingDialog::openTask(const std::string& taskId) {
    // Guarded, because the detail keeps this callback and may call it when the list is gone.
    auto changed = guarded([this] { loadList(); });
    BaseUi::make<SailingCheckDialog>(taskId, changed)->show();
}

void SailingDialog::claimTask(const std::string& taskId) {
    // A row can outlast its record in the model; such a claim sends nothing.
    if (!OfflineTask::instance().getOfflineDataById(taskId).is_object()) return;
    requests().offlineReceiveRewards(taskId, onSuccess([this](const nlohmann::json& data) {
                                         // The rewards are in the reply alone, whereas loadList
                                         // reads the model.
                                         sailing::showClaimedRewards(data);
                                         loadList();
                                     }));
}

void SailingDialog::bindLocalString() {
    setLocalStringForLabel("txtRefreshTimeTip", "sailing_renewIn");
    setLocalStringForLabel("txtFreeRefresh", "sailing_free");
    setLocalStringForButton("btnRefresh", "sailing_renew");
}
