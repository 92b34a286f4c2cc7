/*
 * Runs the alliance battle's home screen by polling the `AllianceBattle` model. The state and
 * sign-up requests hand their replies to `checkServerData` and touch no widget; `fastTick`
 * compares the model's countdown, phase and sign-up flag with what it saw last and redraws what
 * changed. It also stores the phase in `pState_`, which decides what a tap on the action button
 * does. The help text is put together from the model's schedule and the battle's config at the
 * moment it is asked for.
 */
#include "app/ui/allianceBattle/AllianceBattleDialog.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/AllianceBattle.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceBattleDialog);

namespace {

void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}

// Anything but a JSON true, a missing flag included, counts as not signed up; the type test keeps
// `get<bool>` from throwing on such a value.
bool signedUp() {
    const nlohmann::json& baoming = AllianceBattle::instance().get("baoming");
    return baoming.is_boolean() && baoming.get<bool>();
}

}  // namespace

AllianceBattleDialog::AllianceBattleDialog() : BaseDialog(uiPath("allianceBattle", "AllianceBattleDialog")) {
    FLEET_HANDLERS(AllianceBattleDialog, rewardSelectButtonClick, rankingButtonClick, adjustmentButtonClick,
                   attackButtonClick, helpButtonClick);
}

void AllianceBattleDialog::bindLocalString() {
    setLocalStringForLabel("explainLabel", "allianceAttack_EnemyTitle");
    setStringForLabel("enemyNameLabel", "");
    if (auto* enemy = field<engine::Label>("enemyNameLabel")) enemy->setFontName(getFont(1));
    setLocalStringForLabel("rewardLabel", "allianceAttack_FightRewardTitle");
    setLocalStringForLabel("rewardSelectLabel", "allianceAttack_RewardLook");
    setLocalStringForLabel("rankingButtonLabel", "ranktitle");
    setLocalStringForButton("adjustmentButton", "longMarch_bossAdjustmentButton");
    setLocalStringForButton("attackButton", "allianceAttack_AttackName1");
    setLocalStringForLabel("labelCD_Title", "allianceAttack_OpenTime");
}

void AllianceBattleDialog::init() {
    BaseDialog::init();
    const std::string back = "languageRes/" + getPlatLanguage() + "/common/mall_icon_1.png";
    if (auto* close = field<engine::Button>("closeButton")) close->loadTextures(back, back, back);
    auto* panel = field("allianceBgPanel");
    // The background is scaled by the larger of the two ratios, so it covers the panel and may
    // overhang on one axis: a 400 x 200 image in an 800 x 600 panel has the ratios 2 and 3 and is
    // scaled by 3. The size tests keep an image without a size from causing a division by zero.
    auto* image = field<engine::ImageView>("imageBg");
    if (panel && image && image->contentSize().width > 0 && image->contentSize().height > 0)
        image->setScale(std::max(panel->contentSize().width / image->contentSize().width,
                                 panel->contentSize().height / image->contentSize().height));
    setStringForLabel("allianceBattleTitle", "");
    activityPage::titleInPlaceOf(*this, "allianceBattleTitle", "longMarch_allianceAttack");
    if (auto* reward = field<engine::Button>("rewardSelectButton")) buttonAutoWidth(reward, 30, true);
    requestInfo();
    // Which of these labels applies is settled in `fastTick`, which shows either the two countdown
    // labels or the open label; until then all three stay hidden.
    for (const char* label : {"labelCD_Title", "labelCD_Time", "labelOpen"})
        setShown(field(label), false);
    showReward();
}

// Splits the fight reward at "|" and centres one item cell in each equal slot of the strip: 4
// items on a width of 400 give slots of 100 with their centres at 50, 150, 250 and 350.
void AllianceBattleDialog::showReward() {
    auto* strip = field("btRewardPanel");
    if (!strip) return;
    const std::vector<std::string> items = Split(allianceBattleCfg::fightReward(true), "|");
    const double slot = strip->contentSize().width / static_cast<double>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An empty piece still counts as a slot, so it leaves a gap and its neighbours stay where
        // they are.
        if (items[i].empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(items[i], std::nullopt, std::nullopt, true);
        setShown(cell->findField("desLabel"), false);
        setShown(cell->findField("numLabel"), true);
        cell->setAnchorPoint({0.5, 0.5});
        cell->setPosition(slot * (static_cast<double>(i) + 0.5), strip->contentSize().height / 2);
        strip->addChild(cell);
    }
}

