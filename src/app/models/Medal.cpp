/*
 * Ties the shared medal logic to the player's own account: the wearer of a medal is looked up in
 * Formation's line-up, the level comes from Player. The "medal" part goes to take, which lets the
 * base class store and sort it before the scene is read; that sort asks wearerOf, so the
 * registration names Formation among its reads. Bonus texts and the return preview are worked out
 * on request from the config tables and the stored record.
 */
#include "app/models/Medal.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/config/gameConfig/medalShopCfg.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/ResetRegistry.h"

Medal& Medal::instance() {
    static Medal medal;
    return medal;
}

long long Medal::getMedalsUpperLimit() {
    return engine::wholeOr(medalShopCfg::get("maxMedalNum"), 300, "maxMedalNum");
}

namespace {
std::string bonusText(const nlohmann::json& type, double value) {
    const auto display = getProperIsPercent(static_cast<int>(engine::wholeOr(type, 0, "bonus type")));
    if (display.percent) return "+" + engine::numberText(value / display.divisor) + "%";
    return "+" + engine::numberText(value);
}
}  // namespace

// The bonus grows in a straight line: an upgradeValue of 20 at level 5 gives 100 before
// formatting, and a missing upgradeValue gives 0.
std::string Medal::getLevelValue(const std::string& typeId, long long level) {
    const auto& row = medalCfg::get(typeId);
    return bonusText(engine::member(row, "upgradeType"),
                     engine::numberOr(engine::member(row, "upgradeValue"), 0) * static_cast<double>(level));
}

// Entry clv already holds the full bonus of that remould level, so it is looked up, not multiplied
// or summed; a missing entry counts as 0.
std::string Medal::getClvValue(const std::string& typeId, long long clv) {
    const auto& row = medalCfg::get(typeId);
    return bonusText(engine::member(row, "remouldType"),
                     engine::numberOr(listAt(engine::member(row, "remouldValue"), clv), 0));
}

// Experience is rounded up for each medal, honour only once over the whole list: two medals with
// 2.4 honour each give 5, not 6.
std::string Medal::getPartsBreakItems(const std::vector<std::string>& ids, int mode) const {
    std::string text;
    auto add = [&text](const std::string& item) { text += (text.empty() ? "" : "|") + item; };
    double honour = 0;
    for (const auto& id : ids) {
        const bool restore = mode == 1;
        const auto returns = returnsOf(id, restore);
        if (restore) add("21_1_" + idText(engine::member(getMedalByMedalId(id), "t")).value_or(""));
        honour += returns.honour;
        const double experience = std::ceil(returns.experience);
        if (experience > 0) add("21_" + engine::numberText(experience) + "_10908");
    }
    honour = std::ceil(honour);
    if (honour > 0) add("1_" + engine::numberText(honour) + "_1241");
    return text;
}

// Reads the line-up as it is now, so the answer can differ from the worn set kept since the last
// sort.
std::optional<std::string> Medal::wearerOf(const std::string& medalId) const {
    return wearerIn(Formation::instance().getFormationData(), medalId);
}

long long Medal::playerLevel() const {
    return Player::instance().level();
}

void Medal::take(const nlohmann::json& part) {
    update(part);
    const nlohmann::json& scene = engine::member(part, "scene");
    if (scene.is_null()) return;
    const long long sent = engine::wholeOr(scene, 0, "scene");
    // A scene outside the range falls back to the first: 7 becomes 1, not 5.
    scene_ = sent >= kFirstScene && sent <= kLastScene ? sent : kFirstScene;
}

// The base reset knows nothing of the scene, so it is set back here.
void Medal::resetAll() {
    reset();
    scene_ = kFirstScene;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Medal",
    .dataKey = "medal",
    .update = [](const nlohmann::json& part) { Medal::instance().take(part); },
    .accountReset = [] { Medal::instance().resetAll(); },
    .reads = {"Formation"},
});
const engine::ResetRegistry::Entry kReset{"Medal", engine::ResetRegistry::Layer::Game,
                                          [] { Medal::instance().resetAll(); }};
}  // namespace
