/*
 * Shows the announcements held in Notice as one rich text inside a scroll view: markedText builds
 * the markup and showNotices lays it out. Notice is read once, while the dialog is set up, so it
 * must be filled before the dialog opens. The picture form reuses all of this through the
 * protected constructor, with another layout and one more button.
 */
#include "app/ui/option/AfficheDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Notice.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, AfficheDialog);
REGISTER_CLASS(BaseUi, AfficheDialogJp2);

namespace {

constexpr const char* kGold = "ffd700";
constexpr double kMargin = 8;

}  // namespace

AfficheDialog::AfficheDialog() : AfficheDialog(uiPath("option", "AfficheDialog")) {}

AfficheDialog::AfficheDialog(std::string layout) : BaseDialog(std::move(layout)) {
    FLEET_HANDLERS(AfficheDialog, okButtonClick);
}

std::string AfficheDialog::markedText(const nlohmann::json& data) {
    std::string text;
    const auto& list = engine::member(data, "list");
    if (!list.is_array()) return text;
    for (const auto& notice : list) {
        if (!text.empty()) text += "\n\n";
        // Only the tags written here stay live, since both texts are escaped first. A notice with
        // title A and content B becomes "[color=ffd700]A[/color]", a line break and B.
        text += std::string("[color=") + kGold + "]" +
                escapeRichText(engine::textOr(engine::member(notice, "title"), "")) + "[/color]\n" +
                escapeRichText(engine::textOr(engine::member(notice, "content"), ""));
    }
    return text;
}

void AfficheDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame7Ui*>(findField("commonDialogFrame7Ui")))
        frame->setTitle(getlocal("system_afficheTitle"));
    showNotices();
}

void AfficheDialog::bindLocalString() {
    setLocalStringForButton("okButton", "confirm");
}

void AfficheDialog::showNotices() {
    auto* panel = field("showPanel");
    if (!panel) return;
    const engine::Size view = panel->contentSize();
    scroll_ = engine::ScrollView::create(view, engine::ScrollView::Direction::Vertical);
    scroll_->setName("noticeScrollView");
    scroll_->setClippingEnabled(true);
    panel->addChild(scroll_);
    RichTextNode::Style style;
    style.fontSize = kTextFontSize;
    style.color = {255, 255, 255};
    // The margin is taken off on both sides, so a view 500 wide wraps the text at 484.
    auto text =
        RichTextNode::create(view.width - 2 * kMargin, markedText(Notice::instance().getNoticeData()), style);
    text->setName("noticeText");
    text->setAnchorPoint({0, 1});
    // The inner area is never lower than the view, so a short text still starts at the top. In a
    // view 400 high, a text of 100 gives height 400 and its top edge at 392; a text of 600 gives
    // 616 and 608.
    const double height = std::max(view.height, text->contentSize().height + 2 * kMargin);
    scroll_->setInnerContainerSize({view.width, height});
    text->setPosition(kMargin, height - kMargin);
    scroll_->innerContainer().addChild(text);
    scroll_->jumpToTop();
}

void AfficheDialog::okButtonClick() {
    close();
}

AfficheDialogJp2::AfficheDialogJp2() : AfficheDialog(uiPath("option", "AfficheDialogJp2")) {
    FLEET_HANDLERS(AfficheDialogJp2, jumpButtonClick);
}

void AfficheDialogJp2::bindLocalString() {}

void AfficheDialogJp2::jumpButtonClick() {
    // Only the notice page is opened here; this handler does not close the announcement dialog.
    SceneDialogs::open("NoticeDialog");
}