// The callback captures nothing of the dialog, so the reply may arrive after the dialog is gone.
void AllianceBattleDialog::requestInfo() {
    requests().reqAllianceBattleAbattleinfo(
        [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void AllianceBattleDialog::showAttackButton(const std::string& key, bool enabled) {
    auto* button = field<engine::Button>("attackButton");
    if (!button) return;
    button->setTitleText(getlocal(key));
    button->setEnabled(enabled);
    button->setBright(enabled);
}

void AllianceBattleDialog::fastTick(double) {
    const AllianceBattle& battle = AllianceBattle::instance();
    const auto [countdown, state] = battle.getCountdownTimes();
    // The bindings get copies of their own in the capture list because C++17 does not let a lambda
    // capture structured bindings directly.
    onValueChange("countdown", countdown, [&, countdown = countdown, state = state] {
        const bool counting = countdown >= 0;
        setShown(field("labelCD_Title"), counting);
        setShown(field("labelCD_Time"), counting);
        setShown(field("labelOpen"), !counting);
        if (counting) {
            setStringForLabel("labelCD_Time", AllianceBattle::getShowFormatTime(countdown));
            // The callback runs on a change of value, so reaching 0 asks for the new state once
            // and not again on each tick that stays at 0.
            if (countdown == 0) requestInfo();
        } else {
            // A negative countdown means there is none to show, and the sign of the phase picks
            // the text: 0 and above take State1, below 0 State2.
            setLocalStringForLabel("labelOpen",
                                   state >= 0 ? "allianceAttack_State1" : "allianceAttack_State2");
        }
    });
    // Kept for `attackButtonClick`, so that a tap acts on the phase of the latest tick; before the
    // first tick it is -1.
    pState_ = state;
    // The first frame counts as a change, so that the button shows the phase from the start.
    const bool stateChanged = onValueChange("state", state, [&, state = state] {
        // Apart from the bye, paired and not-signed-up phases, the number in the title key is the
        // phase divided by ten, rounded down: a phase of 30 would read
        // "allianceAttack_AttackName3". A phase of 0 or less disables the button.
        if (state > 0)
            showAttackButton(state == AllianceBattle::kBye || state == AllianceBattle::kPaired
                                 ? "allianceAttack_AttackName2_1"
                             : state == AllianceBattle::kNotSignedUp
                                 ? "allianceAttack_AttackName2_2"
                                 : "allianceAttack_AttackName" + std::to_string(state / 10),
                             true);
        else
            showAttackButton("allianceAttack_State2", false);
    });
    // A tick that changes the phase leaves `lastBaoming_` alone, so a flag that arrives together
    // with the new phase still differs on the next tick and adjusts the title set above. Once
    // signed up, the button is disabled, which prevents a second sign-up.
    if (!stateChanged) {
        const nlohmann::json& baoming = battle.get("baoming");
        if (baoming != lastBaoming_ && state == AllianceBattle::kSignUp) {
            if (signedUp())
                showAttackButton("allianceAttack_AttackName1_1", false);
            else
                showAttackButton("allianceAttack_AttackName1", true);
        }
        lastBaoming_ = baoming;
    }
    const nlohmann::json& tainfo = battle.get("tainfo");
    // Without enemy data the label keeps the text it has.
    if (tainfo.is_null()) return;
    // Starting from the stored text means that a phase after sign-up with neither a name nor a
    // true `lunkong` keeps the previous line instead of blanking it.
    std::string text = pEnemyName_;
    const nlohmann::json& name = engine::member(tainfo, "name");
    if (state == AllianceBattle::kSignUp)
        text = signedUp() ? getlocal("allianceAttack_Seek") : "";
    else if (state < AllianceBattle::kSignUp)
        text.clear();
    else if (!name.is_null())
        text = getlocal("allianceAttack_EnemyName", {engine::member(tainfo, "zid"), name});
    else if (battle.get("lunkong") == true)
        text = getlocal("allianceAttack_SeekEmpty");
    pEnemyName_ = text;
    // The label is written only when its text differs, since this runs on every tick.
    if (auto* label = field<engine::Label>("enemyNameLabel"); label && label->string() != text)
        label->setString(text);
}

// During sign-up a tap checks the entry conditions and sends the request; in other phases it needs
// the sign-up flag and then follows `pState_`. Without `myinfo` there is nothing to check, so the
// tap does nothing.
void AllianceBattleDialog::attackButtonClick() {
    const AllianceBattle& battle = AllianceBattle::instance();
    const nlohmann::json& myinfo = battle.get("myinfo");
    if (myinfo.is_null()) return;
    if (pState_ == AllianceBattle::kSignUp) {
        const long long minimum = battle.memberMinimum();
        // The conditions are tested in turn and the first to fail gives the toast; a missing
        // number reads as 0 and so fails the first test. With a minimum of 5, an `mn` of 4 is
        // turned away and 5 goes on to sign up.
        if (engine::wholeOr(engine::member(myinfo, "po"), 0, "po") <= 0) {
            toast(getlocal("allianceAttack_DemandTips1"));
        } else if (engine::wholeOr(engine::member(myinfo, "alevel"), 0, "alevel") <
                   allianceBattleCfg::number("allianceLevelLimmit", 2)) {
            toast(getlocal("allianceAttack_DemandTips2"));
        } else if (engine::wholeOr(engine::member(myinfo, "mn"), 0, "mn") < minimum) {
            toast(getlocal("allianceAttack_DemandTips3",
                           {allianceBattleCfg::number("LevelLimmit", 30), minimum}));
        } else {
            // The button is not changed here: `fastTick` disables it when the flag in the model
            // turns true.
            requests().reqAllianceBattleSignup(
                [](const engine::Reply& reply) { base().checkServerData(reply); });
        }
        return;
    }
    if (!signedUp()) {
        toast(getlocal("allianceAttack_SeekEmptyTips1"));
        return;
    }
    // A tap while matching only asks for fresh state, whose result shows on a later tick; phases
    // without a case ignore the tap.
    switch (pState_) {
        case AllianceBattle::kMatching:
            requestInfo();
            break;
        case AllianceBattle::kBye:
            toast(getlocal("allianceAttack_SeekEmptyTips"));
            break;
        case AllianceBattle::kPaired:
        case AllianceBattle::kFight:
            SceneDialogs::open("AllianceBattleAttackDialog");
            break;
        default:
            break;
    }
}

void AllianceBattleDialog::rewardSelectButtonClick() {
    SceneDialogs::open("AllianceBattleSeeRewDialog", nlohmann::json::array({1}));
}

void AllianceBattleDialog::rankingButtonClick() {
    // This callback holds nothing of the dialog either. A reply that fails the check ends in a
    // toast, so the ranking opens only with data that passed it.
    requests().getabattlerank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            toast(getlocal("error_rank_noData"));
            return;
        }
        SceneDialogs::open("RankDialog",
                           nlohmann::json::array({7, nullptr, engine::member(envelope, "data")}));
    });
}

