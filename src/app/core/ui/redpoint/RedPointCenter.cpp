/*
 * Keeps a flag per badge key and passes changes up a fixed tree of parent keys. A change enters
 * through set, at once or from a timer made by setValueDelay, is stored, goes to the key's
 * listeners through dispatch, and then climbs to the parent by a recursive set. The static tree
 * holds the children of each parent and its inverse answers parentOf, so both directions come from
 * one table. The center sits in a single static pointer that instance fills and reset empties, and
 * both keep the installed badge source in step with it.
 */
#include "app/core/ui/redpoint/RedPointCenter.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {
const std::map<std::string, std::vector<std::string>>& tree() {
    static const std::map<std::string, std::vector<std::string>> entries = {
        {"REDPOINT_REWARD", {"REDPOINT_REWARD_MAILBOX", "REDPOINT_REWARD_EXCHANGE"}},
        {"REDPOINT_REWARD_EXCHANGE", {"REDPOINT_ADVANCE_EXCHANGE", "REDPOINT_GENERAL_EXCHANGE"}},
        {"REDPOINT_COMMANDCENTER", {"REDPOINT_COMMANDCENTER_NORMAL"}},
        {"REDPOINT_COMMANDCENTER_MILITARYRANK",
         {"REDPOINT_COMMANDCENTER_MILITARYRANK_PAY", "REDPOINT_COMMANDCENTER_MILITARYRANK_ADVANCED"}},
        {"REDPOINT_TASKALL", {"REDPOINT_DAILYTASKS"}},
        {"REDPOINT_ACTIVE",
         {"REDPOINT_MONTHSIGN", "REDPOINT_ACTIVE_FIRSTCHARGE", "REDPOINT_ACTIVE_OPENSERVER",
          "REDPOINT_ACTIVE_LEVELUP", "REDPOINT_ACTIVE_GROWTHPLAN", "REDPOINT_ACTIVE_ACCCHARGE",
          "REDPOINT_ACTIVE_EVERYCHARGE"}},
        {"REDPOINT_LIMTACTIVE",
         {"REDPOINT_ACTIVE_SEVENCHARGE", "REDPOINT_ACTIVE_ACCSPEND", "REDPOINT_ACTIVE_BUYCARD",
          "REDPOINT_ACTIVE_LIMLEVEL", "REDPOINT_ACTIVE_LIMTANK", "REDPOINT_ACTIVE_SECRETLAB",
          "REDPOINT_ACTIVE_NEWSEVENCHARGE", "REDPOINT_ACTIVE_LUCKYTURN", "REDPOINT_ACTIVE_CHALLENGENPC",
          "REDPOINT_ACTIVE_FESTIVAL", "REDPOINT_ACTIVE_PAINTINGSLOT"}},
        {"REDPOINT_SHOP", {"REDPOINT_COST2PANEL", "REDPOINT_COST3PANEL", "REDPOINT_OFFICER"}},
        {"REDPOINT_OFFICER",
         {"REDPOINT_GETOFFICER2", "REDPOINT_GETOFFICER3", "REDPOINT_GETOFFICER4", "REDPOINT_GETOFFICER1"}},
        {"REDPOINT_ALLIANCE", {"REDPOINT_ALLIANCE_BOSS", "REDPOINT_LOGNMARCH_ALLIANCEBATTLE_STATE"}},
        {"REDPOINT_ALLIANCE_BOSS",
         {"REDPOINT_ALLIANCE_BOSS_CHALLENGE1", "REDPOINT_ALLIANCE_BOSS_CHALLENGE2"}},
        {"REDPOINT_PAINTING", {"REDPOINT_PAINTING_COMPOSE"}},
        {"REDPOINT_MAINOFFICER", {"REDPOINT_OFFICER_CHANGER", "REDPOINT_OFFICER_COMPOSE"}},
    };
    return entries;
}

// The inverse of tree(), built once on first use: REDPOINT_REWARD_EXCHANGE maps to
// REDPOINT_REWARD. Each child can have one parent here, so a key listed under two would keep only
// the parent that sorts later.
const std::map<std::string, std::string>& parents() {
    static const std::map<std::string, std::string> byChild = [] {
        std::map<std::string, std::string> result;
        for (const auto& [parent, children] : tree())
            for (const auto& child : children)
                result[child] = parent;
        return result;
    }();
    return byChild;
}

std::shared_ptr<RedPointCenter>& held() {
    static std::shared_ptr<RedPointCenter> center;
    return center;
}

