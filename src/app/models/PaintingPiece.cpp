/*
 * Keeps the held piece counts as the JSON object received and lights the compose badge by
 * comparing them with the piece table. An update replaces the whole object before the badge is
 * worked out, since the check reads the stored counts. Clearing or resetting empties the counts
 * but leaves the badge as last set.
 */
#include "app/models/PaintingPiece.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/paintingpiecesCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

PaintingPiece& PaintingPiece::instance() {
    static PaintingPiece model;
    return model;
}

PaintingPiece::PaintingPiece() : paintingPiece_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
// Defined here because the header merely forward-declares the JSON type, and the unique_ptr needs
// the complete type to delete it.
PaintingPiece::~PaintingPiece() = default;

void PaintingPiece::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("PaintingPiece: the piece part is not a record; it is ignored");
        return;
    }
    *paintingPiece_ = engine::objectOr(engine::member(data, "info"));
    checkredpoint();
}

void PaintingPiece::clear() {
    *paintingPiece_ = nlohmann::json::object();
}

void PaintingPiece::reset() {
    clear();
}

const nlohmann::json& PaintingPiece::getAllPaintingPieceInfo() const {
    return *paintingPiece_;
}

// An absent piece gives no value instead of 0, so a caller can tell it from a count of 0.
std::optional<double> PaintingPiece::get(const std::string& pieceId) const {
    return engine::numberOf(engine::member(*paintingPiece_, pieceId));
}

// One complete piece is enough, so the loop stops there. The result is sent when it is false too,
// which is what turns the badge off again.
void PaintingPiece::checkredpoint() {
    bool complete = false;
    for (auto it = paintingPiece_->begin(); it != paintingPiece_->end() && !complete; ++it) {
        // A piece whose row gives no needed count cannot complete. With 30 needed, 30 held light
        // the badge and 29 do not.
        auto needed = engine::numberOf(engine::member(paintingpiecesCfg::get(it.key()), "piecesNeedCount"));
        complete = needed && engine::numberOr(it.value(), 0) >= *needed;
    }
    ModelServices::redPoint("REDPOINT_PAINTING_COMPOSE", complete);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "PaintingPiece",
    .dataKey = "paintingpieces",
    .update = [](const nlohmann::json& part) { PaintingPiece::instance().update(part); },
    .accountReset = [] { PaintingPiece::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"PaintingPiece", engine::ResetRegistry::Layer::Game,
                                          [] { PaintingPiece::instance().reset(); }};
}  // namespace
