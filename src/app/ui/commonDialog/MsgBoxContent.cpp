/*
 * Measures a content node, places it in a message box and works out the room it needs. `place`
 * uses the box's height at the time of the call, so the content goes in before the box grows; in a
 * box grown earlier it would sit higher.
 */
#include "app/ui/commonDialog/MsgBoxContent.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"
#include "engine/core/JsonRead.h"

namespace msg_box_content {

engine::Size sizeOf(engine::Node& content) {
    if (auto* screen = dynamic_cast<BaseUi*>(&content))
        if (auto* root = screen->findField("rootPanel")) return root->contentSize();
    return content.contentSize();
}

engine::Size place(engine::Node& box, const std::shared_ptr<engine::Node>& content, double lift) {
    const bool screenWithRoot = [&] {
        auto* screen = dynamic_cast<BaseUi*>(content.get());
        return screen && screen->findField("rootPanel");
    }();
    if (!screenWithRoot) content->setAnchorPoint({0, 0});
    const engine::Size size = sizeOf(*content);
    const engine::Size boxSize = box.contentSize();
    // In a box 600 wide, a content 400 wide starts at x 100.
    content->setPosition(boxSize.width / 2 - size.width / 2, lift * boxSize.height);
    box.addChild(content);
    return size;
}

std::optional<double> grownHeight(double height, double contentHeight, double threshold) {
    if (height <= 0) return std::nullopt;
    const double ratio = contentHeight / height;
    if (ratio <= threshold) return std::nullopt;
    return height * (1 + ratio - threshold);
}

void setBoxHeight(engine::Node& box, double height) {
    box.setContentSize({box.contentSize().width, height});
}

std::string textArgument(const nlohmann::json& args, std::size_t index) {
    const auto& list = engine::arrayOr(args);
    return index < list.size() && !list[index].is_null() ? engine::valueText(list[index]) : std::string();
}

}  // namespace msg_box_content
