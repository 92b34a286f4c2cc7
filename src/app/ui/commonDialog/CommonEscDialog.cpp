/*
 * Fills the exit confirmation's labels from the player, arena, expedition and command centre
 * models and the config tables. `bindLocalString` writes the fixed captions, `bindUiNode` the
 * counts, and `tick` rewrites the two countdowns. Figures read from JSON go through `wholeOr` with
 * 0 as the fallback, so data that has not arrived shows as 0 instead of stopping the dialog.
 */
#include "app/ui/commonDialog/CommonEscDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Arena.h"
#include "app/models/CommandCenter.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonEscDialog);

namespace {
// A cap that the table lacks reads as 0, so the line would show for example "5/0".
long long capOf(const char* table, const char* cap) {
    return engine::wholeOr(engine::member(gameCfg::get(table), cap), 0, cap);
}

std::string countOfCap(long long count, long long cap) {
    return std::to_string(count) + "/" + std::to_string(cap);
}

// The pirate attacks left today on rows first to first + 2 that the player's level opens: the VIP row's
// daily allowance of each, less the attacks already used.
long long pirateAttacksLeft(int first) {
    const long long vip = Player::instance().vip();
    const auto& allowance = engine::member(vipCfg::row(vip), "rob");
    if (!allowance.is_array()) {
        engine::log("CommonEscDialog: vipCfg has no pirate allowance for VIP ", vip);
        return 0;
    }
    long long left = 0;
    // Three rows in a run: first = 1 covers rows 1 to 3, first = 4 covers rows 4 to 6.
    for (int row = first; row < first + 3; ++row) {
        const auto opens = pirateCfg::level(row);
        // A row with no configured level, or one the player's level does not open yet, adds
        // neither its allowance nor its used attacks.
        if (!opens || !FeatureGate::check({.level = *opens}).open()) continue;
        const auto index = static_cast<std::size_t>(row - 1);
        // Rows count from 1 and the allowance array from 0; a row past the array's end allows 0.
        // With allowances 3, 2, 1, one attack used on row 1 and row 3 still closed, the sum is (3
        // - 1) + (2 - 0) = 4.
        const long long daily = index < allowance.size() ? engine::wholeOr(allowance[index], 0, "rob") : 0;
        left += daily - Expendition::instance().pirateUsed(row);
    }
    return left;
}
}  // namespace

void CommonEscDialog::bindLocalString() {
    setLocalStringForLabel("titleEscLabel", "esc_Confirm");
    setStringForLabel("Label1", getlocal("esc_oil") + ":");
    setStringForLabel("Label2", getlocal("esc_treasure") + ":");
    setStringForLabel("Label8", getlocal("esc_fullback") + ":");
    setStringForLabel("Label9", getlocal("esc_fullback") + ":");
}

void CommonEscDialog::bindUiNode() {
    const Player& player = Player::instance();
    setStringForLabel("Label1Num", countOfCap(player.getOil(), capOf("oil", "maxoil")));
    setStringForLabel("Label2Num", countOfCap(player.getRobCount(), capOf("rob", "maxrob")));
    // The number is what `getCommandData` holds under "sn", put into the localized sentence by
    // `setRichLine`.
    setRichLine("Label3", "esc_str1",
                engine::wholeOr(engine::member(CommandCenter::instance().getCommandData(), "sn"), 0, "sn"));
    setRichLine(
        "Label4", "esc_str2",
        engine::wholeOr(engine::member(engine::member(Arena::instance().getArenaData(), "info"), "num"), 0,
                        "arena num"));
    const long long resetsUsed =
        engine::wholeOr(engine::member(Expendition::instance().getDefenseData(), "reset"), 0, "reset");
    // Floored at 0, so a limit of 2 with 3 resets on record shows 0 and not -1. The `0LL` gives
    // `std::max` two arguments of one type.
    setRichLine(
        "Label5", "esc_str3",
        std::max(engine::wholeOr(gameCfg::get("defenceresetcnt"), 0, "defenceresetcnt") - resetsUsed, 0LL));
    setRichLine("Label6", "esc_str4", pirateAttacksLeft(1));
    setRichLine("Label7", "esc_str5", pirateAttacksLeft(4));
}

void CommonEscDialog::setRichLine(const std::string& label, const std::string& key, long long value) {
    // The string has to be set first, as the label is then converted to rich text from it.
    setStringForLabel(label, getlocal(key, {value}));
    changeLabel2Rich(field<engine::Label>(label), kLineFontSize);
}

void CommonEscDialog::tick(double) {
    const Player& player = Player::instance();
    // The numbering crosses over: `Label9Num` times the oil of `Label1`, and `Label8Num` the
    // plunder attempts of `Label2`.
    setStringForLabel("Label9Num", formatSecond(static_cast<double>(player.getOilFullSeconds())));
    setStringForLabel("Label8Num", formatSecond(static_cast<double>(player.getRobFullSeconds())));
}
