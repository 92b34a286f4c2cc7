/*
 * Holds the last painting reply: the records go into a PaintingRecords, which also resolves the
 * pictures, and the three other values into State. An accepted reply replaces all four, while one
 * that is no object changes nothing. The logout and the Game-layer reset both end in the same
 * reset.
 */
#include "app/models/Painting.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

struct Painting::State {
    nlohmann::json up1 = 0;
    nlohmann::json up2 = 0;
    nlohmann::json handbook = nlohmann::json::object();
};

Painting& Painting::instance() {
    static Painting model;
    return model;
}

Painting::Painting() : state_(std::make_unique<State>()) {}
Painting::~Painting() = default;

void Painting::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("Painting: the painting part is not a record; it is ignored");
        return;
    }
    // Nothing is merged with the earlier values: a painting missing from this reply is gone
    // afterwards.
    records_.set(engine::member(data, "info"));
    state_->up1 = engine::member(data, "up1");
    state_->up2 = engine::member(data, "up2");
    state_->handbook = engine::member(data, "handbook");
}

void Painting::clear() {
    records_.clear();
    state_->up1 = 0;
    state_->up2 = 0;
}

// A fresh State brings back the start values, `handbook` included, so a new State field needs no
// line here. The records lie outside State and are cleared separately.
void Painting::reset() {
    records_.clear();
    *state_ = State{};
}

const nlohmann::json& Painting::getHandBook() const {
    return state_->handbook;
}

const nlohmann::json& Painting::getUp1() const {
    return state_->up1;
}

const nlohmann::json& Painting::getUp2() const {
    return state_->up2;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Painting",
    .dataKey = "painting",
    .update = [](const nlohmann::json& part) { Painting::instance().update(part); },
    .accountReset = [] { Painting::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"Painting", engine::ResetRegistry::Layer::Game,
                                          [] { Painting::instance().reset(); }};
}  // namespace
