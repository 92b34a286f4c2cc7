/*
 * Draws a knockout bracket once from a stored reply, then keeps its countdown and bet marks
 * current on every frame. bindUiNode hides the optional nodes, lets drawSlot fill the slots and
 * then shows match buttons by what those slots reported. drawSlot therefore leaves highestStep_,
 * attackStep_ and attackMatch_ behind for the code that runs after it. Standings and names come
 * from the reply, while phase, times and the live bet mark come from the shared contest model.
 */
#include "app/ui/allianceContest/AllianceContestBattleInfoUI.h"

#include <algorithm>
#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kFolder = "ccs/BigImages/AllianceContest/";
constexpr int kSteps = 5;

engine::Color3B named(const char* name, engine::Color3B fallback) {
    if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

long long whole(const nlohmann::json& value, const char* field) {
    return engine::wholeOr(value, 0, field);
}

// Tests the type first because get<bool>() throws on anything but a boolean; 1, null and the text
// "true" count as false.
bool isTrue(const nlohmann::json& value) {
    return value.is_boolean() && value.get<bool>();
}

int matchesOf(int step) {
    return 32 >> step;
}

}  // namespace

AllianceContestBattleInfoUI::AllianceContestBattleInfoUI(nlohmann::json reply,
                                                         std::weak_ptr<BaseDialog> dialog)
    : BaseListViewCellUi(uiPath("allianceContest", "AllianceContestBattleInfoUI")),
      info_(engine::member(engine::member(reply, "data"), "topabattleinfo")),
      dialog_(std::move(dialog)) {
    // Reads the attack match at the tap, since drawSlot sets it after construction; step 0 means
    // there is none and the tap does nothing.
    setHandler("battleinfoButtonClick", [this] {
        if (attackStep_ > 0) openMatch(pairingId(attackStep_, attackMatch_));
    });
    for (int step = 1; step <= kSteps; ++step)
        for (int match = 1; match <= matchesOf(step); ++match) {
            const std::string id = pairingId(step, match);
            setHandler("battleinfoButton" + id + "Click", [this, id] { openMatch(id); });
        }
}

int AllianceContestBattleInfoUI::matchOf(int slot, int step) {
    // Rounds up in whole numbers: for slot 5 in step 2 the span is 4, so (5 + 3) / 4 gives match
    // 2, shared with slots 6 to 8.
    const int span = 1 << step;
    return (slot + span - 1) / span;
}

std::pair<std::string, bool> AllianceContestBattleInfoUI::countdown(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long h = seconds / 3600;
    const long long m = (seconds - 3600 * h) / 60;
    char text[48];
    // Below an hour the text is minutes and seconds, otherwise hours and minutes: 125 gives 02:05
    // and true, 3725 gives 01:02 and false.
    if (h <= 0) {
        std::snprintf(text, sizeof text, "%02lld:%02lld", m, seconds % 60);
        return {text, true};
    }
    std::snprintf(text, sizeof text, "%02lld:%02lld", h, m);
    return {text, false};
}

void AllianceContestBattleInfoUI::bindUiNode() {
    builtPhase_ = AllianceContest::instance().getActionTime().first;
    setShown(findField("BattleInfoAttackPanel"), false);
    setShown(findField("vsPanel"), false);
    for (const auto& [level, count] : {std::pair{2, 16}, std::pair{3, 8}, std::pair{4, 4}})
        for (int m = 1; m <= count; ++m)
            setShown(findField("BattleInfoYellow" + std::to_string(level) + "_" + std::to_string(m)), false);
    for (int step = 1; step <= kSteps; ++step)
        for (int m = 1; m <= matchesOf(step); ++m)
            setShown(findField("battleinfoButton" + pairingId(step, m)), false);

    const nlohmann::json& list = engine::member(info_, "list");
    // The slots come before the buttons below because drawSlot raises highestStep_ from its
    // starting value of 1.
    for (int slot = 1; slot <= AllianceContest::kSlots; ++slot) {
        const nlohmann::json& entry = AllianceContest::entryOf(list, slot);
        if (!entry.is_null()) drawSlot(slot, entry);
    }
    // highestStep_ can be 6, one past the last match step, so the loop is also bounded by kSteps.
    for (int step = 1; step <= highestStep_ && step <= kSteps; ++step)
        for (int m = 1; m <= matchesOf(step); ++m)
            setShown(findField("battleinfoButton" + pairingId(step, m)), true);
    setShown(findField("vsPanel"), highestStep_ < kSteps);
    // Has to follow the loop above, which would show this button again under the attack panel.
    if (attackStep_ > 0)
        setShown(findField("battleinfoButton" + pairingId(attackStep_, attackMatch_)), false);
    playCCSAction(0, 12, true, 0.3);
}

void AllianceContestBattleInfoUI::bindLocalString() {
    setLocalStringForLabel("battleinfolab2", "allianceContest_lastTime");
}

