#include "app/config/gameConfig/medalCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(medalCfg);

std::string medalCfg::iconOf(const nlohmann::json& typeId) {
    const std::string type = idText(typeId).value_or("");
    const nlohmann::json* found = &get(type);
    if (getPlatLanguage() == "tw" && (type == "50801" || type == "50803")) {
        const auto& other = row(type == "50801" ? 1 : 2);
        if (other.is_object()) found = &other;
    }
    return "ccs/UiImages/icon/" + engine::textOr(engine::member(*found, "icon"));
}

namespace {
// Reward kind 21: a medal of the type of the id; the id 10908 carries medal experience as its count.
bool presentMedal(RewardRecord& record) {
    if (!record.rewardId) return false;
    const auto& type = medalCfg::get(*record.rewardId);
    if (!type.is_object()) return false;
    record.quality = static_cast<int>(engine::wholeOr(engine::member(type, "quality"), 1, "quality"));
    record.icon = medalCfg::iconOf(*record.rewardId);
    record.title = getlocal("medal_name" + *record.rewardId);
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}
const RewardKinds::Registration rewardKind{21, &presentMedal};
}  // namespace
