#include "engine/ui/KeyDispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ExceptionBarrier.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputListeners.h"

namespace engine {

KeyDispatcher& KeyDispatcher::instance() {
    static KeyDispatcher dispatcher;
    return dispatcher;
}

void KeyDispatcher::attach(Node& node, std::shared_ptr<KeyListener> listener) {
    if (!listener) return;
    auto& held = InputListeners::ensure(node).keys;
    if (std::find(held.begin(), held.end(), listener) == held.end()) held.push_back(std::move(listener));
}

void KeyDispatcher::detach(Node& node, const KeyListener* listener) {
    if (InputListeners* held = InputListeners::of(node))
        std::erase_if(held->keys, [listener](const auto& entry) { return entry.get() == listener; });
}

namespace {

// A field's callbacks are game code: what they throw is logged and dropped, and the keys go on.
template <class Call>
void toField(Call&& call) {
    ExceptionBarrier::run("a text field", std::forward<Call>(call));
}

}  // namespace

void KeyDispatcher::keyPressed(KeyCode key) {
    TextInputTarget* target = focusedTarget();
    if (!target) return;
    auto keep = focus_.lock();
    if (key == KeyCode::Enter) toField([target] { target->submit(); });
    if (key == KeyCode::Backspace) toField([target] { target->deleteBackward(); });
}

void KeyDispatcher::keyReleased(KeyCode key) {
    if (key != KeyCode::Back && key != KeyCode::Escape) return;
    if (TextInputTarget* target = focusedTarget()) {
        auto keep = focus_.lock();
        toField([target] { target->endEditing(); });
        return;
    }
    deliverBack();
}

void KeyDispatcher::deliverBack() {
    auto scene = Director::instance().runningScene();
    if (!scene || !scene->isRunning()) return;
    std::vector<std::pair<std::weak_ptr<Node>, std::shared_ptr<KeyListener>>> ordered;
    auto nodes = listeningNodesInDrawOrder(*scene);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (const auto& listener : InputListeners::of(**it)->keys)
            ordered.emplace_back((*it)->weak_from_this(), listener);
    for (const auto& [weak, listener] : ordered) {
        auto node = weak.lock();
        if (!node || !node->isRunning() || !listener->isEnabled() || !listener->onKeyReleased) continue;
        bool claimed = false;
        ExceptionBarrier::run("a key listener", [&] { claimed = listener->onKeyReleased(KeyCode::Back); });
        if (claimed) return;
    }
}

void KeyDispatcher::textInput(const std::string& utf8) {
    if (TextInputTarget* target = focusedTarget()) {
        auto keep = focus_.lock();
        toField([target, &utf8] { target->insertText(utf8); });
    }
}

void KeyDispatcher::setTextFocus(Node& box) {
    Node* previous = textFocus();
    if (previous == &box) return;
    if (TextInputTarget* old = focusedTarget()) {
        auto keep = focus_.lock();
        focus_.reset();
        toField([old] { old->endEditing(); });
    }
    focus_ = box.weak_from_this();
}

void KeyDispatcher::clearTextFocus(const Node& box) {
    if (focus_.lock().get() == &box) focus_.reset();
}

Node* KeyDispatcher::textFocus() const {
    auto node = focus_.lock();
    // A box that left the scene takes no more keys.
    return node && node->isRunning() ? node.get() : nullptr;
}

TextInputTarget* KeyDispatcher::focusedTarget() const {
    return dynamic_cast<TextInputTarget*>(textFocus());
}

void KeyDispatcher::reset() {
    focus_.reset();
}

namespace {
const ResetRegistry::Entry kReset{"KeyDispatcher", ResetRegistry::Layer::Engine,
                                  [] { KeyDispatcher::instance().reset(); }};
}  // namespace

}  // namespace engine