void AllianceBattleDialog::adjustmentButtonClick() {
    SceneDialogs::open("CampDialog");
}

// Static, because it reads only the model and the config. It builds the schedule window by window
// first, then passes it as one argument of the outer text, together with the number of windows.
std::string AllianceBattleDialog::helpText() {
    const AllianceBattle& battle = AllianceBattle::instance();
    const nlohmann::json& time = battle.get("time");
    std::string schedule;
    long long windows = 0;
    for (const auto& window : engine::arrayOr(time)) {
        // Counted up before use, so the windows are numbered from 1 and the final value is their
        // total.
        ++windows;
        schedule += getlocal("explainDesc_AllianceAttack1", {windows});
        for (std::size_t k = 0; k < 3; ++k) {
            const auto at = [&window](std::size_t place) {
                return static_cast<double>(
                    engine::wholeOr(listAt(window, static_cast<long long>(place)), 0, "time"));
            };
            // Neighbouring places bound a phase: k of 0, 1 and 2 reads places 1 and 2, 2 and 3, 3
            // and 4, so each phase ends where the next begins. The same k picks the texts ending
            // in 2, 3 and 4. A time that is missing reads as 0.
            const double from = at(k + 1), to = at(k + 2);
            schedule += getlocal("explainDesc_AllianceAttack" + std::to_string(k + 2),
                                 {weekdayText(from, "allianceAttack_Week"), clockText(from),
                                  weekdayText(to, "allianceAttack_Week"), clockText(to)});
        }
    }
    return getlocal(
        "explainDesc_AllianceAttack",
        {allianceBattleCfg::number("allianceLevelLimmit", 2), allianceBattleCfg::number("LevelLimmit", 30),
         battle.memberMinimum(), windows, schedule, allianceBattleCfg::number("battleTimes", 6),
         allianceBattleCfg::number("originalStars", 20)});
}

void AllianceBattleDialog::helpButtonClick() {
    // No schedule, no help: the text would otherwise list no windows at all.
    if (AllianceBattle::instance().get("time").is_null()) return;
    auto explanation = BaseUi::make<CommonExplainUi>(getlocal("explainInfoTitle"), helpText());
    BaseUi::make<CommonMsgBoxDialog>(getlocal("explainTitle_AllianceAttack"),
                                     std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}
