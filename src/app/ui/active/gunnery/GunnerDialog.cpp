/*
 * Runs the shooting game from the frame tick and the player's taps. fastTick sums the clock,
 * refreshes balances and prices, calls a wave when the interval has passed, moves the ships and
 * then tests them against the shells. A tap goes through onFieldTouch to FireToTank, which starts
 * a shell; the shell ends in shellEnd, called by the last step of its flight or by hitTanks.
 * Either way sendAndGetReward reports it, and the reply reaches showReward, which gathers the text
 * in rewards_ for closeButtonClick. Ships are found by key in tanks_, shells by slot in shells_.
 */
#include "app/ui/active/gunnery/GunnerDialog.h"

#include <cmath>
#include <numbers>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/gunnery/GunnerShell.h"
#include "app/ui/active/gunnery/GunnerTank.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, GunnerDialog, nlohmann::json);

namespace {

// The ship table of the page's request, with which the development driver opens the game.
nlohmann::json& pageConfig() {
    static nlohmann::json config = nlohmann::json::object();
    return config;
}

// Calls `ready` whether or not the reply passes the check, so the opener is never left waiting
// after a reply; a refused reply leaves the stored table as it was.
void requestPageConfig(const nlohmann::json&, DevOpener::Ready ready) {
    GameRequests::unguarded().getGunnerCfg(1, [ready = std::move(ready)](const engine::Reply& reply) {
        const auto [ok, envelope] = base().checkServerData(reply);
        if (ok)
            pageConfig() = engine::objectOr(engine::member(engine::member(envelope, "data"), "activeCfg"));
        ready(ok);
    });
}

}  // namespace

// Opened as the page opens it: with the ship table of the page's request.
static const DevOpener devOpener{
    "GunnerDialog",
    {.request = &requestPageConfig, .make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
         return BaseUi::make<GunnerDialog>(pageConfig());
     }}};

