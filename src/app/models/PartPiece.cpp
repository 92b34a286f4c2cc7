/*
 * Sorts the held part pieces into one list per part kind and lights a tab badge for each kind with
 * a composable part. Each accepted update rebuilds lists and badges from the stored pieces, even
 * when the reply brought no new ones. Reading the kind-1 list can change it: during two tutorial
 * steps the getter moves the tutorial's part to the front of the stored list.
 */
#include "app/models/PartPiece.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/partsCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
// Kinds count from 1 and the list array from 0, so kind k lives at index k - 1.
constexpr int kKinds = 5;
// The tutorial steps of the plunder guide, during which its part leads the kind-1 list.
constexpr int kPlunderGuideSteps[] = {26, 27};

std::string tabBadge(int kind) {
    return "REDPOINT_ROBPIECE_TAB" + std::to_string(kind);
}

long long partQuality(const std::string& partId) {
    return engine::wholeOr(engine::member(partsCfg::get(partId), "quality"), 0, "quality");
}

// Compares ids as numbers: "12" ranks above "7", while as text "7" would come first. An id that is
// no number counts as 0.
double partNumber(const std::string& partId) {
    return engine::numberOrTextOf(partId).value_or(0);
}
}  // namespace

struct PartPiece::State {
    nlohmann::json partspieces = nlohmann::json::object();
    nlohmann::json protect = 0;
    nlohmann::json log;
    std::array<std::vector<std::string>, kKinds> tables;
};

PartPiece& PartPiece::instance() {
    static PartPiece model;
    return model;
}

PartPiece::PartPiece() : state_(std::make_unique<State>()) {}
PartPiece::~PartPiece() = default;

// Pieces, log and lists return to their start values; the tab badges are not touched and keep
// their last setting until the next update.
void PartPiece::reset() {
    *state_ = State{};
}

void PartPiece::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("PartPiece: the piece part is not a record; it is ignored");
        return;
    }
    state_->protect = engine::member(data, "protect");
    // A reply without `info` leaves the pieces and the log as they were, so it can change
    // `protect` alone.
    if (data.contains("info")) {
        state_->partspieces = engine::objectOr(engine::member(data, "info"));
        state_->log = engine::member(data, "logs");
    }
    // All badges go out first because the loop below can merely light them; a kind that lost its
    // last composable part would otherwise stay lit.
    for (int kind = 1; kind <= kKinds; ++kind)
        ModelServices::redPoint(tabBadge(kind), false);
    for (auto& table : state_->tables)
        table.clear();
    for (auto it = state_->partspieces.begin(); it != state_->partspieces.end(); ++it) {
        // A part with `num` at 0 or below is neither listed nor able to light a badge, even if all
        // its pieces are held.
        if (engine::numberOr(engine::member(it.value(), "num"), 0) <= 0) continue;
        auto kind = engine::wholeOf(engine::member(partsCfg::get(it.key()), "type"), "type");
        // Besides dropping parts without a known kind, this range check keeps the index `*kind -
        // 1` inside the array.
        if (!kind || *kind < 1 || *kind > kKinds) continue;
        state_->tables[*kind - 1].push_back(it.key());
        if (getIsCanCompose(it.key())) ModelServices::redPoint(tabBadge(static_cast<int>(*kind)), true);
    }
    for (auto& table : state_->tables) {
        // Example: "7" and "12" of quality 4 and "3" of quality 5 end up as "3", "12", "7".
        std::sort(table.begin(), table.end(), [](const std::string& a, const std::string& b) {
            long long qa = partQuality(a), qb = partQuality(b);
            if (qa != qb) return qa > qb;
            return partNumber(a) > partNumber(b);
        });
    }
}

// Each entry of the row's `pieces` is looked up in the record's `c`. The entries are tested one by
// one, so a piece listed twice still needs a count of just 1, and a row with no pieces passes.
bool PartPiece::getIsCanCompose(const std::string& partId) const {
    const auto& row = partsCfg::get(partId);
    const auto& record = engine::member(state_->partspieces, partId);
    if (!row.is_object() || !record.is_object()) return false;
    const auto& held = engine::member(record, "c");
    for (const auto& piece : engine::arrayOr(engine::member(row, "pieces"))) {
        auto pieceId = engine::textOf(piece);
        if (!pieceId || engine::numberOr(engine::member(held, *pieceId), 0) < 1) return false;
    }
    return true;
}

// Not const, since it may reorder the stored list. The pointer leads to that list itself, whose
// contents the next update replaces.
const std::vector<std::string>* PartPiece::getPartPieceByType(int kind) {
    if (kind < 1 || kind > kKinds) return nullptr;
    auto& table = state_->tables[kind - 1];
    const int step = Misc::instance().getLeadData();
    if (kind == 1 && std::find(std::begin(kPlunderGuideSteps), std::end(kPlunderGuideSteps), step) !=
                         std::end(kPlunderGuideSteps)) {
        auto guidePart = engine::textOf(engine::member(userLeaderCfg::get("deployGameLead"), "partsRobId"));
        // If the tutorial's part is not configured or not in the list, the order stays as sorted.
        auto it = guidePart ? std::find(table.begin(), table.end(), *guidePart) : table.end();
        // Moves one element and keeps the order of the rest: with "7" as the tutorial's part, "9",
        // "5", "7" becomes "7", "9", "5". Calling again changes nothing, as the part is already in
        // front.
        if (it != table.end()) std::rotate(table.begin(), it, it + 1);
    }
    return &table;
}

const nlohmann::json& PartPiece::getPartPiece() const {
    return state_->partspieces;
}

const nlohmann::json& PartPiece::getPartProtect() const {
    return state_->protect;
}

const nlohmann::json& PartPiece::getPartLog() const {
    return state_->log;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "PartPiece",
    .dataKey = "partspieces",
    .update = [](const nlohmann::json& part) { PartPiece::instance().update(part); },
    .accountReset = [] { PartPiece::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"PartPiece", engine::ResetRegistry::Layer::Game,
                                          [] { PartPiece::instance().reset(); }};
}  // namespace
