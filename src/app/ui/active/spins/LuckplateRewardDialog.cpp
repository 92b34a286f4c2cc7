/*
 * Runs a draw as two strands that meet in the spin: a per-frame timer moves the highlight while a
 * request asks the server for the prize. drawButtonClick starts both, drawAnswered hands the
 * prize's place to `spin_`, and onLuckyDraw acts on what the spin reports until land() takes over
 * with two delayed steps. `selectId_` names the tier that drawing, prizes and count refer to,
 * `tickHandlerIndex_` is 0 while no timer runs, and `draw_` numbers the draws so that late
 * callbacks can tell they are outdated.
 */
#include "app/ui/active/spins/LuckplateRewardDialog.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

static const engine::ClassRegistrar<BaseUi, LuckplateRewardDialog> registrar{
    "LuckplateRewardDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<LuckplateRewardDialog>(LuckplateRewardDialog::tierOf(args));
    }};

static const DialogOpener dialogOpener{"LuckplateRewardDialog"};
static const DevOpener devOpener{"LuckplateRewardDialog",
                                 {.arguments = {{"tier", DevOpener::Kind::Number, true}}}};

namespace {

constexpr const char* kCentrePlain = "ccs/BigImages/active/LuckySingleCenter.png";
constexpr const char* kCentreRed = "ccs/BigImages/active/LuckySingleCenterRed.png";
constexpr const char* kLights = "ccs/UiImages/activity/LuckyLights.png";
constexpr const char* kLightsBlink = "ccs/UiImages/activity/LuckyLightsB.png";
constexpr double kBlinkSeconds = 0.5;
// In the centre box the prize lies above the bursts, and the bursts above the looping frame.
constexpr int kPrizeLayer = 5;
constexpr int kBurstLayer = 3;
constexpr int kFrameLayer = 1;
constexpr const char* kFrameName = "luckFrameAnimation";
constexpr const char* kPrizeName = "centrePrize";

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(LuckplateRewardDialog::kKey);
}

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(LuckplateRewardDialog::kKey);
}

// Rows are keyed by the tier as text. Callers test the result with is_object() before they rely on
// a tier being configured.
const nlohmann::json& tierRow(int tier) {
    return engine::member(config(), std::to_string(tier));
}

// Takes a long long so that the range is checked before narrowing to int; 0 or 4 gives tier 1.
int validTier(long long tier) {
    return tier >= 1 && tier <= LuckplateRewardDialog::kTiers ? static_cast<int>(tier) : 1;
}

// `place` counts from 1 and must be 1 to 10, as the index is not checked. Place 1 gives
// "spriteBox9", place 9 "spriteBox1" and place 10 "spriteBox10".
std::string boxField(int place) {
    return "spriteBox" + LuckplateRewardDialog::boxOrder()[static_cast<std::size_t>(place - 1)];
}

// A prize's cell at the middle of `box`, raised by the lift.
std::shared_ptr<CommonItemCell> putPrize(engine::Node& box, const std::string& prize) {
    // Removes whatever the box held, so a box never stacks two prizes. In the centre box that
    // includes an earlier celebration.
    box.removeAllChildren();
    auto cell = CommonItemCell::create(1, prize, {}, true);
    const engine::Size size = box.contentSize();
    cell->setPosition(size.width / 2, size.height / 2 + LuckplateRewardDialog::kPrizeLift);
    box.addChild(cell);
    return cell;
}

}  // namespace

LuckplateRewardDialog::LuckplateRewardDialog(int tier)
    : BaseDialog(uiPath("active", "LuckplateRewardDialog")), index_(validTier(tier)) {
    FLEET_HANDLERS(LuckplateRewardDialog, select1ButtonClick, select2ButtonClick, select3ButtonClick,
                   drawButtonClick, closeBtuuonClick);
    spin_.initResetValule();
}

