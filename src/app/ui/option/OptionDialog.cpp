/*
 * Joins two kinds of switches with a set of service buttons. Music and sound effects change
 * through a server request and are redrawn from Setting once it succeeds, while the two reminders
 * flip at once in the local key-value store. Switch pictures are drawn in drawSwitches alone, from
 * those two sources, so a handler changes the stored value first and redraws afterwards. The
 * service buttons are shown or hidden once, in init, and their handlers pass on to other dialogs,
 * the URL opener or the platform.
 */
#include "app/ui/option/OptionDialog.h"

#include <array>

#include "app/config/AccountUtils.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/MainScene.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/login/LoginSceneUi.h"
#include "app/ui/option/Announcements.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, OptionDialog);

namespace {

constexpr std::array<const char*, 2> kGuestPlugins{"300002", "100106"};

// A key that was never written reads as `missing`, which gives each reminder its own default; a
// stored value other than "1" counts as off.
bool stringOn(const std::string& key, const std::string& missing) {
    return engine::KeyValueStore::current().getString(key, missing) == "1";
}

}  // namespace

OptionDialog::OptionDialog() : BaseDialog(uiPath("option", "OptionDialog")) {
    FLEET_HANDLERS(OptionDialog, musicBgButtonClick, musicEffectButtonClick, pushOilButtonClick,
                   pushArenaButtonClick, noticeButtonClick, opinionButtonClick, changeAccountButtonClick,
                   giftsButtonClick, bindUserButtonClick);
}

bool OptionDialog::isGuestPlugin(const std::string& pluginId) {
    for (const char* guest : kGuestPlugins)
        if (pluginId == guest) return true;
    return false;
}

void OptionDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("system_title"));
        // The frame is handed the dialog's own close, so its close control ends the whole dialog.
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    placeServiceButtons();
    drawSwitches();
}

void OptionDialog::bindLocalString() {
    setLocalStringForLabel("musicBgTitleLabel", "system_musicBgTitle");
    setLocalStringForLabel("musicEffectTitleLabel", "system_musicEffectTitle");
    setLocalStringForLabel("pushOilTitleLabel", "system_pushOilTitle");
    setLocalStringForLabel("pushArenaTitleLabel", "system_pushArenaTitle");
    setLocalStringForLabel("emailLabel", "system_email");
    setLocalStringForLabel("contactLabel", "system_contact");
    setLocalStringForButton("noticeButton", "system_notice");
    setLocalStringForButton("opinionButton", "system_opinion");
    setLocalStringForButton("changeAccountButton", "system_changeAccount");
    setLocalStringForButton("giftsButton", "system_gifts");
    setLocalStringForButton("bindUserButton", "system_bindUser");
}

void OptionDialog::placeServiceButtons() {
    const auto& switches = SwitchRecord::instance();
    const auto shown = [&switches](const char* name) { return !switches.isHidden(name); };
    // One name serves twice: "notice" finds the button noticeButton and also the server switch
    // "notice". Renaming a button in the layout therefore breaks this pairing.
    for (const char* name : {"changeAccount", "notice", "opinion"})
        if (auto* button = field<engine::Button>(std::string(name) + "Button"))
            button->setVisible(shown(name));
    // Binding needs both a bind channel in the running edition and a stored login plug-in that is
    // a guest one.
    const bool binds = !platCfg().running().text("bindChannel").empty() &&
                       isGuestPlugin(UserDefaultXML(LoginSceneUi::kPluginIdKey, LoginSceneUi::kNoPluginId));
    // The gift and bind buttons exclude each other: when binding is offered the gift button is
    // hidden whatever its switch says, and the bind button itself asks no server switch.
    if (auto* gifts = field<engine::Button>("giftsButton")) gifts->setVisible(!binds && shown("gifts"));
    if (auto* bind = field<engine::Button>("bindUserButton")) bind->setVisible(binds);
}

