/*
 * Runs the login screen from the server list to the game login, and holds the free functions the
 * native side calls back into. init requests the list; onGetServerList stores it, picks a zone and
 * then either covers the screen with a maintenance layer or starts the reply pump and a pending
 * automatic login. Login presses go through the account panel or a platform plug-in, whose answer
 * sets the player's pid before the game login is sent. isAuto and _loginStatus live outside the
 * screen object, so they outlast any one screen.
 */
#include "app/ui/login/LoginSceneUi.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "app/config/AccountUtils.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/gameConfig/loginTypeCfg.h"
#include "app/config/loginCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/login/LoginChangeTypeDialog.h"
#include "app/ui/login/LoginRegistUserDialog.h"
#include "app/ui/login/LoginSelectServerDialog.h"
#include "app/ui/login/LoginSelectTypeDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/UrlEncoding.h"
#include "engine/device/PhoneBridge.h"
#include "engine/device/SecureStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

// A request for one automatic login. enableAutoLogin raises it, and onGetServerList takes it down
// again when it acts on it.
bool LoginSceneUi::isAuto = false;
// How the player came in on the "jp" edition: 0 while no known platform login has happened, 1
// after the prefixes "GG_" or "GC_", 2 after "GUEST_" or an empty prefix. It decides what the
// login and status buttons do.
int _loginStatus = 0;

namespace {

const engine::ClassRegistrar<BaseUi, LoginSceneUi> registrar{
    "LoginSceneUi", [](const nlohmann::json&) { return BaseUi::make<LoginSceneUi>(); }};

// Both values are static, so without this entry a game reset would carry an old automatic login or
// login status into the next run.
const engine::ResetRegistry::Entry kReset{"LoginSceneUi", engine::ResetRegistry::Layer::Game, [] {
                                              LoginSceneUi::isAuto = false;
                                              _loginStatus = 0;
                                          }};

constexpr const char* kPasswordPage = "/gucenter/updatepwd.php";
constexpr const char* kVersionCodeKey = "current-version-code";
constexpr engine::Color3B kNewColour{0, 255, 0};
constexpr engine::Color3B kHotColour{255, 0, 0};
constexpr double kUnderline = 2;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::current();
}

void tips(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// A text read as a whole number: the zone ids of remembered accounts and old recent-zone texts.
std::optional<long long> wholeNumberIn(const std::string& text) {
    // The text is parsed as a floating number and then checked for a fraction, so "3" and "3.0"
    // both give 3, while "3.5", "3x" and an empty text give nothing.
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value != std::floor(value)) return std::nullopt;
    return engine::wholeNumber(value, "zone id");
}

// The table holds a group with a list of servers.
bool hasServerList(const nlohmann::json& table) {
    // One group with a "ko" array is enough; the groups without one do not make the table invalid.
    for (const auto& group : table)
        if (engine::member(group, "ko").is_array()) return true;
    return false;
}

std::optional<long long> firstZone() {
    auto entries = serverEntries();
    return entries.empty() ? std::nullopt : entries.front().zone;
}

// The last entry matters twice: it is the zone offered to a player without remembered accounts,
// and the one checkServerListState marks as newest.
std::optional<long long> lastZone() {
    auto entries = serverEntries();
    return entries.empty() ? std::nullopt : entries.back().zone;
}

std::string textOfBox(const engine::EditBox* box) {
    return box ? box->text() : std::string();
}

constexpr const char* kBindPage = "/gucenter/updatepid.php";

bool isJapanese() {
    return getPlatLanguage() == "jp";
}

// A uid of 0 stands for a player who has not entered the game; the platform callbacks use this to
// ignore answers that come after the login.
bool isLoggedIn() {
    return Player::instance().uid() != 0;
}

// The wait layer for at most the login's ten seconds.
void waitForLogin() {
    base().setWait();
    base().setNetWait(LoginSceneUi::kLoginWait);
}

// Gives null when the running scene is not a LoginScene or its screen is not a LoginSceneUi, so
// callers that may run at other times have to check the result.
LoginSceneUi* runningLoginScreen() {
    auto* scene = dynamic_cast<LoginScene*>(engine::Director::instance().runningScene().get());
    return scene ? dynamic_cast<LoginSceneUi*>(scene->loginSceneUi.get()) : nullptr;
}

// A failure of a login that no screen asked for by itself (the native side's, a remembered account's):
// the login screen on show tells it.
void toRunningLoginScreen(long long code) {
    if (auto* screen = runningLoginScreen()) screen->onError(code);
}

// The game login with `username` (the pid of a platform login); `errorCall` hears a failure.
void gameLogin(const std::string& username, std::function<void(long long)> errorCall = toRunningLoginScreen) {
    DefaultHelper::LoginData data;
    data.username = username;
    data.errorCall = std::move(errorCall);
    PlatformManager::instance().getDefaultHelper().Login(std::move(data));
}

struct PlatformAccount {
    std::string prefix;
    std::string pid;
};

// The account a platform login's answer names: its pid (a text or a number) with its prefix ("GUEST_"
// when none is given), at the top or inside "rsdk_ret"; nothing without a pid.
std::optional<PlatformAccount> platformAccount(const std::string& result) {
    auto decoded = engine::decodeJson(result);
    if (!decoded || !decoded->is_object()) return std::nullopt;
    // A "pid" at the top wins, and "rsdk_ret" is then not looked at. For example {"rsdk_ret":
    // {"pid": 42, "pid_prefix": "GG_"}} gives the prefix "GG_" and the pid "42".
    const nlohmann::json& source = decoded->contains("pid") ? *decoded : engine::member(*decoded, "rsdk_ret");
    const nlohmann::json& pid = engine::member(source, "pid");
    if (!pid.is_string() && !pid.is_number()) return std::nullopt;
    PlatformAccount account{engine::textOf(engine::member(source, "pid_prefix")).value_or("GUEST_"),
                            engine::valueText(pid)};
    if (account.pid.empty()) return std::nullopt;
    return account;
}

