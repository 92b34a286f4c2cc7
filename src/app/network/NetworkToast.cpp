/*
 * Passes a toast's text to the presenter that has been set or, without one, builds a label on the
 * running scene. The presenter is one static function that `show` reads and `setPresenter`
 * replaces; the reset entry clears it again. Built-in toasts find each other by node name among
 * the scene's children, so no list of them is kept.
 */
#include "app/network/NetworkToast.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace {

NetworkToast::Presenter& presenter() {
    static NetworkToast::Presenter current;
    return current;
}

constexpr int kFontSize = 24;
constexpr double kGap = 8;

void showOnScene(const std::string& text) {
    engine::log("tips: ", text);
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    // A new toast goes above the highest one still showing.
    const engine::Size canvas = engine::Director::instance().winSize();
    // The first toast sits at mid-height. On a canvas 640 high y is 320; a toast 30 high there
    // puts the next at 320 + 30 + 8 = 358.
    double y = canvas.height / 2;
    for (const auto& child : scene->children())
        if (child->name() == NetworkToast::kNodeName)
            y = std::max(y, child->position().y + child->contentSize().height + kGap);
    auto toast =
        engine::Label::create(text, "", kFontSize, {canvas.width * 0.8, 0}, engine::TextAlignH::Center);
    toast->enableOutline({0, 0, 0, 255}, 2);
    // Anchored at the bottom edge, so that y plus the height is the top, as the loop above
    // assumes.
    toast->setAnchorPoint({0.5, 0});
    toast->setPosition(canvas.width / 2, y);
    scene->addChild(toast, NetworkToast::kZOrder, NetworkToast::kNodeName);
    engine::Node* node = toast.get();
    toast->scheduleOnce(
        [node](double) {
            // Leaving destroys the toast; nothing of it is touched afterwards.
            node->removeFromParent();
        },
        NetworkToast::kSeconds);
}

}  // namespace

void NetworkToast::show(const std::string& text) {
    if (presenter())
        presenter()(text);
    else
        showOnScene(text);
}

void NetworkToast::setPresenter(Presenter p) {
    presenter() = std::move(p);
}

namespace {
const engine::ResetRegistry::Entry kReset{"NetworkToast", engine::ResetRegistry::Layer::Game,
                                          [] { NetworkToast::setPresenter(nullptr); }};
}  // namespace
