/*
 * Shows a request for a store review with its rewards, then claims them. A single flag splits the
 * go button into two stages: the first press opens the review address and relabels the button, the
 * next sends the claim. The reply decides whether the reward window replaces this dialog. The same
 * configured reward text feeds both the preview cells and the final window.
 */
#include "app/ui/commonDialog/CommonCommentDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/JsonRead.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, CommonCommentDialog);

namespace {
std::string commentReward() {
    return engine::valueText(gameCfg::get("commentReward"));
}
}  // namespace

CommonCommentDialog::CommonCommentDialog() : BaseDialog(uiPath("commonDialog", "CommonCommentDialog")) {
    setHandler("refuseButtonClick", [this] { close(); });
    FLEET_HANDLERS(CommonCommentDialog, commentButtonClick);
}

// The address is read from the running platform's row at each call. The iOS 7 entry wins whenever
// it has text, and the result is empty when neither entry has any.
std::string CommonCommentDialog::reviewAddress() {
    const PlatCfg::Row& row = platCfg().running();
    const std::string ios7 = row.text("commentUrlForIOS7");
    return ios7.empty() ? row.text("commentUrl") : ios7;
}

void CommonCommentDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi()))
        frame->setTitle(getlocal("comment_title"));
    setLocalStringForLabel("contentLabel", "comment_content");
    setLocalStringForLabel("displayLabel", "comment_display");
    setLocalStringForButton("refuseButton", "comment_refuse");
    setLocalStringForButton("commentButton", "comment_goto");
    auto* panel = field("dialogPanel");
    auto* anchor = field("rewardNode");
    // Without the panel or the anchor the dialog still opens with its texts, only without the
    // reward cells.
    if (!panel || !anchor) return;
    int placed = 0;
    for (const std::string& reward : Split(commentReward(), "|")) {
        if (reward.empty()) continue;
        auto cell = CommonItemCell::create(1, reward);
        // The anchor marks the middle cell: placed counts 0, 1, 2 give offsets of -200, 0 and 200.
        // Empty pieces of the text are skipped before counting, so they leave no gap in the row.
        cell->setPosition(anchor->position().x + (placed - 1) * kRewardSpacing, anchor->position().y);
        panel->addChild(cell);
        if (++placed == kRewards) break;
    }
}

void CommonCommentDialog::commentButtonClick() {
    auto* button = field<engine::Button>("commentButton");
    if (!isComment_) {
        setLocalStringForButton("commentButton", "tomorrow_receiveButton");
        isComment_ = true;
        // An edition without a review page opens nothing; the claim still follows.
        if (const std::string address = reviewAddress(); !address.empty())
            engine::UrlOpener::current().openUrl(address);
        return;
    }
    // Disabled before the request goes out, so that a further press cannot send a second claim
    // while the reply is pending.
    if (button) button->setEnabled(false);
    requests().getCommentReward([this](const engine::Reply& reply) {
        // A reply that arrives after the dialog has closed still goes through the server check,
        // but no reward window is opened for it.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        if (!base().checkServerData(reply).first) return;
        // Holds a reference to the dialog until the block ends, so that close() cannot destroy it
        // while its own code is still running.
        auto keep = shared_from_this();
        BaseUi::make<CommonGetRewardDialog>(getlocal("comment_title"), commentReward(), 1)->show();
        close();
    });
}
