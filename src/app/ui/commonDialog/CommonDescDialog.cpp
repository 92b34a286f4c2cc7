/*
 * Builds the description box in one static function that both ways in share. The constructor shows
 * the box at once and keeps no hold on it, while the registered maker hands it back unshown.
 */
#include "app/ui/commonDialog/CommonDescDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/MsgBoxContent.h"
#include "engine/ui/Label.h"

CommonDescDialog::CommonDescDialog(const std::string& title, const std::string& text) {
    makeBox(title, text)->show();
}

std::shared_ptr<CommonMsgBoxDialog> CommonDescDialog::makeBox(const std::string& title,
                                                              const std::string& text) {
    // Only the width is fixed; the height passed as 0 sets no limit, so long text wraps at 440 and
    // runs on downwards.
    auto label = engine::Label::create(text, getFont(), kFontSize, {kTextWidth, 0});
    return BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                            std::static_pointer_cast<engine::Node>(label));
}

namespace {
// Made by name from [title, text], the box comes unshown, for whoever shows it.
const engine::ClassRegistrar<BaseUi> registrar{
    "CommonDescDialog", [](const nlohmann::json& args) {
        // Arguments go by position, title at 0 and text at 1, the same order the opener below
        // lists them in.
        return std::static_pointer_cast<BaseUi>(CommonDescDialog::makeBox(
            msg_box_content::textArgument(args, 0), msg_box_content::textArgument(args, 1)));
    }};
const DevOpener devOpener{
    "CommonDescDialog",
    {.arguments = {{"title", DevOpener::Kind::Text, true}, {"text", DevOpener::Kind::Text, true}}}};
}  // namespace
