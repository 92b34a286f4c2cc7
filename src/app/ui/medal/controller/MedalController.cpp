/*
 * Decides whether a line-up position can gain from the medals held, and hooks that rule into
 * CampDialog. checkCanUp looks at each open slot: a worn medal that can still be fed settles the
 * answer at once, while an empty slot is only noted and decided after the loop by spareMedalHeld.
 * CampDialog gets the rule, and the means to re-point a medal panel, when connect runs.
 */
#include "app/ui/medal/controller/MedalController.h"

#include <nlohmann/json.hpp>

#include "app/models/CampModels.h"
#include "app/models/Medal.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/medal/MedalCampUi.h"
#include "app/ui/medal/MedalText.h"

namespace {

bool spareMedalHeld(const Medal& medals) {
    for (const std::string& id : medals.getSortedMedalKeys())
        if (!medals.getLoadForByMedalId(id) && !MedalText::isExpMedal(MedalText::typeOf(medals, id)))
            return true;
    return false;
}

}  // namespace

bool MedalController::checkCanUp(int positionIndex) {
    if (!MedalText::validPosition(positionIndex)) return false;
    const CampModels lineup(false);
    if (lineup.shipAt(positionIndex).empty()) return false;
    const nlohmann::json& entry = lineup.entry(positionIndex);
    const Medal& medals = Medal::instance();
    const long long playerLevel = MedalText::playerLevel(false);
    const long long cap = medals.getMaxLevelCanReached();
    const bool feedHeld = !medals.getMedalsForUpgrade().empty();
    bool emptyOpenSlot = false;
    for (int slot = 1; slot <= MedalText::kSlots; ++slot) {
        const auto opens = MedalText::slotOpenLevel(slot);
        // A slot without a known opening level counts as closed. A player exactly at the level has
        // it open.
        if (!opens || playerLevel < *opens) continue;
        const std::string id = MedalText::medalIdAt(entry, slot);
        const nlohmann::json& medal = medals.getMedalByMedalId(id);
        // An id whose record the model does not hold counts as an empty slot too.
        if (id.empty() || !medal.is_object()) {
            emptyOpenSlot = true;
            continue;
        }
        if (feedHeld && MedalText::level(medal) < cap) return true;
    }
    // Asked once after the loop, so the held medals are searched at most one time however many
    // slots are empty.
    return emptyOpenSlot && spareMedalHeld(medals);
}

void MedalController::connect() {
    CampDialog::setMedalCheck(&MedalController::checkCanUp);
    CampDialog::setMedalPanelPointer([](BaseUi& panel, int position) {
        if (auto* medals = dynamic_cast<MedalCampUi*>(&panel)) medals->setPositionIndex(position);
    });
}
