/*
 * Builds a toast from a text label laid over a plate sprite, both children at the toast's origin.
 * `create` constructs the node and then runs `build`, which measures the text on one line, wraps
 * it if it is too wide, and stretches the plate around the result. The width limit is shared by
 * all toasts and kept until the reset entry at the end clears it.
 */
#include "app/ui/commonDialog/CommonDialogTipsUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {
std::optional<double>& cachedMaxWidth() {
    static std::optional<double> width;
    return width;
}
}  // namespace

double CommonDialogTipsUi::maxWidth() {
    // The limit is worked out on the first call only, so a later change of screen size counts
    // after `resetMaxWidth`. A screen 1136 wide gives 986.
    auto& width = cachedMaxWidth();
    if (!width) width = engine::Director::instance().winSize().width - 150;
    return *width;
}

void CommonDialogTipsUi::resetMaxWidth() {
    cachedMaxWidth().reset();
}

std::string CommonDialogTipsUi::describe() const {
    return Node::describe() + " z=" + std::to_string(localZOrder());
}

std::shared_ptr<CommonDialogTipsUi> CommonDialogTipsUi::create(const std::string& tipsContent,
                                                               std::optional<engine::Color3B> color, int) {
    auto toast = std::make_shared<CommonDialogTipsUi>(tipsContent, color);
    toast->build();
    return toast;
}

CommonDialogTipsUi::CommonDialogTipsUi(std::string tipsContent, std::optional<engine::Color3B> color)
    : tipsContent_(std::move(tipsContent)), color_(color) {
    setName("CommonDialogTipsUi");
}

void CommonDialogTipsUi::build() {
    auto label = engine::Label::create(tipsContent_, getFont(), kFontSize);
    const engine::Size line = label->contentSize();
    if (line.width > maxWidth()) {
        const double lines = std::ceil(line.width / maxWidth());
        height_ = lines * line.height;
        label = engine::Label::create(tipsContent_, getFont(), kFontSize, {maxWidth(), height_},
                                      engine::TextAlignH::Center);
    }
    if (color_) label->setTextColor({color_->r, color_->g, color_->b, 255});
    label->setName("tipsContentLabel");

    auto plate = PlatformManager::instance().createSprite(std::string(kPlate));
    plate->setName("tipsBg");
    const engine::Size plateSize = plate->contentSize();
    const engine::Size text = label->contentSize();
    // The text needs 100 of spare width. On a plate 500 wide, a text of 400 leaves it as it is,
    // while one of 600 scales it by 700 / 500 = 1.4 and fits its height to the text plus 4. The
    // tests above zero keep an empty sprite from causing a division by zero.
    if (plateSize.width > 0 && plateSize.height > 0 && text.width + 100 > plateSize.width) {
        plate->setScaleX((text.width + 100) / plateSize.width);
        plate->setScaleY((text.height + 4) / plateSize.height);
    }
    plate->setPosition(0, 0);
    label->setPosition(0, 0);
    // Plain pointers for the getters; the child list holds the nodes themselves, and the plate
    // goes in before the label.
    tipsBg_ = plate.get();
    tipsContentLabel_ = label.get();
    addChild(plate);
    addChild(label);
    if (tipsContent_.find("[txt") != std::string::npos)
        changeLabel2UiRich(tipsContentLabel_, engine::Color3B{255, 255, 255}, kRichFontSize);
}

namespace {
const engine::ResetRegistry::Entry kReset{"CommonDialogTipsUi", engine::ResetRegistry::Layer::Game,
                                          [] { CommonDialogTipsUi::resetMaxWidth(); }};
}  // namespace
