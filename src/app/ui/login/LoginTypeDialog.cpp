/*
 * Turns a list of login plug-in ids into buttons and a tap into one checked id for the callback.
 * `init` calls the subclass's `createList`, which places rows with `createButotn`; a tap goes
 * through `tapType` to the handler of the row's type, and each handler ends in `callFunction`. The
 * stored list decides the spacing, which ids may be sent and the flag given to the callback.
 */
#include "app/ui/login/LoginTypeDialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/loginTypeCfg.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {
constexpr double kPanelHeight = 400;
}  // namespace

LoginTypeDialog::LoginTypeDialog(Callback callBack, std::vector<std::string> plugins)
    : BaseDialog(uiPath("login", "LoginSelectTypeDialog")),
      callBack_(std::move(callBack)),
      pluginList_(std::move(plugins)) {}

void LoginTypeDialog::init() {
    BaseDialog::init();
    setDialogOuterOpacity(0);
    // Comes after the base `init` because the rows look up the layout's panel, and not in the
    // constructor, where the subclass's override could not yet be reached.
    createList();
}

// Three ids divide 400 by 4, so slots 1 to 3 stand at 100, 200 and 300. The added 1 leaves equal
// gaps at both ends and keeps the divisor above zero for an empty list.
double LoginTypeDialog::slotHeight(std::size_t slot) const {
    return static_cast<double>(slot) * kPanelHeight / static_cast<double>(pluginList_.size() + 1);
}

engine::Button* LoginTypeDialog::createButotn(const std::string& pluginId, std::size_t slot) {
    const nlohmann::json& row = loginTypeCfg::get(pluginId);
    auto* panel = field("dialogPanel");
    if (!row.is_object() || !panel) return nullptr;
    const std::string picture = kButtonFolder + engine::textOr(engine::member(row, "limg"));
    auto button = engine::Button::create(picture, picture, picture, engine::TextureType::Frame);
    button->setName(pluginId);
    button->setScale9Enabled(true);
    button->setContentSize(kButtonSize);
    button->setPressedActionEnabled(true);
    button->setTitleFontName(getFont());
    button->setTitleFontSize(kTitleSize);
    button->setTitleText(engine::textOr(engine::member(row, "str")) + getlocal("login_user_login"));
    button->setPosition(panel->contentSize().width / 2, slotHeight(slot));
    // The id is captured by value, because the parameter is a reference that need not outlive this
    // call.
    button->addClickEventListener(guarded([this, pluginId](engine::Widget&) { tapType(pluginId); }));
    auto* made = button.get();
    panel->addChild(button);
    return made;
}

// The result tells only whether the type has a handler: it is true even when `callFunction` then
// refuses the id. An id without a table row has an empty type and ends in the last branch.
bool LoginTypeDialog::tapType(const std::string& pluginId) {
    const std::string type = engine::textOr(engine::member(loginTypeCfg::get(pluginId), "ltype"));
    if (type == "common")
        commonButtonClick(pluginId);
    else if (type == "google")
        googleButtonClick(pluginId);
    else if (type == "facebook")
        faceBookButtonClick(pluginId);
    else if (type == "guest")
        guestButtonClick(pluginId);
    else if (type == "gamecenter")
        gamecenterButtonClick(pluginId);
    else if (type == "autologin")
        callFunction(pluginId);
    else {
        engine::log("login types: the type \"", type, "\" of ", pluginId, " has no handler");
        return false;
    }
    return true;
}

std::optional<std::string> LoginTypeDialog::checkLoginType(const std::string& pluginId) const {
    if (pluginId == "000000" || std::ranges::find(pluginList_, pluginId) != pluginList_.end())
        return pluginId;
    return std::nullopt;
}

void LoginTypeDialog::callFunction(const std::string& pluginId) {
    const auto checked = checkLoginType(pluginId);
    if (!checked) {
        CommonDialogTool::tips(getlocal("login_can_not_find_plat"));
        return;
    }
    // The flag reflects the whole list, not the tapped row: one entry gives false, two or more
    // give true.
    if (callBack_) callBack_(*checked, pluginList_.size() > 1);
    close();
}

void LoginTypeDialog::commonButtonClick(const std::string&) {
    callFunction("000000");
}

// The row's own id is ignored here, so the tap is refused unless "600001" itself is in the list.
void LoginTypeDialog::googleButtonClick(const std::string&) {
    callFunction("600001");
}

void LoginTypeDialog::faceBookButtonClick(const std::string&) {
    callFunction("100104");
}

void LoginTypeDialog::guestButtonClick(const std::string& pluginId) {
    callFunction(pluginId);
}

void LoginTypeDialog::gamecenterButtonClick(const std::string&) {
    callFunction("500000");
}
