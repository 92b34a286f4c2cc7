/*
 * Draws the player's VIP progress from `Player` and the VIP table. `fastTick` compares the level
 * and the recharged total with the values last seen and calls `setPlayerVipUI` when either moved,
 * which rewrites the picture, labels and bar together. The button only forwards to the callback
 * its host supplied.
 */
#include "app/ui/charge/ChargePlayerVipUi.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, ChargePlayerVipUi);

ChargePlayerVipUi::ChargePlayerVipUi(std::function<void()> callback)
    : BaseUi(uiPath("charge", "ChargePlayerVipUi")), callback_(std::move(callback)) {
    FLEET_HANDLERS(ChargePlayerVipUi, rechargeButtonClick);
}

void ChargePlayerVipUi::bindLocalString() {
    setLocalStringForLabel("rechargingTitleLabel", "vip_rechargeTitle");
    setLocalStringForLabel("upgradedTitleLabel", "vip_upgraded");
    setLocalStringForButton("rechargeButton", "recharge");
}

// Writes the same button as `bindLocalString`, so whichever runs last decides the title.
void ChargePlayerVipUi::setButtonName(const std::string& textKey) {
    setLocalStringForButton("rechargeButton", textKey);
}

void ChargePlayerVipUi::rechargeButtonClick() {
    if (callback_) callback_();
}

void ChargePlayerVipUi::fastTick(double) {
    // Both checks run before the test. Joined directly with ||, a changed level would leave the
    // new amount unrecorded and cause a second redraw on the next tick.
    const bool level = onValueChange("playerVipLv", std::max(0LL, Player::instance().vip()));
    const bool amount = onValueChange("playerGem", std::max(0LL, Player::instance().buyg()));
    if (level || amount) setPlayerVipUI();
}

void ChargePlayerVipUi::setPlayerVipUI() {
    const long long top = vipCfg::highestLevel();
    const long long level = std::max(0LL, Player::instance().vip());
    const long long amount = std::max(0LL, Player::instance().buyg());
    // The picture is capped at the top level and the target never passes it: with a top of 10,
    // level 3 shows 3 and aims at 4, while level 12 shows 10 and aims at 10.
    const long long shown = std::min(level, top);
    if (level >= top) atTop_ = true;
    const long long next = level >= top ? top : level + 1;
    const long long need = engine::wholeOr(engine::member(vipCfg::row(next), "costCash"), 0, "costCash");

    if (auto* picture = dynamic_cast<engine::Sprite*>(field("vipLevelImage")))
        loadTextureForSprite(
            picture, "ccs/UiImages/mainUiFeeling/commonPanelParts_txt_vip_" + std::to_string(shown) + ".png");
    setStringForLabel("vipBarLabel", getlocal("vip_progress", {amount, need}));
    setStringForLabel("rechargingValueLabel", std::to_string(need - amount));
    setStringForLabel("upgradedValueLabel", getlocal("vip_level", {next}));
    // The need is tested before it divides. With 125 of 500 the bar stands at 25; an amount above
    // the need stops at 100.
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(field("vipProgress")))
        bar->setPercentage(need <= 0 ? 100.0 : std::min(100.0, 100.0 * static_cast<double>(amount) / need));
    if (auto* line = field("vipUpgradeView")) line->setVisible(!atTop_);
}
