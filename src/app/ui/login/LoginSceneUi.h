#pragma once
// The screen of the login scene. When it is built it asks the gate for the server list (the test list
// while the engineering mode is on), picks the zone to offer (the zone of the most recent remembered
// account that is still listed, else the newest server), shows it on the server bar with its mark ("NEW"
// on the newest server, else "HOT"), and then either covers the scene with the maintenance notice or
// makes sure the app's reply pump runs and waits for the player. From the server bar the player opens the
// server dialog or starts a login; the account panel (account name and password, registration, and the
// change-password panel) is a second state of this screen.
//
// States: 0 no panel (until the list came), 1 the server bar, 2 the account panel, 3 the change-password
// panel.
//
// The login button leads through the phone platform's login plug-ins: with several, the player picks one
// (LoginSelectTypeDialog); the game's own account ("000000", and every choice in the development build)
// opens the account panel, any other starts the platform's login, whose result names the account (its
// pid: a prefix and the platform's id) that the game login then uses. A result without a pid is a failed
// login: nothing logs in under a made-up account. On the "jp" edition a player with remembered accounts
// sees the type of the last platform login on a second button and enters with it at once.
//
// The remembered account name lives in local storage under "account_uname"; the remembered password only
// in the phone's secure store (engine::SecureStore), under "account_passward". The password boxes are
// masked and stay out of the scene dump; no password or query that carries one is logged.
//
// A list that does not come, or that holds no list of servers, leaves the screen empty under a message
// box whose confirm asks again. The maintenance notice (any group with "openserver" 0) stays until a tap on
// its plate brings a list without maintenance. Every HTTP answer that arrives after the screen is gone
// does nothing.
//
// The module also holds the global functions of the old recent-zone migration (`getDevesDataOK`,
// `str2json`), the login status shared with the platform login's callbacks (`_loginStatus`), and the
// functions the phone's native side calls by name: the platform login's result, the account binding and
// the store's logout and payment answers.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Button;
class EditBox;
class Panel;
class PhoneBridge;
class Sprite;
}  // namespace engine

class LoginSceneUi : public BaseUi {
  public:
    static constexpr const char* kUserNameKey = "account_uname";
    // The key of the remembered password in the secure store; it is never put in local storage.
    static constexpr const char* kPasswordKey = "account_passward";
    static constexpr const char* kPluginIdKey = "login_pluginId";
    static constexpr const char* kSkipKey = "JUMP_OVER_LEAD";
    static constexpr const char* kAccountsKey = "userConfig";
    static constexpr const char* kRecentZonesKey = "ipConfig";
    // The login plug-in id of the game's own account and password.
    static constexpr const char* kAccountPluginId = "000000";
    // The plug-in id of an edition with a single platform login.
    static constexpr const char* kSingleLoginPluginId = "020160";
    static constexpr const char* kNoPluginId = "0";
    static constexpr int kTypeDialogOrder = 1000;
    static constexpr double kLoginWait = 10;
    // The maintenance notice: its dim, plate and text.
    static constexpr std::uint8_t kMaintainDim = 153;
    static constexpr engine::Size kMaintainPlate{412, 210};
    static constexpr engine::Size kMaintainText{400, 210};
    static constexpr int kMaintainFontSize = 26;
    static constexpr double kMaintainTextShift = 12;
    // Drawn over the screen and the logo, under the engineering mode's corner buttons.
    static constexpr int kMaintainZOrder = 2;
    static constexpr double kPressedZoom = 0.1;
    static constexpr double kBackScale = 0.5;
    static constexpr double kBackPressedScale = 0.6;
    static constexpr const char* kMaintainPlatePicture = "ccs/UiImages/image9/commonPanel_s9_bg_1.png";

    // Set by the development driver's --auto-login: `AutoLogin` runs once, the next time a server list
    // arrives without maintenance, and the flag is cleared.
    static bool isAuto;
    // --auto-login: sets `isAuto` and stores the account plug-in id when no plug-in id is stored, so that
    // `AutoLogin` logs in with the account panel's fields (empty ones give the development account).
    static void enableAutoLogin();

    explicit LoginSceneUi(std::shared_ptr<engine::Sprite> logo = nullptr);
    // The login scene's maker.
    static std::shared_ptr<engine::Node> create(std::shared_ptr<engine::Sprite> logo);

    int state = 0;
    bool isRegist = false;
    // The registration box's content while it is open.
    std::shared_ptr<engine::Node> registDialog;

    void changeState();
    void setState(int value);

