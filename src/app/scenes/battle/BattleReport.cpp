/*
 * Turns a fight reply into a BattleReport in a single pass. read() decodes the text, takes `data`
 * out of it and `battle` out of that, and fills each field through a reader that has a fallback,
 * so a damaged part costs its own value and not the whole fight. The two lists go through
 * readFleet, which keeps every ship at its slot's place, and readSteps, which keeps the order of
 * the shots. List positions given to listAt count from 1, while the C++ arrays count from 0.
 */
#include "app/scenes/battle/BattleReport.h"

#include "app/config/gameConfig/GameTable.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace {

// An entry that can't be used leaves a gap and doesn't move the later ones up: if the second of
// three entries has no hit points, the ships stand in slots 1 and 3. Hits name their target by
// slot number, so a shift would send them to the wrong ship.
BattleReport::Fleet readFleet(const nlohmann::json& list, const char* side) {
    BattleReport::Fleet fleet;
    const auto& slots = engine::arrayOr(list);
    if (slots.size() > BattleReport::kSlots)
        engine::log("battle report: ", side, " lists ", slots.size(),
                    " slots; those past the eighth are left out");
    // Both bounds are needed: a list of 5 ends the loop at 5, and a list of 10 ends it at 8, the
    // size of the fleet array.
    for (int k = 1; k <= BattleReport::kSlots && k <= static_cast<int>(slots.size()); ++k) {
        const auto& entry = slots[static_cast<std::size_t>(k - 1)];
        if (!entry.is_array() || entry.empty()) continue;
        // Hit points are tested before the ship type, so an entry that lacks both is passed over
        // here and doesn't reach the log line below.
        const double hp = engine::numberOr(listAt(entry, 3), 0);
        if (hp <= 0) continue;
        auto id = idText(listAt(entry, 1));
        if (!id || id->empty()) {
            engine::log("battle report: ", side, " slot ", k, " names no ship type; it is left empty");
            continue;
        }
        FleetSlot slot;
        slot.id = *id;
        slot.quality = static_cast<int>(engine::wholeOr(listAt(entry, 2), 0, "battle slot grade"));
        slot.hp = hp;
        const auto& paints = listAt(entry, 4);
        if (paints.is_array() && !paints.empty()) {
            // A new FleetSlot already holds {0}. Without the clear, a list of [7] would become 0,
            // 7 and its first entry, the scheme worn, would read as none.
            slot.painting.clear();
            for (const auto& paint : paints)
                slot.painting.push_back(engine::wholeOr(paint, 0, "battle slot paint"));
        }
        fleet[static_cast<std::size_t>(k - 1)] = std::move(slot);
    }
    return fleet;
}

std::vector<BattleStep> readSteps(const nlohmann::json& list) {
    std::vector<BattleStep> steps;
    for (const auto& entry : engine::arrayOr(list)) {
        BattleStep step;
        step.skill = engine::wholeOr(listAt(entry, 2), 0, "battle step skill");
        for (const auto& hit : engine::arrayOr(listAt(entry, 3))) {
            const auto slot = engine::wholeOr(listAt(hit, 1), 0, "battle hit slot");
            // The range is checked on the wide integer, before the cast to int below can cut it
            // down.
            if (slot < 1 || slot > BattleReport::kSlots) {
                engine::log("battle report: step ", steps.size() + 1, " hits slot ", slot,
                            "; the hit is dropped");
                continue;
            }
            // Just the number 1 counts as critical; a 2 is stored as 0. Hit points left are held
            // at 0 or above, so -35 becomes 0, a sinking.
            step.hits.push_back({static_cast<int>(slot), engine::numberOr(listAt(hit, 2), 0),
                                 engine::numberOr(listAt(hit, 3), 0) == 1 ? 1 : 0,
                                 std::max(0.0, engine::numberOr(listAt(hit, 4), 0))});
        }
        // A step whose hits were all dropped is still kept, so the steps stay aligned with the
        // reply's list.
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

// Any k outside 1 to 8 yields a shared empty slot, so the caller needs no range check. Otherwise
// the reference points into `fleet` and lasts no longer than it.
const std::optional<FleetSlot>& BattleReport::slot(const Fleet& fleet, int k) {
    static const std::optional<FleetSlot> none;
    return k >= 1 && k <= kSlots ? fleet[static_cast<std::size_t>(k - 1)] : none;
}

BattleReport BattleReport::read(const std::string& text) {
    BattleReport out;
    // Stored before decoding, so a reply that can't be decoded still keeps its text.
    out.text = text;
    std::string problem;
    auto decoded = engine::decodeJson(text, &problem);
    if (!decoded || !decoded->is_object()) {
        engine::log("battle report is no JSON object", problem.empty() ? "" : " (" + problem + ")",
                    "; an empty fight is shown");
        return out;
    }
    out.data = engine::objectOr(engine::member(*decoded, "data"));
    const auto& battle = engine::member(out.data, "battle");
    out.success = engine::numberOr(engine::member(battle, "success"), 0);
    out.report = readSteps(engine::member(battle, "report"));
    out.round = engine::numberOr(engine::member(battle, "round"), 1);
    out.player = engine::arrayOr(engine::member(battle, "player"));
    out.attinfo = readFleet(engine::member(battle, "attinfo"), "attinfo");
    out.definfo = readFleet(engine::member(battle, "definfo"), "definfo");
    out.attSpd = engine::numberOr(engine::member(battle, "attSpd"), 0);
    out.defSpd = engine::numberOr(engine::member(battle, "defSpd"), 0);
    out.leadskill = engine::member(battle, "leadskill");
    out.r = engine::textOr(engine::member(battle, "r"));
    out.star = engine::numberOr(engine::member(battle, "star"), 0);
    // isSkip and killFlag sit in `data` beside `battle`, not within it. isSkip takes no fallback,
    // so that absence stays distinct from 0.
    out.isSkip = engine::numberOf(engine::member(out.data, "isSkip"));
    out.killFlag = engine::boolOr(engine::member(out.data, "killFlag"), false);
    out.dps = engine::numberOr(engine::member(battle, "dps"), 0);
    out.bossLv = engine::numberOr(engine::member(battle, "bossLv"), 0);
    out.maxWorldHp = engine::numberOr(engine::member(battle, "maxWorldHp"), 0);
    return out;
}
