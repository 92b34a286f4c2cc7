/*
 * Fills one reward card from one item of a reward string. The constructor keeps the text; binding
 * the layout's nodes parses it and either strips the card to a plain background or draws icon,
 * name, count and quality colour, followed by a part that depends on the reward type. The parsed
 * record doubles as the card's state: it is set on the filled path alone, and a tap on a card
 * without it does nothing.
 */
#include "app/ui/battle/BattleRewardItemNode.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, BattleRewardItemNode, std::optional<std::string>, std::optional<nlohmann::json>);
static const DevOpener devOpener{"BattleRewardItemNode",
                                 {.arguments = {{"reward", DevOpener::Kind::Text, true}}}};

namespace {
// Handled like gold and gems in `fill`: a card of this type shows no count.
constexpr int kKind16 = 16;

// from_chars does not throw: "12a" gives 12, while text that is empty, starts with no number or
// overflows leaves the initial 0.
long long idNumber(const std::string& id) {
    long long value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}
}  // namespace

BattleRewardItemNode::BattleRewardItemNode(std::optional<std::string> reward, std::optional<nlohmann::json>)
    : BaseUi(uiPath("battle", "BattleRewardItemNode")), _rewardId(reward.value_or("")) {
    FLEET_HANDLERS(BattleRewardItemNode, mainIconBtnClick);
}

void BattleRewardItemNode::bindUiNode() {
    // Hidden before the card is known to be empty or filled, because only the part branch of
    // `fill` shows the flag again.
    setShown(field("flagSprite"), false);
    const RewardList rewards = _rewardId.empty() ? RewardList{} : parseReward(_rewardId);
    // The emptiness test has to come first, since front() on an empty list is undefined. Both
    // cases leave `rewardData_` unset, which is what `isEmpty` reads.
    if (rewards.empty() || rewards.front().rewardType == kNoReward) {
        fillEmpty();
        return;
    }
    // One card shows one reward: further records of a longer string are dropped.
    rewardData_ = rewards.front();
    fill(*rewardData_);
}

// `frame1` and `frame2` are not touched here, so they keep the look the layout gives them.
void BattleRewardItemNode::fillEmpty() {
    setSpriteByQuality(field("qualitySprite"), 1);
    for (const char* name : {"desLabel", "desLabel02", "itemImage", "numLabel", "fragmentSprite",
                             "partsSprite", "tankTypeSprite"})
        setShown(field(name), false);
}

void BattleRewardItemNode::fill(const RewardRecord& record) {
    // The icon is loaded before the type branches because `scaleIconToBackground` measures it
    // there.
    loadTextureForSprite(field<engine::Sprite>("itemImage"), record.icon);
    for (const char* name : {"qualitySprite", "frame1", "frame2"})
        setSpriteByQuality(field(name), record.quality);
    const engine::Color3B colour = getQualityColor(record.quality);
    for (const char* name : {"desLabel", "desLabel02"}) {
        setStringForLabel(name, record.title);
        if (auto* label = field<engine::Label>(name))
            label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    const int type = record.rewardType;
    const bool counted = type != RewardType::Gold && type != RewardType::Gems && type != kKind16;
    setShown(field("numLabel"), counted);
    // A counted type whose record carries no count gets an empty label instead of the layout's
    // text.
    if (counted) setStringForLabel("numLabel", record.count ? std::to_string(*record.count) : "");
    // All three start hidden, and the branches below bring back what their type needs.
    for (const char* name : {"fragmentSprite", "partsSprite", "tankTypeSprite"})
        setShown(field(name), false);

    const std::string id = record.rewardId.value_or("");
    // Shared by ships and blueprint pieces. The clipped ship picture takes the icon's place and is
    // not scaled to the background afterwards.
    auto showShip = [this](const std::string& ship) {
        if (auto* classLabel = field<engine::Sprite>("tankTypeSprite")) {
            loadTextureForSprite(classLabel, Tank::getTankTypeImage(ship));
            classLabel->setVisible(true);
        }
        setClipPic(ship);
    };
    if (type == RewardType::Ship) {
        showShip(id);
    } else if (type == RewardType::BlueprintPiece) {
        // A blueprint piece's id names a paperCfg row, not a ship; the ship comes from the row's
        // `tankId`.
        showShip(engine::valueText(engine::member(paperCfg::get(id), "tankId")));
    } else {
        if (type == RewardType::Part) {
            // Parts past the known countries have no flag: the card shows none rather than an empty picture.
            const std::string flag = Storage::getCountryByType(idNumber(id));
            if (auto* sprite = field<engine::Sprite>("flagSprite"); sprite && !flag.empty()) {
                loadTextureForSprite(sprite, flag);
                sprite->setVisible(true);
            }
        }
        scaleIconToBackground();
    }
    setShown(field("partsSprite"), type == RewardType::PartPiece);
}

// Fits the icon by width with a single factor: an icon 80 wide on a background 100 wide is scaled
// by 1.25. A width of 0 is skipped, as it would divide by zero.
void BattleRewardItemNode::scaleIconToBackground() {
    auto* icon = field("itemImage");
    auto* background = field("qualitySprite");
    if (!icon || !background) return;
    const double width = icon->contentSize().width;
    if (width > 0) icon->setScale(background->contentSize().width / width);
}

void BattleRewardItemNode::setClipPic(const std::string& shipId) {
    clipShipPicture(field("itemImage"), shipId);
}

void BattleRewardItemNode::mainIconBtnClick() {
    if (isEmpty()) return;
    CommonMsgBoxDialog::showRewardDetail(_rewardId);
}
