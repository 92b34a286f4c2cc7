/*
 * Puts a button for each of two login types on a panel and passes the tapped type to the iOS side.
 * The types are fixed at construction; init sets up the touch areas and builds the buttons from
 * the login-type table, and a tap runs through chosen, which ends in close. The layer needs a
 * separate call of show to get onto the running scene.
 */
#include "app/ui/login/ChooseLoginTypeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/loginTypeCfg.h"
#include "app/dev/DevOpener.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/ios/IosHelper.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {

constexpr const char* kLoginFolder = "ccs/UiImages/login/";
constexpr const char* kButtonFolder = "ccs/UiImages/image9/";
// The two buttons stand one above the other in the panel's coordinates, 120 apart.
constexpr engine::Vec2 kFirstAt{200, 260};
constexpr engine::Vec2 kSecondAt{200, 140};
constexpr engine::Vec2 kTextShift{20, 8};

const engine::ClassRegistrar<BaseUi, ChooseLoginTypeDialog> registrar{
    "ChooseLoginTypeDialog", [](const nlohmann::json& args) {
        std::vector<std::string> types;
        // The types are the array in the first argument. An item that yields no text is skipped,
        // so a list of two with one such item leaves one type, and init then creates no button.
        if (args.is_array() && !args.empty())
            for (const auto& item : engine::arrayOr(args[0]))
                if (auto text = engine::textOf(item)) types.push_back(*text);
        return BaseUi::make<ChooseLoginTypeDialog>(types);
    }};
const DevOpener devOpener{"ChooseLoginTypeDialog", {.arguments = {{"types", DevOpener::Kind::Json, true}}}};

bool isIos() {
    const auto target = PlatformManager::instance().target();
    return target == engine::TargetPlatform::IPhone || target == engine::TargetPlatform::IPad;
}

}  // namespace

ChooseLoginTypeDialog::ChooseLoginTypeDialog(std::vector<std::string> types)
    : BaseUi(uiPath("login", "ChooseLoginTypeDialog")), types_(std::move(types)) {}

void ChooseLoginTypeDialog::init() {
    BaseUi::init();
    if (auto* dim = field<engine::Panel>("rootPanel")) {
        dim->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
        dim->setBackgroundColor({0, 0, 0});
        dim->setBackgroundColorOpacity(kDim);
        dim->setTouchEnabled(true);
        dim->setSwallowTouches(true);
        dim->addTouchEventListener(guarded([this](engine::Widget&, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) close();
        }));
    }
    // The panel swallows its own touches, so that a tap on it does not reach the dim, whose
    // listener would close the layer.
    if (auto* panel = field<engine::Widget>("landFloor")) {
        panel->setTouchEnabled(true);
        panel->setSwallowTouches(true);
    }
    // With another number of types the panel stays without buttons, and a touch on the dim still
    // closes the layer.
    if (types_.size() != 2) return;
    createButton(types_[0], kFirstAt);
    createButton(types_[1], kSecondAt);
}

void ChooseLoginTypeDialog::createButton(const std::string& type, engine::Vec2 at) {
    auto* panel = findField("landFloor");
    if (!panel) return;
    const nlohmann::json& row = loginTypeCfg::get(type);
    auto text = [&](const char* key) { return engine::textOr(engine::member(row, key)); };
    const bool own = !text("loginBg").empty();
    // A row whose loginBg is "a.png" gives "ccs/UiImages/login/a.png". A row without loginBg takes
    // its limg from the shared button folder and uses that one picture for the pressed state too.
    const std::string normal = own ? kLoginFolder + text("loginBg") : kButtonFolder + text("limg");
    const std::string pressed = own ? kLoginFolder + text("loginBgPress") : normal;
    auto button = engine::Button::create(normal, pressed, pressed, engine::TextureType::Frame);
    button->setName(type);
    button->setTitleFontSize(kTitleSize);
    button->setPosition(at);
    // The closure keeps its own copy of the type, so it does not depend on the reference passed in
    // here.
    button->addClickEventListener(guarded([this, type](engine::Widget&) { chosen(type); }));
    auto label = engine::Label::create(own ? getlocal(text("loginText")) : text("str"), getFont(), kTextSize);
    label->setTextColor({0, 0, 0, 255});
    label->enableShadow({255, 255, 255, 255}, {0, -2});
    // The label is placed relative to the button's size: on a button of 200 by 80 it stands at
    // (120, 48).
    label->setPosition(button->contentSize().width / 2 + kTextShift.x,
                       button->contentSize().height / 2 + kTextShift.y);
    button->addChild(label);
    panel->addChild(button);
}

void ChooseLoginTypeDialog::chosen(const std::string& type) {
    if (isIos()) IosHelper::callDefault("loginWithType", {{"loginType", type}});
    close();
}

void ChooseLoginTypeDialog::show() {
    // Without a running scene nothing is added. shared_from_this requires that a shared_ptr
    // already owns the dialog.
    if (auto scene = engine::Director::instance().runningScene()) scene->addChild(shared_from_this(), kOrder);
}

void ChooseLoginTypeDialog::close() {
    removeFromParent();
}
