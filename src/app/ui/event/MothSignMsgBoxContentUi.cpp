#include "app/ui/event/MothSignMsgBoxContentUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MothSignMsgBoxContentUi, std::string, std::optional<int>, std::optional<int>,
               std::optional<std::string>);

MothSignMsgBoxContentUi::MothSignMsgBoxContentUi(std::string tipReward, std::optional<int> vip,
                                                 std::optional<int> ShowType,
                                                 std::optional<std::string> receiveStr)
    : BaseUi(uiPath("event", "MothSignMsgBoxContentUi")),
      tipReward_(std::move(tipReward)),
      vip_(vip.value_or(0)),
      ShowType_(ShowType.value_or(0)),
      receiveStr_(std::move(receiveStr)) {}

void MothSignMsgBoxContentUi::bindUiNode() {
    if (receiveStr_ && !receiveStr_->empty()) {
        addReceiveLine();
    } else if (auto* root = field("rootPanel"); auto* plate = field("BgImage")) {
        root->setContentSize({root->contentSize().width, kShortHeightOfPlate * plate->contentSize().height});
    }
    if (ShowType_ == 0) fillReward();
}

std::string MothSignMsgBoxContentUi::partAttributeLine(const std::string& partId) {
    const auto& row = partsCfg::get(partId);
    if (!row.is_object()) {
        engine::log("MothSignMsgBoxContentUi: partsCfg has no part ", partId);
        return "";
    }
    const double value = std::floor(engine::numberOr(engine::member(row, "basicValue"), 0));
    return getlocal("tank_add_type_" + engine::valueText(engine::member(row, "remouldType"))) + "\uFF1A" +
           engine::numberText(value);
}

void MothSignMsgBoxContentUi::showPaintedShip(const std::string& paintingId) {
    const auto& row = paintingCfg::get(paintingId);
    auto* ship = field<engine::Label>("tankNameLabel");
    auto* name = field<engine::Label>("rewardNamelab");
    if (!ship || !name) return;
    if (!row.is_object()) {
        engine::log("MothSignMsgBoxContentUi: paintingCfg has no painting ", paintingId);
        return;
    }
    const std::string shipId = engine::valueText(engine::member(row, "equipfor"));
    ship->setString("(" + getlocal("tank" + shipId) + ")");
    const engine::Color3B colour = getQualityColor(static_cast<int>(tankCfg::quality(shipId).value_or(0)));
    ship->setTextColor({colour.r, colour.g, colour.b, 255});
    ship->setAnchorPoint({0, 0.5});
    ship->setPosition(name->position().x + (1 - name->anchorPoint().x) * name->contentSize().width,
                      name->position().y);
    ship->setVisible(true);
}

void MothSignMsgBoxContentUi::fillReward() {
    const RewardList rewards = parseReward(tipReward_);
    if (rewards.empty()) {
        engine::log("MothSignMsgBoxContentUi: no reward in \"", tipReward_, "\"");
        setStringForLabel("rewardNamelab", "");
        setStringForLabel("rewardNumberlab", "");
        setStringForLabel("rewardDescribelab", "");
        return;
    }
    const RewardRecord& reward = rewards.front();
    if (auto* holder = field("itemNode")) {
        auto icon = BaseUi::make<CommonItemCellIconUi>();
        icon->setFromRewardData(reward);
        icon->itemSetNumVisable(false);
        holder->addChild(icon);
    }
    setStringForLabel("rewardNamelab", reward.title);
    if (auto* name = field<engine::Label>("rewardNamelab");
        name && reward.quality >= 1 && reward.quality <= 6) {
        const engine::Color3B colour = getQualityColor(reward.quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    std::string count =
        getlocal("num") + ": " + (reward.count ? std::to_string(*reward.count) : std::string());
    std::string desc = reward.desc;
    switch (reward.rewardType) {
        case RewardType::Blueprint:
            desc = getlocal("tips_Tank_Font1", {reward.title});
            break;
        case RewardType::PartPiece:
            desc = getlocal("tips_Parts_Font2", {reward.title});
            break;
        case RewardType::Part:
            count = partAttributeLine(reward.rewardId.value_or(""));
            break;
        case RewardType::Painting:
            showPaintedShip(reward.rewardId.value_or(""));
            break;
        default:
            break;
    }
    setStringForLabel("rewardNumberlab", count);
    setStringForLabel("rewardDescribelab", desc);
}

void MothSignMsgBoxContentUi::addReceiveLine() {
    auto* marker = field<engine::Label>("receiveInforLabel");
    if (!marker || !marker->parent()) return;
    marker->setString(*receiveStr_);
    auto line = RichTextNode::create(kReceiveLineSize, *receiveStr_, "", kReceiveLineFontSize, 0,
                                     engine::Color3B{255, 255, 255});
    line->setAnchorPoint({0, 0.5});
    line->setPosition(marker->position().x, marker->position().y + kReceiveLineLift);
    receiveLine_ = line.get();
    marker->parent()->addChild(line);
}
