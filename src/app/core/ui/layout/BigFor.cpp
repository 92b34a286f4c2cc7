/*
 * Walks a layout tree and binds it to its screen: named nodes become fields and get their click
 * handlers, fonts and red points, and their positions and sizes are adapted to the display width.
 * The walk goes from parent to child, because a width factor marked on a node is read when its
 * children are processed. A node whose name ends in "Ui" is not walked here; a screen of its own
 * replaces it and can take the exported subtree through a single pending slot.
 */
#include "app/core/ui/layout/BigFor.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/ClickHandlers.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutName.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/core/ui/layout/NestedScreens.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kOutlineWidth = 2;

// The slot is filled by adoptNested just before it makes a screen and emptied by takeAdoptedTree,
// or by adoptNested itself when the tree was not taken.
std::shared_ptr<engine::Node>& pendingAdoption() {
    static std::shared_ptr<engine::Node> tree;
    return tree;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void markPreSize(engine::Node& node, double factor) {
    node.setUserField(BigFor::kPreSize, true);
    node.setUserField(BigFor::kPreSizeWidth, factor);
}

std::optional<double> preSizeOf(const engine::Node& node) {
    const bool* marked = node.userFieldAs<bool>(BigFor::kPreSize);
    const double* factor = node.userFieldAs<double>(BigFor::kPreSizeWidth);
    // A factor counts only together with a mark that is true; otherwise the node's children keep
    // their design positions.
    if (!marked || !*marked || !factor) return std::nullopt;
    return *factor;
}

// The children a walk visits: a scroll view's design children live in its content.
engine::Node& childHolder(engine::Node& node) {
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(&node)) return scroll->innerContainer();
    return node;
}

// Puts `screen` in the place of `child` among its siblings, keeping the drawing order.
void replaceInParent(const std::shared_ptr<engine::Node>& child,
                     const std::shared_ptr<engine::Node>& screen) {
    engine::Node* parent = child->parent();
    if (!parent) return;
    // A copy, since the parent's own list changes as nodes are removed and added below.
    const std::vector<std::shared_ptr<engine::Node>> siblings = parent->children();
    // The screen takes over the node's name, placement and look but keeps its own content size.
    screen->setName(child->name());
    screen->setTag(child->tag());
    screen->setPosition(child->position());
    screen->setAnchorPoint(child->anchorPoint());
    screen->setScaleX(child->scaleX());
    screen->setScaleY(child->scaleY());
    screen->setRotationSkewX(child->rotationSkewX());
    screen->setRotationSkewY(child->rotationSkewY());
    screen->setVisible(child->isVisible());
    screen->setOpacity(child->opacity());
    screen->setColor(child->color());
    const int z = child->localZOrder();
    bool later = false;
    // Siblings after the child are added again behind the screen. With A, child, B, C, adding the
    // screen gives A, B, C, screen, and moving B and C restores A, screen, B, C. This list also
    // keeps them alive while they are detached.
    std::vector<std::shared_ptr<engine::Node>> moved;
    for (const auto& sibling : siblings) {
        if (sibling == child) {
            later = true;
            continue;
        }
        if (later) moved.push_back(sibling);
    }
    parent->removeChild(child.get());
    parent->addChild(screen, z);
    for (const auto& sibling : moved) {
        sibling->removeFromParent(false);
        parent->addChild(sibling, sibling->localZOrder());
    }
}

void adoptNested(const std::shared_ptr<engine::Node>& child, const BigFor::Owner& owner) {
    const std::string className = BigFor::nestedClassName(child->name());
    // The tree has to be in the slot before the class is made, as that is when the screen can take
    // it.
    pendingAdoption() = child;
    std::shared_ptr<engine::Node> screen = NestedScreens::byClass(className);
    if (!screen) {
        engine::log("nested screen ", child->name(), ": no class ", className, "; a plain screen adopts it");
        screen = NestedScreens::plain({});
    }
    // A slot that is still full means the tree was not taken. It is cleared so that the next
    // nested screen does not adopt the wrong tree.
    if (pendingAdoption()) {
        pendingAdoption().reset();
        engine::log("nested screen ", child->name(), ": the class ", className,
                    " built its own layout in place of the exported one");
    }
    replaceInParent(child, screen);
    // Replaces the binding that process made for the exported node, so the field now leads to the
    // screen.
    owner.fields.set(child->name(), screen);
}

}  // namespace

std::string BigFor::nestedClassName(const std::string& name) {
    std::vector<std::string> pieces = Split(name, "_");
    // A name with an underscore gives its second piece unchanged, so "left_HeroUi" gives "HeroUi".
    // Without one, only a lower-case first letter changes: "heroUi" also gives "HeroUi".
    if (pieces.size() > 1) return pieces[1];
    std::string className = name;
    if (!className.empty() && className[0] >= 'a' && className[0] <= 'z')
        className[0] = static_cast<char>(className[0] - 'a' + 'A');
    return className;
}

