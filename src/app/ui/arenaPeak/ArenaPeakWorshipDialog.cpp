/*
 * Fills the worship choices and the first player's data once, at binding, from the configuration
 * and the ArenaPeak model. After that fastTick only follows the model's worship value and switches
 * the two choice buttons. A press goes through setWorship, which checks price and gems locally
 * before it sends the request. The reply handler shows the rewards but leaves the buttons alone;
 * they change when the model's value does.
 */
#include "app/ui/arenaPeak/ArenaPeakWorshipDialog.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/personalStruggleCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/ArenaPeak.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaPeakWorshipDialog);

namespace {

// The number of buttons that fastTick switches. showChoices goes by the size of the configuration
// instead, and the constructor names its two handlers one by one, so another choice has to be
// added in each place.
constexpr int kChoices = 2;
constexpr int kRewardMode = 1;
constexpr const char* kIconName = "rewardIcon";

// Fills a name pattern: "worship%dIcon%d" with choice 2 and item 1 gives "worship2Icon1". A
// pattern with a single %d ignores the item, since snprintf leaves surplus arguments unused. A
// result longer than 63 characters is cut.
std::string nodeName(const char* pattern, int choice, int item = 0) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, choice, item);
    return name;
}

// Places `label` just right of `before`.
void follow(engine::Label* before, engine::Label* label) {
    if (!before || !label) return;
    // The right edge is the anchor position less the anchor offset plus the width. A label at x 40
    // with offset 0 and width 60 ends at 100; a follower with offset 10 is then put at 110, so
    // that its own left edge is at 100.
    const double right = before->position().x - before->anchorPointInPoints().x + before->contentSize().width;
    label->setPosition({right + label->anchorPointInPoints().x, label->position().y});
}

}  // namespace

ArenaPeakWorshipDialog::ArenaPeakWorshipDialog() : BaseDialog(uiPath("arenaPeak", "ArenaPeakWorshipDialog")) {
    setHandler("worship1ButtonClick", [this] { setWorship(1); });
    setHandler("worship2ButtonClick", [this] { setWorship(2); });
}

void ArenaPeakWorshipDialog::bindUiNode() {
    // The frame is titled by what the dialog does, as the entry's button names it.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("arenaPeak_worship"));
    showChoices();
    showFirstPlayer();
}

void ArenaPeakWorshipDialog::showChoices() {
    const auto choices = personalStruggleCfg::worshipChoices();
    // Choices count from 1, as in the node names and price lookups, while the record's index is
    // one lower.
    for (int choice = 1; choice <= static_cast<int>(choices.size()); ++choice) {
        const nlohmann::json& record = choices[static_cast<std::size_t>(choice - 1)];
        const RewardList rewards = parseReward(engine::textOr(engine::member(record, "reward")));
        int item = 0;
        for (const RewardRecord& reward : rewards) {
            ++item;
            // The title label stands for the whole place of a reward. If the layout has none for
            // this item, the remaining rewards of the choice are skipped, but its price below is
            // still written.
            auto* title = findField(nodeName("worship%dAttrTitle%d", choice, item));
            if (!title) {
                engine::log("ArenaPeakWorshipDialog: choice ", choice, " has no place for reward ", item);
                break;
            }
            setStringForLabel(nodeName("worship%dAttrTitle%d", choice, item),
                              "+" + std::to_string(reward.count.value_or(0)));
            setStringForLabel(nodeName("worship%dAttrDesc%d", choice, item), reward.title);
            auto* frame = field(nodeName("worship%dIcon%d", choice, item));
            if (!frame) continue;
            // Removing the icon of the same name first keeps a repeated fill from stacking
            // pictures in the frame.
            if (auto* old = frame->getChildByName(kIconName)) old->removeFromParent();
            auto icon = std::make_shared<engine::Sprite>();
            icon->setName(kIconName);
            loadTextureForSprite(icon.get(), reward.icon);
            const engine::Size box = frame->contentSize();
            const engine::Size picture = icon->contentSize();
            // The smaller ratio fits the whole picture into the frame without distortion: a 160 by
            // 100 picture in an 80 by 80 box gets min(0.5, 0.8) = 0.5 and shows as 80 by 50. A
            // picture without a size keeps its scale, which avoids a division by zero.
            if (picture.width > 0 && picture.height > 0)
                icon->setScale(std::min(box.width / picture.width, box.height / picture.height));
            icon->setPosition({box.width / 2, box.height / 2});
            frame->addChild(icon);
        }
        // A choice without a price gets an empty price label, and setWorship refuses it as well.
        const auto price = personalStruggleCfg::worshipPrice(choice);
        setStringForLabel(nodeName("worship%dButtonLabelNum", choice), price ? std::to_string(*price) : "");
    }
}

