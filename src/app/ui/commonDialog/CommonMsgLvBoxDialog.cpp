/*
 * Shows a message on the frame layout of the common message box, but creates no buttons of its
 * own. The content is either a text, which goes into the description label as it stands with no
 * rich-text conversion, or a node, which is placed in the box and may make it taller. After
 * growing, the background and the title are laid out again to match.
 */
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/MsgBoxContent.h"
#include "engine/ui/Label.h"

namespace {
// Made by name from [title, text].
const engine::ClassRegistrar<BaseUi, CommonMsgLvBoxDialog> registrar{
    "CommonMsgLvBoxDialog", [](const nlohmann::json& args) {
        return std::static_pointer_cast<BaseUi>(BaseUi::make<CommonMsgLvBoxDialog>(
            msg_box_content::textArgument(args, 0), msg_box_content::textArgument(args, 1)));
    }};
const DevOpener devOpener{
    "CommonMsgLvBoxDialog",
    {.arguments = {{"title", DevOpener::Kind::Text, true}, {"content", DevOpener::Kind::Text, true}}}};
}  // namespace

CommonMsgLvBoxDialog::CommonMsgLvBoxDialog(std::string title, Content content, std::function<void()> callback)
    : BaseDialog(uiPath("commonDialogFrame", "CommonDialogFrame3Ui")),
      title_(std::move(title)),
      content_(std::move(content)),
      callback_(std::move(callback)) {}

void CommonMsgLvBoxDialog::init() {
    BaseDialog::init();
    setActionType(kNoAction);
    setStringForLabel("dialogTitleLabel", title_);
    if (auto* bar = field("downBack")) bar->setVisible(false);
    createContent();
}

void CommonMsgLvBoxDialog::createContent() {
    if (const auto* text = std::get_if<std::string>(&content_)) {
        setStringForLabel("lbDesc", *text);
        return;
    }
    const auto& node = std::get<std::shared_ptr<engine::Node>>(content_);
    // The label is emptied so that the layout's text does not show along with the node.
    setStringForLabel("lbDesc", "");
    auto* box = field("dialogPanel");
    if (!node || !box) return;
    // Read before the box is changed, because both the threshold and the growth start from the
    // original height.
    const double height = box->contentSize().height;
    const engine::Size size = msg_box_content::place(*box, node, kContentLift);
    auto grown = msg_box_content::grownHeight(height, size.height, kGrowThreshold);
    // No value means the node fits, and the sizes from the layout stay untouched.
    if (!grown) return;
    msg_box_content::setBoxHeight(*box, *grown);
    const double width = box->contentSize().width;
    if (auto* background = field("TileSpriteBg")) {
        // The background stays 50 shorter than the box, so a box grown to 392 has one 342 high,
        // centred at 196.
        background->setContentSize({width, *grown - 50});
        background->setPosition(width / 2, *grown / 2);
    }
    // The title is anchored to the new top edge; at its old height it would sit inside the grown
    // box.
    if (auto* title = field("titlePanel")) title->setPosition(width / 2, *grown);
}
