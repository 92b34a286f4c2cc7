#include "app/platform/LoginUserRecord.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/JsonText.h"

namespace {
// The lead data of a player with no tutorial step pending.
constexpr long long kNoLeadPending = 100;

// A value of server data as text: a text as it stands, a number in the client's number text.
std::string valueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return engine::numberText(value.get<double>());
    return {};
}
}  // namespace

LoginUserInfo setLoginUserInfo(const std::string& loginType) {
    const Player& player = Player::instance();
    const Base& b = base();
    LoginUserInfo info;
    info.gameUserID = valueText(player.get("uid"));
    info.platformUserID = player.getPidNoPix();
    info.zoneID = b.curZoneID ? std::to_string(*b.curZoneID) : std::string();
    info.zoneName = b.curZoneServerName;
    info.level = valueText(player.get("level"));
    info.backday = valueText(player.get("logdc"));
    info.isNew = loginType;
    const auto& tutorial = player.get("tutorial");
    const bool compulsory =
        tutorial.is_number() &&
        tutorial.get<double>() < static_cast<double>(userLeaderCfg::compulsoryGuideCount());
    info.inGuide = compulsory || Misc::instance().getLeadData() != kNoLeadPending ? "1" : "0";
    nlohmann::ordered_json ext;
    ext["roletime"] = player.get("regdt");
    ext["rolelevelTime"] = b.serverTime;
    ext["gameUserName"] = player.get("nickname");
    info.extData = ext.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto& manager = PlatformManager::instance();
    if (manager.target() == engine::TargetPlatform::Android) manager.setLoginUserInfo(info);
    return info;
}