namespace {

constexpr const char* kBackground = "scene/land_urban.jpg";
constexpr const char* kFragmentMark = "ccs/UiImages/common/fragmentSquarePuzzle.png";
constexpr double kGlowCentre = 25;
constexpr double kIconScale = 0.5;
constexpr double kLabelGap = 15;
constexpr int kRewardFontSize = 24;
// The sheets the game plays its frames from: the two ship deaths and the shell blast.
constexpr const char* kSheets[] = {"RES_Die1", "RES_Die2", "RES_GunnerBlast"};

const nlohmann::json& gunnerCfg() {
    return ActivityCfg::instance().getCfgByKey(GunnerDialog::kKey);
}

// Types 1 and 2 are paid in gold, 3 and 4 in gems, whatever their record holds.
bool paidInGold(int type) {
    return type <= 2;
}

engine::Color4B opaque(engine::Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

// A record without a count reads "x0".
std::string countText(const RewardRecord& reward) {
    return "x" + std::to_string(reward.count.value_or(0));
}

}  // namespace

// Closing by touch is off because taps are shots here; the player leaves through closeButtonClick,
// which first shows what was won.
GunnerDialog::GunnerDialog(const nlohmann::json& config)
    : BaseDialog(uiPath("active", "GunnerDialog")),
      tankTable_(engine::objectOr(engine::member(config, "1"))) {
    setTouchCloseEnable(false);
    FLEET_HANDLERS(GunnerDialog, ShellButton1Click, ShellButton2Click, ShellButton3Click, ShellButton4Click);
}

void GunnerDialog::bindLocalString() {
    loadTextureForImage(field<engine::ImageView>("bgImage"), kBackground);
}

// field_ must be set before initLoading, which hangs the touch listener on it. If the layout has
// no `mainPanel`, field_ stays null, and the methods that add nodes to it check for that.
void GunnerDialog::bindUiNode() {
    if (auto* panel = findField("mainPanel")) field_ = panel->shared_from_this();
    initLoading();
    putGlow(shellType_);
    for (int n = 1; n <= kShellTypes; ++n)
        if (auto* image = findField("priceImage" + std::to_string(n))) image->setVisible(n == shellType_);
    if (resCfg::isLoaded())
        for (const char* key : kSheets)
            sheets_.emplace_back(key);
}

// Callers test is_object() on the result before they use it, since a type may have no record in
// the configuration.
const nlohmann::json& GunnerDialog::shellRecord(int type) const {
    return engine::member(engine::member(gunnerCfg(), "shell"), std::to_string(type));
}

void GunnerDialog::initLoading() {
    for (int type = 1; type <= kShellTypes; ++type) {
        const nlohmann::json& record = shellRecord(type);
        if (!record.is_object()) continue;
        const std::string n = std::to_string(type);
        setStringForLabel("levelLab" + n, n);
        // -1 marks a missing price, so a price of 0 is still written. A record with neither field
        // keeps the label's text from the layout.
        const double gem = engine::numberOr(engine::member(record, "gem"), -1);
        const double gold = engine::numberOr(engine::member(record, "gold"), -1);
        if (gem != -1)
            setStringForLabel("priceLab" + n, engine::numberText(gem));
        else if (gold != -1)
            setStringForLabel("priceLab" + n, engine::numberText(gold));
    }
    if (auto* strip = dynamic_cast<engine::Widget*>(findField("uiPrePanel"))) {
        strip->setTouchEnabled(true);
        // The strip lets touches through, so it is the height check in onFieldTouch, not the
        // strip, that stops a tap on the controls from firing.
        strip->setSwallowTouches(false);
    }
    auto* field = dynamic_cast<engine::Widget*>(field_.get());
    if (!field) return;
    field->setTouchEnabled(true);
    field->setSwallowTouches(false);
    field->addTouchEventListener(guarded(
        [this](engine::Widget&, engine::TouchEventType type) { onFieldTouch(static_cast<int>(type)); }));
}

// A shot needs a whole tap: Began arms tap_, a drag or a cancel disarms it, and Ended fires while
// it is still armed.
void GunnerDialog::onFieldTouch(int type) {
    auto* field = dynamic_cast<engine::Widget*>(field_.get());
    if (!field) return;
    switch (static_cast<engine::TouchEventType>(type)) {
        case engine::TouchEventType::Began:
            tap_ = true;
            return;
        case engine::TouchEventType::Moved: {
            const engine::Vec2 moved = field->touchMovePosition() - field->touchBeganPosition();
            // The slop is measured on each axis by itself: a move of 9 across and 9 up is still a
            // tap, a move of 11 across is not. Moving back does not arm the tap again before the
            // next Began.
            if (std::fabs(moved.x) > kTapSlop || std::fabs(moved.y) > kTapSlop) tap_ = false;
            return;
        }
        case engine::TouchEventType::Ended: {
            if (!tap_) return;
            tap_ = false;
            // The touch is turned into the field's own coordinates, the ones kStripTop, kGun and
            // the ships' positions are given in.
            const engine::Vec2 at = field->convertToNodeSpace(field->touchEndPosition());
            // Both waits are strict and count from 0 on the dialog's clock, so no shot is possible
            // in the first 0.3 seconds either.
            if (at.y > kStripTop && clock_ - lastTouch_ > kTapSpacing && clock_ - shellcd_ > kCoolDown) {
                FireToTank(at);
                // Set even when FireToTank refuses the shot, so the 0.1 second spacing also holds
                // back the message about missing gold or gems. The cool-down starts with a real
                // shot.
                lastTouch_ = clock_;
            }
            return;
        }
        case engine::TouchEventType::Canceled:
            tap_ = false;
            return;
    }
}

// Fires one shell of the selected type at `target`, in field coordinates. The checks come first,
// so a refused shot makes no sound, adds no shell and starts no cool-down. Nothing is deducted
// here; the balance is compared with the price, and having exactly the price is enough.
void GunnerDialog::FireToTank(engine::Vec2 target) {
    const nlohmann::json& record = shellRecord(shellType_);
    if (!record.is_object() || !field_) {
        engine::log("GunnerDialog: no configuration of shell type ", shellType_, "; nothing is fired");
        return;
    }
    if (paidInGold(shellType_)) {
        if (Player::instance().gold() < engine::numberOr(engine::member(record, "gold"), 0)) {
            CommonDialogTool::tips(getlocal("gold") + getlocal("not_enough"));
            return;
        }
    } else if (Player::instance().gem() < engine::numberOr(engine::member(record, "gem"), 0)) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return;
    }
    // The touch handler has already tested this, but FireToTank is public, and a direct call must
    // keep to the cool-down too.
    if (clock_ - shellcd_ <= kCoolDown) return;
    shellcd_ = clock_;
    // Types count from 1 and the array from 0, so shellType_ must stay within 1 to kShellTypes.
    AudioManger::instance().playTankFire(kFireSounds[shellType_ - 1]);

