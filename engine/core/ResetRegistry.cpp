/*
 * Collects named resets and works out the order to run them in, layer by layer. Registration only
 * stores entries and notes repeated names; the whole set is checked when the order is asked for.
 * resetAll() gets the complete order before it runs the first reset, so a faulty registration
 * throws with no state dropped yet.
 */
#include "engine/core/ResetRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/core/DependencyOrder.h"

namespace engine {
namespace {

struct Registered {
    ResetRegistry::Layer layer;
    ResetRegistry::Reset reset;
    std::vector<std::string> after;
};

struct Registry {
    std::map<std::string, Registered> entries;
    std::vector<std::string> twice;
};

// Created on first use, so that an Entry at namespace scope finds it ready whichever source file
// is initialised first.
Registry& registry() {
    static Registry held;
    return held;
}

std::string joined(const std::vector<std::string>& names, const char* between) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : between) + name;
    return text;
}

}  // namespace

ResetRegistry::Entry::Entry(std::string name, Layer layer, Reset reset, std::vector<std::string> after) {
    ResetRegistry::add(std::move(name), layer, std::move(reset), std::move(after));
}

void ResetRegistry::add(std::string name, Layer layer, Reset reset, std::vector<std::string> after) {
    auto& held = registry();
    if (held.entries.count(name)) {
        // The first registration stays in force. A throw here, during static initialisation, would
        // end the process before main, so the fault waits for order().
        held.twice.push_back(name);
        return;
    }
    held.entries.emplace(std::move(name), Registered{layer, std::move(reset), std::move(after)});
}

std::vector<std::string> ResetRegistry::order() {
    const auto& held = registry();
    if (!held.twice.empty()) throw std::logic_error("resets registered twice: " + joined(held.twice, ", "));
    std::vector<std::string> all;
    for (Layer layer : {Layer::Engine, Layer::Game, Layer::Devices}) {
        // Only this layer's entries go in, so a name in `after` that belongs to another layer
        // counts as unknown.
        std::map<std::string, std::vector<std::string>> layerAfter;
        for (const auto& [name, entry] : held.entries)
            if (entry.layer == layer) layerAfter[name] = entry.after;
        auto ordered = DependencyOrder::of(layerAfter);
        if (!ordered.cycle.empty())
            throw std::logic_error("the resets wait for each other: " + joined(ordered.cycle, " after "));
        if (!ordered.unknown.empty()) {
            const auto& [name, missing] = ordered.unknown.front();
            throw std::logic_error("the reset " + name + " follows " + missing +
                                   ", which is no reset of its layer");
        }
        all.insert(all.end(), ordered.order.begin(), ordered.order.end());
    }
    return all;
}

void ResetRegistry::resetAll() {
    for (const auto& name : order())
        registry().entries.at(name).reset();
}

}  // namespace engine