int LuckplateRewardDialog::tierOf(const nlohmann::json& args) {
    // Accepts [2] as well as a bare 2. An empty array falls through as itself, is no number and so
    // gives tier 1.
    const nlohmann::json& first = args.is_array() && !args.empty() ? args.front() : args;
    if (!first.is_number()) return 1;
    return validTier(engine::wholeOr(first, 1, "tier"));
}

const std::vector<std::string>& LuckplateRewardDialog::boxOrder() {
    static const std::vector<std::string> order = {"9", "8", "7", "6", "5", "4", "3", "2", "1", "10"};
    return order;
}

long long LuckplateRewardDialog::drawsLeft(int tier) {
    const nlohmann::json& plate = state();
    const nlohmann::json& row = tierRow(tier);
    if (!plate.is_object() || !row.is_object()) return 0;
    // Reaching the threshold exactly is enough: with `gem` 100, an `addgem` of 100 passes and 99
    // gives 0. A missing `addgem` counts as 0.
    if (engine::numberOr(engine::member(plate, "addgem"), 0) <
        engine::numberOr(engine::member(row, "gem"), 0))
        return 0;
    const long long num = engine::wholeOr(engine::member(row, "num"), 0, "num");
    const long long used =
        engine::wholeOr(engine::member(engine::member(plate, "hadget"), std::to_string(tier)), 0, "hadget");
    // With `num` 5 and 2 draws recorded under the tier in `hadget`, 3 are left. A tier without a
    // record has used none, and a record above `num` gives 0 instead of a negative count.
    return std::max(0LL, num - used);
}

void LuckplateRewardDialog::init() {
    BaseDialog::init();
    setTouchCloseEnable(false);
    // After the layout's texts, which start the tab and count labels empty.
    initLoading();
}

void LuckplateRewardDialog::bindLocalString() {
    setLocalStringForButton("drawButton", "luckplateBtnDraw");
    for (const char* name : {"select1Label", "select2Label", "select3Label", "drawLabel"})
        setStringForLabel(name, "");
}

void LuckplateRewardDialog::initLoading() {
    for (int tier = 1; tier <= kTiers; ++tier) {
        const nlohmann::json& row = tierRow(tier);
        // A tier without a row keeps the empty tab text set by bindLocalString.
        if (!row.is_object()) continue;
        setStringForLabel("select" + std::to_string(tier) + "Label",
                          getlocal("luckplateTabName", {engine::member(row, "gem")}));
    }
    if (config().is_object() && config().size() > kTiers)
        engine::log("LuckplateRewardDialog: tiers beyond ", kTiers, " are not shown");
    if (auto* highlight = field<engine::Sprite>("spriteSelect")) {
        // The repeating action runs on the highlight itself, so its callbacks hold the node
        // weakly; a strong pointer would let the node keep itself alive through its own action.
        std::weak_ptr<engine::Node> weak = highlight->weak_from_this();
        auto show = [weak](const char* picture) {
            return std::make_shared<engine::CallFunc>([weak, picture] {
                if (auto node = std::dynamic_pointer_cast<engine::Sprite>(weak.lock()))
                    loadTextureForSprite(node.get(), picture);
            });
        };
        // One round is two pictures of 0.5 seconds each, so the lights repeat once a second.
        highlight->runAction(std::make_shared<engine::RepeatForever>(
            engine::sequence(show(kLights), std::make_shared<engine::DelayTime>(kBlinkSeconds),
                             show(kLightsBlink), std::make_shared<engine::DelayTime>(kBlinkSeconds))));
    }
    // Selects the first tab. If that tier has no row, `selectId_` and `pNum_` stay 0 and the draw
    // button answers with the not-enough tip.
    updateShow(index_);
}

std::vector<std::string> LuckplateRewardDialog::prizesOf(int tier) const {
    std::vector<std::string> prizes = Split(engine::textOr(engine::member(tierRow(tier), "rPreview")), "|");
    // The cut keeps the prizes in step with the boxes: of 12 configured prizes the first 10
    // remain. Fewer than 10 are returned as they are, so callers must check the index.
    if (prizes.size() > HighlightSpin::kPlatePlaces) {
        engine::log("LuckplateRewardDialog: tier ", tier, " has ", prizes.size(), " prizes for ",
                    HighlightSpin::kPlatePlaces, " boxes; the rest are not shown");
        prizes.resize(HighlightSpin::kPlatePlaces);
    }
    return prizes;
}

