/*
 * Builds the exit confirmation on the platforms that have one and gives it back without showing
 * it. The body depends on the running scene, and the answer arrives through the message box's
 * callback.
 */
#include "app/ui/common/ExitBox.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/ui/common/CommonEscDialog.h"
#include "app/ui/common/CommonMsgBoxDialog.h"
#include "engine/device/DeviceService.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kConfirm = 1;
constexpr int kCancel = 2;
}  // namespace

std::shared_ptr<BaseDialog> ExitBox::make() {
    const auto target = engine::DeviceService::targetPlatform();
    // Other platforms get nullptr, so the caller must test the result.
    if (target != engine::TargetPlatform::Linux && target != engine::TargetPlatform::MacOS &&
        target != engine::TargetPlatform::Android)
        return nullptr;
    std::vector<CommonMsgBoxDialog::Button> buttons = {
        {"red", getlocal("confirm"), kConfirm, 0.3},
        {"blue", getlocal("cancel"), kCancel, 0.7},
    };
    CommonMsgBoxDialog::Content content;
    // During loading the question is a plain text; in other scenes it is the exit panel, cast to
    // Node because that is the type the content variant holds.
    if (engine::Director::instance().runningSceneName() == "MainLoadingScene")
        content = getlocal("esc_Confirm");
    else
        content = std::static_pointer_cast<engine::Node>(BaseUi::make<CommonEscDialog>());
    return BaseUi::make<CommonMsgBoxDialog>(getlocal("explainBuyTipTitle"), std::move(buttons),
                                            std::move(content),
                                            [](const CommonMsgBoxDialog::Button& button, int) {
                                                // The answer is read from the entry's index, not its
                                                // place, so reordering the buttons is harmless.
                                                // Cancel needs no code, as the box closes itself
                                                // after the callback.
                                                if (button.index == kConfirm) requestAppExit();
                                            });
}
