/*
 * Keeps the main-task block together with a list of its keys, both replaced by each update and
 * emptied by `clear`.
 */
#include "app/models/Maintask.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Maintask& Maintask::instance() {
    static Maintask task;
    return task;
}

void Maintask::update(const nlohmann::json& part) {
    MaintaskData_ = engine::objectOr(part);
    // The list is rebuilt with the data so the two always match. JSON objects iterate in key
    // order, so the list reads `f`, `id`, `num` whatever order was sent.
    MaintaskDataKeys_.clear();
    for (const auto& [key, value] : MaintaskData_.items())
        MaintaskDataKeys_.push_back(key);
}

void Maintask::clear() {
    MaintaskData_ = nlohmann::json::object();
    MaintaskDataKeys_.clear();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Maintask",
    .dataKey = "maintask",
    .update = [](const nlohmann::json& part) { Maintask::instance().update(part); },
    .clear = [] { Maintask::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Maintask", engine::ResetRegistry::Layer::Game,
                                          [] { Maintask::instance().clear(); }};
}  // namespace
