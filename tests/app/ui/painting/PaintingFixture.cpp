/*
 * Reads texts and pictures back from a screen by field name, trying each widget type that can hold
 * them.
 */
#include "app/ui/painting/PaintingFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace painting_test {

std::string PaintingTest::text(BaseUi& screen, const std::string& name) {
    engine::Node* node = screen.findField(name);
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label->string();
    if (auto* button = dynamic_cast<engine::Button*>(node)) return button->titleText();
    // A wrong name or type, including a field not found, marks the test failed without stopping
    // it, and the caller gets an empty string.
    ADD_FAILURE() << "no label or button " << name;
    return {};
}

std::string PaintingTest::picture(BaseUi& screen, const std::string& name) {
    engine::Node* node = screen.findField(name);
    // Sprites and image views keep their picture separately, so both are tried; stem() is applied
    // to either result.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return stem(sprite->pictureName());
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) return stem(image->pictureName());
    ADD_FAILURE() << "no sprite or image " << name;
    return {};
}

// Walks the tree depth first, a node's own text before those of its children.
std::vector<std::string> PaintingTest::texts(const engine::Node& node) {
    std::vector<std::string> found;
    if (auto* label = dynamic_cast<const engine::Label*>(&node)) found.push_back(label->string());
    for (const auto& child : node.children())
        for (std::string& text : texts(*child))
            found.push_back(std::move(text));
    return found;
}

}  // namespace painting_test
