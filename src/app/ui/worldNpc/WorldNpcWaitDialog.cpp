/*
 * Runs the screen where the player waits between attacks on the boss: the clocks, the two buffs,
 * the boss's hit points and the attack itself. Data flows one way: requests refill the record, and
 * `refresh` draws from it, called either by `refreshFrom` on a reply or by `tick` when the record
 * has changed. `tick` also keeps the clocks going against the server time. An attack passes the
 * cool-down and then the window check before it reaches `AttackController`.
 */
#include "app/ui/worldNpc/WorldNpcWaitDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/config/gameConfig/worldBuffCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, WorldNpcWaitDialog);

namespace {
double gems() {
    return Player::instance().gem();
}
}  // namespace

WorldNpcWaitDialog::WorldNpcWaitDialog()
    : WorldNpcScreen(uiPath("worldNpc", "WorldNpcWaitDialog"), {"featuresInfoPanel", "infoLabel", false}) {
    FLEET_HANDLERS(WorldNpcWaitDialog, attButtonClick, buff1ButtonClick, buff2ButtonClick, bossHpButtonClick,
                   infoButtonClick);
}

void WorldNpcWaitDialog::init() {
    WorldNpcScreen::init();
    setLocalStringForButton("attButton", "worldNpc_AttackButton");
    setLocalStringForLabel("timeEndTitleLabel", "worldNpc_timeEndTitle");
    setLocalStringForLabel("alterTitleLabel", "worldNpc_cdTitle");
    setShown(findField("attackPanel"), false);
    // Draws the record at once, so the labels do not wait for the first tick.
    refresh();
}

void WorldNpcWaitDialog::tick(double) {
    // Any reply may have refilled the record (the attack's among them).
    if (onValueChange("record", WorldNpcRecord::current())) refresh();
    // Needed even when the record is the same, since the server time moves on. After a refresh it
    // runs a second time in the same tick, and `onValueChange` then keeps unchanged values from
    // being written again.
    showTimes();
}

// The base part has to be called from here: it draws the skill, the automatic attack's state and
// the rank, which this override would otherwise drop.
void WorldNpcWaitDialog::refresh() {
    WorldNpcScreen::refresh();
    const nlohmann::json& record = WorldNpcRecord::current();
    setStringForLabel("bossNameLabel", WorldNpcRecord::bossTitle(record));
    setStringForLabel("lifebarLabel", WorldNpcRecord::hitPointText(record));
    showBuffs();
    showTimes();
}

void WorldNpcWaitDialog::showTimes() {
    const nlohmann::json& record = WorldNpcRecord::current();
    const long long now = base().serverTime;
    const std::string left = WorldNpcRecord::hoursMinutesSeconds(WorldNpcRecord::secondsToEnd(record, now));
    // The text itself is the compared value, so the label is set when a shown digit changes and
    // not on each tick.
    if (onValueChange("timeEnd", left)) setStringForLabel("timeEndLabel", left);
    const long long cooldown = WorldNpcRecord::cooldownLeft(record, now);
    // The price is redrawn with the seconds because it falls with them. At 0 the panel, the icon
    // and the price are hidden, and their last texts are left as they are.
    if (onValueChange("cooldown", cooldown)) {
        const bool running = cooldown > 0;
        for (const char* node : {"alterInfoPanel", "gemIconSpr", "priceGemLabel"})
            setShown(findField(node), running);
        if (running) {
            setStringForLabel("alterTimeLabel", WorldNpcRecord::hoursMinutesSeconds(cooldown));
            setStringForLabel("priceGemLabel",
                              std::to_string(WorldNpcRecord::speedPrice(static_cast<double>(cooldown))));
        }
    }
}

void WorldNpcWaitDialog::showBuffs() {
    const nlohmann::json& record = WorldNpcRecord::current();
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string n = std::to_string(slot);
        const long long count = WorldNpcRecord::bought(record, slot);
        // The strength is worked out for the purchases made so far, while the button below shows
        // the slot's `gem` price, which does not depend on the count.
        setStringForLabel("buff" + n + "Label",
                          getlocal("worldNpc_BuffTitle" + n,
                                   {worldBuffCfg::shownStrength(slot, static_cast<double>(count))}));
        setStringForLabel("buffNum" + n + "Label",
                          std::to_string(count) + "/" + std::to_string(worldBuffCfg::num(slot)));
        setStringForButton("buff" + n + "Button", getlocal("worldNpc_buffPrice", {worldBuffCfg::gem(slot)}));
    }
}

