/*
 * Lets one class serve several effect layouts by registering it under each layout's name and
 * passing timeline events on to a callback.
 */
#include "app/ui/painting/PaintingEffectUi.h"

#include <nlohmann/json.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/scene/Timeline.h"

namespace {

// The factory ignores its JSON argument. It keeps the bare pointer, so `name` must outlive it, as
// the literals below do.
engine::ClassRegistry::Factory<BaseUi> effect(const char* name) {
    return [name](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<PaintingEffectUi>(name);
    };
}

const engine::ClassRegistrar<BaseUi> bao{"paintingRemouldBao", effect("paintingRemouldBao")};
const engine::ClassRegistrar<BaseUi> line{"paintingRemouldLine", effect("paintingRemouldLine")};
const engine::ClassRegistrar<BaseUi> sheng{"paintingRemouldSheng", effect("paintingRemouldSheng")};
const engine::ClassRegistrar<BaseUi> wing{"PaintingObtainWingEffect", effect("PaintingObtainWingEffect")};

}  // namespace

PaintingEffectUi::PaintingEffectUi(std::string name)
    : BaseUi(uiPath("painting", name)), name_(std::move(name)) {}

void PaintingEffectUi::onFrameEvent(const engine::FrameEvent& event) {
    if (eventCallback_) eventCallback_(event.name);
}
