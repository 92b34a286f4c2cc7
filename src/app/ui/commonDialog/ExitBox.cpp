/*
 * Assembles the exit confirmation in one pass: the platform check comes first, then the two
 * buttons, then a content picked by the running scene. The caller gets the finished box and must
 * show it itself. The content is chosen once, at the call, so a box kept across a scene change
 * would still hold the earlier one.
 */
#include "app/ui/commonDialog/ExitBox.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/ui/commonDialog/CommonEscDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/device/DeviceService.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {
// The place of the confirm button in the row.
constexpr int kConfirm = 1;
}  // namespace

std::shared_ptr<BaseDialog> ExitBox::make() {
    const auto target = engine::DeviceService::targetPlatform();
    if (target != engine::TargetPlatform::Linux && target != engine::TargetPlatform::MacOS &&
        target != engine::TargetPlatform::Android)
        return nullptr;
    // Confirm must stay first in this list: neither button gives an index of its own, and the
    // callback knows confirm by `kConfirm`, place 1.
    std::vector<CommonMsgBoxDialog::Button> buttons = {
        {"red", getlocal("confirm"), std::nullopt, 0.3},
        {"blue", getlocal("cancel"), std::nullopt, 0.7},
    };
    CommonMsgBoxDialog::Content content;
    if (engine::Director::instance().runningSceneName() == "MainLoadingScene")
        content = getlocal("esc_Confirm");
    else
        content = std::static_pointer_cast<engine::Node>(BaseUi::make<CommonEscDialog>());
    return BaseUi::make<CommonMsgBoxDialog>(getlocal("explainBuyTipTitle"), std::move(buttons),
                                            std::move(content), [](engine::Button&, int place) {
                                                if (place == kConfirm) requestAppExit();
                                            });
}