void WorldNpcWaitDialog::refreshFrom(const engine::Reply& reply) {
    // The reply is handed to `checkServerData` before the parent is tested, so one that arrives
    // after the screen has gone is still processed and only the drawing is skipped.
    auto [ok, envelope] = base().checkServerData(reply);
    if (!ok || !parent()) return;
    refresh();
}

void WorldNpcWaitDialog::buff1ButtonClick() {
    buyBuff(1);
}

void WorldNpcWaitDialog::buff2ButtonClick() {
    buyBuff(2);
}

void WorldNpcWaitDialog::buyBuff(int slot) {
    // The limit is tested before the gems, so a full slot gives the "worldNpc_buffMax" toast even
    // to a player who could not pay. `bought` never exceeds `num`, so this holds exactly when they
    // are equal.
    if (WorldNpcRecord::bought(WorldNpcRecord::current(), slot) >= worldBuffCfg::num(slot)) {
        CommonDialogTool::tips(getlocal("worldNpc_buffMax"));
        return;
    }
    // Holding exactly the price is enough; only fewer gems lead to the recharge offer.
    if (gems() < worldBuffCfg::gem(slot)) {
        RechargeOffer::show();
        return;
    }
    requests().reqWorldNpcBuyBuff(slot, [this](const engine::Reply& reply) { refreshFrom(reply); });
}

void WorldNpcWaitDialog::bossHpButtonClick() {
    requests().reqWorldNpcInfo([this](const engine::Reply& reply) { refreshFrom(reply); });
}

void WorldNpcWaitDialog::infoButtonClick() {
    helpButtonClick();
}

void WorldNpcWaitDialog::attButtonClick() {
    const nlohmann::json& record = WorldNpcRecord::current();
    const long long now = base().serverTime;
    // The cool-down comes first: while one runs, the tap opens the speed-up offer and the fight
    // window is not looked at.
    if (const long long cooldown = WorldNpcRecord::cooldownLeft(record, now); cooldown > 0) {
        offerSpeedUp(cooldown);
        return;
    }
    if (auto key = WorldNpcRecord::outsideWindowKey(record, now)) {
        CommonDialogTool::tips(getlocal(*key));
        return;
    }
    attack();
}

void WorldNpcWaitDialog::offerSpeedUp(long long secondsLeft) {
    // The price is fixed when the box opens and is also the one checked on confirming. With a
    // `pgem` of 0.1, a box opened at 61 seconds keeps 7 gems, though the screen's own label shows
    // 5 once 41 seconds are left.
    const long long price = WorldNpcRecord::speedPrice(static_cast<double>(secondsLeft));
    CommonDialogTool::dialog(
        "", getlocal("worldNpc_speedCD", {price}),
        guarded(
            [this, price](CommonDialog& box) {
                // Closed before the other tests, so the box goes away whether the screen has gone,
                // the gems are short or the request is sent.
                box.close();
                if (!parent()) return;
                if (gems() < static_cast<double>(price)) {
                    RechargeOffer::show();
                    return;
                }
                requests().reqWorldNpcSpeedCD([this](const engine::Reply& reply) { refreshFrom(reply); });
            },
            [](CommonDialog& box) { box.close(); }));
}

void WorldNpcWaitDialog::attack() {
    AttackController::instance().attackworldnpc(
        guarded([this](const nlohmann::json& flag) {
            const std::string shown = engine::valueText(flag);
            // Empty text and "0" are not refusals and stay silent. Any other flag picks its
            // message by its text: 3 gives "worldNpc_flag_3".
            if (shown.empty() || shown == "0") return;
            // A refusal is told only while the fight screen is still there to tell it on.
            if (parent()) CommonDialogTool::tips(getlocal("worldNpc_flag_" + shown));
        }),
        kAttackDelay);
}
