/*
 * Turns the game's platform operations into calls of native class methods. The operations go
 * through `callDefault`, which fixes the class name, to `callStaticMethod`, where the bridge is
 * called and the outcome logged. Only the start-up, the plug-in list and `getIDFA` read a result;
 * the others send their record and drop what comes back. The start-up leaves `platId` and
 * `packageVersion` behind as the state it sets.
 */
#include "app/platform/ios/IosHelper.h"

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/device/PhoneBridge.h"

namespace {
// The text result of a successful call, or nothing.
std::optional<std::string> textResult(const IosHelper::CallResult& call, const char* method) {
    // A failed call has been logged by `callStaticMethod`, so only an answer of the wrong type is
    // logged here.
    if (!call.ok) return std::nullopt;
    if (call.result.is_string()) return call.result.get<std::string>();
    engine::log("ios: ", method, " gave no text");
    return std::nullopt;
}
}  // namespace

IosHelper::CallResult IosHelper::callStaticMethod(const std::string& className, const std::string& method,
                                                  const nlohmann::json& record) {
    CallResult call;
    call.ok = engine::PhoneBridge::current().callClassMethod(className, method, record, call.result);
    // The log gets the names and the outcome, not the record or the result: for "pay" the record
    // holds the whole payment.
    engine::log("ios: ", className, ".", method, call.ok ? " ok" : " failed");
    return call;
}

IosHelper::CallResult IosHelper::callDefault(const std::string& method, const nlohmann::json& record) {
    return callStaticMethod(DefaultClass, method, record);
}

void IosHelper::PlatInitSdk() {
    callDefault("initAgent");
    auto subApp = textResult(callDefault("getSubAppId"), "getSubAppId");
    if (!subApp) subApp = textResult(callDefault("getPluginId"), "getPluginId");
    // A sub-app answer "1024" gives "p1024". When neither method gives a text, `platId` keeps the
    // value it had.
    if (subApp) platId = "p" + *subApp;
    if (auto version = textResult(callDefault("getPackageVersion"), "getPackageVersion"))
        packageVersion = *version;
}

void IosHelper::PlatLogin(const LoginRequest& request) {
    if (request.isMult) {
        PlatLoginWithType(request.plat);
        return;
    }
    // Login and logout share one native method, told apart by `idx`: 0 here, 1 in `PlatLoginOut`.
    // Before a zone is chosen `serverId` goes over as 0.
    callDefault("onUserOperation", {{"idx", 0}, {"serverId", base().curZoneID.value_or(0)}});
}

void IosHelper::PlatLoginWithType(const std::string& loginType) {
    callDefault("loginWithType", {{"loginType", loginType}});
}

void IosHelper::PlatLoginOut(const LoginRequest&) {
    callDefault("onUserOperation", {{"idx", 1}, {"serverId", base().curZoneID.value_or(0)}});
}

void IosHelper::GetPlatList(PlatListCallback callback) {
    CallResult call = callDefault("getPlaginList");
    if (!callback) return;
    std::vector<std::string> plugins;
    // "a|b" gives two entries. An empty text is not split, so the list stays empty; the callback
    // still hears success, because `call.ok` tells of the call and not of its content.
    if (auto text = textResult(call, "getPlaginList"); text && !text->empty()) plugins = Split(*text, "|");
    callback(call.ok, plugins);
}

void IosHelper::PlatRemoveGuest() {
    callDefault("removeGuest");
}

void IosHelper::PlatPay(const PayRecord& record) {
    // Starts as an object, so a record without fields goes over as {} and not as null, which would
    // mean a method without a record.
    nlohmann::json whole = nlohmann::json::object();
    for (const auto& [name, value] : record.fields())
        whole[name] = value;
    callDefault("pay", whole);
}

void IosHelper::PlatShare(const ShareRecord& record) {
    const auto& row = platCfg().running();
    callDefault("onShareOperation", {{"idx", 0},
                                     {"Title", record.title},
                                     {"Content", record.desc},
                                     {"Link", row.text("shareLink")},
                                     {"ImgUrl", row.text("shareImg")},
                                     {"downLoadUrl", row.text("shareLink")}});
}

// The shared way of three operations, which differ only in `idx`: 0 for `PlatFriend`, 1 for
// `PlatGetMyInfo`, 2 for `PlatSocial`.
void IosHelper::socialOperation(int idx) {
    const auto& row = platCfg().running();
    callDefault("onSocialOperation",
                {{"idx", idx}, {"inviteUrl", row.text("inviteUrl")}, {"downLoadUrl", row.text("shareLink")}});
}

void IosHelper::PlatGetMyInfo() {
    socialOperation(1);
}

void IosHelper::PlatFriend() {
    socialOperation(0);
}

void IosHelper::PlatSocial() {
    socialOperation(2);
}

void IosHelper::playerGuidEnd(const nlohmann::json& record) {
    callDefault("playerGuidEnd", record);
}

// Always returns a filled optional; a failed call shows in `ok`, and `id` is set only from a text.
std::optional<IdfaResult> IosHelper::getIDFA() {
    CallResult call = callDefault("getIDFA");
    IdfaResult idfa;
    idfa.ok = call.ok;
    if (call.result.is_string()) idfa.id = call.result.get<std::string>();
    return idfa;
}

void IosHelper::goAppStoreComment() {
    callDefault("goAppStoreComment");
}

void IosHelper::goWeiXin() {
    callDefault("goWeiXin");
}

void IosHelper::openUrl(const std::string& url) {
    callDefault("openURL", {{"url", url}});
}
