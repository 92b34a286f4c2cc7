#pragma once
// The bridge module on iPhone and iPad. Each operation is one call of a class method of the native class
// "platform" with at most one keyed record. Login and logout take no callback: the native side answers
// through the process-wide login and logout functions. A failed call is logged and has no other effect
// unless an operation says otherwise.
//
// The class also keeps the app's secrets in the keychain, for the secure store (engine::SecureStore):
// getSecureValue {key} -> the text kept, or "", and setSecureValue {key, value}, where "" forgets the key.

#include <nlohmann/json.hpp>

#include <string>

#include "app/platform/PlatformHelper.h"

class IosHelper : public PlatformHelper {
  public:
    static constexpr const char* DefaultClass = "platform";

    struct CallResult {
        bool ok = false;
        nlohmann::json result;
    };

    // `record` is an object, or null for a method without one.
    static CallResult callStaticMethod(const std::string& className, const std::string& method,
                                       const nlohmann::json& record = nullptr);
    static CallResult callDefault(const std::string& method, const nlohmann::json& record = nullptr);

    // Starts the SDK, then takes the edition key ("p" and the sub-app number, else the plug-in id) and
    // the package version.
    void PlatInitSdk() override;
    // With a plug-in picked from several, the login of that plug-in; otherwise the SDK's own login.
    void PlatLogin(const LoginRequest& request) override;
    void PlatLoginWithType(const std::string& loginType);
    void PlatLoginOut(const LoginRequest& request) override;
    // The native text split at "|"; a failed or malformed answer is an empty list.
    void GetPlatList(PlatListCallback callback) override;
    void PlatRemoveGuest() override;
    // The whole record goes over.
    void PlatPay(const PayRecord& record) override;
    // The share's link and picture are the edition's own, not the record's.
    void PlatShare(const ShareRecord& record) override;
    void PlatGetMyInfo() override;
    void PlatFriend() override;
    void PlatSocial() override;
    void playerGuidEnd(const nlohmann::json& record) override;
    std::optional<IdfaResult> getIDFA() override;
    void goAppStoreComment() override;
    void goWeiXin() override;
    void openUrl(const std::string& url) override;
    // The push binding is not asked for on iOS: the native side reports its type and id through the
    // process-wide push functions.

  private:
    void socialOperation(int idx);
};
