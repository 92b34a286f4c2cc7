#include "engine/ui/FrameRateDisplay.h"

#include <cstdio>
#include <memory>

#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

struct State {
    Director::HookId hook = 0;
    std::shared_ptr<Label> counter;
    double elapsed = 0;
    int frames = 0;
};

State& state() {
    static State value;
    return value;
}

// The director goes with the engine's reset, and its hooks with it.
const ResetRegistry::Entry kReset{"FrameRateDisplay", ResetRegistry::Layer::Engine,
                                  [] { state() = State{}; }};

void step(double dt) {
    State& s = state();
    auto scene = Director::instance().runningScene();
    if (scene && s.counter->parent() != scene.get()) {
        s.counter->removeFromParent();
        scene->addChild(s.counter, FrameRateDisplay::kZOrder);
    }
    ++s.frames;
    s.elapsed += dt;
    if (s.elapsed < FrameRateDisplay::kPeriod) return;
    char text[32];
    std::snprintf(text, sizeof text, "FPS %.1f", s.frames / s.elapsed);
    s.counter->setString(text);
    s.frames = 0;
    s.elapsed = 0;
}

}  // namespace

void FrameRateDisplay::show() {
    State& s = state();
    if (s.hook) return;
    s.counter = Label::create("FPS", "", kFontSize);
    s.counter->setName("frameRateDisplay");
    s.counter->setAnchorPoint({0, 0});
    s.counter->setPosition(4, 4);
    s.hook = Director::instance().addRefreshHook(step);
}

bool FrameRateDisplay::isShown() {
    return state().hook != 0;
}

Label* FrameRateDisplay::counter() {
    return state().counter.get();
}

}  // namespace engine
