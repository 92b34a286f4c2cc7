#include "app/models/ModelCenter.h"

#include <nlohmann/json.hpp>

#include "engine/core/DependencyOrder.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

const engine::ResetRegistry::Entry kReset{"ModelCenter", engine::ResetRegistry::Layer::Game,
                                          [] { ModelCenter::instance().reset(); }};

// {"A", "B"} with " reads " gives "A reads B"; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names, const char* between) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : between) + name;
    return text;
}

}  // namespace

ModelCenter& ModelCenter::instance() {
    static ModelCenter center;
    return center;
}

// The first registration of a name wins. A second is dropped and its name noted, since `problem`
// can report it later while static initialization has no caller to tell.
ModelCenter::Registration::Registration(Model model) {
    auto& center = instance();
    // Copied first, because the model is moved from in the next statement.
    std::string name = model.name;
    if (!center.registered_.emplace(name, std::move(model)).second) center.registeredTwice_.push_back(name);
}

void ModelCenter::add(Model model) {
    std::string name = model.name;
    standIns_.insert_or_assign(std::move(name), std::move(model));
}

void ModelCenter::reset() {
    standIns_.clear();
}

std::map<std::string, const ModelCenter::Model*> ModelCenter::models() const {
    std::map<std::string, const Model*> all;
    for (const auto& [name, model] : registered_)
        all[name] = &model;
    for (const auto& [name, model] : standIns_)
        all[name] = &model;
    return all;
}

bool ModelCenter::has(const std::string& name) const {
    return registered_.count(name) != 0 || standIns_.count(name) != 0;
}

std::vector<std::string> ModelCenter::fillOrder() const {
    std::map<std::string, std::vector<std::string>> reads;
    for (const auto& [name, model] : models())
        reads[name] = model->reads;
    return engine::DependencyOrder::of(reads).order;
}

std::vector<std::string> ModelCenter::logoutOrder() const {
    const auto all = models();
    // A model is cleared before what it reads: the models it is read by come first.
    std::map<std::string, std::vector<std::string>> readBy;
    for (const auto& [name, model] : all) {
        // Creates the entry even for a model nobody reads, which would otherwise be missing from
        // the order.
        readBy[name];
        for (const auto& read : model->reads)
            if (all.count(read)) readBy[read].push_back(name);
    }
    std::vector<std::string> order;
    // Filtered only after ordering, so a model with nothing to clear still links the models on
    // either side of it.
    for (const auto& name : engine::DependencyOrder::of(readBy).order)
        if (all.at(name)->clear || all.at(name)->accountReset) order.push_back(name);
    return order;
}

// Reports the first fault found: double registrations, then a cycle, then an unknown read.
std::string ModelCenter::problem() const {
    if (!registeredTwice_.empty()) return "models registered twice: " + joined(registeredTwice_, ", ");
    std::map<std::string, std::vector<std::string>> reads;
    for (const auto& [name, model] : models())
        reads[name] = model->reads;
    const auto ordered = engine::DependencyOrder::of(reads);
    if (!ordered.cycle.empty())
        return "the models read each other in a circle: " + joined(ordered.cycle, " reads ");
    if (!ordered.unknown.empty()) {
        const auto& [name, missing] = ordered.unknown.front();
        return "the model " + name + " reads " + missing + ", which is no registered model";
    }
    return {};
}

void ModelCenter::fill(const nlohmann::json& data) {
    if (!data.is_object()) return;
    const auto all = models();
    for (const auto& name : fillOrder()) {
        const Model& model = *all.at(name);
        // A missing key is skipped below, but a part that is present as null does reach `update`.
        if (model.dataKey.empty() || !model.update) continue;
        auto part = data.find(model.dataKey);
        if (part == data.end()) continue;
        // A malformed part must cost that model its update, not the client its other models.
        try {
            model.update(*part);
        } catch (const nlohmann::json::exception& error) {
            engine::log("model ", model.name, " could not take its part of the reply: ", error.what());
        }
    }
}

void ModelCenter::clearForLogout() {
    const auto all = models();
    for (const auto& name : logoutOrder()) {
        const Model& model = *all.at(name);
        if (model.clear) model.clear();
        if (model.accountReset) model.accountReset();
    }
}
