/*
 * Shows a spin's three prizes and lets the player spin again in the same dialog. Each result, the
 * first or a later reply, is stored in `dateRewards_` and drawn by addLuckyturnReward; a critical
 * rate also starts a banner and a delayed change to the multiplied rewards. Two one-shot timers
 * drive this, `countTimer_` for that change and `sendingTimer_` for an unanswered request, and in
 * both 0 means that none is pending.
 */
#include "app/ui/active/spins/LuckTurnDoubleUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/spins/LuckyturnSpin.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

const char* const kSlots[] = {"prizeNode1", "prizeNode2", "prizeNode3"};
const char* const kParticles[] = {"Particle_1", "Particle_2", "Particle_3"};
const char* const kResultFields[] = {"oneReward", "twoReward", "threeReward"};

// Only the first record's count is used; a text that yields no record gives no count, which
// compares equal to another missing one.
std::optional<long long> countOf(const std::string& reward) {
    const RewardList records = parseReward(reward);
    return records.empty() ? std::nullopt : records.front().count;
}

void colourCount(CommonItemCellUi& cell, engine::Color3B colour) {
    auto* count = cell.field<engine::Label>("numLabel");
    if (!count) return;
    count->setVisible(true);
    count->setTextColor({colour.r, colour.g, colour.b, 255});
}

// Made by name from [result, kind]: the result dialog of a spin already made.
const engine::ClassRegistrar<BaseUi, LuckTurnDoubleUi> registrar{
    "LuckTurnDoubleUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Missing arguments fall back to an empty result and the ordinary kind.
        const nlohmann::json result = args.is_array() && !args.empty() ? args[0] : nlohmann::json::object();
        const int kind = args.is_array() && args.size() > 1
                             ? static_cast<int>(engine::wholeOr(args[1], 0, "kind"))
                             : static_cast<int>(luckyturn::kOrdinary);
        return BaseUi::make<LuckTurnDoubleUi>("lucktoturngetrewardtitle", result, kind);
    }};
// The prizes of the turntable's free spin as the test server draws them.
const DevOpener devOpener{
    "LuckTurnDoubleUi",
    {.arguments = {{"result", DevOpener::Kind::Json}, {"kind", DevOpener::Kind::Number, true}},
     .sample = R"({"oneReward":"1_3_1013","twoReward":"3_10000","threeReward":"1_1_1076","rate":1},1)"}};

}  // namespace

double LuckTurnDoubleUi::sendingGiveUp() {
    // The queue looks at its head once a second: a head is given up within a second after its time-out.
    return SocketHelper::kTimeout + 1;
}

std::string LuckTurnDoubleUi::promptOf(int rate) {
    switch (rate) {
        case 2:
            return "lucktoturnCriticalOne";
        case 6:
            return "lucktoturnCriticalTwo";
        case 30:
            return "lucktoturnCriticalThree";
        default:
            return {};
    }
}

// Returns 0 for "no critical", which covers a missing rate and values outside the list: a rate of
// 1 plays no banner and leaves the counts alone.
int LuckTurnDoubleUi::rateOf(const nlohmann::json& record) {
    const auto rate = engine::numberOrTextOf(engine::member(record, "rate"));
    if (!rate) return 0;
    for (int critical : {2, 6, 30})
        if (*rate == critical) return critical;
    return 0;
}

LuckTurnDoubleUi::LuckTurnDoubleUi(std::string title, nlohmann::json rewards, int types, Callback,
                                   std::weak_ptr<BaseUi> agent)
    : BaseDialog(uiPath("active", "LuckTurnDoubleUi")),
      title_(std::move(title)),
      dateRewards_(std::move(rewards)),
      rewardTypes_(types),
      agent_(std::move(agent)) {
    FLEET_HANDLERS(LuckTurnDoubleUi, bottomButton1Click, bottomButton2Click);
}

void LuckTurnDoubleUi::bindLocalString() {
    if (auto* prompt = field<engine::Label>("PromptLable")) prompt->enableOutline({0, 0, 0, 255}, 2);
    setLocalStringForButton("bottomButton1", "lucktoturnandthendouble");
    setLocalStringForButton("bottomButton2", "confirm");
}

void LuckTurnDoubleUi::init() {
    BaseDialog::init();
    // The particles stay still until updateCounts sets them off through playParticle.
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->stopSystem();
    stopCCSAction();
    loadTextureForSprite(field<engine::Sprite>("titleSprite"),
                         "languageRes/" + getPlatLanguage() + "/common/newactivity_wenzibt.png");
    setStringForLabel("PromptLable", "");
    addLuckyturnReward();
}

void LuckTurnDoubleUi::addLuckyturnReward() {
    // A change still pending from the last result would otherwise fire during this one, ahead of
    // its own delay.
    cancelCounts();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::string reward = engine::valueText(engine::member(dateRewards_, kResultFields[i]));
        // The first result creates the cells and later ones reuse them. `cells_` keeps a bare
        // pointer while the slot holds the cell as its child; a missing slot leaves the entry
        // null, which updateCounts checks for.
        if (!cells_[i]) {
            auto* slot = findField(kSlots[i]);
            if (!slot) continue;
            auto cell = BaseUi::make<CommonItemCellUi>(reward, std::nullopt, std::nullopt, true);
            cells_[i] = cell.get();
            slot->addChild(cell);
        } else {
            cells_[i]->setRewardId(reward);
        }
        // White also clears the multiplied colour that an earlier critical result may have left.
        colourCount(*cells_[i], {255, 255, 255});
    }
    const int rate = rateOf(dateRewards_);
    if (rate == 0) return;
    runRewardAction(rate, guarded([this] { updateCounts(); }));
}

