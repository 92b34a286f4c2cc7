/*
 * Keeps three skill cells in step with one ship, reading its skills from the Tank model on each
 * tick. setTankInstanceId comes first: it stores the id, wires the taps and draws at once by
 * calling fastTick.
 */
#include "app/ui/paper/PaperStorageSkillsUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/CampModels.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankSkillCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, PaperStorageSkillsUi);

namespace {

std::string cellName(int slot) {
    return "CampTankSkillCellUi" + std::to_string(slot);
}

}  // namespace

PaperStorageSkillsUi::PaperStorageSkillsUi() : BaseUi(uiPath("paper", "PaperStorageSkillsUi")) {}

void PaperStorageSkillsUi::setTankInstanceId(const std::string& tankInstanceId) {
    tankInstanceId_ = tankInstanceId;
    // Each callback holds its own copy of the id and slot, so a change of ship has to go through
    // here to rewire the taps.
    for (int slot = 1; slot <= 3; ++slot)
        if (auto* cell = field<CampTankSkillCellUi>(cellName(slot)))
            cell->setCallback([ship = tankInstanceId_, slot] {
                auto& registry = engine::ClassRegistry::instance();
                // The dialog is created by its registered name, so a missing registration ends the
                // tap with a log line.
                if (!registry.has<BaseUi>("CampSkillUpgradeDialog")) {
                    engine::log("PaperStorageSkillsUi: CampSkillUpgradeDialog is not registered");
                    return;
                }
                auto dialog = std::dynamic_pointer_cast<BaseDialog>(
                    registry.create<BaseUi>("CampSkillUpgradeDialog", nlohmann::json::array({ship, slot})));
                if (dialog) dialog->show();
            });
    fastTick(0);
}

void PaperStorageSkillsUi::fastTick(double) {
    const nlohmann::json* ship = Tank::instance().getTankById(tankInstanceId_);
    for (int slot = 1; slot <= 3; ++slot) {
        auto* cell = field<CampTankSkillCellUi>(cellName(slot));
        if (!cell) continue;
        // An unknown ship gives an empty skill for each slot, which reaches the cell as nullopt
        // and clears the previous ship's skill.
        const std::string skill = ship ? CampModels::skillOf(*ship, slot) : std::string();
        cell->setSkillId(skill.empty() ? std::nullopt : std::optional<std::string>(skill));
    }
}