// By name, the run's one center.
std::shared_ptr<RedPointCenter> runCenter() {
    // Called for its effect: it fills held(), which may be empty before first use or after a
    // reset.
    RedPointCenter::instance();
    return held();
}
const engine::ClassRegistrar<RedPointCenter> registrar{"RedPointCenter", &runCenter};
}  // namespace

RedPointCenter& RedPointCenter::instance() {
    auto& center = held();
    if (!center) {
        center = std::make_shared<RedPointCenter>();
        RedPointSource::install(center);
    }
    return *center;
}

void RedPointCenter::reset() {
    auto& center = held();
    // Compared before the pointer is dropped, and uninstalled only if this center is still the
    // current source, so a source installed by someone else stays.
    if (RedPointSource::current().get() == center.get()) RedPointSource::install(nullptr);
    center.reset();
}

namespace {
const engine::ResetRegistry::Entry kReset{"RedPointCenter", engine::ResetRegistry::Layer::Game,
                                          [] { RedPointCenter::reset(); }};
}  // namespace

RedPointCenter::RedPointCenter() = default;

RedPointCenter::~RedPointCenter() {
    // Delayed changes capture this and are scheduled with it as their target, so they must go
    // before the object does. Asking for the existing director avoids making one during shutdown.
    if (auto* director = engine::Director::existing()) director->scheduler().unscheduleAllFor(this);
}

std::string RedPointCenter::parentOf(const std::string& key) {
    auto it = parents().find(key);
    return it == parents().end() ? std::string{} : it->second;
}

const std::vector<std::string>& RedPointCenter::childrenOf(const std::string& key) {
    // A key without children gets this shared empty list, so the returned reference stays valid.
    static const std::vector<std::string> none;
    auto it = tree().find(key);
    return it == tree().end() ? none : it->second;
}

// Lighting REDPOINT_ADVANCE_EXCHANGE lights REDPOINT_REWARD_EXCHANGE, then REDPOINT_REWARD; the
// climb ends at a key without a parent or one that already has the value. Each key reached this
// way also loses its pending delayed change.
void RedPointCenter::set(const std::string& key, bool value) {
    stopScheduler(key);
    auto it = keys_.find(key);
    // This comes after stopScheduler, so setting the present value still cancels a pending change.
    if (it != keys_.end() && it->second == value) return;
    keys_[key] = value;
    dispatch(key, value);
    std::string parent = parentOf(key);
    if (parent.empty()) return;
    if (value) {
        set(parent, true);
        return;
    }
    // The key itself is among these children but is already stored as false, so only another lit
    // child keeps the parent lit.
    for (const auto& sibling : childrenOf(parent))
        if (get(sibling)) return;
    set(parent, false);
}

bool RedPointCenter::get(const std::string& key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

void RedPointCenter::setValueDelay(const std::string& key, bool value, double delay) {
    stopScheduler(key);
    schedulerHandlers_[key] = engine::Director::instance().scheduler().scheduleOnce(
        [this, key, value](double) {
            // The entry goes before set runs, so set does not try to unschedule the timer that is
            // firing, and listeners see no pending change for this key.
            schedulerHandlers_.erase(key);
            set(key, value);
        },
        delay, this);
}

void RedPointCenter::stopScheduler(const std::string& key) {
    auto it = schedulerHandlers_.find(key);
    if (it == schedulerHandlers_.end()) return;
    if (auto* director = engine::Director::existing();
        director && director->scheduler().isScheduled(it->second))
        director->scheduler().unschedule(it->second);
    schedulerHandlers_.erase(it);
}

RedPointSource::SubscriptionId RedPointCenter::subscribe(const std::string& key, Listener listener) {
    // Ids count up from 1 and are not reused within one center, so an old id cannot remove a newer
    // listener.
    SubscriptionId id = nextId_++;
    listeners_[id] = {key, std::make_shared<Listener>(std::move(listener))};
    return id;
}

void RedPointCenter::unsubscribe(SubscriptionId id) {
    listeners_.erase(id);
}

void RedPointCenter::dispatch(const std::string& key, bool value) {
    // A listener may remove itself or others while the event runs: call the ones registered now that are
    // still registered when their turn comes.
    std::vector<std::pair<SubscriptionId, std::shared_ptr<Listener>>> due;
    // The map is ordered by id, so listeners are called in the order they subscribed. The copied
    // shared pointer keeps a listener alive even when it unsubscribes itself during its own call.
    for (const auto& [id, sub] : listeners_)
        if (sub.key == key) due.emplace_back(id, sub.listener);
    for (const auto& [id, listener] : due)
        if (listeners_.count(id)) (*listener)(value);
}
