/*
 * Fills the full-screen frame's optional parts, finding each layout node by name; a setter whose
 * node is missing leaves the frame as it is.
 */
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"

#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame1Ui);

void CommonDialogFrame1Ui::init() {
    CommonDialogFrameBaseNoFullScreenUi::init();
    if (auto* clip = field("clipNode")) clip->setVisible(false);
}

void CommonDialogFrame1Ui::setTitle(const std::string& text, std::optional<engine::Color3B> colour) {
    auto* label = field("dialogTitleLabel");
    if (!label) return;
    if (colour) label->setColor(*colour);
    setStringForLabel("dialogTitleLabel", text);
}

void CommonDialogFrame1Ui::setBackGroundVisible(bool visible) {
    if (auto* image = field("imageBg")) image->setVisible(visible);
}

void CommonDialogFrame1Ui::setBgImage(const std::string& picture, std::optional<engine::Size> size) {
    auto* clip = field("clipNode");
    // Both nodes have to exist before either is shown, because the picture is visible only with
    // the clip node that init hid.
    auto* image = field("imgBg");
    if (!clip || !image) return;
    clip->setVisible(true);
    image->setVisible(true);
    image->showPicture(picture);
    if (size) {
        clip->setContentSize(*size);
    } else if (auto* box = field("dialogPanel")) {
        clip->setContentSize(box->contentSize());
    }
}

void CommonDialogFrame1Ui::setBgImgPanel(std::shared_ptr<engine::Node> node) {
    auto* holder = field("bgImgPanel");
    if (!holder || !node) return;
    holder->setVisible(true);
    // The parent check limits the removal to a placeholder still in the holder, so later calls
    // only add their node.
    if (auto* placeholder = findField("bgImage"); placeholder && placeholder->parent() == holder)
        placeholder->removeFromParent(true);
    holder->addChild(std::move(node));
}
