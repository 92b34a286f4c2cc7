/*
 * Joins a task's model record with its quest definition and derives state, times and costs from
 * the two. The constructor reads both once, so a SailingTask is a snapshot: callers make a new one
 * to see changes in the model and pass the server time to each question that depends on it. The
 * functions in the sailing namespace look at the model as a whole, for ids, renewal and refresh
 * price, or share small screen helpers.
 */
#include "app/ui/sailing/SailingTask.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/offlinerewardCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/OfflineTask.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace {

constexpr long long kDay = 86400;

long long configValue(const char* key) {
    return engine::wholeOr(offlinerewardconfigcfg::get(key), 0, key);
}

// Each unusable record is reported once, not on every redraw.
void reportUnusable(const std::string& id, const char* why) {
    static std::set<std::string> reported;
    // The set is keyed by id alone, so a second reason for the same task is not logged.
    if (!reported.insert(id).second) return;
    engine::log("sailing task ", id, ": ", why, "; it is shown as not open");
}

}  // namespace

SailingTask SailingTask::of(const std::string& id) {
    return SailingTask(id, OfflineTask::instance().getOfflineDataById(id));
}

SailingTask::SailingTask(std::string id, const nlohmann::json& record) : id_(std::move(id)) {
    const nlohmann::json& ships = engine::member(record, "ships");
    if (!ships.is_array()) {
        // A task missing from the model ends up here too, but only a real record without ships is
        // worth a log line.
        if (record.is_object()) reportUnusable(id_, "the record lists no ships");
        return;
    }
    questId_ = engine::valueText(engine::member(record, "qid"));
    if (questId_.empty() || !offlinerewardbasecfg::has(questId_)) {
        reportUnusable(id_, "its quest has no definition");
        return;
    }
    definition_ = offlinerewardbasecfg::get(questId_);
    for (const auto& ship : ships)
        ships_.push_back(engine::valueText(ship));
    start_ = engine::wholeOr(engine::member(record, "st"), 0, "st");
    // A negative length counts as 0, so the end never lies before the start.
    duration_ = std::max(0LL, engine::wholeOr(engine::member(definition_, "time_need"), 0, "time_need"));
    claimed_ = engine::wholeOr(engine::member(record, "claimed"), 0, "claimed") == 1;
    // Set last: each early return above leaves the task unusable.
    usable_ = true;
}

SailingTask::State SailingTask::state(long long now) const {
    if (!usable_) return State::Unusable;
    // Claimed is tested before the ships, because a claimed record has none either and would
    // otherwise read as offered.
    if (claimed_) return State::Claimed;
    if (ships_.empty()) return State::Offered;
    // The end itself already counts as finished: with start 1000 and length 600, 1599 is under way
    // and 1600 is finished.
    return now < end() ? State::UnderWay : State::Finished;
}

std::string SailingTask::name() const {
    return getlocal("sailing_task_name_" + engine::valueText(engine::member(definition_, "text_key")));
}

std::string SailingTask::description() const {
    return getlocal("sailing_task_desc_" + engine::valueText(engine::member(definition_, "text_key")));
}

int SailingTask::quality() const {
    return static_cast<int>(engine::wholeOr(engine::member(definition_, "quality"), 1, "quality"));
}

long long SailingTask::end() const {
    return ships_.empty() ? 0 : start_ + duration_;
}

long long SailingTask::secondsLeft(long long now) const {
    // Without ships end() is 0, so an offered task has 0 seconds left, not its full length.
    return std::max(0LL, end() - now);
}

double SailingTask::percentPassed(long long now) const {
    if (duration_ <= 0) return 100;
    // With start 1000 and length 600, now 1150 gives 150 passed, which is 25 percent.
    const long long passed = std::clamp(now - start_, 0LL, duration_);
    return 100.0 * static_cast<double>(passed) / static_cast<double>(duration_);
}

long long SailingTask::completeCost(long long now) const {
    const long long modulus = std::max(0LL, configValue("quickbackcostmodulus"));
    // Adding 3599 makes the whole-number division round up. With a modulus of 10, 5400 seconds
    // left cost 15 and 5401 cost 16; with no time left the result is 0.
    return (secondsLeft(now) * modulus + 3599) / 3600;
}

std::vector<std::vector<SailingTask::Requirement>> SailingTask::places() const {
    return offlinerewardbasecfg::groups(definition_);
}

namespace sailing {

std::vector<std::string> taskIds() {
    std::vector<std::string> ids;
    const auto& info = engine::objectOr(OfflineTask::instance().getInfo());
    for (auto it = info.begin(); it != info.end(); ++it)
        ids.push_back(it.key());
    auto number = [](const std::string& id) {
        return !id.empty() &&
               std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
        // For two numbers the shorter one is the smaller, so "9" comes before "10", which plain
        // text order would reverse. Numbers of equal length sort correctly as text.
        if (number(a) && number(b) && a.size() != b.size()) return a.size() < b.size();
        return a < b;
    });
    return ids;
}

long long secondsToRenewal(long long now) {
    const long long day = get0ClockTs(static_cast<double>(now));
    // The next day's start is the upper limit, used when none of the day's moments is still ahead.
    long long next = day + kDay;
    for (const auto& moment : engine::arrayOr(offlinerewardconfigcfg::get("autorefreshtime"))) {
        const long long at = day + engine::wholeOr(moment, 0, "autorefreshtime");
        // Strictly after now, so a moment just reached gives way to the following one. With
        // moments at 28800 and 64800 seconds into the day, second 30000 leaves 34800, and second
        // 70000 leaves 16400 until the day ends.
        if (at > now) next = std::min(next, at);
    }
    return next - now;
}

bool refreshIsFree() {
    // With one free refresh configured, a use count of 0 is free and 1 is not. A missing setting
    // reads as 0, so nothing is free.
    return engine::wholeOr(OfflineTask::instance().getFreeuse(), 0, "freeuse") <
           configValue("freerefreshtimes");
}

long long refreshCost() {
    return configValue("refreshcost");
}

long long dispatchesLeft() {
    return std::max(0LL, configValue("maxcompletetimes") -
                             engine::wholeOr(OfflineTask::instance().getTaskNum(), 0, "tasknum"));
}

void showText(BaseUi& screen, const char* label, const std::string& text) {
    auto* node = screen.field<engine::Label>(label);
    if (node && node->string() != text) node->setString(text);
}

void confirmGems(BaseUi& owner, long long gems, const std::string& questionKey, std::function<void()> pay) {
    // Exactly the price is enough.
    if (Player::instance().gem() < gems) {
        BaseDialog::openDialogUi("ChargeDialog");
        return;
    }
    // Wrapped before the box is made, because the box may still be open when the owner is gone.
    auto guarded = owner.guarded(std::move(pay));
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("explainBuyTipTitle"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("cancel"), .index = 1, .pos = 0.3},
            {.color = "blue", .title = getlocal("confirm"), .index = 2, .pos = 0.7}},
        getlocal(questionKey, {std::to_string(gems)}), [guarded](engine::Button&, int place) {
            // 2 is the index given to the confirm button above; any other value pays nothing.
            if (place == 2) guarded();
        });
    box->show();
}

void showClaimedRewards(const nlohmann::json& data) {
    const std::string rewards = engine::textOr(engine::member(data, "reward"), "");
    if (rewards.empty()) return;
    BaseUi::make<CommonGetRewardDialog>(getlocal("sailing_reward_title"), rewards, 1)->show();
}

}  // namespace sailing