// Handles the gate's answer to a binding: "1" means bound, "0" that the account is already in use
// as an old one, and anything else a failure. The player's pid changes on "1" alone, so a refused
// binding leaves the current account as it was.
void bindUserDone(const std::string& reply, const std::string& pid, const std::string& newPid) {
    base().cancleWait();
    auto& misc = Misc::instance();
    if (reply == "1") {
        tips("bindAccout_success");
        auto& player = Player::instance();
        player.setPid(newPid);
        player.setPidNoPix(pid);
        // The plug-in id is stored before the account is saved, because the save below reads it
        // back from the same key; in the other order the record would carry the previous login
        // type.
        UserDefaultXML(LoginSceneUi::kPluginIdKey, misc.getBindLoginType(), "set");
        const auto& zone = base().curZoneID;
        SaveSignedAccountInfo(engine::valueText(player.get("uid")), player.nickname(),
                              zone ? std::to_string(*zone) : std::string(),
                              engine::valueText(player.get("pic")), newPid,
                              UserDefaultXML(LoginSceneUi::kPluginIdKey, LoginSceneUi::kNoPluginId));
        PlatformManager::instance().RemoveGuest();
    } else if (reply == "0") {
        tips("bindAccout_old_account");
    } else {
        tips("bindAccout_fail");
    }
    // Cleared after every kind of answer, or the next platform login would be taken for another
    // binding by bindUserReq.
    misc.setIsBindLogin(false);
}

}  // namespace

// --- The migration's functions

bool getDevesDataOK(long long zone) {
    // Tells whether the current server entries contain the zone; remembered zones that have left
    // the list are filtered out with it.
    for (const auto& entry : serverEntries())
        if (entry.zone == zone) return true;
    return false;
}

std::string str2json(const std::string& text) {
    // Entries are split at "-" and their fields at ",", the third field being the zone. With zone
    // 3 listed and zone 9 not, "a,b,3-c,d,9" becomes [["a","b","3"]]. Entries with fewer than
    // three fields are dropped. The server table has to be set before this runs, since the zones
    // are checked against it.
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& entry : Split(text, "-")) {
        auto fields = Split(entry, ",");
        if (fields.size() < 3) continue;
        if (auto zone = wholeNumberIn(fields[2]); zone && getDevesDataOK(*zone)) kept.push_back(fields);
    }
    return engine::encodeJson(kept);
}

// --- The screen

void LoginSceneUi::enableAutoLogin() {
    isAuto = true;
    // An id already stored is kept, so the automatic login repeats the player's last way in; the
    // account id is filled in when there is none, because AutoLogin does nothing without an id.
    if (store().getString(kPluginIdKey).empty()) UserDefaultXML(kPluginIdKey, kAccountPluginId, "set");
}

LoginSceneUi::LoginSceneUi(std::shared_ptr<engine::Sprite> logo)
    : BaseUi(uiPath("login", "LoginSceneUi")), logo_(std::move(logo)) {
    FLEET_HANDLERS(LoginSceneUi, buttonSelectServerClick, buttonServerListClick, buttonLoginClick,
                   buttonRegistClick, buttonChangePassClick, buttonBackClick, buttonModifyClick,
                   loginStatusButtonClick);
}

std::shared_ptr<engine::Node> LoginSceneUi::create(std::shared_ptr<engine::Sprite> logo) {
    return BaseUi::make<LoginSceneUi>(std::move(logo));
}

void LoginSceneUi::init() {
    BaseUi::init();
    if (auto* status = field<engine::Button>("loginStatusButton")) status->setVisible(false);
    if (auto* back = field<engine::ImageView>("backButton"))
        PlatformManager::instance().loadTextureForImage(
            *back, "languageRes/" + getPlatLanguage() + "/common/mall_icon_1.png");
    // In state 0 none of the three panels shows, so the player has nothing to log in with until
    // the server list arrives and sets state 1. The fields are reset before changeState reads
    // them.
    state = 0;
    _loginStatus = 0;
    isRegist = false;
    registDialog.reset();
    changeState();
    for (const char* name : {"buttonLogin", "buttonRegist", "buttonModify", "buttonBack"}) {
        if (auto* button = field<engine::Button>(name)) {
            button->setPressedActionEnabled(true);
            button->setZoomScale(kPressedZoom);
        }
    }
    underlineChangePass();
    requestServerList();
    setUpBackButton();
}

