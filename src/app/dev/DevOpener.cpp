#include "app/dev/DevOpener.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/network/base.h"

namespace {

struct Registered {
    const DevOpener* owner;
    DevOpener::Form form;
};

std::map<std::string, Registered>& openers() {
    static std::map<std::string, Registered> all;
    return all;
}

}  // namespace

DevOpener::DevOpener(std::string className, Form form) : className_(std::move(className)) {
    openers().insert_or_assign(className_, Registered{this, std::move(form)});
}

DevOpener::~DevOpener() {
    auto& all = openers();
    if (auto it = all.find(className_); it != all.end() && it->second.owner == this) all.erase(it);
}

const DevOpener::Form* DevOpener::find(const std::string& className) {
    auto& all = openers();
    auto it = all.find(className);
    return it == all.end() ? nullptr : &it->second.form;
}

engine::ReplyCallback DevOpener::whenAnswered(Ready ready) {
    return [ready = std::move(ready)](const engine::Reply& reply) {
        ready(base().checkServerData(reply).first);
    };
}
