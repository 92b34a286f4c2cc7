/*
 * Gives testers a panel of switches and an account lookup, most of which work through the
 * key-value store. `init` fills the fields and captions from the stored values, and the button
 * handlers write the new values back and change the captions to match. The lookup is the one
 * asynchronous path: the gate's reply passes `isAccountName` before it reaches the out id field,
 * from which the login button takes the name. The edition chosen in the language list comes back
 * through `setGamePlatId`.
 */
#include "app/ui/debugModel/DebugModelDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/loginCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/ios/IosHelper.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/debugModel/ChangeLanguageUi.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/core/Log.h"
#include "engine/core/UrlEncoding.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/FrameRateDisplay.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, DebugModelDialog);

namespace {

constexpr const char* kNamePage = "/gucenter/getname.php";
constexpr double kFieldMargin = 10;
// The push test's local notification: as the app's own reminders, two seconds from now.
constexpr int kPushDelay = 2;
constexpr int kPushTag = 3;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::current();
}

void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}

// An id the platform table does not know gives an empty language, so the label then shows only its
// prefix.
std::string languageOf(const std::string& platId) {
    const PlatCfg::Row* row = platCfg().row(platId);
    return row ? row->text("language") : std::string();
}

// The length of one UTF-8 character starting with `lead`; 0 for a byte that starts none.
std::size_t characterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The lead bytes 0xC0 and 0xC1 could only start overlong forms of ASCII characters, so
    // two-byte characters begin at 0xC2. In the same way four-byte leads end at 0xF4, as Unicode
    // stops at U+10FFFF.
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

DebugModelDialog::DebugModelDialog() : BaseDialog(uiPath("debugModel", "DebugModelDialog")) {
    FLEET_HANDLERS(DebugModelDialog, uidToOutIdButtonClick, loginButtonClick, deleteUpdateButtonClick,
                   errorTipsButtonClick, showFPSButtonClick, pushTestButtonClick, openJOLButtonClick,
                   changeLanguageButtonClick);
}

void DebugModelDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle("Debug Model");
    setStringForButton("deleteUpdateButton", "delete update");
    // The caption names what the next tap will do, not the present state: a stored 1 means the
    // tips are on, so it offers to close them. A missing value counts as off.
    setStringForButton("errorTipsButton",
                       store().getInteger(kErrorTipsKey, 0) == 1 ? "close error tips" : "open error tips");
    setStringForButton("showFPSButton", "show fps");
    setStringForButton("pushTestButton", "push");
    setStringForButton("loginButton", "login");
}

void DebugModelDialog::init() {
    BaseDialog::init();
    // Zone and player id return from the last lookup, while the out id starts empty, so a name has
    // to be looked up or typed before the login button accepts it.
    zoneIdTextField_ = createField("zoneIdPanel", "server", store().getString(kZoneKey));
    uidTextField_ = createField("uidPanel", "uid", store().getString(kUidKey));
    outIdTextField_ = createField("outIdPanel", "out id", "");
    const auto& cfg = loginCfg::instance();
    const long long skip = store().getInteger(LoginSceneUi::kSkipKey, 0);
    // The stored value is compared with two markers from the login configuration. At 0, or at a
    // value matching neither, the button keeps the caption it already has.
    if (skip != 0 && skip == cfg.skipShownMarker())
        setStringForButton("openJOLButton", "closeJOLButton");
    else if (skip != 0 && skip == cfg.skipHiddenMarker())
        setStringForButton("openJOLButton", "openJOLButton");
    showLanguage(getPlatId());
}

std::shared_ptr<engine::EditBox> DebugModelDialog::createField(const char* holder,
                                                               const std::string& placeholder,
                                                               const std::string& text) {
    auto* panel = field(holder);
    // A layout without the holder gives a null field. The handlers allow for that and read such a
    // field as empty text.
    if (!panel) return nullptr;
    const engine::Size size = panel->contentSize();
    // The margin is taken off the whole width and height, so a panel of 300 by 60 gets a box of
    // 290 by 50, centred with 5 to spare on each side.
    auto box = engine::EditBox::create({size.width - kFieldMargin, size.height - kFieldMargin});
    box->setName(std::string(holder) + "Field");
    box->setFont(getFont(), kFieldFontSize);
    box->setPlaceholderFont(getFont(), kFieldFontSize);
    box->setInputMode(engine::EditBox::InputMode::SingleLine);
    box->setPlaceHolder(placeholder);
    box->setText(text);
    box->setPosition(size.width / 2, size.height / 2);
    panel->addChild(box);
    return box;
}

void DebugModelDialog::showLanguage(const std::string& platId) {
    setStringForLabel("languageState", "currentLanguage: " + languageOf(platId));
}

void DebugModelDialog::setGamePlatId(const std::string& id) {
    store().setString(kPlatIdKey, id);
    showLanguage(id);
}

