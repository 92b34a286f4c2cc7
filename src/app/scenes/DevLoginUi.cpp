#include "app/scenes/DevLoginUi.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/loginCfg.h"
#include "app/models/Player.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/scenes/LoginScene.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/UrlEncoding.h"

namespace {

constexpr long long kWrongPassword = -131;

// The first group of the server list that has a list of servers, or nullptr.
const nlohmann::json* firstGroup(const nlohmann::json& table) {
    for (const auto& group : table)
        if (group.is_object() && group.contains("ko") && group["ko"].is_array()) return &group;
    return nullptr;
}

}  // namespace

std::shared_ptr<DevLoginUi> DevLoginUi::create(std::shared_ptr<engine::Sprite>) {
    return std::make_shared<DevLoginUi>();
}

void DevLoginUi::onEnter() {
    if (started_) return;
    started_ = true;
    if (DEBUG != 2) {
        engine::log("login: this build has no login screen");
        return;
    }
    const auto& cfg = serverCfg();
    const std::string list = LoginScene::isTestEnvironment() ? cfg.testConfig : cfg.config;
    std::weak_ptr<DevLoginUi> self = std::static_pointer_cast<DevLoginUi>(shared_from_this());
    DefaultHttpRequest(
        list + "?" + engine::urlQuery({{"packageVersion", getPlatVersion()}, {"platId", getPlatId()}}),
        [self](const std::string& answer) {
            if (auto ui = self.lock()) ui->serverListDone(answer);
        });
}

void DevLoginUi::serverListDone(const std::string& answer) {
    std::string problem = "not a server list";
    auto table = engine::decodeJson(answer, &problem);
    const nlohmann::json* group = table && table->is_array() ? firstGroup(*table) : nullptr;
    if (!group || (*group)["ko"].empty()) {
        engine::log("login: the gate's answer is ", problem);
        NetworkToast::show(getlocal("connect_error"));
        return;
    }
    if (group->value("openserver", nlohmann::json(1)) == 0) {
        NetworkToast::show(getlocal("server_maintain"));
        return;
    }
    serverCfg().setServerTable(*table);

    const auto& last = (*group)["ko"].back();
    auto fields = last.is_string() ? Split(last.get<std::string>(), ",") : std::vector<std::string>();
    auto zone = fields.size() >= 5 ? engine::decodeJson(fields[4]) : std::nullopt;
    auto zoneId = zone && zone->is_number_integer() ? engine::wholeOf(*zone, "zone") : std::nullopt;
    if (!zoneId || !setServerConfig(*zoneId)) {
        engine::log("login: the last server of the list names no zone");
        NetworkToast::show(getlocal("connect_error"));
        return;
    }
    base().curZoneServerName = fields.size() >= 11 ? fields[10] : std::string();

    Player::instance().setPid(loginCfg::instance().defaultUserName());
    std::weak_ptr<DevLoginUi> self = std::static_pointer_cast<DevLoginUi>(shared_from_this());
    DefaultHelper::LoginData data;
    data.errorCall = [self](long long code) {
        if (auto ui = self.lock()) ui->onError(code);
    };
    PlatformManager::instance().getDefaultHelper().Login(std::move(data));
}

void DevLoginUi::onError(long long code) {
    base().cancleWait();
    engine::log("login: the login failed (", code, ")");
    NetworkToast::show(getlocal(code == kWrongPassword ? "error_pwd_error" : "connect_error"));
}
