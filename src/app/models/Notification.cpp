/*
 * Sorts each notice into pending flags, lists and counts, and raises the toasts and badges that
 * need not wait. The last part is kept whole, while the values beside it change only when a notice
 * carries their key, so they outlast later notices. Screens ask whether something is pending, show
 * it, and then drop it through the matching reset, setter or clear. All of it lives in one State
 * object, so the two ways of emptying the model come down to replacing that object.
 */
#include "app/models/Notification.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/medalBookCfg.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/ResetRegistry.h"

// The defaults here are the start state: reset assigns a fresh State, and clear starts from one,
// so a new field is covered by both without further code.
struct Notification::State {
    nlohmann::json notificationData = nlohmann::json::object();
    bool haveLevel = false;
    bool haveLockPaper = false;
    nlohmann::json unLockPaper = nlohmann::json::array();
    bool haveLockMedal = false;
    nlohmann::json unLockMedal = nlohmann::json::array();
    // Three states: nothing before the first officer notice, true while a list waits, false once
    // the list has been dropped.
    std::optional<bool> haveLockOfficer;
    nlohmann::json unLockOfficer;
    // Doubles as a switch: any value but 0 keeps update from toasting a new fighting-power change.
    double haveWarpoint = 0;
    double excessPart = 0;
    nlohmann::json newItems = nlohmann::json::object();
    nlohmann::json newParts = nlohmann::json::object();
    bool arenaListChange = false;
};

namespace {

// Adds to what is already held: a key that comes again takes the newer value, and the other keys
// stay. With {"a":1} held, {"b":2} leaves both.
void mergeInto(nlohmann::json& target, const nlohmann::json& entries) {
    const auto& record = engine::objectOr(entries);
    for (auto it = record.begin(); it != record.end(); ++it)
        target[it.key()] = it.value();
}

void toastExcessParts(double count) {
    ModelServices::tips(ModelServices::text("excessTip_part", {engine::numberText(count)}));
}

}  // namespace

Notification& Notification::instance() {
    static Notification notification;
    return notification;
}

Notification::Notification() : state_(std::make_unique<State>()) {}
Notification::~Notification() = default;

// A part that is not an object changes nothing, which also keeps notificationData an object at all
// times; the erase by key in clear relies on that.
void Notification::update(const nlohmann::json& part) {
    if (!part.is_object()) return;
    auto& s = *state_;
    s.notificationData = part;
    // A notice can raise the flag but not lower it: a false or missing value leaves an earlier
    // change waiting for getArenaListChange.
    if (engine::boolOr(engine::member(part, "arenaListChange"), false)) s.arenaListChange = true;
    if (part.contains("upLevel")) {
        s.haveLevel = true;
        ModelServices::setLoginUserInfo("2");
    }
    if (part.contains("unLockPaper")) {
        s.haveLockPaper = true;
        s.unLockPaper = part["unLockPaper"];
    }
    if (part.contains("unLockMedal")) {
        s.unLockMedal = part["unLockMedal"];
        s.haveLockMedal = true;
    }
    if (part.contains("unLockOfficer")) {
        s.unLockOfficer = part["unLockOfficer"];
        s.haveLockOfficer = true;
    }
    // The change is neither stored nor added to the held one. With 150 held, a notice of 30 gives
    // no toast here and the 150 stays.
    if (auto change = engine::numberOf(engine::member(part, "warpoint")); change && s.haveWarpoint == 0)
        ModelServices::warPointTips(*change);
    if (const auto& red = engine::member(part, "redPoint"); red.is_object()) {
        if (red.contains("red_storage")) {
            // New items pile up over several notices until clearNewItems, so the merge must not be
            // turned into an assignment.
            mergeInto(s.newItems, red["red_storage"]);
            ModelServices::redPoint("REDPOINT_STORATE", true);
        }
        if (red.contains("red_part")) {
            mergeInto(s.newParts, red["red_part"]);
            ModelServices::redPoint("REDPOINT_PARTS", true);
        }
        if (red.contains("red_limactivity")) ModelServices::redPoint("REDPOINT_LIMACTIVITYNEW", true);
    }
    const auto& excess = engine::arrayOr(engine::member(part, "part"));
    // The pair is count, then mode. [5, 1] toasts 5 and drops a held count; [5, 2] holds 5 in
    // place of the earlier count, not on top of it; [0, 1] does nothing.
    if (excess.size() == 2) {
        auto count = engine::numberOf(excess[0]);
        auto mode = engine::numberOf(excess[1]);
        if (count && mode && *count > 0) {
            if (*mode == 1) {
                s.excessPart = 0;
                toastExcessParts(*count);
            } else {
                s.excessPart = *count;
            }
        }
    }
}

// An empty type equals neither 1 nor 2 and so reaches the full clear at the end. A type other than
// these two, such as 3, changes nothing.
void Notification::clear(std::optional<int> type) {
    auto& s = *state_;
    if (type == 1) {
        if (s.haveLevel) {
            s.haveLevel = false;
            // The entry goes together with the flag, so getUpLevel gives null afterwards.
            s.notificationData.erase("upLevel");
        }
        return;
    }
    if (type == 2) {
        s.haveLockPaper = false;
        return;
    }
    if (type) return;
    // The kept fields are carried into a fresh State before it replaces the old one. The officer
    // list can be moved out because the old State is overwritten right after.
    State cleared;
    cleared.arenaListChange = s.arenaListChange;
    cleared.haveLockOfficer = s.haveLockOfficer;
    cleared.unLockOfficer = std::move(s.unLockOfficer);
    s = std::move(cleared);
}

// Unlike clear, this also drops the arena flag and the officers, whose flag goes back to nothing.
void Notification::reset() {
    *state_ = State{};
}

