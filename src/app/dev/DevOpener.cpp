/*
 * Keeps the table of openers by class name and builds the request and make functions that openers
 * can be given. An opener object enters itself on construction and leaves on destruction, and
 * lookups return a pointer into the table, valid while that entry stays. The request helpers wrap
 * one callback in another, so that a checked reply ends as a single true or false for `ready`.
 */
#include "app/dev/DevOpener.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/dev/DevHostDialog.h"
#include "app/network/base.h"

namespace {

struct Registered {
    const DevOpener* owner;
    DevOpener::Form form;
};

// Built on first use, so static openers in any source file can register whatever the order of
// initialisation.
std::map<std::string, Registered>& openers() {
    static std::map<std::string, Registered> all;
    return all;
}

nlohmann::json& kept() {
    static nlohmann::json envelope;
    return envelope;
}

}  // namespace

DevOpener::DevOpener(std::string className, Form form) : className_(std::move(className)) {
    openers().insert_or_assign(className_, Registered{this, std::move(form)});
}

DevOpener::~DevOpener() {
    auto& all = openers();
    // A later opener of the same name replaces the entry; the owner test keeps the earlier
    // object's end from erasing it.
    if (auto it = all.find(className_); it != all.end() && it->second.owner == this) all.erase(it);
}

const DevOpener::Form* DevOpener::find(const std::string& className) {
    auto& all = openers();
    auto it = all.find(className);
    return it == all.end() ? nullptr : &it->second.form;
}

std::vector<std::string> DevOpener::names() {
    std::vector<std::string> all;
    for (const auto& [name, registered] : openers())
        all.push_back(name);
    return all;
}

engine::ReplyCallback DevOpener::whenAnswered(Ready ready) {
    return [ready = std::move(ready)](const engine::Reply& reply) {
        ready(base().checkServerData(reply).first);
    };
}

DevOpener::Request DevOpener::keepingReply(std::function<void(engine::ReplyCallback)> send) {
    return [send = std::move(send)](const nlohmann::json&, Ready ready) {
        send([ready = std::move(ready)](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            // Stored before `ready` is told, so a screen made on the answer can read it. A refused
            // reply leaves the previous envelope in place.
            if (ok) kept() = envelope;
            ready(ok);
        });
    };
}

const nlohmann::json& DevOpener::keptReply() {
    return kept();
}

DevOpener::Make DevOpener::heldByHost(std::function<std::shared_ptr<BaseUi>(BaseUi& owner)> panel) {
    return [panel = std::move(panel)](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
        auto host = BaseUi::make<DevHostDialog>();
        host->hold(panel(*host));
        return host;
    };
}

DevOpener::Request DevOpener::after(Request first, Request then) {
    return [first = std::move(first), then = std::move(then)](const nlohmann::json& args, Ready ready) {
        // `args` is captured by copy, since the caller's list may be gone when the first answer
        // comes.
        first(args, [then, args, ready = std::move(ready)](bool ok) {
            if (!ok) {
                ready(false);
                return;
            }
            then(args, ready);
        });
    };
}
