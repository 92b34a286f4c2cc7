/*
 * Ties the shared medal logic of `MedalRecord` to the viewed player: the overrides take the wearer
 * from the slot list of `OtherFormation` and the level cap from its viewed level. The break-up
 * preview adds up what `returnsOf` gives for each medal.
 */
#include "app/models/OtherMedal.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/Reward.h"
#include "app/models/ModelCenter.h"
#include "app/models/OtherFormation.h"
#include "engine/core/JsonText.h"
#include "engine/core/ResetRegistry.h"

OtherMedal& OtherMedal::instance() {
    static OtherMedal medal;
    return medal;
}

// Rounding is done on the totals, not per medal: returns of 10.4 and 5.3 experience make 15.7 and
// so 16, where rounding each first would give 17. With 3 honour the text handed to `merge_rewards`
// is `21_16_10908|1_3_1241`. A total of 0 adds no entry, and a mode other than 1 counts as
// breaking up.
std::string OtherMedal::getPartsBreakItems(const std::vector<std::string>& ids, int mode) const {
    double experience = 0, honour = 0;
    for (const auto& id : ids) {
        const auto returns = returnsOf(id, mode == 1);
        experience += returns.experience;
        honour += returns.honour;
    }
    // Counts of medals and points are whole: a fraction rounds up, as each medal's own preview does.
    experience = std::ceil(experience);
    honour = std::ceil(honour);
    std::string text;
    if (experience > 0) text = "21_" + engine::numberText(experience) + "_10908";
    if (honour > 0) text += (text.empty() ? "" : "|") + ("1_" + engine::numberText(honour) + "_1241");
    return merge_rewards(text);
}

std::optional<std::string> OtherMedal::wearerOf(const std::string& medalId) const {
    return wearerIn(OtherFormation::instance().getFormationData(), medalId);
}

long long OtherMedal::playerLevel() const {
    return OtherFormation::instance().getViewedLevel();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "OtherMedal",
    .dataKey = "othermedal",
    .update = [](const nlohmann::json& part) { OtherMedal::instance().update(part); },
    .reads = {"OtherFormation"},
});
const engine::ResetRegistry::Entry kReset{"OtherMedal", engine::ResetRegistry::Layer::Game,
                                          [] { OtherMedal::instance().reset(); }};
}  // namespace
