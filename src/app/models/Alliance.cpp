/*
 * Splits the alliance part of a reply into its pieces, stores those that are present and counts
 * each replacement, so that a screen can compare counts instead of contents. The membership change
 * comes last, when the records of the same reply are already in place for the hooks. The display
 * order is worked out once, when a record with members arrives, and kept as keys; the member
 * records are looked up in the current alliance record on each read. Science levels, bonuses and
 * the badge picture are computed on demand from that same record.
 */
#include "app/models/Alliance.h"

#include <algorithm>
#include <cmath>

#include "app/config/gameConfig/allianceScienceCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

// Function-local, so it is constructed on first use, whatever order the program's static objects
// start in.
Alliance::Hooks& hooks() {
    static Alliance::Hooks installed;
    return installed;
}

// An uninstalled hook is skipped, since calling an empty std::function throws.
void run(const std::function<void()>& hook) {
    if (hook) hook();
}

// A record part as the model keeps it: the server sends [] (or null) where there is none.
nlohmann::json recordOf(const nlohmann::json& part) {
    return part.is_object() ? part : nlohmann::json::object();
}

nlohmann::json listOf(const nlohmann::json& part) {
    return part.is_array() ? part : nlohmann::json::array();
}

// A field without a number counts as 0: behind every positive rank, level or strength, but ahead
// of every positive join time.
double sortNumber(const nlohmann::json& record, const char* key) {
    return engine::numberOr(engine::member(record, key), 0);
}

// Whether member `a` shows before member `b`: higher rank, then higher level, then more fighting
// strength, then the earlier joiner.
bool showsBefore(const nlohmann::json& a, const nlohmann::json& b) {
    // The first key that differs decides. With equal `po` and levels 40 and 35, the member of
    // level 40 shows first, whatever the `warpoint`. Two members equal in everything give false
    // both ways, as the sort requires.
    for (const char* key : {"po", "level", "warpoint"}) {
        const double x = sortNumber(a, key), y = sortNumber(b, key);
        if (x != y) return x > y;
    }
    return sortNumber(a, "joint") < sortNumber(b, "joint");
}

}  // namespace

Alliance& Alliance::instance() {
    static Alliance alliance;
    return alliance;
}

void Alliance::setHooks(Hooks installed) {
    hooks() = std::move(installed);
}

void Alliance::update(const nlohmann::json& allianceData) {
    if (!allianceData.is_object()) return;
    if (auto me = allianceData.find("alliance_me"); me != allianceData.end()) {
        allianceMe_ = recordOf(*me);
        ++counts_[static_cast<int>(Part::Me)];
        // A record without `mds` moves only the Me count; the order and the Members count stay as
        // they were.
        if (!allianceMe_.empty() && allianceMe_.contains("mds")) sortMembers();
    }
    if (auto list = allianceData.find("alliance_list"); list != allianceData.end()) {
        allianceList_ = listOf(*list);
        ++counts_[static_cast<int>(Part::List)];
    }
    if (auto myguild = allianceData.find("myguild"); myguild != allianceData.end()) {
        myguild_ = recordOf(*myguild);
        ++counts_[static_cast<int>(Part::Myguild)];
    }
    if (auto logs = allianceData.find("baselogs"); logs != allianceData.end()) {
        logs_ = listOf(*logs);
        ++counts_[static_cast<int>(Part::Logs)];
        run(hooks().reloadLog);
    }
    // Kept last, because the hooks run inside this call and must find the parts of this reply
    // already stored.
    if (auto chat = allianceData.find("alliance_chat"); chat != allianceData.end()) membershipChanged(*chat);
}

void Alliance::sortMembers() {
    const nlohmann::json& mds = engine::objectOr(engine::member(allianceMe_, "mds"));
    members_.clear();
    for (const auto& [key, record] : mds.items())
        members_.push_back(key);
    // The keys come out of the json object in key order and the sort is stable, so members that
    // tie keep the same order from one reply to the next. `at` throws on a missing key, but every
    // key here was just taken from `mds`.
    std::stable_sort(members_.begin(), members_.end(), [&mds](const std::string& a, const std::string& b) {
        return showsBefore(mds.at(a), mds.at(b));
    });
    ++counts_[static_cast<int>(Part::Members)];
}

void Alliance::membershipChanged(const nlohmann::json& chat) {
    // An empty optional equals neither 1 nor 0, so a value that is no number shows no toast and
    // only closes the dialog.
    const std::optional<double> flag = engine::numberOf(chat);
    if (flag == 1.0) {
        ModelServices::tips(ModelServices::text("alliance_join_success"));
        run(hooks().chatLogin);
    } else if (flag == 0.0) {
        ModelServices::tips(ModelServices::text("alliance_kicked"));
        run(hooks().chatLogout);
    }
    run(hooks().closeJoinDialog);
}

