#include "app/models/WarMap.h"

#include "engine/core/JsonRead.h"

void WarMap::update(const nlohmann::json& part) {
    if (!part.is_object()) return;
    for (const auto& [key, value] : part.items())
        mapInfo_[key] = value;
}

void WarMap::clear() {
    mapInfo_ = nlohmann::json::object();
}

const nlohmann::json& WarMap::getActiveStart() const {
    return engine::member(mapInfo_, "activest");
}

std::vector<double> WarMap::startTimes() const {
    std::vector<double> times;
    for (const auto& entry : engine::arrayOr(getActiveStart()))
        times.push_back(engine::numberOr(entry, 0));
    return times;
}