    // --- The server list
    void requestServerList();
    // The gate's answer; the empty text when the request did not complete.
    void onGetServerList(const std::string& text);
    // The zone of the most recent remembered account that is still listed, passing over `skip` of them.
    long long readDevesInfo(std::size_t skip) const;
    // The name of the zone's server in the list in use.
    std::optional<std::string> getServerName(long long zone) const;
    void checkServerListState();
    // True when some group of the table has "openserver" 0.
    static bool checkServerStatus(const nlohmann::json& table);
    void loadMaintainInfo();
    void setLogoVisible(bool visible);
    // Makes sure the app's reply pump runs; a later login screen finds it running and starts none.
    void initTick();
    // Stops the reply pump. Nothing in the client calls it.
    void stopSocketTick();
    // The maintenance notice, while it shows.
    engine::Panel* maintainLayer() const { return maintainLayer_.get(); }

    // --- The account panel
    // The engineering mode's way in: the account panel with the remembered account name.
    void setDebugModel();
    // The error callback of the logins this screen starts: the wait layer goes, a wrong password (or a
    // taken proposed name), a server's refusal (as every request's, Base::refusalText) and a server that
    // could not be reached or read ("connect_error") are told, and the account panel shows with its login
    // button. A login that the gate's operator message or the request queue's own toast ended adds nothing to
    // what was shown.
    void onError(std::optional<long long> code);
    void changePasswordDone(const std::string& reply);

    // --- The login road
    // Runs once after the server list when `isAuto` is set, by the stored login plug-in id.
    void AutoLogin();
    // The login-type choice: the platform's plug-in list, then a choice among several, or the one login.
    void callLoginBtn();
    // A login type was chosen; `several` when the choice was among more than one.
    void selectLoginTypeDone(const std::string& pluginId, bool several);
    // The platform's answer to its login: "error", or JSON with "pid" and "pid_prefix" (or both in
    // "rsdk_ret").
    void onPlatformLoginDone(const std::string& result);
    // A remembered account chosen in the server dialog: on "jp" it logs in at once.
    void directLoginGame(const std::string& pid, const std::string& pluginId);
    // The "jp" edition's status of the last platform login: the status button with the type's name and
    // "system_enterGame" on the login button; nothing while no plug-in id is stored.
    void showLoginStatus();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void buttonSelectServerClick();
    void buttonServerListClick();
    void buttonLoginClick();
    void buttonRegistClick();
    void buttonChangePassClick();
    void buttonBackClick();
    void buttonModifyClick();
    void loginStatusButtonClick();
    // A platform login of `pluginId` with the account panel's fields, answering `onPlatformLoginDone`.
    void platformLogin(const std::string& pluginId, bool several);
    void choosePlugin(const std::vector<std::string>& plugins);
    void setUpBackButton();
    void underlineChangePass();
    void serverListFailed();
    // The game login with the account panel's fields; an empty field gives the development account's value.
    void loginWithPanelFields();

    std::shared_ptr<engine::Sprite> logo_;
    std::shared_ptr<engine::Panel> maintainLayer_;
    std::weak_ptr<BaseUi> failureBox_;
};

// The login status shared with the platform login's global callbacks: 0 none, 1 a store account, 2 a guest.
extern int _loginStatus;

// --- The functions the native side calls by name (registerNativeCallbacks registers them)
// A platform login finished; each argument may be absent. While an account is being bound this is its
// answer; otherwise a login without a pid fails (the toast "error_login_feild"), and one with a pid logs in.
void loginCallBack(const std::optional<std::string>& pid, const std::optional<std::string>& prefix,
                   const std::optional<std::string>& facebookId);
// Continues after a platform login: the game login at once for a first-time player, else (on "jp") the
// status of the platform account on the login screen.
void platLoginSuccessCallBack();
// True when no account is remembered ("userConfig" is empty text).
bool checkUserPid();
// While the bind flag is set: binds the game account to the platform account `prefix` + `pid` at the gate.
void bindUserReq(const std::optional<std::string>& pid = std::nullopt,
                 const std::optional<std::string>& prefix = std::nullopt);
// The platform logged out: the logout reset.
void logoutCallBack();
// The store finished a purchase: the wait layer goes; the purchase shows once the server's data says so.
void PlatPayCallBack(const std::string& message);
// A payment failed or was cancelled: the wait layer goes.
void payfailCallBack();
// Registers the functions above with the bridge.
void registerLoginCallbacks(engine::PhoneBridge& bridge);

// True when an entry of the server list in use has the zone id `zone`.
bool getDevesDataOK(long long zone);
// The old recent-account text (entries joined by "-", fields by ",") as the JSON text of the records whose
// field 3 is a listed zone: "[]" when none is.
std::string str2json(const std::string& text);