std::shared_ptr<engine::Node> BigFor::takeAdoptedTree() {
    // Taking the tree empties the slot, so a second call gets null.
    return std::exchange(pendingAdoption(), nullptr);
}

void BigFor::bigFor(engine::Node& node, LayoutFields& record) {
    // With an empty handler reference no clicks are bound; fields, fonts and sizes are still
    // handled.
    bigFor(node, Owner{record, {}, false});
}

void BigFor::bigFor(engine::Node& node, const Owner& owner) {
    // Nested screens take their nodes' places while the walk goes on.
    const std::vector<std::shared_ptr<engine::Node>> children = childHolder(node).children();
    for (const auto& child : children) {
        // Processing comes first: a nested screen then copies the adapted position and scale, and
        // a marked child has its factor ready before its own children are visited. A nameless node
        // is not processed, but its children still are.
        if (!child->name().empty()) process(node, *child, owner);
        if (endsWith(child->name(), "Ui"))
            adoptNested(child, owner);
        else
            bigFor(*child, owner);
    }
}

void BigFor::process(engine::Node& node, engine::Node& child, const Owner& owner) {
    const std::string& name = child.name();
    if (name == "rootPanel" && owner.fields.has("rootPanel"))
        engine::log(
            "BigFor: a second rootPanel (two canvases, or a nested screen whose name does not end "
            "with \"Ui\"); the later one is bound");
    owner.fields.set(name, child.shared_from_this());

    auto* button = dynamic_cast<engine::Button*>(&child);
    if (button) {
        // The handlers are held weakly and may be gone. A button `buyButton` is bound only if a
        // `buyButtonClick` exists.
        auto handlers = owner.handlers.lock();
        if (handlers && handlers->has(name + "Click"))
            LayoutResHelper::setClickEvent(owner.handlers, *button, name, owner.cellScreen);
    }
    // Panels let touches through to what lies beneath them; buttons do so only in a cell screen.
    if (auto* panel = dynamic_cast<engine::Panel*>(&child)) panel->setSwallowTouches(false);
    if (button && owner.cellScreen) button->setSwallowTouches(false);
    if (auto* label = dynamic_cast<engine::Label*>(&child)) {
        if (getPlatLanguage() != "jp") label->enableOutline({0, 0, 0, 255}, kOutlineWidth);
        label->setFontName(getFont());
    }
    if (button) button->setTitleFontName(getFont());
    if (LayoutName::isRedPoint(name)) LayoutResHelper::bindRedPoint(child, name);
    screenAuto(node, child);
}

void BigFor::screenAuto(engine::Node& node, engine::Node& child) {
    const double designWidth = CONFIG_VELMORA_DESIGN_WIDTH;
    const engine::Size display = engine::Director::instance().winSize();
    const std::string& name = child.name();
    // The factor is the display width over the design width. If these were 960 and 640, it would
    // be 1.5: under a marked node a child at x 100 moves to 150, and a "PrePanel" 200 wide becomes
    // 300 and passes the factor on. Other plain children are moved but not widened, and their own
    // children stay as designed.
    if (auto factor = preSizeOf(node)) {
        const double f = *factor;
        child.setPosition(child.position().x * f, child.position().y);
        if (endsWith(name, "PrePanel")) {
            markPreSize(child, f);
            child.setContentSize({child.contentSize().width * f, child.contentSize().height});
        }
        // Both axes use the width ratio, which keeps the proportions. The panel is not marked,
        // since its scale already carries its children along.
        if (endsWith(name, "PreScalePanel") && designWidth > 0) {
            child.setScaleX(child.scaleX() * display.width / designWidth);
            child.setScaleY(child.scaleY() * display.width / designWidth);
        }
        // The mark goes on the scroll view itself, because the walk passes it, not its inner
        // container, as the parent of the content's children.
        if (dynamic_cast<engine::ScrollView*>(&child)) {
            markPreSize(child, f);
            child.setContentSize({child.contentSize().width * f, child.contentSize().height});
        }
    }
    // Adaptation starts here, and only for a root panel exactly as wide as the design and as high
    // as the display. The check for a positive design width also guards the division.
    if (name == "rootPanel" && designWidth > 0 &&
        child.contentSize() == engine::Size{designWidth, display.height}) {
        markPreSize(child, display.width / designWidth);
        child.setContentSize(display);
    }
}

namespace {
// Drops a tree still waiting at a reset, so that no later screen adopts it.
const engine::ResetRegistry::Entry kReset{"BigFor", engine::ResetRegistry::Layer::Game,
                                          [] { pendingAdoption().reset(); }};
}  // namespace