    auto shell = GunnerShell::create(shellType_, engine::member(gunnerCfg(), "shell"));
    shell->setPosition(kGun);
    field_->addChild(shell, kShellOrder);
    aimGun(target);
    shells_.push_back(shell);
    // The size after the push is the new shell's slot counted from 1: the first shell gets slot 1
    // and lies at index 0.
    const std::size_t slot = shells_.size();

    // The flight time follows from the distance, so shells fly at one speed wherever they are
    // aimed. From the gun at (667, 45) to (667, 445) it is 400 / 1067.2, about 0.37 seconds.
    const double distance = std::floor(std::hypot(target.x - kGun.x, target.y - kGun.y));
    // The shell owns the action and the action owns the callback; a strong pointer in the callback
    // would make a ring that keeps the shell alive.
    std::weak_ptr<GunnerShell> weakShell = shell;
    shell->runAction(std::make_shared<engine::Sequence>(
        engine::FiniteActions{std::make_shared<engine::MoveTo>(distance / kShellSpeed, target),
                              std::make_shared<engine::CallFunc>(guarded([this, weakShell, slot] {
                                  // Reached when the shell arrives without having met a ship,
                                  // hence `hit` is false and shellEnd reports a miss.
                                  if (auto flown = weakShell.lock()) shellEnd(flown, slot, false);
                              }))}));
}

// Turns the gun so that 0 points straight up and positive angles lean right. A target 100 right
// and 100 up gives atan(1) = 45 and a rotation of 90 - 45 = 45; 100 left and 100 up gives -45 and
// a rotation of -90 + 45 = -45.
void GunnerDialog::aimGun(engine::Vec2 target) {
    auto* gun = findField("gunnerSprite");
    if (!gun) return;
    const double dx = target.x - kGun.x;
    const double dy = target.y - kGun.y;
    // Straight above the gun the slope would divide by zero.
    if (dx == 0) {
        gun->setRotation(0);
        return;
    }
    const double degrees = std::atan(dy / dx) * 180 / std::numbers::pi;
    gun->setRotation(dx > 0 ? 90 - degrees : -90 - degrees);
}

// Ends a shell once. The slot must still hold this very shell; since the slot is emptied below, a
// second call for the same shell returns here and neither reports nor blasts again.
void GunnerDialog::shellEnd(const std::shared_ptr<GunnerShell>& shell, std::size_t slot, bool hit) {
    if (!shell || slot == 0 || slot > shells_.size() || shells_[slot - 1] != shell) return;
    // A miss is reported here. For a hit, hitTanks has already sent the report with the ship's key
    // and position.
    if (!hit) sendAndGetReward(*shell, std::nullopt, std::nullopt);
    if (field_) {
        std::vector<std::string> frames;
        for (int n = 1; n <= kBlastFrames; ++n)
            frames.push_back("blast1_" + std::to_string(n) + ".png");
        auto blast = engine::Sprite::create(frames.front());
        blast->setName("shellBlast");
        blast->setScale(kBlastScale);
        blast->setAnchorPoint({0.5, 0.45});
        blast->setFlippedX(true);
        // The blast is a child of the field, not of the shell, so it plays on after the shell is
        // removed. Its 8 frames of 0.05 seconds last 0.4 seconds, then it removes itself.
        blast->setPosition(shell->position());
        blast->runAction(std::make_shared<engine::Sequence>(
            engine::FiniteActions{std::make_shared<engine::Animate>(std::move(frames), kBlastFrameSeconds),
                                  std::make_shared<engine::RemoveSelf>()}));
        field_->addChild(blast, kBlastOrder);
    }
    // Stops the flight of a shell that hit on its way, so its arrival step does not run later.
    shell->stopAllActions();
    shells_[slot - 1] = nullptr;
    shell->removeFromParent();
}

