/*
 * Lets the player present one or ten gifts to the ship at a given position, covered by flowers or
 * by gems. `init` sets the ship's name and description once, while the frame tick rewrites the
 * holdings, prices and gifts left. Both buttons end in `present`, which checks the position, the
 * gift limit and the player's means, in this order, before it sends the request. The reply leads
 * to a reward dialog or to a failure tip.
 */
#include "app/ui/active/parade/ParadeFlowersDialog.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/parade/ParadeReview.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ParadeFlowersDialog, int);
static const DevOpener devOpener{"ParadeFlowersDialog",
                                 {.arguments = {{"position", DevOpener::Kind::Number}}, .sample = "1"}};

ParadeFlowersDialog::ParadeFlowersDialog(int position)
    : BaseDialog(uiPath("active", "ParadeFlowersDialog")), position_(position) {
    FLEET_HANDLERS(ParadeFlowersDialog, onceButtonClick, tenButtonClick);
}

void ParadeFlowersDialog::bindLocalString() {
    setLocalStringForLabel("limiteLable", "paradeLimite");
}

void ParadeFlowersDialog::init() {
    BaseDialog::init();
    const auto ship = paradeReview::shipAt(position_);
    const std::string name = getlocal("tank" + ship.value_or(""));
    setStringForLabel("tankNameLab", paradeReview::shipTitle(position_));
    // The name keeps the layout's colour when the configuration is not loaded or has no such
    // colour.
    if (commonCfg::isLoaded())
        if (auto colour = commonCfg::instance().colour("colorQuality5"))
            if (auto* label = field<engine::Label>("tankNameLab"))
                label->setTextColor({colour->r, colour->g, colour->b, 255});
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui")))
        frame->setTitle(getlocal("paradePresent"));
    auto* label = field("tankDesLab");
    auto* panel = field("dialogPanel");
    // The formatted text takes the place of the plain label, which is hidden but still gives the
    // height; the horizontal centre is a constant. If the label or the panel is missing, the plain
    // label is left untouched.
    if (label && panel) {
        label->setVisible(false);
        RichTextNode::Style style;
        style.fontSize = kTextFontSize;
        style.color = {255, 255, 255};
        style.align = engine::TextAlignH::Center;
        auto text = RichTextNode::create(kTextWidth, getlocal("paradeFlowerDes", {name, name}), style);
        text->setName("tankDesLabRich");
        text->setAnchorPoint({0.5, 0.5});
        text->setPosition(kTextCentreX, label->position().y);
        panel->addChild(text);
    }
}

// The texts are set again each frame, so a gift that changes flowers, gems or the number left
// shows up while the dialog is open, with no need to listen for the change.
void ParadeFlowersDialog::fastTick(double) {
    setStringForLabel("flowerNums", std::to_string(paradeReview::flowersHeld()));
    setStringForLabel("diamondNums", engine::numberText(Player::instance().gem()));
    setStringForLabel("onceNumLab", getlocal("paradePrice", {paradeReview::gemPrice(kOneGift)}));
    setStringForLabel("tenNumLab", getlocal("paradePrice", {paradeReview::gemPrice(kTenGifts)}));
    setStringForLabel("flowerNum1", " 1");
    setStringForLabel("flowerNum2", " 10");
    setLocalStringForButton("onceButton", "paradeOnce");
    setLocalStringForButton("tenButton", "paradeTen");
    setStringForLabel("limiteNumberLable", paradeReview::giftsLeftText(position_));
}

void ParadeFlowersDialog::onceButtonClick() {
    present(kOneGift);
}

void ParadeFlowersDialog::tenButtonClick() {
    present(kTenGifts);
}

void ParadeFlowersDialog::present(int kind) {
    // A position that names no reviewed ship has nothing to send a gift to.
    if (!paradeReview::shipAt(position_)) return;
    // `kind` is the code the server and the price lookup take, not an amount, so the number of
    // gifts is worked out separately for the checks below.
    const double gifts = kind == kOneGift ? 1 : 10;
    const double limit = paradeReview::giftLimit();
    // A limit of 0 means there is none. With a limit of 20 and 12 gifts made, 8 are left: a single
    // gift passes and ten are refused.
    if (limit != 0 && limit - paradeReview::giftsMade(position_) < gifts) {
        CommonDialogTool::tips(getlocal("error_arena_notime"));
        return;
    }
    const double gems = Player::instance().gem();
    // Either means is enough on its own, but they are not added up. If ten gifts cost 90 gems, a
    // player with 50 gems passes with 10 flowers and is refused with 9.
    if (paradeReview::gemPrice(kind) > gems && static_cast<double>(paradeReview::flowersHeld()) < gifts) {
        CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
        return;
    }
    // The reward shows also when the dialog has closed meanwhile; it touches nothing of the dialog.
    GameRequests::unguarded().getParadeReward(position_, kind, [](const engine::Reply& reply) {
        // The reply has to pass the check before its rewards are read; a failed one ends with a
        // tip and no reward dialog.
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("paper_exchange_fail"));
            return;
        }
        BaseUi::make<CommonGetRewardDialog>(
            getlocal("storage_getreward_title"),
            engine::valueText(engine::member(engine::member(envelope, "data"), "rewards")), 1)
            ->show();
        CommonDialogTool::tips(getlocal("paper_exchange_success"));
    });
}
