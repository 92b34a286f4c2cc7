/*
 * Keeps the table from class name to factory, with the factory's type erased. Registrations arrive
 * through put, and the header's createWith asks find for a raw pointer that it casts back to the
 * factory type. That cast is valid only because find compares both base and signature first.
 * Built-in entries are held in a second map as well, from which a reset refills the first.
 */
#include "engine/core/ClassRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {

ClassRegistry& ClassRegistry::instance() {
    // Made on first use, so registrars in other source files can call it before main, in whatever
    // order they are initialised.
    static ClassRegistry registry;
    return registry;
}

const nlohmann::json& ClassRegistry::noArgs() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

void ClassRegistry::checkArgumentList(const nlohmann::json& args, std::size_t required, std::size_t count) {
    // A class without arguments accepts anything here, even a value that is no array.
    if (count == 0) return;
    if (!args.is_array()) throw std::invalid_argument("the arguments are not a list");
    if (args.size() < required)
        throw std::invalid_argument("it takes " + std::to_string(required) + " arguments, not " +
                                    std::to_string(args.size()));
}

void ClassRegistry::put(const std::string& name, Entry entry, bool builtIn) {
    if (builtIn) {
        if (builtIns_.count(name) != 0) duplicates_.push_back(name);
        // Copied, not moved, since the entry is needed again below; both copies share one factory.
        builtIns_.insert_or_assign(name, entry);
    }
    entries_.insert_or_assign(name, std::move(entry));
}

const void* ClassRegistry::find(const std::string& name, std::type_index base,
                                std::type_index signature) const {
    auto it = entries_.find(name);
    // Another base is a silent miss, whereas a wrong signature is logged.
    if (it == entries_.end() || it->second.base != base) return nullptr;
    if (it->second.signature != signature) {
        log("class ", name, " is registered with other arguments; it is not made");
        return nullptr;
    }
    // The entry keeps ownership, so the pointer must not be kept past a replacement or removal of
    // the name.
    return it->second.factory.get();
}

void ClassRegistry::refused(const std::string& name, const char* reason) {
    log("class ", name, " could not be made: ", reason);
}

void ClassRegistry::madeNothing(const std::string& name) {
    log("class ", name, " could not be made: its factory gave nothing");
}

std::optional<std::type_index> ClassRegistry::baseOf(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second.base;
}

std::optional<std::string> ClassRegistry::builtInName(std::type_index type) const {
    auto it = builtInNames_.find(type);
    if (it == builtInNames_.end() || it->second.size() != 1) return std::nullopt;
    return it->second.front();
}

void ClassRegistry::addBuiltInName(std::type_index type, const std::string& name) {
    auto& names = builtInNames_[type];
    // A repeated name is stored once, otherwise builtInName would take it for two names and give
    // none.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        out.push_back(name);
    // The map has no order of its own; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
// Only the entries go back; the recorded duplicates and built-in names stay as they are.
const ResetRegistry::Entry kReset{"ClassRegistry", ResetRegistry::Layer::Engine,
                                  [] { ClassRegistry::instance().restoreBuiltIns(); }};
}  // namespace

}  // namespace engine