void LoginSceneUi::bindLocalString() {
    if (getPlatLanguage() == "cn") setLocalStringForLabel("lbDesc", "version_HealthyText");
    setLocalStringForButton("buttonServerList", "login");
    setLocalStringForLabel("lbClick", "loginClickServer");
    // The label joins the platform version, formatted into a local text, with the stored version
    // code, or "0" when none has been stored.
    setStringForLabel("lbVersion", getlocal("version_package", {getPlatVersion()}) +
                                       store().getString(kVersionCodeKey, "0"));

    setLocalStringForLabel("userNameLabel", "username");
    setLocalStringForLabel("passwordLabel", "password");
    setLocalStringForButton("buttonChangePass", "login_modify_pass");
    setLocalStringForButton("buttonLogin", "login");
    setLocalStringForButton("buttonRegist", "login_regist");
    setLocalStringForLabel("oldPassLabel", "username");
    setLocalStringForLabel("newPassLabel", "password");
    setLocalStringForLabel("againPassLabel", "login_new_pass");
    setLocalStringForButton("buttonBack", "back");
    setLocalStringForButton("buttonModify", "modify");
    // The field names of the change-password panel do not match their use: oldPassinput takes the
    // user name, newPassinput the current password and againPassinput the new one. The labels
    // above, the placeholders here and buttonModifyClick all follow this order.
    for (const auto& [box, key] : {std::pair{"inputUserName", "InputUserName"},
                                   {"oldPassinput", "InputUserName"},
                                   {"inputPassword", "InputPassword"},
                                   {"newPassinput", "InputPassword"},
                                   {"againPassinput", "InputNewPassWord"}})
        if (auto* input = field<engine::EditBox>(box)) input->setPlaceHolder(getlocal(key));

    const std::string name = store().getString(kUserNameKey);
    if (auto* input = field<engine::EditBox>("inputUserName")) input->setText(name);
    if (auto* input = field<engine::EditBox>("oldPassinput")) input->setText(name);
    // The password comes from the secure store, while the user name is kept in the plain key-value
    // store; a change to saving or loading has to respect that split.
    if (auto* input = field<engine::EditBox>("inputPassword"))
        input->setText(engine::SecureStore::current().get(kPasswordKey));
}

// Gives the button the size of its title and adds a thin panel of the same width and text colour
// as an underline. Both are measured once, so a title changed later would need the size and the
// line set again.
void LoginSceneUi::underlineChangePass() {
    auto* link = field<engine::Button>("buttonChangePass");
    if (!link) return;
    const auto& title = link->titleLabel();
    const engine::Size size = title.contentSize();
    link->ignoreContentAdaptWithSize(false);
    link->setContentSize(size);
    auto line = std::make_shared<engine::Panel>();
    line->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    line->setBackgroundColor({title.textColor().r, title.textColor().g, title.textColor().b});
    line->setContentSize({size.width, kUnderline});
    link->addChild(line);
}

void LoginSceneUi::setUpBackButton() {
    auto* back = field<engine::ImageView>("backButton");
    if (!back) return;
    back->setTouchEnabled(true);
    // The state changes when the touch ends on the button. A cancelled touch restores the scale
    // and nothing else, so sliding away leaves the player on the current panel.
    back->addTouchEventListener(guarded([this](engine::Widget& image, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                image.setScale(kBackPressedScale);
                break;
            case engine::TouchEventType::Ended:
                image.setScale(kBackScale);
                setState(1);
                break;
            case engine::TouchEventType::Canceled:
                image.setScale(kBackScale);
                break;
            case engine::TouchEventType::Moved:
                break;
        }
    }));
}

// State 1 shows the login panel, 2 the account panel and 3 the change-password panel; any other
// value hides all three. At most one is visible at a time.
void LoginSceneUi::changeState() {
    if (auto* panel = findField("userPanel")) panel->setVisible(state == 2);
    if (auto* panel = findField("loginPanel")) panel->setVisible(state == 1);
    if (auto* panel = findField("changePasswordPanel")) panel->setVisible(state == 3);
}

void LoginSceneUi::setState(int value) {
    state = value;
    changeState();
}

// --- The server list

void LoginSceneUi::requestServerList() {
    // Asked from init, from the failure box's button and from the maintenance plate, so the answer
    // handler has to cope with being run several times on the same screen.
    const auto& cfg = serverCfg();
    const std::string page = LoginScene::isTestEnvironment() ? cfg.testConfig : cfg.config;
    DefaultHttpRequest(
        page + "?" + engine::urlQuery({{"packageVersion", packageVersion}, {"platId", getPlatId()}}),
        guarded([this](const std::string& text) { onGetServerList(text); }));
}

// Takes the gate's answer in a fixed order: check the text, store the table, carry over old recent
// zones, choose a zone, update the labels, and then either show maintenance or open the road to
// the login. A bad answer leaves before anything is stored or the state is changed.
void LoginSceneUi::onGetServerList(const std::string& text) {
    base().cancleWait();
    if (text.empty()) {
        serverListFailed();
        return;
    }
    // This default is what gets logged when the text decodes but does not have the shape of a
    // server list.
    std::string problem = "no list of servers";
    auto table = engine::decodeJson(text, &problem);
    if (!table || !table->is_array() || !hasServerList(*table)) {
        engine::log("login: the gate's server list is ", problem);
        serverListFailed();
        return;
    }
    setState(1);
    // The table goes in before the steps below, since the migration and the choice of zone look
    // through the server entries.
    serverCfg().setServerTable(*table);

    // Old recent zones are converted when no accounts are stored yet. Even if every old entry is
    // dropped, the text of an empty array is written, so the key is no longer empty and the
    // conversion does not run again.
    if (store().getString(kAccountsKey).empty()) {
        const std::string old = store().getString(kRecentZonesKey);
        if (!old.empty()) UserDefaultXML(kAccountsKey, str2json(old), "set");
    }

    // A player without stored accounts is offered the last server. Otherwise readDevesInfo picks
    // the zone of the latest usable account; it returns a plain number, so this branch always has
    // a value.
    std::optional<long long> zone =
        store().getString(kAccountsKey).empty() ? lastZone() : std::optional(readDevesInfo(0));
    if (zone)
        setServerConfig(*zone);
    else
        engine::log("login: the server list names no zone to offer");
    // Reads the current zone id, so it has to come after the zone has been set.
    checkServerListState();

    const auto& cfg = loginCfg::instance();
    // The hidden marker is written when the store holds neither of the two markers. A player whose
    // store already has the shown marker keeps it, and a hidden marker of 0 in the configuration
    // turns the step off.
    const long long skip = store().getInteger(kSkipKey, 0);
    if (cfg.skipHiddenMarker() != 0 && skip != cfg.skipHiddenMarker() && skip != cfg.skipShownMarker()) {
        store().setInteger(kSkipKey, cfg.skipHiddenMarker());
        store().flush();
    }

    // Under maintenance neither the reply pump nor the automatic login starts. isAuto keeps its
    // value, so a later answer with open servers still carries out the pending login.
    if (checkServerStatus(*table)) {
        loadMaintainInfo();
        return;
    }
    if (maintainLayer_) {
        maintainLayer_->removeFromParent();
        maintainLayer_.reset();
    }
    initTick();
    if (isAuto) {
        // Lowered before the login starts, so that another server list on this screen does not log
        // in a second time.
        isAuto = false;
        AutoLogin();
    }
}