void LuckTurnDoubleUi::runRewardAction(int multiplier, std::function<void()> counts) {
    auto* panel = findField("dialogPanel");
    auto* prompt = findField("PromptLable");
    if (panel && prompt) {
        auto banner = activityPage::addActivityFontLabel(*panel, {prompt->position().x, kBannerY},
                                                         getlocal("lucktoturnCriticalStrikes", {multiplier}),
                                                         kBannerScale);
        banner->setName("criticalBanner");
        // Starts transparent so that nothing shows during the wait; the sequence ends by removing
        // the banner, so repeated spins do not pile banners up.
        banner->setOpacity(0);
        banner->runAction(engine::sequence(
            std::make_shared<engine::DelayTime>(kBannerWait), std::make_shared<engine::FadeIn>(kBannerFade),
            std::make_shared<engine::FadeOut>(kBannerFade), std::make_shared<engine::RemoveSelf>()));
    }
    setLocalStringForLabel("PromptLable", promptOf(multiplier));
    countTimer_ = scheduleOnce(
        [this, counts = std::move(counts)](double) {
            // Cleared before the callback runs, so that cancelCounts does not try to unschedule a
            // timer that has already fired.
            countTimer_ = 0;
            counts();
        },
        kCountDelay);
}

// Swaps in the pieces of "allRewards" by position. Without that text the cells keep their first
// rewards and no particles play; with fewer pieces than cells, the remaining cells stay unchanged.
void LuckTurnDoubleUi::updateCounts() {
    const std::string all = engine::textOr(engine::member(dateRewards_, "allRewards"));
    if (all.empty()) return;
    const auto pieces = Split(all, "|");
    const int rate = rateOf(dateRewards_);
    for (std::size_t i = 0; i < cells_.size() && i < pieces.size(); ++i) {
        if (!cells_[i]) continue;
        // At rate 2 a prize is coloured only if its count really differs: 10000 becoming 20000 is
        // coloured, 1 staying 1 is white. At 6 and 30 each replaced prize is coloured. The
        // comparison must come before setRewardId, which overwrites the old reward it reads.
        const bool changed = rate != 2 || countOf(cells_[i]->rewardId()) != countOf(pieces[i]);
        cells_[i]->setRewardId(pieces[i]);
        colourCount(*cells_[i], changed ? kMultipliedColour : engine::Color3B{255, 255, 255});
    }
    playParticle();
}

void LuckTurnDoubleUi::cancelCounts() {
    if (countTimer_ == 0) return;
    unschedule(countTimer_);
    countTimer_ = 0;
}

void LuckTurnDoubleUi::playParticle() {
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->resetSystem();
}

// The price line is refreshed on each tick, so a change in the configuration or in the free spin
// shows without reopening. The luxury kind has a plain cost and returns before the free line,
// which uses the same three nodes.
void LuckTurnDoubleUi::fastTick(double) {
    const nlohmann::json& config = luckyturn::config();
    if (rewardTypes_ == luckyturn::kLuxury) {
        setShown(findField("priceLable2"), false);
        setShown(findField("Sprite_15"), true);
        setShown(findField("priceLable"), true);
        setStringForLabel("priceLable", " " + engine::valueText(engine::member(config, "SpCost")));
        return;
    }
    luckyturn::showFreeLine(*this, "Sprite_15", "priceLable", "priceLable2");
}

void LuckTurnDoubleUi::bottomButton1Click() {
    // Times are cut to whole seconds and must differ by at least 2. After a click at 10.9, one at
    // 11.9 is ignored (11 - 10 = 1) and one at 12.0 passes, so the real pause lies between just
    // over one and two seconds.
    const auto now = static_cast<long long>(std::floor(engine::Clock::current().now()));
    if (now - lastClickTime_ <= 1) return;
    lastClickTime_ = now;
    setStringForLabel("PromptLable", "");
    // The repeat stays within the luxury or ordinary choice the dialog was opened with; an empty
    // answer from kindToSpin means that no request is sent.
    if (const auto kind = luckyturn::kindToSpin(rewardTypes_ == luckyturn::kLuxury)) spin(*kind);
}

// Only one request is out at a time. `sending_` is released by the reply or, if none comes, by the
// timer after sendingGiveUp() seconds, so a lost reply does not block the button for good.
void LuckTurnDoubleUi::spin(int kind) {
    if (sending_) return;
    sending_ = true;
    sendingTimer_ = scheduleOnce(
        [this](double) {
            sendingTimer_ = 0;
            sending_ = false;
        },
        sendingGiveUp());
    requests().getLuckyturnReward(kind, [this](const engine::Reply& reply) {
        // Released before the reply is checked, so a refused spin can be tried again. The old
        // prizes stay on show in that case, because `dateRewards_` is replaced only after the
        // check.
        sent();
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        dateRewards_ = engine::member(envelope, "data");
        addLuckyturnReward();
    });
}

void LuckTurnDoubleUi::sent() {
    sending_ = false;
    // An answered request must drop its timer, or it would fire later and release the guard of the
    // next request.
    if (sendingTimer_ != 0) unschedule(sendingTimer_);
    sendingTimer_ = 0;
}

void LuckTurnDoubleUi::bottomButton2Click() {
    close();
}

void LuckTurnDoubleUi::close() {
    cancelCounts();
    BaseDialog::close();
}

// Covers leaving the scene without close(). After a close the second cancelCounts finds 0 and
// returns at once.
void LuckTurnDoubleUi::onExit() {
    cancelCounts();
    BaseDialog::onExit();
}
