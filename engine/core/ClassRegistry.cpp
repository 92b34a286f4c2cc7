#include "engine/core/ClassRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

const nlohmann::json& ClassRegistry::noArgs() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

void ClassRegistry::put(const std::string& name, Entry entry) {
    entries_.insert_or_assign(name, std::move(entry));
}

std::shared_ptr<void> ClassRegistry::make(const std::string& name, std::type_index base,
                                          const nlohmann::json& args) const {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.base != base) return nullptr;
    try {
        return it->second.make(args);
    } catch (const std::exception& e) {
        log("class ", name, " could not be made: ", e.what());
        return nullptr;
    }
}

void ClassRegistry::reset() {
    if (!start_)
        start_ = entries_;
    else
        entries_ = *start_;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
const ResetRegistry::Entry kReset{"ClassRegistry", ResetRegistry::Layer::Engine,
                                  [] { ClassRegistry::instance().reset(); }};
}  // namespace

}  // namespace engine
