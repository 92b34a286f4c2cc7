/*
 * Builds the page once from layout placeholders: the description and title labels are replaced by
 * generated ones, and the reward strip is filled from the configuration. The button only hands
 * over to PlatformManager.
 */
#include "app/ui/active/social/WeChatUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, WeChatUi);

namespace {

constexpr double kDescriptionWidth = 380;
constexpr double kDescriptionHeight = 200;
constexpr int kDescriptionFontSize = 24;

}  // namespace

WeChatUi::WeChatUi(std::optional<int>) : BaseUi(uiPath("active", "WeChatUi")) {
    FLEET_HANDLERS(WeChatUi, rechargeButtonClick);
}

void WeChatUi::bindLocalString() {
    setLocalStringForButton("rechargeButton", "wechat_button_title");
}

void WeChatUi::bindUiNode() {
    activityPage::richTextInPlaceOf(*this, "activityDescLabel", "wechat_desc",
                                    {kDescriptionWidth, kDescriptionHeight}, kDescriptionFontSize);
    // Only the "jp" edition swaps this picture; the others keep the one in the layout.
    if (getPlatLanguage() == "jp")
        loadTextureForSprite(field<engine::Sprite>("girlSprite"),
                             "languageRes/" + getPlatLanguage() + "/common/leaderHead_img_1.png");
    activityPage::titleInPlaceOf(*this, "activetitleLabel", "limActivity_wechat", kTitleScale);
    auto* strip = field("listViewCell");
    if (!strip) return;
    std::size_t items = 0;
    const std::string rewards = engine::textOr(gameCfg::get("wechatReward"), "");
    // Empty pieces, such as one after a trailing "|", add 0 and so do not widen the strip.
    for (const std::string& item : Split(rewards, "|"))
        items += !item.empty();
    // Two items narrow the strip to 2 * 150 = 300, while four or more keep the layout's width.
    // This has to happen before rewardStrip builds its list in the strip.
    if (items < kFullStrip)
        strip->setContentSize({kCellWidth * static_cast<double>(items), strip->contentSize().height});
    rewards_ = activityPage::rewardStrip(*strip, rewards, {kCellWidth, kCellHeight}, true);
}

void WeChatUi::rechargeButtonClick() {
    PlatformManager::instance().goWeiXin();
}
