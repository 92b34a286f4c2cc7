/*
 * Draws the supply figures and sends the supply requests. On each tick fastTick runs three
 * helpers, which write their own labels and return their share of the gold, and then shows the sum
 * in three places. A button click passes the feature gate, and for the VIP supply a gem check,
 * before sendSupply asks the server. A good reply only plays the gold animation and a tip, as the
 * next tick reads the new figures from the models. Parent lookup through host decides whether
 * closing ends this panel or the dialog around it.
 */
#include "app/ui/commandCenter/CommandCenterUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/models/CommandCenter.h"
#include "app/models/FeatureGate.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, CommandCenterUi);

namespace {

constexpr const char* kMallSheet = "RES_Mall";
// The %d is filled with the frame number, counting from 1.
constexpr const char* kGoldFrames = "ccs/UiImages/mall/goldFrame%d.png";
// These are the supply types sent to the server. They are separate from the column numbers 0 and 1
// in the header, which only choose where the animation plays.
constexpr int kBaseSupply = 1;
constexpr int kVipSupply = 2;

std::string number(double value) {
    return engine::numberText(value);
}

}  // namespace

CommandCenterUi::CommandCenterUi()
    : BaseDialog(uiPath("commandCenter", "CommandCenterUi")), mallSheet_(kMallSheet) {
    // Registers the two click methods as handlers under their own names, which must match the
    // names the layout uses.
    FLEET_HANDLERS(CommandCenterUi, baseSupplyButtonClick, vipSupplyButtonClick);
}

// Gives null when the field is missing or is of another type, so callers test the result each
// time.
CommonShopDialog* CommandCenterUi::frame() const {
    return dynamic_cast<CommonShopDialog*>(findField("commonShopDialog"));
}

void CommandCenterUi::init() {
    BaseDialog::init();
    if (auto* shopFrame = frame()) {
        // The frame's close button is sent through this class's close, so that it also ends the
        // hosting dialog when the panel is a tab.
        shopFrame->setCloseCallback(guarded([this] { close(); }));
        if (auto* gold = shopFrame->field<engine::Button>("goldButton")) gold->setTouchEnabled(false);
    }
    // One tick by hand fills the labels now, so the panel doesn't show the layout's own texts
    // until the first real tick.
    fastTick(0);
}

void CommandCenterUi::bindLocalString() {
    // Several labels share one text, so each group is written in a loop from a single key.
    for (const char* name : {"supplyLabel", "commandCenter_supplyProfit1", "commandCenter_supplyProfit2"})
        setLocalStringForLabel(name, "commandCenter_supplyProfit");
    for (const char* name : {"middleTitle", "commandCenter_advancedSupply", "militaryAddLabel"})
        setLocalStringForLabel(name, "commandCenter_advancedSupply");
    setLocalStringForLabel("commandCenter_playerLv", "commandCenter_playerLv");
    setLocalStringForLabel("commandCenter_basicSupply", "commandCenter_basicSupply");
    setLocalStringForLabel("commandCenter_vipLv", "commandCenter_vipLv");
    setLocalStringForLabel("militaryLabel", "commandCenter_militaryLv");
    setLocalStringForLabel("commandCenter_LeftNum1", "commandCenter_LeftNum");
    setLocalStringForLabel("commandCenter_LeftNum2", "commandCenter_LeftNum");
    setLocalStringForLabel("commandCenter_supplyCost", "commandCenter_supplyCost");
    setLocalStringForLabel("commandCenter_supplyRecovery", "commandCenter_supplyRecovery");
    setLocalStringForLabel("commandCentertip1", "commandCenter_tip1");
    setLocalStringForButton("baseSupplyButton", "commandCenter_normal");
    setLocalStringForButton("vipSupplyButton", "commandCenter_advanced");
}

void CommandCenterUi::setButtonOn(const char* name, bool on) {
    if (auto* button = field<engine::Button>(name)) {
        // Both calls are needed to keep look and behaviour together: one governs whether the
        // button takes clicks, the other how it is drawn.
        button->setEnabled(on);
        button->setBright(on);
    }
}

void CommandCenterUi::fastTick(double) {
    // The helpers must run even if the sum weren't wanted, since they also write labels. With a
    // base of 1000, a VIP bonus of 200 and a rank bonus of 50, all three labels below show 1250.
    const double gold = tickBaseSupply() + tickVipSupply() + tickMilitarySupply();
    for (const char* name : {"baseRewardCalcLabel", "vipRewardCalcLabel", "supplyValueLabel"})
        setStringForLabel(name, number(gold));
    if (auto* shopFrame = frame()) {
        shopFrame->setGemString(number(static_cast<double>(Player::instance().gem())));
        shopFrame->setGoldString(number(static_cast<double>(Player::instance().gold())));
    }
}

double CommandCenterUi::tickBaseSupply() {
    setStringForLabel("roleLevelLabel", std::to_string(Player::instance().level()));
    if (auto* clickTime = field<engine::Label>("clickTimeLabel")) {
        // The label is emptied and hidden on every tick, so a text set elsewhere wouldn't last.
        clickTime->setString("");
        clickTime->setVisible(false);
    }
    const auto supplies = CommandCenter::instance().baseSupplies();
    // When the stock is full there is no next supply to count down to, so a fixed text replaces
    // the time.
    setStringForLabel("huifuTimeLabel", supplies.full()
                                            ? getlocal("commandCenter_supplyFull")
                                            : formatSecond(static_cast<double>(supplies.secondsToNext)));
    setStringForLabel("baseCountLabel",
                      std::to_string(supplies.available) + "/" + std::to_string(supplies.capacity));
    // The button follows the stock on each tick, so it goes dark when the last supply is used and
    // lights up again when one returns.
    setButtonOn("baseSupplyButton", supplies.available > 0);
    const double base = CommandCenter::instance().supplyGold().base;
    setStringForLabel("baseRewardLabel", number(base));
    return base;
}

