/*
 * Puts a small server and login box on screen, picks a zone by itself and logs in with the default
 * user name. The constructor only builds the widgets; the first onEnter attaches the tap listeners
 * and starts the chain fetchServerList, serverListDone, login. zoneChosen_ is the state that ties
 * these together: serverListDone sets it once the zone is configured, showServer clears it when
 * given no name, and the login button reads it to choose between logging in and fetching first.
 * The callbacks hold weak references, so an answer that arrives after the box is gone is dropped.
 */
#include "app/scenes/DevLoginUi.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/loginCfg.h"
#include "app/models/Player.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/scenes/LoginScene.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/UrlEncoding.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace {

// The box's pictures are those of the login screen's kind: a framed plate, the server bar's strip and
// the blue button.
constexpr const char* kBoxPicture = "ccs/UiImages/image9/commonPanel_s9_bg_1.png";
constexpr const char* kBarPicture = "ccs/UiImages/commonBg/CommonPanel_img_bg_1.jpg";
constexpr const char* kLoginPicture = "ccs/UiImages/image9/common_btn_blue_0.png";
constexpr const char* kLoginPressedPicture = "ccs/UiImages/image9/common_btn_blue_1.png";
constexpr engine::Size kBox{500, 275};
constexpr engine::Size kBar{440, 60};
// The box's centre, as a fraction of the window's height.
constexpr double kBoxHeight = 0.4;
// Heights inside the box, in its own 275-high frame: the server bar at the top, the account line
// in the middle, the login button at the bottom.
constexpr double kBarY = 210, kAccountY = 140, kLoginY = 60;
constexpr int kTextSize = 24;
constexpr int kButtonTextSize = 25;

// The first group of the server list that has a list of servers, or nullptr.
const nlohmann::json* firstGroup(const nlohmann::json& table) {
    // The result points into the given table, so it is valid only as long as that table lives and
    // stays unchanged.
    for (const auto& group : table)
        if (group.is_object() && group.contains("ko") && group["ko"].is_array()) return &group;
    return nullptr;
}

// An empty pressed picture is allowed; the server bar uses the button this way, without a second
// look.
std::shared_ptr<engine::Button> titledButton(const std::string& picture, const std::string& pressed,
                                             const std::string& title) {
    auto button = engine::Button::create(picture, pressed, "", engine::TextureType::Frame);
    button->setTitleFontName(getFont());
    button->setTitleFontSize(kButtonTextSize);
    button->setTitleText(title);
    return button;
}

}  // namespace

std::shared_ptr<DevLoginUi> DevLoginUi::create(std::shared_ptr<engine::Sprite>) {
    return std::make_shared<DevLoginUi>();
}

// No listener is attached here, because shared_from_this works only once a shared_ptr owns the
// object, which is not yet so during construction.
DevLoginUi::DevLoginUi() {
    const auto win = engine::Director::instance().winSize();
    auto box = engine::ImageView::create(kBoxPicture, engine::TextureType::Frame);
    box->setScale9Enabled(true);
    box->setContentSize(kBox);
    box->setPosition(win.width / 2, win.height * kBoxHeight);
    addChild(box);

    serverButton = titledButton(kBarPicture, "", getlocal("devLogin_serverWait"));
    // The bar gets the fixed size kBar, 440 by 60, instead of the size of its picture.
    serverButton->ignoreContentAdaptWithSize(false);
    serverButton->setContentSize(kBar);
    serverButton->setPosition(kBox.width / 2, kBarY);
    box->addChild(serverButton);

    accountLabel = engine::Label::create(
        getlocal("devLogin_account", {loginCfg::instance().defaultUserName()}), getFont(), kTextSize);
    accountLabel->setPosition(kBox.width / 2, kAccountY);
    box->addChild(accountLabel);

    loginButton = titledButton(kLoginPicture, kLoginPressedPicture, getlocal("login"));
    loginButton->setPosition(kBox.width / 2, kLoginY);
    box->addChild(loginButton);
}

void DevLoginUi::onEnter() {
    engine::Node::onEnter();
    // Entering the scene again must neither add the listeners a second time nor start another
    // login.
    if (started_) return;
    started_ = true;
    if (DEBUG != 2) {
        engine::log("login: this build has no login screen");
        setVisible(false);
        return;
    }
    // The buttons belong to this node, so a shared pointer in their listeners would form a cycle
    // and keep the node alive for good.
    std::weak_ptr<DevLoginUi> self = std::static_pointer_cast<DevLoginUi>(shared_from_this());
    serverButton->addClickEventListener([self](engine::Widget&) {
        if (auto ui = self.lock()) ui->fetchServerList(false);
    });
    loginButton->addClickEventListener([self](engine::Widget&) {
        // Without a zone the tap fetches the list with thenLogIn set, so one tap still leads to a
        // login.
        if (auto ui = self.lock()) ui->zoneChosen_ ? ui->login() : ui->fetchServerList(true);
    });
    fetchServerList(true);
}

