#include "app/ui/commonDialog/CommonEscDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Arena.h"
#include "app/models/CommandCenter.h"
#include "app/models/Expendition.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonEscDialog);

namespace {
long long capOf(const char* table, const char* cap) {
    return engine::wholeOr(engine::member(gameCfg::get(table), cap), 0, cap);
}

std::string countOfCap(long long count, long long cap) {
    return std::to_string(count) + "/" + std::to_string(cap);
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
    setRichLine("Label3", "esc_str1",
                engine::wholeOr(engine::member(CommandCenter::instance().getCommandData(), "sn"), 0, "sn"));
    setRichLine(
        "Label4", "esc_str2",
        engine::wholeOr(engine::member(engine::member(Arena::instance().getArenaData(), "info"), "num"), 0,
                        "arena num"));
    const long long resetsUsed =
        engine::wholeOr(engine::member(Expendition::instance().getDefenseData(), "reset"), 0, "reset");
    setRichLine(
        "Label5", "esc_str3",
        std::max(engine::wholeOr(gameCfg::get("defenceresetcnt"), 0, "defenceresetcnt") - resetsUsed, 0LL));
}

void CommonEscDialog::setRichLine(const std::string& label, const std::string& key, long long value) {
    setStringForLabel(label, getlocal(key, {value}));
    changeLabel2Rich(field<engine::Label>(label), kLineFontSize);
}

void CommonEscDialog::tick(double) {
    const Player& player = Player::instance();
    setStringForLabel("Label9Num", formatSecond(static_cast<double>(player.getOilFullSeconds())));
    setStringForLabel("Label8Num", formatSecond(static_cast<double>(player.getRobFullSeconds())));
}