void LuckplateRewardDialog::updateShow(int tier) {
    // The tier must not change during a draw, because showPlace and drawAnswered look the prizes
    // up through `selectId_`.
    if (spin_.pInLuckDraw()) return;
    // A tab of a tier that the configuration lacks shows nothing.
    if (!tierRow(tier).is_object()) return;
    auto setTab = [this](int which, bool current) {
        if (auto* tab = field<engine::Button>("select" + std::to_string(which) + "Button")) {
            tab->setEnabled(!current);
            tab->setBright(!current);
        }
    };
    // The old tab is released before the new one is set, so choosing the current tier again still
    // leaves its tab selected. 0 means that no tab was selected yet.
    if (selectId_ != 0) setTab(selectId_, false);
    setTab(tier, true);
    // Set before updateRewardShow, which reads the centre prize and the draws left through it.
    selectId_ = tier;
    const std::vector<std::string> prizes = prizesOf(tier);
    for (int place = 1; place <= HighlightSpin::kPlatePlaces; ++place) {
        auto* box = findField(boxField(place));
        if (!box) continue;
        const std::size_t i = static_cast<std::size_t>(place - 1);
        // A tier with fewer prizes leaves no other tier's prize in its empty boxes.
        if (i < prizes.size() && !prizes[i].empty())
            putPrize(*box, prizes[i]);
        else
            box->removeAllChildren();
    }
    updateRewardShow(false);
}

// Has three uses. With `isLuckDrawing` it moves the highlight and the centre prize and leaves
// backdrop and count alone; otherwise it also refreshes the count, with the plain backdrop, or
// with the red one and the celebration when `isNew`.
void LuckplateRewardDialog::updateRewardShow(bool isNew, bool isLuckDrawing) {
    // Comes first because it empties the centre box: run after celebrate(), it would remove the
    // bursts just added.
    const engine::Vec2 prizeAt = showPlace(spin_.selectIndex());
    if (isLuckDrawing) return;
    if (auto* centre = field<engine::Sprite>("spriteBoxCenter")) {
        loadTextureForSprite(centre, isNew ? kCentreRed : kCentrePlain);
        if (isNew) celebrate(*centre, prizeAt);
    }
    pNum_ = drawsLeft(selectId_);
    setStringForLabel("drawLabel", getlocal("luckplateDrawNum", {pNum_}));
}

engine::Vec2 LuckplateRewardDialog::showPlace(int place) {
    engine::Vec2 prizeAt;
    if (auto* centre = findField("spriteBoxCenter")) {
        // Clears the box even when the place has no prize, so the former prize, bursts and frame
        // animation do not linger.
        centre->removeAllChildren();
        const std::vector<std::string> prizes = prizesOf(selectId_);
        const auto i = static_cast<std::size_t>(place - 1);
        if (i < prizes.size() && !prizes[i].empty()) {
            auto cell = putPrize(*centre, prizes[i]);
            // The centre box has a backdrop of its own, which updateRewardShow switches between
            // plain and red.
            cell->hideBg();
            cell->setLocalZOrder(kPrizeLayer);
            cell->setName(kPrizeName);
            prizeAt = cell->position();
        }
    }
    if (auto* highlight = findField("spriteSelect"); auto* box = findField(boxField(place))) {
        // The anchor is copied along with the position; with a different anchor the same position
        // would put the highlight beside the box.
        highlight->setAnchorPoint(box->anchorPoint());
        highlight->setPosition(box->position());
    }
    return prizeAt;
}

