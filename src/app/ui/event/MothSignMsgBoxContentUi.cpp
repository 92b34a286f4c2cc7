/*
 * Fills a message box's content with one reward and, when given, a line on how it is received.
 * `bindUiNode` first settles the optional line or the lower panel height, then hands the first
 * parsed reward to `RewardDetailFill`.
 */
#include "app/ui/event/MothSignMsgBoxContentUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/RewardDetailFill.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MothSignMsgBoxContentUi, std::string, std::optional<int>, std::optional<int>,
               std::optional<std::string>);
static const DevOpener devOpener{"MothSignMsgBoxContentUi",
                                 {.arguments = {{"reward", DevOpener::Kind::Text},
                                                {"vip", DevOpener::Kind::Number, true},
                                                {"place", DevOpener::Kind::Number, true},
                                                {"received", DevOpener::Kind::Text, true}},
                                  .sample = "1_2_1012"}};

// Omitted numbers become 0, so a caller giving only the reward gets the filled kind. An omitted
// `receiveStr` and an empty one both mean no line.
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
        // Only the height changes: a plate 400 high gives a panel of 308.
        root->setContentSize({root->contentSize().width, kShortHeightOfPlate * plate->contentSize().height});
    }
    if (ShowType_ == 0) fillReward();
}

void MothSignMsgBoxContentUi::fillReward() {
    const RewardList rewards = parseReward(tipReward_);
    if (rewards.empty()) {
        engine::log("MothSignMsgBoxContentUi: no reward in \"", tipReward_, "\"");
        // Clears the three texts so that the layout's own don't stand in for a reward that
        // couldn't be read.
        setStringForLabel("rewardNamelab", "");
        setStringForLabel("rewardNumberlab", "");
        setStringForLabel("rewardDescribelab", "");
        return;
    }
    RewardDetailFill::fill(*this, rewards.front());
}

// The layout's label serves as the anchor for the rich text, which is placed 13 above it: a label
// at y 100 puts the line at 113. Without the label or its parent no line is added, and
// `receiveLine_` stays null.
void MothSignMsgBoxContentUi::addReceiveLine() {
    auto* marker = field<engine::Label>("receiveInforLabel");
    if (!marker || !marker->parent()) return;
    marker->setString(*receiveStr_);
    auto line = RichTextNode::create(kReceiveLineSize, *receiveStr_, "", kReceiveLineFontSize, 0,
                                     engine::Color3B{255, 255, 255});
    line->setAnchorPoint({0, 0.5});
    line->setPosition(marker->position().x, marker->position().y + kReceiveLineLift);
    // A plain pointer for lookups; the shared pointer goes to the label's parent, so
    // `receiveLine_` doesn't keep the line alive.
    receiveLine_ = line.get();
    marker->parent()->addChild(line);
}
