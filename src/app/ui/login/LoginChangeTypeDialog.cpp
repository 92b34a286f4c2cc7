/*
 * Builds the dialog that lets a player leave the stored login type for another one. The public
 * constructor turns the offered ids into an ordered list and one proposed id, hands the list to
 * the base dialog and keeps the id in loginType_. createList then draws the confirmation row for
 * that id and, from the second list entry on, the type buttons; the confirm button passes
 * loginType_ to tapType.
 */
#include "app/ui/login/LoginChangeTypeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/AccountUtils.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/loginTypeCfg.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {

constexpr const char* kPluginIdKey = "login_pluginId";
constexpr int kTextSize = 24;

std::shared_ptr<engine::Button> rowButton(const std::string& colour, const std::string& title) {
    const std::string normal = "ccs/UiImages/image9/common_btn_" + colour + "_0.png";
    const std::string pressed = "ccs/UiImages/image9/common_btn_" + colour + "_1.png";
    auto button = engine::Button::create(normal, pressed, pressed, engine::TextureType::Frame);
    button->setTitleFontName(getFont());
    button->setTitleFontSize(kTextSize);
    button->setTitleText(title);
    return button;
}

const engine::ClassRegistrar<BaseUi, LoginChangeTypeDialog> registrar{
    "LoginChangeTypeDialog", [](const nlohmann::json& args) {
        // Without a leading array argument the dialog is still made, with no offered ids; entries
        // that give no text are skipped.
        std::vector<std::string> plugins;
        if (args.is_array() && !args.empty())
            for (const auto& item : engine::arrayOr(args[0]))
                if (auto text = engine::textOf(item)) plugins.push_back(*text);
        return BaseUi::make<LoginChangeTypeDialog>(nullptr, plugins, 0);
    }};
const DevOpener devOpener{"LoginChangeTypeDialog", {.arguments = {{"plugins", DevOpener::Kind::Json, true}}}};

}  // namespace

// With "a" stored and {"b", "a", "c"} offered, the list becomes {"a", "b", "c"} and the other id
// "c". The stored id leads even when it is not among the offered ones, and when nothing else is
// offered the other id stays "0".
LoginChangeTypeDialog::Offer LoginChangeTypeDialog::storedFirst(const std::vector<std::string>& plugins) {
    const std::string stored = UserDefaultXML(kPluginIdKey, "0");
    Offer offer{{stored}, "0"};
    for (const auto& id : plugins) {
        if (id == stored) continue;
        offer.list.push_back(id);
        offer.other = id;
    }
    return offer;
}

LoginChangeTypeDialog::LoginChangeTypeDialog(Callback callBack, const std::vector<std::string>& plugins, int)
    : LoginChangeTypeDialog(std::move(callBack), storedFirst(plugins)) {}

// The base is built before loginType_, so the list is moved out first; the other id is a separate
// member of the offer and is still whole when its turn comes.
LoginChangeTypeDialog::LoginChangeTypeDialog(Callback callBack, Offer offer)
    : LoginTypeDialog(std::move(callBack), std::move(offer.list)), loginType_(std::move(offer.other)) {}

void LoginChangeTypeDialog::createList() {
    const nlohmann::json& other = loginTypeCfg::get(loginType_);
    createOkAndCancelButtons(
        getlocal("system_tochangeAccount", {engine::textOr(engine::member(other, "str"))}));
    // Entry 0 is the stored id, whose slot 1 the confirmation row takes, so entry 1 goes to slot
    // 2, entry 2 to slot 3 and so on.
    for (std::size_t i = 1; i < pluginList_.size(); ++i)
        createButotn(pluginList_[i], i + 1);
}

void LoginChangeTypeDialog::createOkAndCancelButtons(const std::string& prompt) {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    auto row = engine::Panel::create(kRowSize);
    row->setName("confirmRow");
    row->setAnchorPoint({0.5, 0.5});
    row->setPosition(panel->contentSize().width / 2, slotHeight(1));
    auto label = engine::Label::create(prompt, getFont(), kTextSize);
    label->setName("promptLabel");
    label->setPosition(kRowSize.width / 2, kRowSize.height * 3 / 4);
    row->addChild(label);

    auto cancel = rowButton("blue", getlocal("cancel"));
    cancel->setName("cancelButton");
    cancel->setPosition(kRowSize.width / 4, kRowSize.height / 4);
    cancel->addClickEventListener(guarded([this](engine::Widget&) { close(); }));
    row->addChild(cancel);
    if (loginTypeCfg::get(loginType_).is_object()) {
        auto confirm = rowButton("red", getlocal("confirm"));
        confirm->setName("confirmButton");
        confirm->setPosition(kRowSize.width * 3 / 4, kRowSize.height / 4);
        confirm->addClickEventListener(guarded([this](engine::Widget&) { tapType(loginType_); }));
        row->addChild(confirm);
    }
    panel->addChild(row);
}