void ArenaPeakWorshipDialog::showFirstPlayer() {
    const ArenaPeak& peak = ArenaPeak::instance();
    const nlohmann::json& players = peak.topPlayers();
    if (players.empty()) return;
    const nlohmann::json& first = players[0];
    if (auto* head = field("spriteHead"))
        head->showPicture(Player::instance().getIcon(engine::member(first, "icon"), true));
    setStringForLabel("label1", getlocal("arenaPeak_worshipTip1", {peak.contestNumber().value_or(0)}));
    // A level that cannot be read counts as 0. If no band covers the level, label2 is left as it
    // was.
    if (const auto band =
            personalStruggleCfg::bandOf(engine::wholeOr(engine::member(first, "level"), 0, "level")))
        setStringForLabel("label2", getlocal("arenaPeak_worshipTip2", {band->levelDown, band->levelUp}));
    setStringForLabel("label3", getlocal("arenaPeak_worshipTip3", {engine::member(first, "area")}));
    setStringForLabel("label4", engine::textOr(engine::member(first, "name")));
    setStringForLabel("label5", getlocal("arenaPeak_worshipTip4"));
    setStringForLabel("label6", engine::valueText(engine::member(first, "level")));
    setStringForLabel("label7", getlocal("arenaPeak_worshipTip5"));
    setStringForLabel("label8", engine::valueText(engine::member(first, "point")));
    // Pairs each caption with its value: 3 with 4, 5 with 6 and 7 with 8. It runs after all the
    // texts are set, since a caption's width decides where its value starts.
    for (int label = 3; label <= 7; label += 2)
        follow(field<engine::Label>("label" + std::to_string(label)),
               field<engine::Label>("label" + std::to_string(label + 1)));
}

void ArenaPeakWorshipDialog::fastTick(double) {
    const nlohmann::json& worship = ArenaPeak::instance().get("worship");
    onValueChange("worship", worship, [this, &worship] {
        // A value that is no number falls back to -1, so both buttons stay disabled until the
        // model really holds a 0.
        const bool open = engine::numberOr(worship, -1) == 0;
        for (int choice = 1; choice <= kChoices; ++choice)
            setButtonDisable(field<engine::Button>(nodeName("worship%dButton", choice)), !open);
    });
}

void ArenaPeakWorshipDialog::setWorship(int choice) {
    const auto price = personalStruggleCfg::worshipPrice(choice);
    if (!price) {
        engine::log("ArenaPeakWorshipDialog: worship choice ", choice, " has no price");
        return;
    }
    // A price equal to the gems passes: with 100 gems, a price of 100 is sent and 101 gets only
    // the tip.
    if (*price > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    // The reply handler captures nothing of the dialog, so it does not depend on the dialog still
    // being open. A reply without rewards shows neither the reward dialog nor the success tip.
    requests().reqExtrarenaWorship(choice, onSuccess([](const nlohmann::json& data) {
                                       const nlohmann::json& rewards = engine::member(data, "rewards");
                                       if (rewards.is_null()) return;
                                       BaseUi::make<CommonGetRewardDialog>(
                                           getlocal("storage_getreward_title"), engine::valueText(rewards),
                                           kRewardMode)
                                           ->show();
                                       CommonDialogTool::tips(getlocal("arenaPeak_worshipSuccess"));
                                   }));
}