void OptionDialog::drawSwitches() {
    const auto& setting = Setting::instance();
    const auto draw = [this](const char* name, bool on) {
        if (auto* button = field<engine::Button>(name)) button->loadTextureNormal(on ? kOnImage : kOffImage);
    };
    // Only the value 1 counts as on, here and in the click handlers.
    draw("musicBgButton", setting.getMusic() == 1);
    draw("musicEffectButton", setting.getSoundeffect() == 1);
    // These defaults must match the ones the click handlers pass to flipReminder: the oil reminder
    // is on until it is turned off, the arena reminder off until it is turned on.
    draw("pushOilButton", stringOn(kOilKey, "1"));
    draw("pushArenaButton", stringOn(kArenaKey, "0"));
}

// The buttons are not touched before the reply, so a refused request leaves them as they were. The
// success handler redraws from Setting, so it counts on Setting holding the new values by then.
void OptionDialog::setAudio(int type, bool on) {
    requests().setMusicList(onSuccess([this, type, on](const nlohmann::json&) {
                                drawSwitches();
                                if (type == kSoundEffectType) {
                                    // Turning effects off silences those still playing; turning
                                    // them on starts nothing.
                                    if (!on) AudioManger::instance().stopAllEffects();
                                } else if (Setting::instance().getMusic() == 1) {
                                    // The music branch goes by the value in Setting and not by
                                    // `on`, so the sound agrees with the button just drawn.
                                    AudioManger::instance().playBgmByTarget("LoginScene", MainScene::kName);
                                } else {
                                    AudioManger::instance().stopMusic();
                                }
                            }),
                            type, on ? 1 : 0);
}

void OptionDialog::musicBgButtonClick() {
    // Asks for the opposite of the current state: 1 requests off, and any other value requests on.
    setAudio(kMusicType, Setting::instance().getMusic() != 1);
}

void OptionDialog::musicEffectButtonClick() {
    setAudio(kSoundEffectType, Setting::instance().getSoundeffect() != 1);
}

void OptionDialog::flipReminder(const std::string& key, const std::string& missing) {
    auto& store = engine::KeyValueStore::current();
    // The flip starts from the value the player sees, default included. The first tap on an
    // unwritten oil key reads "1" and stores "0"; on an unwritten arena key it reads "0" and
    // stores "1".
    store.setString(key, stringOn(key, missing) ? "0" : "1");
    store.flush();
    drawSwitches();
}

void OptionDialog::pushOilButtonClick() {
    flipReminder(kOilKey, "1");
}

void OptionDialog::pushArenaButtonClick() {
    flipReminder(kArenaKey, "0");
}

void OptionDialog::noticeButtonClick() {
    announcements::open(*this);
}

void OptionDialog::opinionButtonClick() {
    const std::string& url = serverCfg().suggestionUrl;
    // Without a configured feedback address the player gets a short tip, and nothing is opened.
    if (url.empty()) {
        CommonDialogTool::tips(getlocal("unopened"));
        return;
    }
    engine::UrlOpener::current().openUrl(url);
}

void OptionDialog::changeAccountButtonClick() {
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("system_changeAccount"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("cancel"), .index = 1, .pos = 0.3},
            {.color = "blue", .title = getlocal("confirm"), .index = 2, .pos = 0.7}},
        getlocal("system_changeAccountTip"), [](engine::Button&, int place) {
            // Place 2 is the confirm button, second in the list above and with index 2; cancel
            // does nothing here.
            if (place == 2) PlatformManager::instance().LoginOut();
        });
    box->show();
}

void OptionDialog::giftsButtonClick() {
    BaseUi::make<ActivationCodeDialog>(std::nullopt, std::nullopt)->show();
}

void OptionDialog::bindUserButtonClick() {
    const std::string channel = platCfg().running().text("bindChannel");
    // The button is hidden without a channel, yet the handler is public and checks for itself, so
    // a direct call cannot begin a binding with an empty login type.
    if (channel.empty()) return;
    auto& misc = Misc::instance();
    // The bind flag and the channel are stored before Login is called, so that the callback finds
    // them however early it comes.
    misc.setIsBindLogin(true);
    misc.setBindLoginType(channel);
    // The platform reports the new account through the global login callback, which binds it.
    LoginRequest request;
    request.plat = channel;
    PlatformManager::instance().Login(request);
}