void LoginSceneUi::serverListFailed() {
    engine::log("login: no server list; the player is asked to try again");
    // A weak pointer remembers the last box. While that box is still running, another failure adds
    // none on top; once it has gone, a new one is made.
    if (auto shown = failureBox_.lock(); shown && shown->isRunning()) return;
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("explainBuyTipTitle"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "blue", .title = getlocal("confirm"), .index = std::nullopt, .pos = 0.5}},
        getlocal("connect_error"), guarded([this](engine::Button&, int) { requestServerList(); }));
    failureBox_ = box;
    // The list is the only way on: the box goes by its button alone.
    if (auto* close = box->findField("closeButton")) close->setVisible(false);
    box->show();
}

// Walks the accounts from the last to the first, passing over the newest `skip` ones: with three
// accounts and skip 1 it tries index 1, then 0. An account with an empty zone counts as zone "1".
// When no account's zone is in the list, the first server's zone is taken, and 0 when there is no
// server.
long long LoginSceneUi::readDevesInfo(std::size_t skip) const {
    const auto accounts = GetSignedAccountList();
    for (std::size_t k = skip; k < accounts.size(); ++k) {
        const std::string& field = accounts[accounts.size() - 1 - k][2];
        if (auto zone = wholeNumberIn(field.empty() ? "1" : field); zone && getDevesDataOK(*zone))
            return *zone;
    }
    return firstZone().value_or(0);
}

std::optional<std::string> LoginSceneUi::getServerName(long long zone) const {
    for (const auto& entry : serverEntries())
        if (entry.zone == zone) return entry.name;
    return std::nullopt;
}

