#pragma once
// The bridge module on Android. Each operation is one static call on the app's activity (or its utility
// class) with the arguments as a positional list; the call's JNI type signature is built from the kinds
// of the arguments passed and the kind of result asked for. A failed call is logged and has no other
// effect unless an operation says otherwise.
//
// The activity also keeps the app's secrets in the keystore, for the secure store (engine::SecureStore):
// getSecureValue (key) -> the text kept, or "" ("(Ljava/lang/String;)Ljava/lang/String;"), and
// setSecureValue (key, value), where "" forgets the key ("(Ljava/lang/String;Ljava/lang/String;)V").

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/platform/PlatformHelper.h"
#include "engine/device/PhoneBridge.h"

class AndroidHelper : public PlatformHelper {
  public:
    // The app's Android activity, which the calls go to, and its utility class.
    static constexpr const char* DefaultClass = "org/fleet/client/AppActivity";
    static constexpr const char* UtilityClass = "org/fleet/client/AppUtils";

    // One argument: a text, a number, a callback that the native side calls once with a text, or a list
    // of texts.
    using Arg = std::variant<std::string, double, engine::PhoneBridge::Callback, std::vector<std::string>>;
    using Args = std::vector<Arg>;

    struct CallResult {
        bool ok = false;
        nlohmann::json result;
    };

    // "(", the code of each argument's kind in order, ")", then the code of `resultKind` (a kind of
    // ParamsCfg), or "V" when none is named.
    static std::string checkParams(const Args& args, std::string_view resultKind = {});
    static CallResult callStaticMethod(const std::string& className, const std::string& method,
                                       const Args& args, std::string_view resultKind = {});
    static CallResult callDefault(const std::string& method, const Args& args,
                                  std::string_view resultKind = {});

    // Takes the edition key ("p" and the sub-app number) and the package version from the activity.
    void PlatInitSdk() override;
    // The native side calls the request's callBack once with the store's answer.
    void PlatLogin(const LoginRequest& request) override;
    void PlatLoginOut(const LoginRequest& request) override;
    // The callback gets the call's flag and the native list; a failed or malformed answer is an empty
    // list.
    void GetPlatList(PlatListCallback callback) override;
    void PlatRemoveGuest() override;
    void PlatPay(const PayRecord& record) override;
    void setLoginUserInfo(const LoginUserInfo& info) override;
    void PlatShare(const ShareRecord& record) override;
    // Stores the push binding id on the player when the native side gives one; the bind type is
    // "android" in every case.
    void PlatPushBindId() override;
    void openUrl(const std::string& url) override;
};