bool DebugModelDialog::isAccountName(const std::string& text) {
    std::size_t characters = 0;
    // Each round consumes one whole character, so the limit counts characters and not bytes: 64
    // three-byte characters pass with 192 bytes. For the bytes C3 A9 the length is 2, A9 is a
    // valid continuation byte, and the count rises by one.
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = characterLength(lead);
        // A character cut off at the end of the text is refused here, before the checks below
        // index its following bytes.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // No control character, line break or delete; no C1 control either.
        if (lead < 0x20 || lead == 0x7F) return false;
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so the second byte tells these controls
        // from printable characters such as C2 A9. Reading it is in range because a C2 lead has
        // already been checked for length 2.
        if (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
        i += length;
    }
    return characters > 0 && characters <= kMaxNameCharacters;
}

void DebugModelDialog::uidToOutIdButtonClick() {
    const std::string zone = zoneIdTextField_ ? zoneIdTextField_->text() : std::string();
    const std::string uid = uidTextField_ ? uidTextField_->text() : std::string();
    // The request only starts here. Zone and player id are stored below without waiting, so they
    // are remembered even if the lookup fails.
    DefaultHttpRequest(
        serverCfg().gateUrl + kNamePage + "?" + engine::urlQuery({{"uid", uid}, {"zoneid", zone}}),
        guarded([this](const std::string& reply) {
            // A refused reply is noted in the log without its text, and whatever stands in the out
            // id field stays there.
            if (!isAccountName(reply)) {
                engine::log("engineering mode: the gate's answer is no account name");
                return;
            }
            if (outIdTextField_) outIdTextField_->setText(reply);
        }));
    store().setString(kZoneKey, zone);
    store().setString(kUidKey, uid);
    store().flush();
}

void DebugModelDialog::loginButtonClick() {
    const std::string name = outIdTextField_ ? outIdTextField_->text() : std::string();
    if (name.empty()) {
        toast("Logon account cannot be empty");
        return;
    }
    // The name is written under the login screen's own key, and flushed, before that screen is
    // switched over by `setDebugModel()`.
    store().setString(LoginSceneUi::kUserNameKey, name);
    store().flush();
    close();
    // The login screen is found through the running scene. If another scene is running, or it has
    // no such screen, the name stays stored and nothing more happens.
    auto* scene = dynamic_cast<LoginScene*>(engine::Director::instance().runningScene().get());
    if (auto* screen = scene ? dynamic_cast<LoginSceneUi*>(scene->loginSceneUi.get()) : nullptr)
        screen->setDebugModel();
}

void DebugModelDialog::deleteUpdateButtonClick() {
    LoginScene::deleteUpdateResource();
    toast("delete update success, restart game.");
}

void DebugModelDialog::errorTipsButtonClick() {
    // `on` is the state before the tap, so everything below uses its opposite. With 1 stored, 0 is
    // written, the caption becomes "open error tips" and the global flag turns false, which
    // applies the change without a restart.
    const bool on = store().getInteger(kErrorTipsKey, 0) == 1;
    store().setInteger(kErrorTipsKey, on ? 0 : 1);
    store().flush();
    setStringForButton("errorTipsButton", on ? "open error tips" : "close error tips");
    _ERROR_TIPS_ENABLED_ = !on;
    toast(on ? "close success, is effected." : "open success, is effected.");
}

void DebugModelDialog::showFPSButtonClick() {
    engine::FrameRateDisplay::show();
    toast("show fps, only current session effected.");
}

void DebugModelDialog::pushTestButtonClick() {
    switch (PlatformManager::instance().target()) {
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            // The toast names the two seconds in fixed text, so `kPushDelay` and that text have to
            // change together.
            IosHelper::callDefault("pushMessage", {{"fireDate", kPushDelay},
                                                   {"tag", kPushTag},
                                                   {"msg", "you recived push message"},
                                                   {"key", "oil"}});
            toast("pushed, please look after 2s, is not recived, means fail.");
            break;
        case engine::TargetPlatform::Android:
            toast("android can't test push.");
            break;
        // The Linux desktop is a desktop build as the Mac one is.
        case engine::TargetPlatform::MacOS:
        case engine::TargetPlatform::Linux:
            toast("mac(player) can't test push.");
            break;
    }
}

void DebugModelDialog::openJOLButtonClick() {
    const auto& cfg = loginCfg::instance();
    const long long skip = store().getInteger(LoginSceneUi::kSkipKey, 0);
    // With no marker stored there is nothing to flip, and the tap does nothing. Otherwise the
    // shown and hidden markers are exchanged, and the caption again names the next action.
    if (skip == 0) return;
    if (skip == cfg.skipShownMarker()) {
        store().setInteger(LoginSceneUi::kSkipKey, cfg.skipHiddenMarker());
        store().flush();
        setStringForButton("openJOLButton", "openJOLButton");
    } else if (skip == cfg.skipHiddenMarker()) {
        store().setInteger(LoginSceneUi::kSkipKey, cfg.skipShownMarker());
        store().flush();
        setStringForButton("openJOLButton", "closeJOLButton");
    }
}

void DebugModelDialog::changeLanguageButtonClick() {
    // The edition list opens only when DEBUG is 2; at other values the tap is silently ignored.
    if (DEBUG != 2) return;
    BaseUi::make<ChangeLanguageUi>(getPlatId(), guarded([this](const std::string& id) { setGamePlatId(id); }))
        ->show();
}
