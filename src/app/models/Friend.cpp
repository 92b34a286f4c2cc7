/*
 * Keeps two JSON values, the server's friend table and the phone's friend list, each replaced
 * whole by its own setter and handed out by reference. The server's part arrives through the model
 * registration at the end, the phone's list through `setFbFriends`, and `clear` empties both.
 */
#include "app/models/Friend.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

Friend& Friend::instance() {
    static Friend model;
    return model;
}

// Both values exist from the start, so the getters can dereference the pointers before anything
// has been delivered.
Friend::Friend()
    : friendsData_(std::make_unique<nlohmann::json>(nlohmann::json::object())),
      fbFriends_(std::make_unique<nlohmann::json>(nlohmann::json::array())) {}
Friend::~Friend() = default;

void Friend::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("Friend: the friend part is not a table; the friends stay as they were");
        return;
    }
    *friendsData_ = part;
}

const nlohmann::json& Friend::getFriends() const {
    return *friendsData_;
}

void Friend::setFbFriends(const nlohmann::json& list) {
    *fbFriends_ = list;
}

const nlohmann::json& Friend::getFbFriends() const {
    return *fbFriends_;
}

// Assigns into the existing values, so references handed out earlier stay valid and now read as
// empty.
void Friend::clear() {
    *friendsData_ = nlohmann::json::object();
    *fbFriends_ = nlohmann::json::array();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Friend",
    .dataKey = "friend",
    .update = [](const nlohmann::json& part) { Friend::instance().update(part); },
    .clear = [] { Friend::instance().clear(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Friend", engine::ResetRegistry::Layer::Game,
                                          [] { Friend::instance().clear(); }};
}  // namespace