// Brings the server name, the shared curZoneServerName and the mark in line with the current zone.
// It has to be called again after each change of zone; with no zone the name is empty and the mark
// reads "HOT".
void LoginSceneUi::checkServerListState() {
    const auto& zone = base().curZoneID;
    const std::string name = zone ? getServerName(*zone).value_or("") : std::string();
    setStringForLabel("serverName", name);
    base().curZoneServerName = name;
    if (auto* mark = field<engine::Label>("titleLabel")) {
        // The newest server is the list's last entry, whatever its zone id.
        const bool newest = zone && lastZone() == *zone;
        mark->setString(newest ? "NEW" : "HOT");
        const engine::Color3B colour = newest ? kNewColour : kHotColour;
        mark->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

// One group whose "openserver" is the number 0 puts the whole screen under maintenance, even if
// other groups are open.
bool LoginSceneUi::checkServerStatus(const nlohmann::json& table) {
    if (!table.is_array()) return false;
    for (const auto& group : table)
        if (engine::numberOf(engine::member(group, "openserver")) == 0.0) return true;
    return false;
}

void LoginSceneUi::loadMaintainInfo() {
    // The member doubles as the sign that the layer is up, so repeated maintenance answers do not
    // stack layers. onGetServerList resets it when the servers open, which lets a later
    // maintenance show again.
    if (maintainLayer_) return;
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    const auto win = engine::Director::instance().winSize();
    maintainLayer_ = std::make_shared<engine::Panel>();
    maintainLayer_->setName("maintainLayer");
    maintainLayer_->setContentSize(win);
    maintainLayer_->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    maintainLayer_->setBackgroundColor({0, 0, 0});
    maintainLayer_->setBackgroundColorOpacity(kMaintainDim);
    // The layer covers the window and swallows touches, so the login buttons beneath it cannot be
    // reached while the servers are closed.
    maintainLayer_->setTouchEnabled(true);
    maintainLayer_->setSwallowTouches(true);

    auto plate = engine::ImageView::create(kMaintainPlatePicture, engine::TextureType::Frame);
    plate->setName("maintainPlate");
    plate->setScale9Enabled(true);
    plate->setContentSize(kMaintainPlate);
    plate->setPosition(win.width / 2, win.height / 2);
    // Asking again is the way out once the servers open.
    plate->setTouchEnabled(true);
    plate->addClickEventListener(guarded([this](engine::Widget&) { requestServerList(); }));
    maintainLayer_->addChild(plate);

    auto notice = RichTextNode::create(kMaintainText, getlocal("serverOpenStatus"), "", kMaintainFontSize);
    notice->setAnchorPoint({0.5, 0.5});
    notice->setPosition(win.width / 2 + kMaintainTextShift, win.height / 2);
    maintainLayer_->addChild(notice);
    // The layer hangs on the scene and not on this screen, which is why it is taken away by an
    // explicit removeFromParent.
    scene->addChild(maintainLayer_, kMaintainZOrder);
}

void LoginSceneUi::setLogoVisible(bool visible) {
    if (logo_) logo_->setVisible(visible);
}

// Starts the pump that delivers the socket's replies. It runs before AutoLogin in onGetServerList,
// so the pump is already going when that login's answer comes; stopSocketTick is its counterpart.
void LoginSceneUi::initTick() {
    SocketHelper::instance().startReplyPump();
}

void LoginSceneUi::stopSocketTick() {
    SocketHelper::instance().stopReplyPump();
}

void LoginSceneUi::buttonSelectServerClick() {
    setLogoVisible(false);
    if (auto* info = findField("infoPanel")) info->setVisible(false);
    // The logo and the info panel are hidden while the dialog is open, and each of its three
    // callbacks runs this to bring them back. The panel is looked up anew because the function
    // runs later.
    auto back = [this] {
        setLogoVisible(true);
        if (auto* info = findField("infoPanel")) info->setVisible(true);
    };
    auto dialog = BaseUi::make<LoginSelectServerDialog>(
        guarded([this, back](const std::string& pid, const std::string& pluginId) {
            back();
            checkServerListState();
            directLoginGame(pid, pluginId);
        }),
        guarded([this, back] {
            back();
            checkServerListState();
        }));
    dialog->setBackCallback(guarded(back));
    dialog->show();
}

// --- The login button and the platform's login

void LoginSceneUi::buttonServerListClick() {
    // The game login goes straight out when a platform login has already happened on the "jp"
    // edition, accounts are remembered and no change of platform is pending; an unset change flag
    // counts as not pending. In any other case the player goes through the choice of platform.
    if (isJapanese() && _loginStatus != 0 && !checkUserPid() &&
        !Misc::instance().getIsPlatChange().value_or(false)) {
        SetWaitLoading(kLoginWait);
        gameLogin(Player::instance().getPid().value_or(""));
        return;
    }
    callLoginBtn();
}

void LoginSceneUi::callLoginBtn() {
    waitForLogin();
    PlatformManager::instance().GetPlatList(guarded([this](bool ok, const std::vector<std::string>& plugins) {
        // The wait layer comes down before the result is looked at, so a failed request for the
        // list does not leave it over the screen.
        base().cancleWait();
        if (!ok) return;
        choosePlugin(plugins);
    }));
}

// Several plug-ins open a choice. With one or none there is nothing to choose and the login starts
// at once, with the account plug-in standing in for an empty list.
void LoginSceneUi::choosePlugin(const std::vector<std::string>& plugins) {
    if (plugins.size() > 1) {
        BaseUi::make<LoginSelectTypeDialog>(
            guarded([this](const std::string& id, bool several) { selectLoginTypeDone(id, several); }),
            plugins, false)
            ->show(kTypeDialogOrder);
        return;
    }
    LoginRequest request;
    // At debug level 2 the answer leads to selectLoginTypeDone, which shows the account panel
    // instead of handling a platform account; the stored plug-in id is not touched.
    if (DEBUG == 2) {
        request.callBack = guarded([this](const std::string& id) { selectLoginTypeDone(id, false); });
    } else {
        // The marker for a single login is stored in place of the plug-in's own id. AutoLogin
        // recognises it and comes back through callLoginBtn, which asks for the list again.
        UserDefaultXML(kPluginIdKey, kSingleLoginPluginId, "set");
        request.plat = plugins.empty() ? std::string(kAccountPluginId) : plugins.front();
        request.callBack = guarded([this](const std::string& result) { onPlatformLoginDone(result); });
    }
    PlatformManager::instance().Login(request);
}

void LoginSceneUi::selectLoginTypeDone(const std::string& pluginId, bool several) {
    // The account type needs a name and a password, so it opens the panel and sends nothing yet.
    if (DEBUG == 2 || pluginId == kAccountPluginId) {
        setState(2);
        return;
    }
    waitForLogin();
    // A platform has now been chosen, so the pending change is over and buttonServerListClick may
    // again log in directly.
    Misc::instance().setIsPlatChange(false);
    platformLogin(pluginId, several);
}

// Starts the login of one plug-in with the account panel's present texts. Success and failure come
// back through different callbacks: the first still has to be read for an account, the second ends
// in onError.
void LoginSceneUi::platformLogin(const std::string& pluginId, bool several) {
    LoginRequest request;
    request.plat = pluginId;
    request.isMult = several;
    request.username = textOfBox(field<engine::EditBox>("inputUserName"));
    request.password = textOfBox(field<engine::EditBox>("inputPassword"));
    request.callBack = guarded([this](const std::string& result) { onPlatformLoginDone(result); });
    request.errorCall = guarded([this](long long code) { onError(code); });
    PlatformManager::instance().Login(request);
}

// Turns the platform's answer into the player's pid. The text "error" and an answer without an
// account both end in the same tip, with the wait layer taken down.
void LoginSceneUi::onPlatformLoginDone(const std::string& result) {
    if (result == "error") {
        base().cancleWait();
        tips("error_login_feild");
        return;
    }
    // A late or repeated answer must not change the pid of a player who is already in the game.
    if (isLoggedIn()) return;
    const auto account = platformAccount(result);
    if (!account) {
        engine::log("login: the platform's answer names no account; the login fails");
        base().cancleWait();
        tips("error_login_feild");
        return;
    }
    waitForLogin();
    // Two forms are kept: for "GG_" and "42" the pid is "GG_42" and the pid without prefix "42".
    // The game login uses the first.
    Player::instance().setPid(account->prefix + account->pid);
    Player::instance().setPidNoPix(account->pid);
    // The "jp" edition does not always enter the game here. The prefix sets the status and the
    // stored plug-in id, and platLoginSuccessCallBack decides whether to log in or to wait for the
    // player. An unknown prefix sets the status to 0 and leaves the stored id alone.
    if (isJapanese()) {
        if (account->prefix == "GG_") {
            _loginStatus = 1;
            UserDefaultXML(kPluginIdKey, "600001", "set");
        } else if (account->prefix == "GUEST_") {
            _loginStatus = 2;
            UserDefaultXML(kPluginIdKey, "100106", "set");
        } else {
            _loginStatus = 0;
        }
        platLoginSuccessCallBack();
        return;
    }
    gameLogin(account->prefix + account->pid, guarded([this](long long code) { onError(code); }));
}

// Without a known status this is the ordinary platform login. With one, the player is offered a
// change of type, which needs at least two plug-ins; with fewer nothing opens.
void LoginSceneUi::loginStatusButtonClick() {
    waitForLogin();
    if (_loginStatus == 0) {
        callLoginBtn();
        return;
    }
    PlatformManager::instance().GetPlatList(guarded([this](bool ok, const std::vector<std::string>& plugins) {
        base().cancleWait();
        if (!ok || plugins.size() <= 1) return;
        BaseUi::make<LoginChangeTypeDialog>(
            guarded([this](const std::string& id, bool several) { selectLoginTypeDone(id, several); }),
            plugins, _loginStatus)
            ->show(kTypeDialogOrder);
    }));
}

// Follows a choice in the server dialog, on the "jp" edition alone. A remembered account logs in
// at once if both its pid and its plug-in id are present and neither is kNoPluginId.
void LoginSceneUi::directLoginGame(const std::string& pid, const std::string& pluginId) {
    if (!isJapanese()) return;
    if (!pid.empty() && pid != kNoPluginId && !pluginId.empty() && pluginId != kNoPluginId) {
        UserDefaultXML(kPluginIdKey, pluginId, "set");
        Player::instance().setPid(pid);
        SetWaitLoading(kLoginWait);
        gameLogin(pid);
        return;
    }
    // No usable account came with the choice, so the screen goes back to offering a platform
    // login. The change flag makes the next press of the login button go through callLoginBtn even
    // if a status is still set.
    setLocalStringForButton("buttonServerList", "login");
    if (auto* status = field<engine::Button>("loginStatusButton")) status->setVisible(false);
    Misc::instance().setIsPlatChange(true);
}

// Shows the current login type on the status button and turns the login button's title to entering
// the game. Without a stored type nothing changes.
void LoginSceneUi::showLoginStatus() {
    const std::string plugin = UserDefaultXML(kPluginIdKey, kNoPluginId);
    if (plugin == kNoPluginId) return;
    // A type the table does not know leaves the button without a name.
    const nlohmann::json& row = loginTypeCfg::get(plugin);
    if (auto* status = field<engine::Button>("loginStatusButton")) {
        status->setTitleText(
            row.is_object() ? getlocal("system_loginStatus1", {engine::textOr(engine::member(row, "str"))})
                            : std::string());
        status->setVisible(true);
    }
    setLocalStringForButton("buttonServerList", "system_enterGame");
}

// --- The account panel

void LoginSceneUi::buttonLoginClick() {
    const std::string name = textOfBox(field<engine::EditBox>("inputUserName"));
    const std::string password = textOfBox(field<engine::EditBox>("inputPassword"));
    if (name.empty() || password.empty()) {
        tips("error_user_pwd_none");
        // Called without a code, onError adds no tip of its own; it removes the wait layer and
        // returns to the account panel.
        onError(std::nullopt);
        return;
    }
    // The name and password are stored before the answer is known, so what the player typed is
    // filled in again next time even if this login fails.
    UserDefaultXML(kUserNameKey, name, "set");
    engine::SecureStore::current().set(kPasswordKey, password);
    base().setWait();
    base().setNetWait(kLoginWait);
    Player::instance().setPid(name);
    UserDefaultXML(kPluginIdKey, kAccountPluginId, "set");
    DefaultHelper::LoginData data;
    data.username = name;
    data.password = password;
    data.errorCall = guarded([this](long long code) { onError(code); });
    PlatformManager::instance().getDefaultHelper().Login(std::move(data));
}

// The automatic login's form of buttonLoginClick: empty fields are allowed and nothing is stored.
// For an empty name the pid is the configured default user name.
void LoginSceneUi::loginWithPanelFields() {
    const std::string name = textOfBox(field<engine::EditBox>("inputUserName"));
    const std::string password = textOfBox(field<engine::EditBox>("inputPassword"));
    base().setWait();
    base().setNetWait(kLoginWait);
    Player::instance().setPid(name.empty() ? loginCfg::instance().defaultUserName() : name);
    // An empty field gives no value: the login takes the development account for it.
    DefaultHelper::LoginData data;
    if (!name.empty()) data.username = name;
    if (!password.empty()) data.password = password;
    data.errorCall = guarded([this](long long code) { onError(code); });
    PlatformManager::instance().getDefaultHelper().Login(std::move(data));
}

// Every failed login ends here: the wait layer goes, a tip is chosen by the code and the account
// panel opens. An absent code equals none of the constants, so it gives no tip, and the operator's
// message and kDroppedRet are passed over in silence too.
void LoginSceneUi::onError(std::optional<long long> code) {
    base().cancleWait();
    if (code == DefaultHelper::kWrongPassword) {
        // After a registration the same code means that the name is taken, so isRegist selects the
        // tip. It is lowered here so that the next such failure reads as a wrong password.
        tips(isRegist ? "login_same_name" : "error_pwd_error");
        isRegist = false;
    } else if (code == DefaultHelper::kConnectFailed || code == DefaultHelper::kNoReply) {
        tips("connect_error");
    } else if (code && *code != DefaultHelper::kOperatorMessage && *code != kDroppedRet) {
        // A server's refusal reads as every other request's does.
        CommonDialogTool::tips(Base::refusalText(std::to_string(*code)));
    }
    setState(2);
}

void LoginSceneUi::buttonRegistClick() {
    isRegist = true;
    auto content = BaseUi::make<LoginRegistUserDialog>();
    // The screen keeps the content so that the button callback can read its fields; the callback
    // gives it up again whichever button was pressed.
    registDialog = content;
    std::vector<CommonMsgBoxDialog::Button> buttons{
        {.color = "red", .title = getlocal("cancel"), .index = 1, .pos = 0.7},
        {.color = "blue", .title = getlocal("login_onekey_regist"), .index = 2, .pos = 0.3}};
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("explainBuyTipTitle"), std::move(buttons), std::static_pointer_cast<engine::Node>(content),
        guarded([this](engine::Button&, int place) {
            auto proposal = std::dynamic_pointer_cast<LoginRegistUserDialog>(registDialog);
            registDialog.reset();
            // Place 2 is the register button. It copies the two texts into the account panel and
            // opens it; nothing is sent until the player presses login there.
            if (place != 2 || !proposal) return;
            const auto result = proposal->getResult();
            tips("login_regist_ok");
            setState(2);
            if (auto* input = field<engine::EditBox>("inputUserName")) input->setText(result.userName);
            if (auto* input = field<engine::EditBox>("inputPassword")) input->setText(result.passWord);
        }));
    // Shown on the screen itself, without the dialog stack's opening animation.
    addChild(box, kMaintainZOrder);
}

// Both password boxes are emptied on each opening, so passwords typed earlier do not reappear; the
// name in oldPassinput stays.
void LoginSceneUi::buttonChangePassClick() {
    if (auto* input = field<engine::EditBox>("newPassinput")) input->setText("");
    if (auto* input = field<engine::EditBox>("againPassinput")) input->setText("");
    setState(3);
}

void LoginSceneUi::buttonBackClick() {
    setState(2);
}

void LoginSceneUi::buttonModifyClick() {
    // The locals carry the real meaning of the boxes: oldPassinput holds the name, newPassinput
    // the current password and againPassinput the new one.
    const std::string name = textOfBox(field<engine::EditBox>("oldPassinput"));
    const std::string current = textOfBox(field<engine::EditBox>("newPassinput"));
    const std::string next = textOfBox(field<engine::EditBox>("againPassinput"));
    if (name.empty() || current.empty() || next.empty()) {
        tips("error_pwd_none");
        return;
    }
    const auto& zone = base().curZoneID;
    // The gate page reads the passwords from the query; each value is encoded, and the address, which
    // carries them, is never logged.
    DefaultHttpRequest(serverCfg().gateUrl + kPasswordPage + "?" +
                           engine::urlQuery({{"username", name},
                                             {"oldpassword", current},
                                             {"newpassword", next},
                                             {"zoneid", zone ? std::to_string(*zone) : std::string()}}),
                       guarded([this](const std::string& reply) { changePasswordDone(reply); }));
}

void LoginSceneUi::changePasswordDone(const std::string& reply) {
    auto decoded = engine::decodeJson(reply);
    // A reply that does not decode, or has no whole "ret", leaves this empty. It then matches none
    // of the codes below and ends in the connection tip.
    const auto ret = decoded ? engine::wholeOf(engine::member(*decoded, "ret"), "ret") : std::nullopt;
    if (ret == 0) {
        tips("login_modify_success");
        const std::string next = textOfBox(field<engine::EditBox>("againPassinput"));
        if (auto* input = field<engine::EditBox>("inputPassword")) input->setText(next);
        UserDefaultXML(kUserNameKey, textOfBox(field<engine::EditBox>("inputUserName")), "set");
        // The new password goes into the login box as well as the secure store, so the next login
        // uses it without being typed again.
        engine::SecureStore::current().set(kPasswordKey, next);
        setState(2);
    } else if (ret == -104) {
        tips("error_user_not_found");
    } else if (ret == DefaultHelper::kWrongPassword) {
        tips("error_pwd_error");
    } else {
        tips("connect_error");
    }
}

void LoginSceneUi::setDebugModel() {
    setState(2);
    if (auto* input = field<engine::EditBox>("inputUserName"))
        input->setText(store().getString(kUserNameKey));
}

// --- The login road

void LoginSceneUi::AutoLogin() {
    // The stored id chooses the road: the account id logs in with the panel's fields, the
    // single-login marker asks for the plug-in list again, and an id in the login-type table goes
    // straight to that plug-in. Any other id starts nothing, and the player logs in by hand.
    const std::string plugin = UserDefaultXML(kPluginIdKey, kNoPluginId);
    if (plugin == kNoPluginId) return;
    if (plugin == kAccountPluginId) {
        loginWithPanelFields();
    } else if (plugin == kSingleLoginPluginId) {
        callLoginBtn();
    } else if (loginTypeCfg::has(plugin)) {
        waitForLogin();
        platformLogin(plugin, true);
    }
}

// --- The functions the native side calls

void loginCallBack(const std::optional<std::string>& pid, const std::optional<std::string>& prefix,
                   const std::optional<std::string>& facebookId) {
    // The native side's report of a platform login. It serves two purposes: for a player who asked
    // to bind an account it starts the binding, and for one not yet in the game it leads to the
    // game login.
    waitForLogin();
    if (facebookId && !facebookId->empty()) Player::instance().setFbID(*facebookId);
    bindUserReq(pid, prefix);
    // A binding is made from inside the game, so the login steps below must not replace the pid of
    // a player who is already there.
    if (isLoggedIn()) return;
    // Without a pid every such login would share one made-up account.
    if (!pid || pid->empty()) {
        engine::log("login: the platform's login names no account; the login fails");
        base().cancleWait();
        tips("error_login_feild");
        return;
    }
    // A missing prefix adds nothing here, whereas bindUserReq puts "GUEST_" in its place.
    const std::string account = prefix.value_or("") + *pid;
    Player::instance().setPid(account);
    Player::instance().setPidNoPix(*pid);
    if (isJapanese()) {
        if (prefix == "GC_") {
            _loginStatus = 1;
            UserDefaultXML(LoginSceneUi::kPluginIdKey, "500000", "set");
        } else if (prefix == "") {
            _loginStatus = 2;
            UserDefaultXML(LoginSceneUi::kPluginIdKey, "300002", "set");
        } else {
            _loginStatus = 0;
        }
        platLoginSuccessCallBack();
        return;
    }
    gameLogin(account);
}

// With no remembered accounts the game login follows at once. Otherwise the wait layer comes down
// and, on the "jp" edition, the login screen shows the status, leaving the player free to pick a
// server before entering.
void platLoginSuccessCallBack() {
    if (checkUserPid()) {
        SetWaitLoading(LoginSceneUi::kLoginWait);
        gameLogin(Player::instance().getPid().value_or(""));
        return;
    }
    if (isJapanese())
        if (auto* screen = runningLoginScreen()) screen->showLoginStatus();
    base().cancleWait();
}

// Despite its name it does not look at the pid: it is true when no remembered accounts are stored.
bool checkUserPid() {
    return store().getString(LoginSceneUi::kAccountsKey).empty();
}

void bindUserReq(const std::optional<std::string>& pid, const std::optional<std::string>& prefix) {
    auto& misc = Misc::instance();
    // loginCallBack calls this for every platform login, so without the flag an ordinary login
    // would be sent as a binding.
    if (!misc.getIsBindLogin()) return;
    const std::string id = pid.value_or("");
    if (id.empty()) {
        // The bare prefix names no platform account: nothing is bound to it.
        engine::log("binding: the platform's login names no account; nothing is bound");
        base().cancleWait();
        tips("bindAccout_fail");
        misc.setIsBindLogin(false);
        return;
    }
    // The reply handler gets copies of both forms of the id and uses no screen, so it works
    // wherever the player is when the gate answers.
    const std::string newPid = prefix.value_or("GUEST_") + id;
    const auto& zone = base().curZoneID;
    // Who binds what is the gate's to check (docs/protocol.md) against the session's token, which goes with
    // the request as it goes with every game request; the address, which carries the token and names the
    // accounts, is never logged.
    DefaultHttpRequest(serverCfg().gateUrl + kBindPage + "?" +
                           engine::urlQuery({{"uid", Player::instance().uidText()},
                                             {"zoneid", zone ? std::to_string(*zone) : std::string()},
                                             {"new_pid", newPid},
                                             {"access_token", base().access_token.value_or("")}}),
                       [id, newPid](const std::string& reply) { bindUserDone(reply, id, newPid); });
}

void logoutCallBack() {
    PlatformManager::instance().LoginOutCallBack();
}

// The payment's text is not used; success and failure alike just take the wait layer down.
void PlatPayCallBack(const std::string&) {
    base().cancleWait();
}

void payfailCallBack() {
    base().cancleWait();
}

// Registers the functions under the global names the native side calls, so renaming one here means
// renaming it there. The handlers use free functions and hold no pointer to a screen; those that
// need one look up the running screen when they are called.
void registerLoginCallbacks(engine::PhoneBridge& bridge) {
    auto argument = [](const nlohmann::json& args, std::size_t i) {
        return LoginScene::nativeArgument(args, i);
    };
    bridge.setGlobal("loginCallBack", [argument](const nlohmann::json& args) {
        loginCallBack(argument(args, 0), argument(args, 1), argument(args, 2));
    });
    bridge.setGlobal("platLoginSuccessCallBack", [](const nlohmann::json&) { platLoginSuccessCallBack(); });
    // The answer is not handed back to the native side through this entry; the call has no other
    // effect.
    bridge.setGlobal("checkUserPid", [](const nlohmann::json&) { checkUserPid(); });
    bridge.setGlobal("bindUserReq", [argument](const nlohmann::json& args) {
        bindUserReq(argument(args, 0), argument(args, 1));
    });
    bridge.setGlobal("logoutCallBack", [](const nlohmann::json&) { logoutCallBack(); });
    bridge.setGlobal("PlatPayCallBack", [argument](const nlohmann::json& args) {
        PlatPayCallBack(argument(args, 0).value_or(""));
    });
    bridge.setGlobal("payfailCallBack", [](const nlohmann::json&) { payfailCallBack(); });
}
