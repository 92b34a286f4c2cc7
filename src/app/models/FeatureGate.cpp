/*
 * Decides whether the player may enter a feature. `check` settles the needed level, then runs the
 * level and switch tests in the gate's order and reports the first that fails. `refusal` turns
 * that result into text, and `enter` shows the text as a toast.
 */
#include "app/models/FeatureGate.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

GateResult FeatureGate::check(const Gate& gate) {
    // A level set on the gate skips the table, and with it the `zeroCloses` test, so a direct
    // level of 0 lets everyone pass.
    std::optional<double> need = gate.level;
    if (!need && !gate.levelKey.empty()) {
        need = bigSwitchCfg::needLevel(gate.levelKey);
        // The fallback level also bypasses `zeroCloses`, which judges only a 0 found in the table.
        if (!need && gate.absentLevel) {
            need = gate.absentLevel;
        } else if (!need) {
            engine::log("FeatureGate: bigSwitchCfg has no level ", gate.levelKey,
                        "; the feature stays closed");
            return {GateResult::Outcome::Closed, "unopened", 0};
        } else if (gate.zeroCloses && *need == 0) {
            return {GateResult::Outcome::Closed, "unopened", 0};
        }
    }
    double level = Player::instance().level();
    auto levelTest = [&]() -> std::optional<GateResult> {
        // The needed level itself is enough: with 20 needed, 19 is refused and 20 passes.
        if (need && level < *need)
            return GateResult{GateResult::Outcome::BelowLevel, gate.levelRefusal, *need};
        return std::nullopt;
    };
    auto switchTest = [&]() -> std::optional<GateResult> {
        if (!gate.switchKey.empty() && !SwitchRecord::instance().isOn(gate.switchKey, gate.absentSwitchIsOn))
            return GateResult{GateResult::Outcome::SwitchOff, gate.switchRefusal, need.value_or(0)};
        return std::nullopt;
    };
    // The order matters when both tests fail, since only the first failure is reported and picks
    // the toast.
    auto first = gate.levelFirst ? levelTest() : switchTest();
    if (first) return *first;
    auto second = gate.levelFirst ? switchTest() : levelTest();
    if (second) return *second;
    return {GateResult::Outcome::Open, "", need.value_or(0)};
}

bool FeatureGate::enter(const Gate& gate) {
    GateResult result = check(gate);
    if (std::string text = refusal(result); !text.empty()) ModelServices::tips(text);
    return result.open();
}

std::string FeatureGate::refusal(const GateResult& result) {
    // An empty toast key marks an entry with its own refusal display; `enter` then stays silent
    // but still returns false.
    if (result.open() || result.toast.empty()) return {};
    if (result.outcome == GateResult::Outcome::BelowLevel)
        return ModelServices::text(result.toast, {engine::numberText(result.needLevel)});
    return ModelServices::text(result.toast);
}

Gate FeatureGate::medalEntry() {
    Gate gate;
    gate.levelKey = "medalNeedLevel";
    gate.levelRefusal = "buildingOpenlevelUnlock";
    gate.switchKey = "funMedal";
    gate.absentSwitchIsOn = true;
    return gate;
}

Gate FeatureGate::officerEntry() {
    Gate gate;
    gate.levelKey = "officerNeedLevel";
    gate.levelRefusal = "buildingOpenlevelUnlock";
    gate.switchKey = "funOfficer";
    gate.switchRefusal = "unopened2";
    return gate;
}
