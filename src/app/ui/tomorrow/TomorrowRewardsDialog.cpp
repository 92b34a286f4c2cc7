/*
 * Rereads the gift's record on each tick and picks one of two panels from its flag and the server
 * clock. The dialog keeps no state of its own between ticks, so a changed record shows at the next
 * one. The claim button sends the request, and its success leads to the reward popup and the
 * close.
 */
#include "app/ui/tomorrow/TomorrowRewardsDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/GameEvent.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, TomorrowRewardsDialog);

static const DialogOpener dialogOpener{"TomorrowRewardsDialog"};

TomorrowRewardsDialog::TomorrowRewardsDialog() : BaseDialog(uiPath("tomorrow", "TomorrowRewardsDialog")) {
    FLEET_HANDLERS(TomorrowRewardsDialog, receiveButtonClick);
}

void TomorrowRewardsDialog::bindLocalString() {
    setLocalStringForLabel("titleLabelText", "tomorrow_title");
    setLocalStringForLabel("titleLabel", "tomorrow_desc");
    setLocalStringForButton("receiveButton", "tomorrow_receiveButton");
}

void TomorrowRewardsDialog::bindUiNode() {
    // Draws the right panel at once, so the layout's own state does not stand until the first
    // timed tick.
    tick(0);
}

void TomorrowRewardsDialog::tick(double) {
    const nlohmann::json& gift = GameEvent::instance().getTomorrowData();
    const auto flag = engine::numberOf(engine::member(gift, "flag"));
    const auto start = engine::numberOf(engine::member(gift, "st"));
    const auto end = engine::numberOf(engine::member(gift, "et"));
    const auto now = static_cast<double>(base().serverTime);
    // A claimed gift or a record that lacks one of the numbers counts as over before the start is
    // looked at. Both ends belong to the window: with `st` 100 and `et` 200, 99 shows 1 second to
    // the opening, 100 shows 100 left, 200 shows 0 left with the button still enabled, and 201 is
    // over.
    if (!flag || *flag != 0 || !start || !end || now > *end) return showOver();
    if (now < *start) return showWindow("tomorrow_startIn", *start - now, false);
    showWindow("tomorrow_endIn", *end - now, true);
}

// Sets both panels and the button on each call, as showOver does, so either can follow the other
// whatever was shown before.
void TomorrowRewardsDialog::showWindow(const char* captionKey, double seconds, bool open) {
    setShown(findField("rewardInfo1Panel"), true);
    setShown(findField("rewardInfo2Panel"), false);
    setLocalStringForLabel("Info1LabelTitle", captionKey);
    setStringForLabel("Info1LabelTime", formatSecond(seconds));
    if (auto* button = field<engine::Button>("receiveButton")) {
        button->setEnabled(open);
        button->setBright(open);
    }
}

void TomorrowRewardsDialog::showOver() {
    setShown(findField("rewardInfo1Panel"), false);
    setShown(findField("rewardInfo2Panel"), true);
    setLocalStringForLabel("Info2Label", "tomorrow_over");
    if (auto* button = field<engine::Button>("receiveButton")) {
        button->setEnabled(false);
        button->setBright(false);
    }
}

void TomorrowRewardsDialog::receiveButtonClick() {
    // The popup lists the configured rewards; the reply's own data is not read.
    requests().reqEventtomorrow(onSuccess([this](const nlohmann::json&) {
        BaseUi::make<CommonGetRewardDialog>(getlocal("congratulates_get"),
                                            engine::valueText(gameCfg::get("tomorrowRewards")), 1)
            ->show();
        close();
    }));
}
