#pragma once
// What every bridge module answers: the store, social and push operations that the platform manager
// forwards to the module it chose for the target (Android, iPhone and iPad, or the desktop). The modules
// differ in what they offer; an operation a module does not offer does nothing and gives no result, so
// the manager never needs to know which module it holds. Also the records these operations pass on.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A store login or logout as the login screen asks for it. `username` and `password` are absent when not
// given, which differs from given as empty texts.
struct LoginRequest {
    std::string plat;     // the login plug-in id chosen on the login screen
    bool isMult = false;  // the player picked the plug-in from a list of several
    std::optional<std::string> username;
    std::optional<std::string> password;
    // Receives the store's answer: the account text, or "error".
    std::function<void(const std::string& result)> callBack;
    // Receives the failure code of the game's own login.
    std::function<void(long long code)> errorCall;
};

// A purchase, built by the recharge screens; every value is text. The Android store takes the first
// thirteen fields by position, the iOS store the whole record.
struct PayRecord {
    std::string Product_Price;
    std::string Product_Id;
    std::string Product_Name;
    std::string Server_Id;
    std::string Product_Type = "gold";
    std::string Product_Count = "1";
    std::string Role_Id;
    std::string Role_Name;
    std::string Role_Grade;
    std::string Role_Balance;
    std::string Coin_Num;
    std::string ext;  // JSON object text: Platform_Product_Id, Product_Name_SBPayment
    std::string paymentFlag;
    std::string Platform_UserId;
    std::string private_data;
    std::string WebPay_Url;

    // Every field by name, in the order above.
    std::vector<std::pair<std::string, std::string>> fields() const;
    // The thirteen values the Android store takes, in their places.
    std::vector<std::string> androidValues() const;
};

// A post to share on a social network.
struct ShareRecord {
    std::string name;
    std::string title;
    std::string desc;  // the text to share
    std::string link;
    std::string img;
};

// What the store SDK is told about the logged-in player; every value is text, in the order the Android
// store takes them.
struct LoginUserInfo {
    std::string gameUserID;
    std::string platformUserID;
    std::string zoneID;
    std::string zoneName;
    std::string level;
    std::string backday;
    std::string isNew;    // "0" login, "1" new character, "2" level reached
    std::string inGuide;  // "1" while the compulsory tutorial runs
    std::string extData;  // JSON object text: roletime, rolelevelTime, gameUserName

    std::vector<std::string> values() const;
};

// The store's answer to an advertising-id request: whether it could read one, and the id.
struct IdfaResult {
    bool ok = false;
    std::string id;
};

class PlatformHelper {
  public:
    using PlatListCallback = std::function<void(bool ok, const std::vector<std::string>& plugins)>;

    virtual ~PlatformHelper() = default;

    // Starts the store SDK and takes the edition key and package version it reports.
    virtual void PlatInitSdk() {}
    // Ends a login under way without a word, for the logout reset; a module that runs none does nothing.
    virtual void abandonLogin() {}
    virtual void PlatLogin(const LoginRequest&) {}
    virtual void PlatLoginOut(const LoginRequest&) {}
    // The edition's login plug-in ids; an empty callback is never called.
    virtual void GetPlatList(PlatListCallback) {}
    virtual void PlatRemoveGuest() {}
    virtual void PlatPay(const PayRecord&) {}
    virtual void setLoginUserInfo(const LoginUserInfo&) {}
    virtual void PlatShare(const ShareRecord&) {}
    virtual void PlatPushBindId() {}
    virtual void PlatGetMyInfo() {}
    virtual void PlatFriend() {}
    virtual void PlatSocial() {}
    // Reports a finished tutorial stage with the caller's record, passed on unchanged.
    virtual void playerGuidEnd(const nlohmann::json&) {}
    // Nothing when the module cannot ask.
    virtual std::optional<IdfaResult> getIDFA() { return std::nullopt; }
    virtual void goAppStoreComment() {}
    // Opens a web address in the phone's browser or store.
    virtual void openUrl(const std::string& url) {}
    virtual void goWeiXin() {}
};
