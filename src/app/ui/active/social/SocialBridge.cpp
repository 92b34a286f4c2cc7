/*
 * Chooses the phone call for the running system: Android has a separate static method for each
 * action, while iPhone and iPad share one that is told the action by number. Both calls are made
 * without handling a result here.
 */
#include "app/ui/active/social/SocialBridge.h"

#include <nlohmann/json.hpp>

#include "app/config/PlatCfg.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/android/AndroidHelper.h"
#include "app/platform/ios/IosHelper.h"
#include "engine/core/Log.h"

namespace socialBridge {

namespace {

constexpr int kFriendList = 0;
constexpr int kInvite = 1;

bool onAndroid() {
    return PlatformManager::instance().target() == engine::TargetPlatform::Android;
}

bool onIos() {
    const auto target = PlatformManager::instance().target();
    return target == engine::TargetPlatform::IPhone || target == engine::TargetPlatform::IPad;
}

// Both addresses go along whichever action `idx` selects, so the two actions send the same set of
// keys.
void iosOperation(int idx) {
    const auto& row = platCfg().running();
    IosHelper::callDefault(
        "onSocialOperation",
        {{"idx", idx}, {"inviteUrl", row.text("fbInviteUrl")}, {"downLoadUrl", row.text("fbShareLink")}});
}

}  // namespace

void askFriendList() {
    if (onAndroid())
        AndroidHelper::callDefault("fbGetFriendsInfo", {});
    else if (onIos())
        iosOperation(kFriendList);
    else
        engine::log("friends: this system has no Facebook friend list");
}

void inviteFriends() {
    const auto& row = platCfg().running();
    if (onAndroid()) {
        std::string code = row.text("gamecode");
        // An edition without a game code sends the placeholder, so the second argument is not
        // empty and the order of the three stays fixed.
        if (code.empty()) code = kNoGameCode;
        AndroidHelper::callDefault("fbInviteFriend", {row.text("fbInviteUrl"), code, row.text("language")});
    } else if (onIos()) {
        iosOperation(kInvite);
    } else {
        engine::log("friends: this system invites no Facebook friends");
    }
}

}  // namespace socialBridge