void Alliance::clear() {
    allianceMe_ = nlohmann::json::object();
    allianceList_ = nlohmann::json::array();
    // Null, not an empty record: `update` stores an empty object for a part sent as [] or null, so
    // the two cases stay distinguishable.
    myguild_ = nullptr;
    members_.clear();
    logs_ = nlohmann::json::array();
    // The counts go on instead of returning to 0. A screen that remembers 3 then sees 4; after a
    // restart from 0, three further replies would bring 3 again and hide the change.
    for (unsigned& count : counts_)
        ++count;
}

// The pointers lead into the own alliance record, so they hold only until the next `update` or
// `clear`; don't keep them across a reply.
std::vector<std::pair<std::string, const nlohmann::json*>> Alliance::allianceMemberRecords() const {
    std::vector<std::pair<std::string, const nlohmann::json*>> records;
    const nlohmann::json& mds = engine::objectOr(engine::member(allianceMe_, "mds"));
    for (const std::string& key : members_)
        if (auto found = mds.find(key); found != mds.end()) records.emplace_back(key, &*found);
    return records;
}

unsigned Alliance::replacements(Part part) const {
    return counts_[static_cast<int>(part)];
}

std::optional<std::string> Alliance::rankKey(const nlohmann::json& po) {
    const std::optional<double> rank = engine::numberOf(po);
    // An empty rank differs from all three numbers and returns here too, so the dereference below
    // has a value. Rank 2 gives "alliance_po_2".
    if (rank != 0.0 && rank != 1.0 && rank != 2.0) return std::nullopt;
    return "alliance_po_" + std::to_string(engine::wholeNumber(*rank).value_or(0));
}

std::optional<std::string> Alliance::getAlliancePo(const nlohmann::json& po) {
    const std::optional<std::string> key = rankKey(po);
    if (!key) return std::nullopt;
    return ModelServices::text(*key);
}

const std::vector<std::string>& Alliance::getAllianceTechKeys() {
    static const std::vector<std::string> keys = {"s1", "s2", "s3", "s4"};
    return keys;
}

long long Alliance::getAllianceTechLevelKeys(const std::string& key) const {
    if (!SwitchRecord::instance().isOn("funAllianceTech", false)) return 0;
    if (Player::instance().mygid() <= 0) return 0;
    const nlohmann::json& tech = engine::member(allianceMe_, "tech");
    if (tech.is_null()) return 0;
    const long long level = engine::wholeOr(engine::member(tech, key), 0, "tech");
    return level > 0 ? level : 0;
}

long long Alliance::getTechValueAdd(const std::string& key, double value) const {
    const double product = value * allianceScienceCfg::value(key, getAllianceTechLevelKeys(key));
    // The fractions are decimal; 1000 × 0.03 must give 30, not the 29 of its nearest double below.
    const double nearest = std::round(product);
    // The tolerance grows with the product: 1e-9 up to 1, 1e-6 at 1000. A product of
    // 29.999999999999996 therefore counts as 30, while 12.7 is 0.3 away from 13 and is floored to
    // 12.
    const bool whole = std::abs(product - nearest) <= 1e-9 * std::max(1.0, std::abs(product));
    return engine::wholeNumber(whole ? nearest : std::floor(product), "tech bonus").value_or(0);
}

std::optional<int> Alliance::badgeId(const nlohmann::json& pic) {
    const std::optional<double> id = engine::numberOf(pic);
    if (!id || *id != std::floor(*id) || *id < 1 || *id > 15) return std::nullopt;
    return static_cast<int>(engine::wholeNumber(*id).value_or(0));
}

// A given `pic` is final: if it is no badge id the result is nothing, without falling back to the
// own alliance's badge. Id 7 gives the path ending in "LegionBadge_7.png".
std::optional<std::string> Alliance::getAlliancePicIcon(const std::optional<nlohmann::json>& pic) const {
    const std::optional<int> id = badgeId(pic ? *pic : engine::member(allianceMe_, "pic"));
    if (!id) return std::nullopt;
    return "ccs/UiImages/legionBadgeIcon/LegionBadge_" + std::to_string(*id) + ".png";
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Alliance",
    .dataKey = "alliance",
    .update = [](const nlohmann::json& part) { Alliance::instance().update(part); },
    .clear = [] { Alliance::instance().clear(); },
    // The chat login on joining carries the alliance id of the same reply's player record.
    .reads = {"Player"},
});
// The reset also drops the hooks, while the model's own `clear` leaves them installed.
const engine::ResetRegistry::Entry kReset{"Alliance", engine::ResetRegistry::Layer::Game, [] {
                                              Alliance::instance().clear();
                                              Alliance::setHooks({});
                                          }};
}  // namespace