// Maps each field key to the ship's entry key in the ship table, for example {"1005": "3"} for one
// ship of entry 3.
nlohmann::json GunnerDialog::fieldTanks() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, tank] : tanks_)
        all[key] = tank->tankKey();
    return all;
}

void GunnerDialog::sendAndGetReward(const GunnerShell& shell, std::optional<engine::Vec2> hitAt,
                                    std::optional<std::string> tankKey) {
    // The request carries the field key as text for a hit and the JSON value false for a miss.
    const nlohmann::json hitKey = tankKey ? nlohmann::json(*tankKey) : nlohmann::json(false);
    requests().getGunnerReward(
        shell.stype(), hitKey, fieldTanks(), onSuccess([this, hitAt](const nlohmann::json& data) {
            const std::string rewards = engine::textOr(engine::member(data, "rewards"));
            if (!rewards.empty()) showReward(rewards, hitAt);
        }));
}

// Records one reward text and announces its first record. The whole text joins rewards_ before
// parsing, separated by "|", so the box shown on leaving gets the later records as well.
void GunnerDialog::showReward(const std::string& reward, std::optional<engine::Vec2> hitAt) {
    rewards_ += (rewards_.empty() ? "" : "|") + reward;
    const RewardList records = parseReward(reward);
    if (records.empty()) return;
    const RewardRecord& first = records.front();
    const bool piece = first.rewardType == RewardType::PartPiece;
    // Gems float whatever their quality, parts and part pieces at quality 5. A miss has no `hitAt`
    // and gives the tip alone.
    const bool floats = first.rewardType == RewardType::Gems ||
                        ((first.rewardType == RewardType::Part || piece) && first.quality == 5);
    if (hitAt && floats) floatReward(*hitAt, first);
    CommonDialogTool::tips(
        getlocal("gunnerGet") + first.title + (piece ? getlocal("piece") : "") + countText(first),
        getQualityColor(first.quality));
}

// Builds the picture and text that rise from the place of the hit: 100 units in 1.25 seconds, then
// the holder removes itself with its children.
void GunnerDialog::floatReward(engine::Vec2 at, const RewardRecord& reward) {
    if (!field_) return;
    auto holder = std::make_shared<engine::Node>();
    holder->setName("floatingReward");
    holder->setTag(rewardtag_++);
    holder->setPosition(at);

    auto glow = activityPage::selectionGlow();
    glow->setScale(activityPage::kHighlightScale);
    holder->addChild(glow);
    auto frame = std::make_shared<engine::Sprite>();
    loadTextureForSprite(frame.get(), getQualityBg(4, reward.quality));
    holder->addChild(frame);
    // The size comes from the picture, so it is read after the texture is loaded; the icon, the
    // fragment mark and the label are placed by it.
    const engine::Size frameSize = frame->contentSize();
    auto icon = std::make_shared<engine::Sprite>();
    loadTextureForSprite(icon.get(), reward.icon);
    icon->setScale(kIconScale);
    icon->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(icon);
    const bool piece = reward.rewardType == RewardType::PartPiece;
    if (piece) {
        auto mark = std::make_shared<engine::Sprite>();
        loadTextureForSprite(mark.get(), kFragmentMark);
        mark->setPosition(frameSize.width / 2, frameSize.height / 2);
        frame->addChild(mark);
    }
    auto label = engine::Label::create(reward.title + (piece ? getlocal("piece") : "") + countText(reward),
                                       getFont(), kRewardFontSize, {}, engine::TextAlignH::Left,
                                       engine::TextAlignV::Center, engine::LabelShadow{});
    label->setName("floatingRewardText");
    label->setAnchorPoint({0, 0.5});
    label->setTextColor(opaque(getQualityColor(reward.quality)));
    // The text starts 15 units right of the frame's edge: with a frame 100 wide, at x = 50 + 15 =
    // 65.
    label->setPosition(frameSize.width / 2 + kLabelGap, 0);
    holder->addChild(label);

    holder->runAction(std::make_shared<engine::Sequence>(engine::FiniteActions{
        std::make_shared<engine::MoveBy>(kRewardRiseSeconds, engine::Vec2{0, kRewardRise}),
        std::make_shared<engine::RemoveSelf>()}));
    field_->addChild(holder, kRewardOrder);
}