// Adds three bursts at the prize and starts the looping frame once the last one's particle
// lifespan has passed. `prizeAt` is in the centre box's coordinates, as returned by showPlace.
void LuckplateRewardDialog::celebrate(engine::Node& centre, engine::Vec2 prizeAt) {
    struct Burst {
        const char* name;
        double scale;
        double drop;
    };
    std::shared_ptr<engine::ParticleSystem> last;
    for (const Burst& burst :
         {Burst{"bomb_star", 0.5, 0}, Burst{"bomb_star03", 1, 0}, Burst{"bomb_star02", 1.2, 10}}) {
        last = engine::ParticleSystem::create(std::string("ccs/Particle/") + burst.name + ".plist");
        last->setScale(burst.scale);
        // The drop lowers a burst below the prize's position: bomb_star02 sits 10 units under it,
        // the other two right on it.
        last->setPosition(prizeAt.x, prizeAt.y - burst.drop);
        centre.addChild(last, kBurstLayer);
    }
    // `last` is the third burst here, so its lifespan sets the delay. A negative lifespan counts
    // as 0.
    const double life = std::max(0.0, last->description().lifespan.value);
    auto animate = guarded([this](double) {
        // The delay may outlast the dialog's time on screen, so the animation is added only while
        // it is running.
        if (isRunning()) addFrameAnimation();
    });
    engine::Director::instance().scheduler().scheduleOnce(std::move(animate), life);
}

void LuckplateRewardDialog::addFrameAnimation() {
    auto* centre = findField("spriteBoxCenter");
    if (!centre) return;
    // The sheet is loaded before the sprite and the animation that use its frames; close()
    // releases it again.
    ResourceCache::current().addSpriteFrames(kFrameSheet, kFrameTexture);
    std::vector<std::string> pictures;
    for (int frame = 1; frame <= kFrames; ++frame)
        pictures.push_back("ccs/UiImages/animationLuckFrame/animationLuckFrame_" + std::to_string(frame) +
                           ".png");
    auto sprite = engine::Sprite::create(pictures.front());
    sprite->setName(kFrameName);
    const engine::Size size = centre->contentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setScaleX(kFrameScaleX);
    sprite->setScaleY(kFrameScaleY);
    centre->addChild(sprite, kFrameLayer);
    // Twelve pictures of 0.1 seconds make a loop of 1.2 seconds. It runs until showPlace next
    // empties the centre box.
    sprite->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(pictures), kFrameSeconds)));
}

// Found by name among the centre box's children, so it is null before the animation starts and
// again after showPlace has cleared the box.
engine::Node* LuckplateRewardDialog::frameAnimation() const {
    auto* centre = findField("spriteBoxCenter");
    return centre ? centre->getChildByName(kFrameName) : nullptr;
}

void LuckplateRewardDialog::drawButtonClick() {
    if (spin_.pInLuckDraw()) return;
    // Tests the count taken at the last updateRewardShow, the one the label shows, and does not
    // ask drawsLeft again.
    if (pNum_ <= 0) {
        CommonDialogTool::tips(getlocal("luckplateTipsNotEnought"));
        return;
    }
    if (tickHandlerIndex_ == 0) {
        spin_.start();
        // Puts the plain backdrop back and clears the last celebration before the highlight moves.
        updateRewardShow(false);
        tickHandlerIndex_ = scheduleUpdate([this](double dt) { onLuckyDraw(dt); });
    }
    // The request carries its draw's number. If draw 1 times out and draw 2 starts, a late reply
    // of draw 1 no longer matches `draw_`.
    const unsigned draw = ++draw_;
    requests().getLuckpLateRewards(std::to_string(selectId_),
                                   [this, draw](const engine::Reply& reply) { drawAnswered(reply, draw); });
}

