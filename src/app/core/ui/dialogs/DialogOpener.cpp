/*
 * Keeps one process-wide map of dialog names, shared by class registrations and installed actions.
 * An entry with an owner stands for a class and has an empty action; one without an owner carries
 * the action to run.
 */
#include "app/core/ui/dialogs/DialogOpener.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"

namespace {

struct Registered {
    // The class's registration object; null for an installed opener.
    const DialogOpener* owner = nullptr;
    DialogOpener::Action action;
};

std::map<std::string, Registered>& openers() {
    // Built on first use, so static openers in other source files can register in whatever order
    // they are initialised. It is complete before the first opener is, and so is destroyed after
    // them.
    static std::map<std::string, Registered> all;
    return all;
}

}  // namespace

DialogOpener::DialogOpener(std::string className) : className_(std::move(className)) {
    openers().insert_or_assign(className_, Registered{this, {}});
}

DialogOpener::~DialogOpener() {
    auto& all = openers();
    // The owner check spares an entry that a later registration or install has put under the same
    // name.
    if (auto it = all.find(className_); it != all.end() && it->second.owner == this) all.erase(it);
}

void DialogOpener::install(const std::string& name, Action action) {
    auto& all = openers();
    if (action)
        all.insert_or_assign(name, Registered{nullptr, std::move(action)});
    else if (auto it = all.find(name); it != all.end() && !it->second.owner)
        all.erase(it);
}

bool DialogOpener::has(const std::string& name) {
    return openers().count(name) != 0;
}

const DialogOpener::Action* DialogOpener::actionOf(const std::string& name) {
    auto& all = openers();
    auto it = all.find(name);
    // The pointer leads into the map: changes to other names leave it valid, but erasing this
    // entry does not.
    return it == all.end() || it->second.owner ? nullptr : &it->second.action;
}

std::vector<std::string> DialogOpener::names() {
    std::vector<std::string> all;
    for (const auto& [name, registered] : openers())
        all.push_back(name);
    return all;
}

void DialogOpener::resetInstalled() {
    std::erase_if(openers(), [](const auto& entry) { return !entry.second.owner; });
}

namespace {
const engine::ResetRegistry::Entry kReset{"DialogOpener", engine::ResetRegistry::Layer::Game,
                                          [] { DialogOpener::resetInstalled(); }};
}  // namespace
