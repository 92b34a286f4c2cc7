/*
 * Makes the share button of a dialog and turns a numbered share content into a post. A press runs
 * only the callback the dialog gave; the post itself starts in sharePush, which looks up the texts
 * of the number and hands them to shareToFb. That step adds the link and picture of the running
 * platform row and passes the finished record to the platform manager.
 */
#include "app/platform/ShareManager.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/commonCfg.h"
#include "app/models/Misc.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {
constexpr const char* kButtonColour = "blue";
}  // namespace

void ShareManager::registerShare(const std::string& dialogName, std::function<void()> onShareClick,
                                 engine::Node& parentNode, double x, double y) {
    if (!platCfg().running().flag("isShareButton")) {
        engine::log("share: this edition shows no share button on ", dialogName);
        return;
    }
    const std::string image = commonCfg::instance().buttonImage(kButtonColour);
    auto button =
        engine::Button::create(image + "0.png", image + "1.png", image + "0.png", engine::TextureType::Frame);
    button->setName(kButtonName);
    button->setTitleText(getlocal(kButtonTitleKey));
    button->setPosition({x, y});
    // The listener owns the moved callback, so the caller need not keep it; an empty callback
    // makes a press do nothing.
    button->addClickEventListener([onShareClick = std::move(onShareClick)](engine::Widget&) {
        if (onShareClick) onShareClick();
    });
    parentNode.addChild(button);
}

void ShareManager::sharePush(int shareIndex, int kind) {
    Misc::instance().setShareType(shareIndex);
    engine::log("share: push of share content ", shareIndex, " (kind ", kind, ")");
    // Content 3 reads "share_title_3" and "share_desc_3"; `kind` reaches the log line only and
    // does not change the post.
    const std::string number = std::to_string(shareIndex);
    const std::string title = getlocal("share_title_" + number);
    shareToFb(title, title, getlocal("share_desc_" + number));
}

void ShareManager::shareToFb(const std::string& name, const std::string& caption,
                             const std::string& description) {
    const auto& row = platCfg().running();
    ShareRecord record;
    record.name = name;
    record.title = caption;
    record.desc = description;
    record.link = row.text("shareLink");
    record.img = row.text("shareImg");
    PlatformManager::instance().Share(record);
}
