/*
 * Fills a fixed set of ship slots from one arena rival. loadShowData() parses the entry and then
 * takes one of two ways: a computer rival's ships are looked up in configuration tables, a
 * player's come with the entry itself. Both ways end in showSlot() or emptySlot() for each slot,
 * so loading another rival leaves nothing of the last one behind.
 */
#include "app/ui/arena/ArenaArrayTipUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/config/gameConfig/npcCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/network/GameRequests.h"
#include "app/ui/arena/ArenaShips.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaArrayTipUi);

namespace {

std::string slotName(int slot, const char* suffix) {
    // Slot 3 with "_name" gives "T3_name"; slots count from 1 in the node names as in the loops.
    return "T" + std::to_string(slot) + suffix;
}

// In the development driver the tip shows the line-up of the first rival of the arena's list.
const DevOpener devOpener{"ArenaArrayTipUi",
                          {.request =
                               [](const nlohmann::json&, DevOpener::Ready ready) {
                                   GameRequests::unguarded().getranksection(
                                       nlohmann::json::object(), DevOpener::whenAnswered(std::move(ready)));
                               },
                           .make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                               auto tip = BaseUi::make<ArenaArrayTipUi>();
                               const auto rivals = Arena::instance().getRivals();
                               // With no rivals in the list the tip opens without data.
                               if (!rivals.empty()) tip->loadShowData(rivals.front().toEntry());
                               return tip;
                           }}};

}  // namespace

ArenaArrayTipUi::ArenaArrayTipUi() : BaseUi(uiPath("arena", "ArenaArrayTipUi")) {}

CampTankIconUi* ArenaArrayTipUi::icon(int slot) const {
    // The result is null when the node is missing or of another type, so callers have to check it.
    return dynamic_cast<CampTankIconUi*>(findField(slotName(slot, "_CampTankIconUi")));
}

void ArenaArrayTipUi::loadShowData(const nlohmann::json& entry) {
    const auto rival = ArenaRival::from(entry);
    // This return comes before any slot is touched, so an unreadable entry cannot leave a mix of
    // two line-ups.
    if (!rival) return;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (auto* shown = icon(slot)) shown->setShowType(CampTankIconUi::kFixed);
    if (rival->kind == ArenaRival::kNpc) {
        // The table row lists one ship key per slot, and each key leads to a second table that
        // holds the ship's id and level.
        const nlohmann::json& lineUp = engine::member(arenaNpcCfg::row(rival->npcNumber()), "pos");
        for (int slot = 1; slot <= kSlots; ++slot) {
            const std::string key = engine::valueText(listAt(lineUp, slot));
            const auto ship = key.empty() ? std::nullopt : npcCfg::ship(key);
            // A slot without a key and a key without a ship are treated alike: both are cleared.
            if (!ship) {
                emptySlot(slot);
                continue;
            }
            // A computer rival's ship has no refit here, so its quality follows from the ship type
            // alone and its name from the plain text key, such as "tank" plus the id. Player ships
            // below use the refit for both.
            const int quality = arena::typeQuality(ship->shipId);
            showSlot(slot, ship->shipId, ship->level, quality, getlocal("tank" + ship->shipId));
        }
        return;
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        // A player's line-up may have gaps, so each slot is asked for by number and a missing
        // troop clears it.
        const auto troop = rival->troopAt(slot);
        if (!troop) {
            emptySlot(slot);
            continue;
        }
        showSlot(slot, troop->shipId, troop->level, arena::shipQuality(troop->shipId, troop->refit),
                 arena::shipName(troop->shipId, troop->refit));
    }
}

void ArenaArrayTipUi::showSlot(int slot, const std::string& shipId, long long level, int quality,
                               const std::string& name) {
    if (auto* shown = icon(slot)) shown->setArenaData(shipId, level, quality);
    if (auto* label = field<engine::Label>(slotName(slot, "_name"))) {
        label->setString(name);
        label->setColor(getQualityColor(quality));
        // emptySlot() hides this label, so a slot that was empty for the last rival has to be
        // shown again.
        label->setVisible(true);
    }
}

void ArenaArrayTipUi::emptySlot(int slot) {
    // The icon stays in place in its empty form; only the name is hidden.
    if (auto* shown = icon(slot)) shown->setArenaNoData();
    setShown(findField(slotName(slot, "_name")), false);
}