const nlohmann::json& Notification::getNotificationData() const {
    return state_->notificationData;
}

// The reference can point into the last part, so it must not be kept across the next update, clear
// or reset.
const nlohmann::json& Notification::getUpLevel() const {
    return engine::member(state_->notificationData, "upLevel");
}

bool Notification::getHaveUpLevel() const {
    return state_->haveLevel;
}

void Notification::setHaveUpLevel(bool pending) {
    state_->haveLevel = pending;
}

const nlohmann::json& Notification::getUnLockPaper() const {
    return state_->unLockPaper;
}

bool Notification::getHaveUnLockPaper() const {
    return state_->haveLockPaper;
}

// Setting true touches the flag alone. Setting false empties the list as well, where clear(2)
// would leave it readable.
void Notification::setHaveUnLockPaper(bool pending) {
    state_->haveLockPaper = pending;
    if (!pending) state_->unLockPaper = nlohmann::json::array();
}

const nlohmann::json& Notification::getUnLockMedal() const {
    return state_->unLockMedal;
}

bool Notification::getHaveLockMedal() const {
    return state_->haveLockMedal;
}

namespace {

// The catalogue toast of one newly collected medal or officer: the text of `key` with its name and the
// name of its attribute type, followed by the value as shown.
void catalogueTip(const std::string& key, const std::string& name, const nlohmann::json& type,
                  const std::string& value) {
    // The attribute's text key is built from its type: type 3 looks up "tank_add_type_3".
    ModelServices::tips(
        ModelServices::text(key, {name, ModelServices::text("tank_add_type_" + engine::valueText(type))}) +
        value);
}

}  // namespace

// Entries that yield no id are skipped, yet they go with the rest of the list at the end. A second
// call then shows nothing, as the flag is down.
void Notification::showMedalLockTip() {
    if (!state_->haveLockMedal || !state_->unLockMedal.is_array()) return;
    for (const auto& entry : state_->unLockMedal) {
        auto id = idText(entry);
        if (!id) continue;
        const auto& row = medalBookCfg::get(*id);
        // The medal key has no underscore before the id, the officer key below has one: id 7 gives
        // "medal_name7" and "officer_name_7".
        catalogueTip("handbook_MedalTip", ModelServices::text("medal_name" + *id),
                     engine::member(row, "type"), engine::valueText(engine::member(row, "value")));
    }
    resetHaveLockMedal();
}

// A flag that was never set counts as false here. The type both names the attribute and decides
// how gameCfg writes its value, so it is read once for both.
void Notification::showOfficerLockTips() {
    if (!state_->haveLockOfficer.value_or(false) || !state_->unLockOfficer.is_array()) return;
    for (const auto& entry : state_->unLockOfficer) {
        auto id = idText(entry);
        if (!id) continue;
        const auto& row = officerBookCfg::get(*id);
        const auto& type = engine::member(row, "effectType");
        catalogueTip("handbook_tip", ModelServices::text("officer_name_" + *id), type,
                     gameCfg::attributeValueText(static_cast<int>(engine::wholeOr(type, 0, "effectType")),
                                                 engine::numberOr(engine::member(row, "effectValue"), 0)));
    }
    resetHaveLockOfficer();
}

void Notification::resetHaveLockMedal() {
    state_->haveLockMedal = false;
    state_->unLockMedal = nlohmann::json::array();
}

const nlohmann::json& Notification::getUnLockOfficer() const {
    return state_->unLockOfficer;
}

std::optional<bool> Notification::getHaveLockOfficer() const {
    return state_->haveLockOfficer;
}

// The flag becomes false and not nothing, so getHaveLockOfficer still tells that officers were
// named before.
void Notification::resetHaveLockOfficer() {
    state_->haveLockOfficer = false;
    state_->unLockOfficer = nlohmann::json::array();
}

double Notification::getHaveWarPoint() const {
    return state_->haveWarpoint;
}

// Setting 0 ends the holding back, and update toasts changes again.
void Notification::setHaveWarPoint(double change) {
    state_->haveWarpoint = change;
}

bool Notification::getExcessPart() const {
    return state_->excessPart > 0;
}

// A given count leaves the held one alone. Without one the held count is toasted even when it is
// 0, so ask getExcessPart first.
void Notification::tipsExcessPart(std::optional<double> count) {
    if (count) {
        toastExcessParts(*count);
        return;
    }
    toastExcessParts(state_->excessPart);
    state_->excessPart = 0;
}

const nlohmann::json& Notification::getNewItems() const {
    return state_->newItems;
}

// The list and its badge go together; update turns the badge on again with the next "red_storage".
void Notification::clearNewItems() {
    state_->newItems = nlohmann::json::object();
    ModelServices::redPoint("REDPOINT_STORATE", false);
}

// These pile up like the new items and go with the full clear or with reset.
const nlohmann::json& Notification::getNewParts() const {
    return state_->newParts;
}

void Notification::setArenaListChange(bool changed) {
    state_->arenaListChange = changed;
}

// Asking uses the flag up, so of several callers only the first one learns of the change.
bool Notification::getArenaListChange() {
    if (!state_->arenaListChange) return false;
    state_->arenaListChange = false;
    return true;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Notification",
    .dataKey = "notification",
    .update = [](const nlohmann::json& part) { Notification::instance().update(part); },
    .clear = [] { Notification::instance().clear(); },
    // The level-up report carries the level of the same reply's user record.
    .reads = {"Player"},
});
// The registry runs reset, while the model centre runs clear, which spares the arena flag and the
// officers.
const engine::ResetRegistry::Entry kReset{"Notification", engine::ResetRegistry::Layer::Game,
                                          [] { Notification::instance().reset(); }};
}  // namespace
