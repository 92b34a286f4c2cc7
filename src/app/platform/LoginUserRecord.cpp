/*
 * Gathers the player model and the session into one record of texts, hands it to the platform
 * manager on Android and returns it on every target.
 */
#include "app/platform/LoginUserRecord.h"

#include <nlohmann/json.hpp>

#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/JsonRead.h"

namespace {
// The lead data of a player with no tutorial step pending.
constexpr long long kNoLeadPending = 100;

}  // namespace

LoginUserInfo setLoginUserInfo(const std::string& loginType) {
    const Player& player = Player::instance();
    const Base& b = base();
    LoginUserInfo info;
    info.gameUserID = engine::valueText(player.get("uid"));
    info.platformUserID = player.getPidNoPix();
    info.zoneID = b.curZoneID ? std::to_string(*b.curZoneID) : std::string();
    info.zoneName = b.curZoneServerName;
    info.level = engine::valueText(player.get("level"));
    info.backday = engine::valueText(player.get("logdc"));
    info.isNew = loginType;
    // Either sign is enough: with the compulsory guide passed, lead data of 7 still gives "1"; "0"
    // needs the guide passed and lead data of 100.
    info.inGuide =
        player.tutorial().beforeLastCompulsoryGuide() || Misc::instance().getLeadData() != kNoLeadPending
            ? "1"
            : "0";
    nlohmann::ordered_json ext;
    ext["roletime"] = player.get("regdt");
    ext["rolelevelTime"] = b.serverTime;
    ext["gameUserName"] = player.get("nickname");
    // Invalid UTF-8, such as a nickname cut inside a character, becomes U+FFFD; the library's
    // default strict handler would throw here.
    info.extData = ext.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto& manager = PlatformManager::instance();
    if (manager.target() == engine::TargetPlatform::Android) manager.setLoginUserInfo(info);
    return info;
}
