/*
 * Builds a wrapped text inside a scroll view that fills the `contentPanel` of the layout. The
 * constructor only keeps the text; bindUiNode makes the scroll view and the label, and leaves both
 * member pointers null when the layout has no such panel.
 */
#include "app/ui/lineupExchange/CommonExplainUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, CommonExplainUi, std::string, std::string);
static const DevOpener devOpener{
    "CommonExplainUi",
    {.arguments = {{"title", DevOpener::Kind::Text}, {"content", DevOpener::Kind::Text}},
     .sample = "Rules,Each attack costs one try. Tries come back at midnight."}};

CommonExplainUi::CommonExplainUi(std::string, std::string content)
    : BaseUi(uiPath("lineupExchange", "CommonExplainUi")), content_(std::move(content)) {}

void CommonExplainUi::bindUiNode() {
    auto* panel = field("contentPanel");
    if (!panel) return;
    const engine::Size size = panel->contentSize();
    auto scroll = engine::ScrollView::create(size);
    scroll->setName("scrollView");
    scroll->setAnchorPoint({0.5, 0.5});
    scroll->setPosition(size.width / 2, size.height / 2);
    auto label = engine::Label::create(content_, getFont(), kFontSize, {size.width - 2 * kSideMargin, 0});
    label->setName("pLabel");
    label->setAnchorPoint({0, 1});
    // The label hangs from its top left corner and y grows upwards, so its y equals the height of
    // the inner container. In a panel 410 high, a text 600 high gets a container and a y of 600; a
    // text 100 high gets 410 for both.
    const double textHeight = label->contentSize().height;
    if (textHeight > size.height) {
        scroll->setInnerContainerSize({size.width, textHeight});
        scroll->setBounceEnabled(true);
        label->setPosition(kSideMargin, textHeight);
    } else {
        scroll->setInnerContainerSize(size);
        label->setPosition(kSideMargin, size.height);
    }
    scroll->innerContainer().addChild(label);
    scroll->jumpToTop();
    scrollView_ = scroll.get();
    pLabel_ = label.get();
    panel->addChild(scroll);
}