double CommandCenterUi::tickVipSupply() {
    setStringForLabel("vipLevelLabel", std::to_string(Player::instance().vip()));
    const double bonus = CommandCenter::instance().supplyGold().vip;
    setStringForLabel("vipAddLabel", number(bonus));
    const auto supplies = CommandCenter::instance().vipSupplies();
    setStringForLabel("vipCountLabel",
                      std::to_string(supplies.left) + "/" + std::to_string(supplies.allowance));
    // Without a price for the next supply the label is left blank, so no misleading 0 appears.
    setStringForLabel("gemCostLabel", supplies.price ? std::to_string(*supplies.price) : std::string());
    // Only the count decides here; the gems are checked on the click, so a player short of gems
    // can still tap and be shown the recharge offer.
    setButtonOn("vipSupplyButton", supplies.left > 0);
    return bonus;
}

double CommandCenterUi::tickMilitarySupply() {
    const long long rank = MilitaryRank::instance().getMilitaryRankLV();
    // The rank number completes the text key: rank 3 reads militaryRank_Name3.
    setStringForLabel("militaryNameLabel", getlocal("militaryRank_Name" + std::to_string(rank)));
    const double bonus = CommandCenter::instance().supplyGold().military;
    setStringForLabel("militaryAddValueLabel", number(bonus));
    return bonus;
}

void CommandCenterUi::baseSupplyButtonClick() {
    // The gate comes first, so nothing is sent while the feature is closed. The two buttons pass
    // different tip keys.
    if (!FeatureGate::enter(CommandCenter::gate("buildingNotOpenTip1"))) return;
    sendSupply(kBaseSupply);
}

void CommandCenterUi::vipSupplyButtonClick() {
    if (!FeatureGate::enter(CommandCenter::gate("buildingNotOpenTip2"))) return;
    const auto price = CommandCenter::instance().vipSupplies().price;
    // A missing price is handled like too few gems: the offer is shown and nothing is sent. Having
    // exactly the price is enough.
    if (!price || Player::instance().gem() < *price) {
        RechargeOffer::show();
        return;
    }
    sendSupply(kVipSupply);
}

void CommandCenterUi::sendSupply(int supplyType) {
    requests().centerSupply(supplyType, [this, supplyType](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("commandCenter_tip_supply_fail"));
            return;
        }
        if (supplyType == kBaseSupply) {
            setGoldAnimation(kBaseColumn);
            // Only the base supply moves the player guide on to its next step; a VIP supply leaves
            // it where it is.
            setNextUserLead();
        } else {
            setGoldAnimation(kVipColumn);
        }
        CommonDialogTool::tips(getlocal("commandCenter_tip_supply_success"));
    });
}

void CommandCenterUi::setGoldAnimation(int kind) {
    // Any kind other than kVipColumn plays on the lower icon.
    auto* icon = findField(kind == kVipColumn ? "iconGoldSenior" : "iconGoldLower");
    if (!icon) return;
    // Loading again is harmless: the panel's own hold keeps the sheet for as long as it lives.
    resCfg::instance().addSpritesPlist(kMallSheet);
    auto sprite = PlatformManager::instance().createSprite("#" + FrameAnimation::frameName(kGoldFrames, 1));
    if (!sprite) return;
    // Anchored at the middle of its bottom edge and placed at the middle of the icon's bottom
    // edge, the sprite grows upwards and evenly to both sides when scaled.
    sprite->setAnchorPoint({0.5, 0});
    sprite->setScale(kAnimationScale);
    sprite->setPosition({icon->contentSize().width / 2, 0});
    icon->addChild(sprite);
    // Thirteen frames at a fifteenth of a second each last about 0.87 seconds, after which the
    // sprite removes itself. Without that last action every supply would leave another sprite on
    // the icon.
    sprite->runAction(engine::sequence(
        std::make_shared<engine::Animate>(FrameAnimation::frameNames(kGoldFrames, 1, kAnimationFrames),
                                          kAnimationFrameSeconds),
        std::make_shared<engine::RemoveSelf>()));
}

BaseDialog* CommandCenterUi::host() const {
    // The search starts at the parent because this panel is a BaseDialog too and would otherwise
    // find itself. The nearest dialog above it wins.
    for (engine::Node* node = parent(); node; node = node->parent())
        if (auto* dialog = dynamic_cast<BaseDialog*>(node)) return dialog;
    return nullptr;
}

void CommandCenterUi::onEnter() {
    BaseDialog::onEnter();
    // This check belongs here rather than in init, since it depends on the panel already having a
    // parent. Shown alone, the panel keeps its own touch and backdrop settings.
    if (!host()) return;
    // As a tab, the canvas lets taps through to the host's tab row and frame, and the host's backdrop
    // shows behind the panel.
    if (auto* root = field<engine::Widget>("rootPanel")) root->setTouchEnabled(false);
    if (auto* shopFrame = frame()) shopFrame->setBgDisVisable(false);
}

void CommandCenterUi::close() {
    // Closing may drop the last outside reference to this panel, and the sheet is still released
    // afterwards, so the panel holds itself until the method ends.
    auto keep = shared_from_this();
    // As a tab of the command-centre dialog, the panel's close (its frame's, or the back key's) is the
    // dialog's.
    if (auto* dialog = host())
        dialog->close();
    else
        BaseDialog::close();
    // Released last, once the closing call has returned, instead of waiting for the destructor.
    mallSheet_.release();
}