void DevLoginUi::fetchServerList(bool thenLogIn) {
    const auto& cfg = serverCfg();
    // The address is chosen anew at each fetch, so a switch of the test environment takes effect
    // at the next tap on the server bar.
    const std::string list = LoginScene::isTestEnvironment() ? cfg.testConfig : cfg.config;
    std::weak_ptr<DevLoginUi> self = std::static_pointer_cast<DevLoginUi>(shared_from_this());
    DefaultHttpRequest(
        list + "?" + engine::urlQuery({{"packageVersion", getPlatVersion()}, {"platId", getPlatId()}}),
        [self, thenLogIn](const std::string& answer) {
            if (auto ui = self.lock()) ui->serverListDone(answer, thenLogIn);
        });
}

// Each exit on a failure calls showServer with an empty name, which also forgets a zone chosen
// earlier; the login button then fetches the list again instead of using the old zone.
void DevLoginUi::serverListDone(const std::string& answer, bool thenLogIn) {
    std::string problem = "not a server list";
    auto table = engine::decodeJson(answer, &problem);
    const nlohmann::json* group = table && table->is_array() ? firstGroup(*table) : nullptr;
    if (!group || (*group)["ko"].empty()) {
        engine::log("login: the gate's answer is ", problem);
        showServer({});
        NetworkToast::show(getlocal("connect_error"));
        return;
    }
    // A group without "openserver" counts as 1, that is open; only a value equal to the number 0
    // means maintenance.
    if (group->value("openserver", nlohmann::json(1)) == 0) {
        showServer({});
        NetworkToast::show(getlocal("server_maintain"));
        return;
    }
    // The table is stored before setServerConfig is asked for one of its zones.
    serverCfg().setServerTable(*table);

    // A server is one comma-separated text: field 4, counted from 0, is the zone number and field
    // 10 the display name. The zone is read as JSON, so "12" gives 12, while "1.5" or a word gives
    // no zone.
    const auto& last = (*group)["ko"].back();
    auto fields = last.is_string() ? Split(last.get<std::string>(), ",") : std::vector<std::string>();
    auto zone = fields.size() >= 5 ? engine::decodeJson(fields[4]) : std::nullopt;
    auto zoneId = zone && zone->is_number_integer() ? engine::wholeOf(*zone, "zone") : std::nullopt;
    // A missing zone number skips setServerConfig. Past this check fields[4] is known to exist,
    // which the fallback below relies on.
    if (!zoneId || !setServerConfig(*zoneId)) {
        engine::log("login: the last server of the list names no zone");
        showServer({});
        NetworkToast::show(getlocal("connect_error"));
        return;
    }
    zoneChosen_ = true;
    base().curZoneServerName = fields.size() >= 11 ? fields[10] : std::string();
    // The zone number stands in for a missing name. The text is therefore not empty here, and
    // showServer leaves zoneChosen_ set.
    showServer(base().curZoneServerName.empty() ? fields[4] : base().curZoneServerName);
    if (thenLogIn) login();
}

void DevLoginUi::login() {
    // The player id is set before the login starts. Only a failure comes back to this node,
    // through errorCall.
    Player::instance().setPid(loginCfg::instance().defaultUserName());
    std::weak_ptr<DevLoginUi> self = std::static_pointer_cast<DevLoginUi>(shared_from_this());
    DefaultHelper::LoginData data;
    data.errorCall = [self](long long code) {
        if (auto ui = self.lock()) ui->onError(code);
    };
    PlatformManager::instance().getDefaultHelper().Login(std::move(data));
}

void DevLoginUi::showServer(const std::string& name) {
    if (name.empty()) zoneChosen_ = false;
    serverButton->setTitleText(name.empty() ? getlocal("devLogin_noServer")
                                            : getlocal("devLogin_server", {name}));
}

void DevLoginUi::onError(long long code) {
    base().cancleWait();
    engine::log("login: the login failed (", code, ")");
    NetworkToast::show(DefaultHelper::failureText(code));
}
