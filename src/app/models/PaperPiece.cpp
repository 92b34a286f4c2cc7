/*
 * Keeps the blueprint piece counts and derives two things from them: the display order and the
 * compose badge. An update stores the counts first, because both the sort and the badge check read
 * them back from the shared state. Both use the same rule for enough pieces: the blueprint has a
 * config row and the held count reaches its `pieceCount`.
 */
#include "app/models/PaperPiece.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/paperCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
const nlohmann::json& paperRow(const std::string& paperId) {
    return paperCfg::get(paperId);
}

// Gives 0 for a missing row as well as a missing field, so a result of 0 does not show that the
// blueprint exists.
double paperField(const std::string& paperId, const char* field) {
    return engine::numberOr(engine::member(paperRow(paperId), field), 0);
}
}  // namespace

struct PaperPiece::State {
    nlohmann::json paperPieceData = nlohmann::json::object();
    std::vector<std::string> paperPieceIdsForSort;
};

PaperPiece& PaperPiece::instance() {
    static PaperPiece model;
    return model;
}

PaperPiece::PaperPiece() : state_(std::make_unique<State>()) {}
PaperPiece::~PaperPiece() = default;

void PaperPiece::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("PaperPiece: the piece part is not a record; it is ignored");
        return;
    }
    state_->paperPieceData = engine::objectOr(engine::member(data, "info"));
    sort();
    checkRedPoint();
}

// The badge is not touched either; it keeps its last setting until checkRedPoint runs again.
void PaperPiece::clear() {
    state_->paperPieceData = nlohmann::json::object();
}

void PaperPiece::reset() {
    *state_ = State{};
}

const nlohmann::json& PaperPiece::getPaperPieceData() const {
    return state_->paperPieceData;
}

double PaperPiece::getCountByPaperId(const std::string& paperId) const {
    return engine::numberOr(engine::member(state_->paperPieceData, paperId), 0);
}

const std::vector<std::string>& PaperPiece::getPaperPieceIdsForSort() const {
    return state_->paperPieceIdsForSort;
}

namespace {
// The sort values of one blueprint, worked out once per id so that the comparison needs no table
// lookups.
struct PieceKey {
    bool enough;
    double quality;
    double held;
    double sortId;
};
}  // namespace

void PaperPiece::sort() {
    std::vector<std::pair<PieceKey, std::string>> keyed;
    for (auto it = state_->paperPieceData.begin(); it != state_->paperPieceData.end(); ++it) {
        double held = getCountByPaperId(it.key());
        // The row test matters because a blueprint without a row reads as needing 0 pieces, which
        // any count from 0 up would meet. Such a blueprint is filed with those that lack pieces.
        keyed.push_back({{held >= paperField(it.key(), "pieceCount") && paperRow(it.key()).is_object(),
                          paperField(it.key(), "quality"), held, paperField(it.key(), "sortId")},
                         it.key()});
    }
    // Example: A has quality 3 and 12 of 10 pieces, B quality 3 and 15 of 15, C quality 5 and 4 of
    // 20. The order is B, A, C: C comes last despite its quality, and B leads A by pieces held.
    // Blueprints equal in all the values compared have no guaranteed order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& left, const auto& right) {
        const PieceKey& a = left.first;
        const PieceKey& b = right.first;
        if (a.enough != b.enough) return a.enough;
        if (a.quality != b.quality) return a.quality > b.quality;
        // Both sides have the same `enough` here, so testing one is sufficient. For blueprints
        // still short of pieces the held count is passed over and `sortId` decides.
        if (a.enough && a.held != b.held) return a.held > b.held;
        return a.sortId < b.sortId;
    });
    state_->paperPieceIdsForSort.clear();
    // The ids are moved out, which is fine as `keyed` ends with this function.
    for (auto& [key, id] : keyed)
        state_->paperPieceIdsForSort.push_back(std::move(id));
}

// Repeats the test behind `enough` in the sort, so a change to one belongs in both. It walks the
// counts and not the sorted list, and sends false when none qualifies, which puts the badge out.
void PaperPiece::checkRedPoint() {
    bool enough = false;
    for (auto it = state_->paperPieceData.begin(); it != state_->paperPieceData.end() && !enough; ++it)
        enough = paperRow(it.key()).is_object() &&
                 getCountByPaperId(it.key()) >= paperField(it.key(), "pieceCount");
    ModelServices::redPoint("REDPOINT_PAPER_COMPOSE", enough);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "PaperPiece",
    .dataKey = "paperpieces",
    .update = [](const nlohmann::json& part) { PaperPiece::instance().update(part); },
    .accountReset = [] { PaperPiece::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"PaperPiece", engine::ResetRegistry::Layer::Game,
                                          [] { PaperPiece::instance().reset(); }};
}  // namespace
