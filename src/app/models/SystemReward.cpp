/*
 * Stores two lists from the reward part, system rewards and mailbox rewards, with the time up to
 * which mail counts as read. `update` fills all three and then sets both badges from them. Both
 * list getters share `at`, which takes positions counted from 1 and gives null for those out of
 * range.
 */
#include "app/models/SystemReward.h"

#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {
// A lasting null value that `at` can return by reference when a position does not exist.
const nlohmann::json kNothing;
}  // namespace

SystemReward& SystemReward::instance() {
    static SystemReward reward;
    return reward;
}

void SystemReward::update(const nlohmann::json& part) {
    records_ = engine::arrayOr(engine::member(part, "info"));
    mails_ = engine::arrayOr(engine::member(part, "minfo"));
    readTime_ = engine::numberOr(engine::member(part, "readtime"), 0);
    ModelServices::redPoint("REDPOINT_REWARD_STSTEM", !records_.empty());
    // Comes after `mails_` and `readTime_` are set, since the check compares the two.
    ModelServices::redPoint("REDPOINT_REWARD_MAILBOX", hasUnreadMail());
}

// Empties the data like `reset` and also puts out both badges, which `reset` leaves alone.
void SystemReward::clear() {
    reset();
    ModelServices::redPoint("REDPOINT_REWARD_STSTEM", false);
    ModelServices::redPoint("REDPOINT_REWARD_MAILBOX", false);
}

void SystemReward::reset() {
    records_ = nlohmann::json::array();
    mails_ = nlohmann::json::array();
    readTime_ = 0;
}

const nlohmann::json& SystemReward::at(const nlohmann::json& list, long long key, long long index) {
    // Key 2 with index 1 reads `list[1][0]`. Keys below 1 are refused first, because a negative
    // one would turn into a huge number in the unsigned comparison.
    if (key < 1 || static_cast<std::size_t>(key) > list.size()) return kNothing;
    const nlohmann::json& record = list[static_cast<std::size_t>(key - 1)];
    // An index of 0 or less asks for the whole record.
    if (index <= 0) return record;
    if (!record.is_array() || static_cast<std::size_t>(index) > record.size()) return kNothing;
    return record[static_cast<std::size_t>(index - 1)];
}

const nlohmann::json& SystemReward::getRewardData(long long key, long long index) const {
    return at(records_, key, index);
}

const nlohmann::json& SystemReward::getMailboxRewardData(long long key, long long index) const {
    return at(mails_, key, index);
}

bool SystemReward::hasUnreadMail() const {
    for (const auto& mail : mails_) {
        // A mail is a list whose first element is its time; an empty or differently shaped entry
        // has no time and never counts as unread.
        const auto time = mail.is_array() && !mail.empty() ? engine::numberOf(mail[0]) : std::nullopt;
        // Strictly later: with a read time of 100, a mail of 100 is read and one of 101 is unread.
        if (time && *time > readTime_) return true;
    }
    return false;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "SystemReward",
    .dataKey = "sysreward",
    .update = [](const nlohmann::json& part) { SystemReward::instance().update(part); },
    .clear = [] { SystemReward::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"SystemReward", engine::ResetRegistry::Layer::Game,
                                          [] { SystemReward::instance().reset(); }};
}  // namespace