// Lays the weights end to end as runs and draws a whole number over their total. Weights 3.7 and 2
// are floored to 3 and 2, giving runs that end at 3 and 5; a draw of 1 to 3 picks the first key, 4
// or 5 the second.
std::optional<std::string> GunnerDialog::getRandKey(const nlohmann::json& table,
                                                    const std::optional<std::string>& weightField) {
    if (!table.is_object()) return std::nullopt;
    std::vector<std::pair<std::string, double>> runs;
    double total = 0;
    for (const auto& [key, entry] : table.items()) {
        const double weight =
            std::floor(engine::numberOr(weightField ? engine::member(entry, *weightField) : entry, 0));
        // Entries with a missing, zero or negative weight get no run. A weight between 0 and 1 is
        // floored to 0 and drops out too.
        if (!(weight > 0)) continue;
        total += weight;
        runs.emplace_back(key, total);
    }
    if (runs.empty()) return std::nullopt;
    const auto draw = static_cast<double>(getRandomInt(1, total));
    for (const auto& [key, end] : runs)
        if (draw <= end) return key;
    return runs.back().first;
}

std::optional<std::string> GunnerDialog::getTankID() const {
    return getRandKey(tankTable_, "rand");
}

// Adds up to kWaveSize ships but stops at kMaxTankNum on the field: with 3 ships left from before,
// a wave adds 4.
void GunnerDialog::addTanksToBattle() {
    // Set before the checks, so a wave that cannot sail also waits for the next interval instead
    // of being tried again each frame.
    lastCallTanks_ = base().serverTime;
    if (!field_) return;
    if (!gunnerCfg().is_object()) {
        noShipSails("the gunnery configuration is missing");
        return;
    }
    for (int i = 0; i < kWaveSize; ++i) {
        if (static_cast<int>(tanks_.size()) >= kMaxTankNum) return;
        long long number = base().serverTime + getRandomInt(1, 10000);
        // A key already on the field moves on by 10086 until it is free, so no ship is lost from the map.
        while (tanks_.contains(std::to_string(number)))
            number += kKeyClash;
        const std::string key = std::to_string(number);
        const std::optional<std::string> entry = getTankID();
        if (!entry) {
            noShipSails("the ship table has no entry of a weight above 0");
            return;
        }
        const int road = static_cast<int>(getRandomInt(1, GunnerTank::kRoads));
        auto tank = GunnerTank::create(road, engine::member(tankTable_, *entry), *entry, field_);
        tank->setName("tank" + key);
        tanks_[key] = tank;
        // The draw order follows the road: road 1 gets 100, road 2 gets 101. Shells are at 99,
        // beneath the ships.
        field_->addChild(tank, kShellOrder + road);
    }
}

void GunnerDialog::noShipSails(const char* why) {
    if (!reportedNoShips_) engine::log("GunnerDialog: ", why, "; no ship sails");
    reportedNoShips_ = true;
}

void GunnerDialog::selectShell(int type) {
    if (type == shellType_) return;
    shellType_ = type;
    putGlow(type);
    for (int n = 1; n <= kShellTypes; ++n)
        if (auto* image = findField("priceImage" + std::to_string(n))) image->setVisible(n == type);
}

// Takes the old glow away before the new panel is looked up, so at most one button glows, and none
// does if the panel is missing.
void GunnerDialog::putGlow(int type) {
    if (glow_) glow_->removeFromParent();
    glow_ = nullptr;
    auto* panel = findField("effectPanel" + std::to_string(type));
    if (!panel) return;
    glow_ = activityPage::selectionGlow();
    glow_->setName("selectionGlow");
    glow_->setPosition(kGlowCentre, kGlowCentre);
    panel->addChild(glow_);
}

