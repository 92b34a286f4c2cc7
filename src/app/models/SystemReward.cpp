#include "app/models/SystemReward.h"

#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

SystemReward& SystemReward::instance() {
    static SystemReward reward;
    return reward;
}

void SystemReward::update(const nlohmann::json& part) {
    records_ = engine::arrayOr(engine::member(part, "info"));
    mails_ = engine::arrayOr(engine::member(part, "minfo"));
    readTime_ = engine::numberOr(engine::member(part, "readtime"), 0);
    ModelServices::redPoint("REDPOINT_REWARD_STSTEM", !records_.empty());
    ModelServices::redPoint("REDPOINT_REWARD_MAILBOX", hasUnreadMail());
}

bool SystemReward::hasUnreadMail() const {
    for (const auto& mail : mails_) {
        const auto time = mail.is_array() && !mail.empty() ? engine::numberOf(mail[0]) : std::nullopt;
        if (time && *time > readTime_) return true;
    }
    return false;
}

void SystemReward::reset() {
    records_ = nlohmann::json::array();
    mails_ = nlohmann::json::array();
    readTime_ = 0;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "SystemReward",
    .dataKey = "sysreward",
    .update = [](const nlohmann::json& part) { SystemReward::instance().update(part); },
    .accountReset = [] { SystemReward::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"SystemReward", engine::ResetRegistry::Layer::Game,
                                          [] { SystemReward::instance().reset(); }};
}  // namespace
