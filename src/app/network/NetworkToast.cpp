#include "app/network/NetworkToast.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

NetworkToast::Presenter& presenter() {
    static NetworkToast::Presenter current;
    return current;
}

constexpr double kToastHeight = 40;

void showOnScene(const std::string& text) {
    engine::log("tips: ", text);
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    int showing = 0;
    for (const auto& child : scene->children())
        if (child->name() == NetworkToast::kNodeName) ++showing;
    auto toast = std::make_shared<engine::Node>();
    toast->setUserField("text", text);
    const engine::Size canvas = engine::Director::instance().winSize();
    toast->setAnchorPoint({0.5, 0.5});
    toast->setContentSize({canvas.width * 0.8, kToastHeight});
    toast->setPosition(canvas.width / 2, canvas.height / 2 + showing * kToastHeight);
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