// The order matters: the clock advances before it is compared, and the ships move before the hit
// test, which thus sees this frame's positions.
void GunnerDialog::fastTick(double dt) {
    clock_ += dt;
    setStringForLabel("goldNumLab", engine::numberText(Player::instance().gold()));
    setStringForLabel("diamondNumLab", engine::numberText(Player::instance().gem()));
    setStringForLabel("mainShellLevelLab", std::to_string(shellType_));

    for (int type = 1; type <= kShellTypes; ++type) {
        const nlohmann::json& record = shellRecord(type);
        auto* label = dynamic_cast<engine::Label*>(findField("priceLab" + std::to_string(type)));
        if (!record.is_object() || !label) continue;
        const double gold = engine::numberOr(engine::member(record, "gold"), -1);
        const double gem = engine::numberOr(engine::member(record, "gem"), -1);
        bool lacking = false;
        // The comparison is the one FireToTank makes, so a balance equal to the price keeps the
        // normal colour.
        if (gold != -1)
            lacking = Player::instance().gold() < gold;
        else if (gem != -1)
            lacking = Player::instance().gem() < gem;
        label->setTextColor(opaque(lacking ? kShortColour : kPaidColour));
    }

    // The interval is configured in milliseconds while the server clock is compared in seconds:
    // 5000 becomes 5, and the next wave needs more than 5 seconds since the last.
    const double freshSeconds = engine::numberOr(engine::member(gunnerCfg(), "tankFreshCd"), 0) / 1000;
    if (static_cast<double>(base().serverTime - lastCallTanks_) > freshSeconds) addTanksToBattle();
    moveTanks();
    hitTanks();
}

void GunnerDialog::moveTanks() {
    // Ships past the limit are collected first, because removeTank erases from tanks_ and would
    // invalidate the iterator of the loop above.
    std::vector<std::string> gone;
    for (const auto& [key, tank] : tanks_) {
        // moveSpeed() is a step per call and is not scaled by the frame time; direction() gives
        // its sign.
        tank->setPosition(tank->position().x + tank->direction() * tank->moveSpeed(), tank->position().y);
        const double x = tank->position().x;
        // Each ship is tested against the side it sails towards, so one that has just entered on
        // the other side is not removed.
        if ((tank->direction() > 0 && x >= kRightLimit) || (tank->direction() < 0 && x <= kLeftLimit))
            gone.push_back(key);
    }
    for (const auto& key : gone)
        removeTank(key);
}

namespace {

// Boxes that merely touch count as meeting: spans 0 to 10 and 10 to 20 overlap at 10.
bool intersects(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

}  // namespace

// Tests each ship against the shells in flight. The keys are copied because a sunk ship leaves
// tanks_ during the loop. A shell hits one ship at most, as shellEnd empties its slot; a ship can
// take several shells in one frame until it sinks.
void GunnerDialog::hitTanks() {
    std::vector<std::string> keys;
    for (const auto& [key, tank] : tanks_)
        keys.push_back(key);
    for (const auto& key : keys) {
        auto found = tanks_.find(key);
        if (found == tanks_.end()) continue;
        const std::shared_ptr<GunnerTank> tank = found->second;
        for (std::size_t slot = 1; slot <= shells_.size(); ++slot) {
            const std::shared_ptr<GunnerShell> shell = shells_[slot - 1];
            if (!shell || !intersects(shell->boundingBox(), tank->boundingBox())) continue;
            const bool dead = tank->beAttack(shell->damage());
            // Sent before removeTank, so the ship that was hit is still in the list of ships on
            // the field that goes with the report.
            sendAndGetReward(*shell, tank->position(), key);
            shellEnd(shell, slot, true);
            if (dead) {
                removeTank(key);
                break;
            }
        }
    }
}

void GunnerDialog::removeTank(const std::string& key) {
    auto found = tanks_.find(key);
    if (found == tanks_.end()) return;
    // This copy keeps the ship alive after the erase, until it has been taken off the field.
    const std::shared_ptr<GunnerTank> tank = found->second;
    tanks_.erase(found);
    tank->removeFromParent();
}

void GunnerDialog::closeButtonClick() {
    if (rewards_.empty()) {
        close();
        return;
    }
    // With something won, the dialog stays open under the reward box and closes from the box's
    // callback.
    BaseUi::make<CommonGetRewardDialog>(
        getlocal("storage_getreward_title"), rewards_, 1,
        CommonGetRewardDialog::Callback(guarded([this](CommonGetRewardDialog&) { close(); })))
        ->show();
}
