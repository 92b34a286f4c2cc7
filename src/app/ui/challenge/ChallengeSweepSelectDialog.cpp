/*
 * Asks for one of two sweep sizes and passes the choice on through a callback. The opener supplies
 * a number and two callbacks; the number only words the larger button, and what a choice does is
 * up to its callback. Both buttons end in choose, which runs the callback and then closes the box.
 * The sweeps left come from the progress model in fastTick, independent of the opener's number.
 */
#include "app/ui/challenge/ChallengeSweepSelectDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"

namespace {

std::shared_ptr<BaseUi> makeDialog(long long leftNum, ChallengeSweepSelectDialog::Callback oneCallback,
                                   ChallengeSweepSelectDialog::Callback fiveCallback) {
    return BaseUi::make<ChallengeSweepSelectDialog>(leftNum, std::move(oneCallback), std::move(fiveCallback));
}
const engine::ClassRegistrar<BaseUi, ChallengeSweepSelectDialog> registrar{"ChallengeSweepSelectDialog",
                                                                           &makeDialog};
// The driver passes two empty callbacks, so in a box opened this way the buttons leave it open and
// do nothing.
const DevOpener devOpener{"ChallengeSweepSelectDialog",
                          {.arguments = {{"sweepsLeft", DevOpener::Kind::Number}},
                           .sample = "5",
                           .make = [](const nlohmann::json& args) {
                               return makeDialog(engine::wholeOr(args.at(0), 0, "sweepsLeft"), {}, {});
                           }}};

}  // namespace

ChallengeSweepSelectDialog::ChallengeSweepSelectDialog(long long leftNum, Callback oneCallback,
                                                       Callback fiveCallback)
    : BaseDialog(uiPath("challenge", "ChallengeSweepSelectDialog")), leftNum_(leftNum) {
    setCallback(std::move(oneCallback), std::move(fiveCallback));
    FLEET_HANDLERS(ChallengeSweepSelectDialog, sweepButtonClick, sweepFiveButtonClick);
}

// Both callbacks are replaced together; passing an empty one turns its button off.
void ChallengeSweepSelectDialog::setCallback(Callback oneCallback, Callback fiveCallback) {
    oneCallback_ = std::move(oneCallback);
    fiveCallback_ = std::move(fiveCallback);
}

void ChallengeSweepSelectDialog::init() {
    BaseDialog::init();
    resetLayout();
}

void ChallengeSweepSelectDialog::resetLayout() {
    const engine::Size screen = engine::Director::instance().winSize();
    if (auto* root = findField("rootPanel")) root->setContentSize(screen);
    if (auto* box = findField("dialogPanel")) {
        box->setAnchorPoint({0.5, 0.5});
        box->setPosition(screen.width / 2, screen.height / 2);
    }
}

void ChallengeSweepSelectDialog::bindLocalString() {
    setLocalStringForLabel("sweepTitleLabel", "challenge_saodang");
    setStringForButton("sweepButton", getlocal("challenge_muti_saodang", {1}));
    setLocalStringForLabel("vipInfoLabel", "vip_sweep_count");
    // The offer is capped at five: 3 left words the button with 3, and 8 left with 5. The text is
    // made here, so a later setLeftNum changes the stored number but not the button.
    setStringForButton("sweepFiveButton",
                       getlocal("challenge_muti_saodang", {std::min(leftNum_, kMostSweeps)}));
}

void ChallengeSweepSelectDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    const long long left = Challenge::instance().getLastSweepCount();
    // The label is rewritten only when the count differs from the one last seen under this key,
    // not in every frame. A count of -1 means no limit and shows a text instead.
    onValueChange("sweepsLeft", left, [this, left] {
        setStringForLabel("infoLabel",
                          getlocal("challenge_leftSweepItemCount",
                                   {left == -1 ? LocalValue(getlocal("vip_times")) : LocalValue(left)}));
    });
}

void ChallengeSweepSelectDialog::sweepButtonClick() {
    choose(oneCallback_);
}

void ChallengeSweepSelectDialog::sweepFiveButtonClick() {
    choose(fiveCallback_);
}

void ChallengeSweepSelectDialog::choose(const Callback& callback) {
    // Without a callback the box stays open, as the close below is not reached.
    if (!callback) return;
    // The parameter refers to a member, and the callback may call setCallback and so replace that
    // member while it runs. The copy keeps the running function and what it captured alive until
    // it returns.
    const Callback chosen = callback;
    chosen();
    close();
}
