#include "app/models/TankPaper.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

struct TankPaper::State {
    double up1 = 0;
    double up2 = 0;
    nlohmann::json handBook = nlohmann::json::object();
    nlohmann::json friendship = nlohmann::json::object();
};

TankPaper& TankPaper::instance() {
    static TankPaper paper;
    return paper;
}

TankPaper::TankPaper() : state_(std::make_unique<State>()) {}
TankPaper::~TankPaper() = default;

void TankPaper::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("TankPaper: the blueprint part is not a record; it is ignored");
        return;
    }
    state_->handBook = engine::objectOr(engine::member(part, "handbook"));
    state_->up1 = engine::numberOr(engine::member(part, "up1"), 0);
    state_->up2 = engine::numberOr(engine::member(part, "up2"), 0);
    state_->friendship = engine::objectOr(engine::member(part, "friendship"));
}

void TankPaper::clear() {
    state_->handBook = nlohmann::json::object();
    state_->up1 = 0;
    state_->up2 = 0;
}

void TankPaper::reset() {
    *state_ = State{};
}

const nlohmann::json& TankPaper::getHandBook() const {
    return state_->handBook;
}

const nlohmann::json& TankPaper::getFriendship() const {
    return state_->friendship;
}

double TankPaper::getUniversalPaperCountByPaperType(int paperType) const {
    return paperType == 0 ? state_->up1 : state_->up2;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "TankPaper",
    .dataKey = "paper",
    .update = [](const nlohmann::json& part) { TankPaper::instance().update(part); },
    .clear = [] { TankPaper::instance().clear(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"TankPaper", engine::ResetRegistry::Layer::Game,
                                          [] { TankPaper::instance().reset(); }};
}  // namespace
