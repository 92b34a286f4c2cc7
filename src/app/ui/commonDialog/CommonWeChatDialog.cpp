/*
 * Shows the offered rewards and sends one of two requests, depending on how the player leaves the
 * prompt. The record is fetched from EventNewComment in init and supplies the cells; the opener's
 * key is kept untouched for the report on closing. Neither request is waited for, and the reply
 * handlers capture nothing, so they do not need the dialog.
 */
#include "app/ui/commonDialog/CommonWeChatDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/EventNewComment.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonWeChatDialog, nlohmann::json);
static const DevOpener devOpener{"CommonWeChatDialog",
                                 {.arguments = {{"newComment", DevOpener::Kind::Json}}, .sample = "1"}};

CommonWeChatDialog::CommonWeChatDialog(nlohmann::json newCommentKey)
    : BaseDialog(uiPath("commonDialog", "CommonWeChatDialog")), newCommentKey_(std::move(newCommentKey)) {
    FLEET_HANDLERS(CommonWeChatDialog, weChatButtonClick);
}

void CommonWeChatDialog::bindLocalString() {
    setLocalStringForLabel("titelLabel", "explainBuyTipTitle");
    setLocalStringForButton("weChatButton", "wechat_go");
    auto* info = field<engine::Label>("infoLabel");
    auto* panel = field("Panel1");
    if (!info || !panel) return;
    // The rich text takes over the plain label's size, anchor and position, and the label is
    // hidden afterwards so that the two do not overlap.
    auto rich = RichTextNode::create(info->contentSize(), getlocal("comment_WeChat_2info"), "", 24);
    rich->setName("infoRich");
    rich->setAnchorPoint(info->anchorPoint());
    rich->setPosition(info->position());
    panel->addChild(rich);
    info->setVisible(false);
}

void CommonWeChatDialog::init() {
    BaseDialog::init();
    auto* strip = field("listViewPanel");
    if (!strip) return;
    const engine::Size cell =
        BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi"));
    // The list's cell width is 10 less than the measured width, which sets the reward cells closer
    // together.
    auto list = ListView::create(*strip, cell.width - 10, cell.height, 2);
    listView_ = list.get();
    newCommentData_ = EventNewComment::instance().getNewCommentData();
    if (auto* content = field("Panel1")) content->setVisible(true);
    // Empty pieces make no cell, so a record without rewards leaves the strip empty.
    for (const std::string& reward :
         Split(engine::valueText(engine::member(newCommentData_, "rewards")), "|"))
        if (!reward.empty())
            listView_->addCell(BaseUi::make<CommonItemCellUi>(reward, std::nullopt, std::nullopt, true));
}

void CommonWeChatDialog::weChatButtonClick() {
    // The claim is sent before the store page opens, and the page opens whatever the reply will
    // be.
    requests().getnewcommentreward([](const engine::Reply& reply) { base().checkServerData(reply); });
    PlatformManager::instance().goAppStoreComment();
}

void CommonWeChatDialog::closeButtonClick() {
    // The report goes out on its own, so that a refusal still shows once the prompt is gone.
    GameRequests::unguarded().addnewcommentnum(
        newCommentKey_, [](const engine::Reply& reply) { base().checkServerData(reply); });
    close();
}
