/*
 * Shows an officer's life story as a coloured heading over a wrapped text inside a scroll view.
 * Binding calls initLoadingUi, which sets the head and then builds the scroll view from scratch to
 * fit the panel. It can be called again with another id: the previous scroll view is taken out
 * first. The stored officer id is used only for the first build and does not follow such calls.
 */
#include "app/ui/handBook/HandBookOfficerInfoDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/handBook/HandBookText.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, HandBookOfficerInfoDialog, std::string);

namespace {

const DevOpener devOpener{"HandBookOfficerInfoDialog",
                          {.arguments = {{"officerId", DevOpener::Kind::Text}}, .sample = "5001"}};

}  // namespace

HandBookOfficerInfoDialog::HandBookOfficerInfoDialog(std::string officerId)
    : BaseDialog(uiPath("handBook", "HandBookOfficerInfoDialog")), officerId_(std::move(officerId)) {}

void HandBookOfficerInfoDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui")))
        frame->setTitle(getlocal("handbook_Officer") + getlocal("handbook_Introduction"));
}

void HandBookOfficerInfoDialog::bindUiNode() {
    initLoadingUi(officerId_);
}

void HandBookOfficerInfoDialog::initLoadingUi(const std::string& officerId) {
    if (auto* head = dynamic_cast<OfficerBigHeadUi*>(findField("officerBigHeadUi")))
        head->setOfficerId(officerId, 2);
    auto* panel = field("infoPanel");
    // Without the panel nothing is built, and the scroll view, heading and body pointers stay as
    // they were.
    if (!panel) return;
    // Removes the scroll view of an earlier call, which would otherwise stay in the panel under
    // the new one.
    if (scrollView_) scrollView_->removeFromParent();
    const engine::Size size = panel->contentSize();
    const double wrap = size.width - kWrapMargin;
    const std::string text = getlocal("officer_Birth") + getlocal("officer_Birth_" + officerId) + "\n\n" +
                             getlocal("officer_desc_" + officerId);
    auto body = engine::Label::create(text, getFont(1), kFontSize, {wrap, 0});
    body->setName("bodyLabel");
    auto heading = engine::Label::create(getlocal("officer_" + officerId), getFont(1), kFontSize);
    heading->setName("headingLabel");
    const long long quality =
        engine::wholeOr(engine::member(officerCfg::get(officerId), "quality"), 1, "quality");
    heading->setTextColor(HandBookText::qualityColour(quality));

    auto scroll = engine::ScrollView::create(size);
    scroll->setName("scrollView");
    const double content = body->contentSize().height + heading->contentSize().height + kGap;
    // The inner container is never lower than the panel. With a panel 200 high, a heading of 30
    // and a body of 300, the content is 300 + 30 + 10 = 340, so the container is 340 high and
    // bounces; in a panel 500 high it is 500 and does not.
    const double height = std::max(content, size.height);
    scroll->setBounceEnabled(content > size.height);
    scroll->setInnerContainerSize({size.width, height});
    // The heading stands at the top of the content, the body under it after the gap; content shorter than
    // the panel keeps both at the panel's top.
    heading->setAnchorPoint({0.5, 1});
    heading->setPosition(size.width / 2, height);
    body->setAnchorPoint({0.5, 1});
    // In that 340 case the body's top is at 340 - 30 - 10 = 300, so it ends exactly at 0. Across,
    // a panel 400 wide gives a wrap of 390 and a centre of 5 + 195 = 200, the middle of the panel.
    body->setPosition(kLeftInset + wrap / 2, height - heading->contentSize().height - kGap);
    scroll->innerContainer().addChild(heading);
    scroll->innerContainer().addChild(body);
    scroll->jumpToTop();
    // These members are plain pointers that own nothing; they are valid only while the nodes stay
    // in the tree.
    scrollView_ = scroll.get();
    heading_ = heading.get();
    body_ = body.get();
    panel->addChild(scroll);
}