void LuckplateRewardDialog::drawAnswered(const engine::Reply& reply, unsigned draw) {
    // Runs ahead of the number check, so replies of earlier draws pass through the common check
    // too.
    auto [ok, envelope] = base().checkServerData(reply);
    // A reply of an earlier draw changes nothing of the spin.
    if (draw != draw_) return;
    if (!ok) {
        stopTimer();
        spin_.abandon();
        return;
    }
    const std::string rewards =
        engine::valueText(engine::member(engine::member(envelope, "data"), "rewards"));
    // Finds the granted prize in the same `rPreview` text that filled the boxes; a negative place
    // means that none of the ten matches.
    const int place = HighlightSpin::placeOf(engine::textOr(engine::member(tierRow(selectId_), "rPreview")),
                                             rewards, HighlightSpin::kPlatePlaces);
    // A prize that no box holds, or one granted after the spin gave up waiting, shows at once.
    if (place < 0 || !spin_.timerRunning()) {
        stopTimer();
        spin_.abandon();
        CommonDialogTool::tips(getlocal("luckplateTipsRewards"));
        // The spin will not land any more, so the count and the plain centre box are refreshed
        // here.
        updateRewardShow(false);
        if (!rewards.empty()) BaseUi::make<CommonRewardNewUi>(rewards)->show();
        return;
    }
    // The highlight keeps running; the spin now knows where to stop, and a later tick reports
    // Landed.
    spin_.setReward(place, rewards);
}

void LuckplateRewardDialog::onLuckyDraw(double dt) {
    const HighlightSpin::Tick tick = spin_.onLuckyDraw(dt);
    if (tick.outcome == HighlightSpin::Outcome::None) return;
    if (tick.outcome == HighlightSpin::Outcome::Landed) {
        // Shows the final place but leaves the count and the backdrop as they are; land() changes
        // them with the celebration.
        updateRewardShow(false, true);
        land();
        return;
    }
    if (tick.outcome == HighlightSpin::Outcome::TimedOut) {
        // The highlight stays where it stopped. The draw's number is kept, so a reply that still
        // comes is accepted and its prize shown by drawAnswered.
        updateRewardShow(false, true);
        stopTimer();
        CommonDialogTool::tips(getlocal("luckplateDrawTimeOut"));
        return;
    }
    // The centre box shows the prize the highlight has just reached.
    showPlace(tick.lit);
}

void LuckplateRewardDialog::land() {
    stopTimer();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const unsigned draw = draw_;
    // Gives the dialog only while it exists, is running and has seen no newer draw. Both delayed
    // steps go through this, so neither touches a closed dialog or a later spin.
    auto current = [weak, draw]() -> std::shared_ptr<LuckplateRewardDialog> {
        auto self = std::static_pointer_cast<LuckplateRewardDialog>(weak.lock());
        return self && self->isRunning() && self->draw_ == draw ? self : nullptr;
    };
    auto& scheduler = engine::Director::instance().scheduler();
    // The steps use the director's scheduler and not the dialog's timer. The toast stands outside
    // the check and so appears even if the dialog has closed meanwhile.
    scheduler.scheduleOnce(
        [current](double) {
            CommonDialogTool::tips(getlocal("luckplateTipsRewards"));
            if (auto self = current()) self->updateRewardShow(true);
        },
        kShowPrizeSeconds);
    // Both delays count from the landing: the celebration comes at 0.5 seconds and the reset at
    // 0.5 + 0.5 = 1 second.
    scheduler.scheduleOnce(
        [current](double) {
            if (auto self = current()) self->spin_.initResetValule();
        },
        kShowPrizeSeconds + kResetSeconds);
}

void LuckplateRewardDialog::stopTimer() {
    if (tickHandlerIndex_ != 0) unschedule(tickHandlerIndex_);
    // Back to 0, since drawButtonClick starts a timer only then. That also makes repeated calls
    // harmless, as when close() follows a finished spin.
    tickHandlerIndex_ = 0;
}

void LuckplateRewardDialog::closeBtuuonClick() {
    if (spin_.pInLuckDraw()) return;
    close();
}

// Ends the draw before the base class closes the dialog. Raising `draw_` is what makes the check
// in land() fail, and the frame sheet goes last, after the dialog that may still be animating from
// it.
void LuckplateRewardDialog::close() {
    stopTimer();
    // A landing under way keeps only its toast.
    ++draw_;
    spin_.abandon();
    BaseDialog::close();
    ResourceCache::current().removeSpriteFramesFromFile(kFrameSheet);
}