void AllianceContestBattleInfoUI::drawSlot(int slot, const nlohmann::json& entry) {
    const std::string k = std::to_string(slot);
    setShown(findField("BattleInfoYellow" + k), false);
    auto* plate = findField("BattleInfoButton" + k);
    auto* platePicture = dynamic_cast<engine::Sprite*>(plate);
    auto* name = dynamic_cast<engine::Label*>(findField("allianceNamelab" + k));
    // An empty slot carries zone id 0 (and alliance id 1, which a real alliance may hold too).
    if (whole(AllianceContest::element(entry, 3), "zone id") == 0) {
        setShown(findField("supportIcon" + k), false);
        setShown(findField("areaLable" + k), false);
        setShown(findField("allianceIcon" + k), false);
        if (name) {
            name->setString(getlocal("allianceContest_noOpponent"));
            name->setPosition({kEmptyNameX, name->position().y});
        }
        if (platePicture)
            loadTextureForSprite(platePicture, std::string(kFolder) + "BattleInfoButtonLose.png");
        // Leaves before the standing is read, so an empty slot neither raises highestStep_ nor
        // lights a line.
        return;
    }
    setShown(findField("allianceIcon" + k), false);
    if (plate) {
        if (auto badge = AllianceBadges::make(AllianceContest::element(entry, 7), true)) {
            badge->setScale(kBadgeScale);
            badge->setPosition({kBadgeX, badge->position().y});
            plate->addChild(badge);
        }
    }
    if (name) {
        name->setFontName(getFont(1));
        name->setString(engine::valueText(AllianceContest::element(entry, 6)));
    }
    setStringForLabel(
        "areaLable" + k,
        "(" + getlocal("loginServer", {engine::valueText(AllianceContest::element(entry, 3))}) + ")");
    const long long bet = whole(engine::member(info_, "bet"), "bet");
    setShown(findField("supportIcon" + k), bet != 0 && bet == slot);

    const long long reached = whole(AllianceContest::element(entry, 4), "step reached");
    if (reached > highestStep_) highestStep_ = static_cast<int>(std::min<long long>(reached, 6));
    const long long aid = whole(AllianceContest::element(entry, 2), "alliance id");
    const long long mine = Player::instance().mygid();
    if (platePicture && aid != mine)
        loadTextureForSprite(platePicture, std::string(kFolder) + "BattleInfoButtonMine.png");
    const long long ak = whole(engine::member(info_, "ak"), "ak");
    // The attack panel needs the player's own alliance to have reached exactly step ak, with join
    // true. With ak 3 and the own slot 7, matchOf gives 1 and the panel takes the position of
    // button 3_1.
    if (ak >= 1 && ak <= kSteps && ak == reached && isTrue(engine::member(info_, "join")) && aid == mine) {
        attackStep_ = static_cast<int>(ak);
        attackMatch_ = matchOf(slot, attackStep_);
        auto* panel = findField("BattleInfoAttackPanel");
        auto* button = findField("battleinfoButton" + pairingId(attackStep_, attackMatch_));
        if (panel && button) {
            panel->setPosition(button->position());
            setShown(panel, true);
        }
    }
    // Comes after the first picture choice so that it replaces it: with ak 3, an alliance that
    // reached 2 gets the Lose plate.
    if (ak > reached && platePicture)
        loadTextureForSprite(platePicture, std::string(kFolder) + "BattleInfoButtonLose.png");
    if (reached > 1) setShown(findField("BattleInfoYellow" + k), true);
    // Lines are numbered by the match one step earlier. Slot 7 with 4 reached lights 2_4 and 3_2,
    // as matchOf(7, 1) is 4 and matchOf(7, 2) is 2; level 4 would need 5.
    for (int level = 2; level <= 4; ++level)
        if (reached > level)
            setShown(findField("BattleInfoYellow" + std::to_string(level) + "_" +
                               std::to_string(matchOf(slot, level - 1))),
                     true);
}

void AllianceContestBattleInfoUI::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    AllianceContest& contest = AllianceContest::instance();
    const auto [phase, times] = contest.getActionTime();
    // A phase change closes the dialog instead of redrawing the bracket. A builtPhase_ of 0 skips
    // the comparison, but phase -1 closes in any case.
    if (phase == -1 || (builtPhase_ != 0 && phase != builtPhase_)) {
        if (auto dialog = dialog_.lock(); dialog && dialog->parent()) dialog->close();
        return;
    }
    if (phase >= 1 && times.size() == 7) {
        // Phase p runs from times[p - 1] to times[p], so this entry is the end of the running
        // phase.
        const auto [text, short_] = countdown(times[static_cast<std::size_t>(phase)] - base().serverTime);
        if (auto* label = findField("battleinfolab3")) {
            static_cast<engine::Label*>(label)->setString(text);
            label->setColor(short_ ? named("colorYellow", {255, 210, 0})
                                   : named("colorWhite", {255, 255, 255}));
        }
    }
    setLocalStringForLabel("battleinfolab1", "allianceContest_Time_" + std::to_string(phase));
    if (auto* label = findField("battleinfolab1")) label->setColor(named("colorRed", {255, 0, 0}));
    // Taken from the model and not from info_, so a bet recorded there after the reply moves the
    // mark that drawSlot set.
    const long long bet = whole(contest.get("bet"), "bet");
    for (int slot = 1; slot <= AllianceContest::kSlots; ++slot)
        setShown(findField("supportIcon" + std::to_string(slot)), bet != 0 && bet == slot);
}

void AllianceContestBattleInfoUI::openMatch(const std::string& id) {
    // The callback captures the id and not this, so it does not need the cell to be alive. Join
    // and phase are read when the reply arrives, not at the tap.
    requests().getbattleinfo(
        id, onSuccess([id](const nlohmann::json&) {
            AllianceContest& contest = AllianceContest::instance();
            const int mode = contest.get("join").is_null() && contest.getActionTime().first == 1 ? 2 : 3;
            SceneDialogs::open("AllianceBattleAttackDialog", nlohmann::json::array({mode, id}));
        }));
}
