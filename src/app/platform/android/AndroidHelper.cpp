/*
 * Carries out the platform operations as static calls into the Java side of the app. An operation
 * puts its values in an Args list; callStaticMethod derives from that one list both the JNI
 * signature and the JSON values, makes the call through the current PhoneBridge and returns a flag
 * with the result. Operations that need an answer check its type before they store it in the
 * edition key, the package version or the player.
 */
#include "app/platform/android/AndroidHelper.h"

#include "app/config/BuildConfig.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/android/ParamsCfg.h"
#include "engine/core/Log.h"

namespace {
// The numbers are the positions of the alternatives in Arg, so a reordering there must be repeated
// here.
std::string_view kindOf(const AndroidHelper::Arg& arg) {
    switch (arg.index()) {
        case 0:
            return "string";
        case 1:
            return "number";
        case 2:
            return "function";
        default:
            return "table";
    }
}

// Building the list has an effect: each callback in it is registered with the bridge and replaced
// by the handle that the native side receives. Build it once per call, or the callback is
// registered again.
nlohmann::json nativeArgs(const AndroidHelper::Args& args) {
    auto& bridge = engine::PhoneBridge::current();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& arg : args) {
        if (const auto* text = std::get_if<std::string>(&arg))
            list.push_back(*text);
        else if (const auto* number = std::get_if<double>(&arg))
            list.push_back(*number);
        else if (const auto* callback = std::get_if<engine::PhoneBridge::Callback>(&arg))
            list.push_back(bridge.registerCallback(*callback));
        else
            list.push_back(std::get<std::vector<std::string>>(arg));
    }
    return list;
}

// Each text becomes one argument of its own, so the signature gets one string code per value, not
// a single list code.
AndroidHelper::Args textArgs(const std::vector<std::string>& values) {
    return AndroidHelper::Args(values.begin(), values.end());
}

// The text result of a successful call, or nothing.
std::optional<std::string> textResult(const AndroidHelper::CallResult& call, const char* method) {
    // A failed call gets no message here because callStaticMethod has already logged it.
    if (!call.ok) return std::nullopt;
    if (call.result.is_string()) return call.result.get<std::string>();
    engine::log("android: ", method, " gave no text");
    return std::nullopt;
}
}  // namespace

std::string AndroidHelper::checkParams(const Args& args, std::string_view resultKind) {
    // A text and a callback with the result kind "string" give
    // "(Ljava/lang/String;I)Ljava/lang/String;". The code is dereferenced unchecked below, which
    // holds as long as ParamsCfg knows the four kinds that kindOf returns.
    std::string signature = "(";
    for (const auto& arg : args)
        signature += *ParamsCfg::code(kindOf(arg));
    signature += ")";
    if (resultKind.empty()) {
        signature += "V";
    } else if (auto code = ParamsCfg::code(resultKind)) {
        signature += *code;
    } else {
        engine::log("android: no type code for the result kind ", resultKind);
    }
    return signature;
}

AndroidHelper::CallResult AndroidHelper::callStaticMethod(const std::string& className,
                                                          const std::string& method, const Args& args,
                                                          std::string_view resultKind) {
    // Signature and values come from the same `args`, which keeps their count and order in step.
    std::string signature = checkParams(args, resultKind);
    CallResult call;
    call.ok = engine::PhoneBridge::current().callStaticMethod(className, method, signature, nativeArgs(args),
                                                              call.result);
    engine::log("android: ", className, ".", method, call.ok ? " ok" : " failed");
    return call;
}

AndroidHelper::CallResult AndroidHelper::callDefault(const std::string& method, const Args& args,
                                                     std::string_view resultKind) {
    return callStaticMethod(DefaultClass, method, args, resultKind);
}

void AndroidHelper::PlatInitSdk() {
    // Each value is replaced only when its call gave a text; otherwise the earlier one stays. A
    // sub-app id of "12" makes the edition key "p12".
    if (auto subApp = textResult(callDefault("getSubAppId", {}, "string"), "getSubAppId"))
        platId = "p" + *subApp;
    if (auto version = textResult(callDefault("getVersionName", {}, "string"), "getVersionName"))
        packageVersion = *version;
}

void AndroidHelper::PlatLogin(const LoginRequest& request) {
    // Zone 0 is sent when no zone has been chosen.
    callDefault("platLogin", {request.plat, std::to_string(base().curZoneID.value_or(0)), request.callBack});
}

void AndroidHelper::PlatLoginOut(const LoginRequest& request) {
    callDefault("platLogOut", {request.callBack});
}

void AndroidHelper::GetPlatList(PlatListCallback callback) {
    CallResult call = callDefault("getPlaginList", {}, "table");
    std::vector<std::string> plugins;
    if (call.ok && call.result.is_array()) {
        for (const auto& plugin : call.result) {
            if (plugin.is_string())
                plugins.push_back(plugin.get<std::string>());
            else
                engine::log("android: getPlaginList gave an entry that is not a text; skipped");
        }
    } else if (call.ok) {
        engine::log("android: getPlaginList gave no list");
    }
    // The callback runs before GetPlatList returns, also after a failure. A successful call
    // without a list reports true with no plugins, and entries that are not texts are left out
    // while the others keep their order.
    if (callback) callback(call.ok, plugins);
}

void AndroidHelper::PlatRemoveGuest() {
    // The result is dropped but its kind must still be named, since JNI finds a method by its full
    // signature, return type included.
    callDefault("removeGuest", {}, "table");
}

void AndroidHelper::PlatPay(const PayRecord& record) {
    callDefault("platPay", textArgs(record.androidValues()));
}

void AndroidHelper::setLoginUserInfo(const LoginUserInfo& info) {
    callDefault("setLoginUserInfo", textArgs(info.values()));
}

void AndroidHelper::PlatShare(const ShareRecord& record) {
    // All five arguments are texts, so the signature would not reveal two that were swapped; only
    // their order tells the native side which is which.
    callDefault("FBPostFeed", {record.name, record.title, record.desc, record.link, record.img});
}

void AndroidHelper::PlatPushBindId() {
    if (auto id = textResult(callStaticMethod(UtilityClass, "getPustBindid", {}, "string"), "getPustBindid"))
        Player::instance().setBindid(*id);
    Player::instance().setBindtype("android");
}

void AndroidHelper::openUrl(const std::string& url) {
    callDefault("openURL", {url});
}
