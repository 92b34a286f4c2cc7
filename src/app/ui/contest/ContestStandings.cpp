/*
 * Writes the camps' standings into the three slots of whichever panel is passed in, finding the
 * labels and icons by name. It keeps no state, so a panel can call it again whenever its standings
 * change.
 */
#include "app/ui/contest/ContestStandings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/alliance/AllianceCountry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace ContestStandings {

void fill(BaseUi& panel, const nlohmann::json& standings) {
    if (!standings.is_array() || standings.empty()) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            const std::string n = std::to_string(slot);
            panel.setStringForLabel("countryNumber" + n, kNoPlace);
            panel.setStringForLabel("rankNumber" + n, kNoPlace);
            panel.setStringForLabel("resNumber" + n, kNoScore);
        }
        return;
    }
    // A bad entry still uses up its place, so the camps after it keep their true rank. Entries
    // past the third are ignored.
    for (std::size_t place = 1; place <= standings.size() && place <= kSlots; ++place) {
        const nlohmann::json& entry = standings[place - 1];
        // The size check also covers the reads of entry[0] and entry[1] below, as indexing a
        // constant JSON array past its end is undefined.
        const auto camp =
            entry.is_array() && entry.size() >= 3 ? engine::wholeOf(entry[2], "camp") : std::nullopt;
        if (!camp || *camp < 1 || *camp > kSlots) {
            engine::log("ContestStandings: the standings entry of place ", place,
                        " is no [score, nodes, camp 1-3]: ", entry.dump());
            continue;
        }
        // The subtraction is unsigned; the loop's upper limit on place keeps the result between 1
        // and 3.
        const std::string n = std::to_string(kSlots + 1 - place);
        loadTextureForSprite(panel.field<engine::Sprite>("rankIcon" + n), AllianceCountry::picture(*camp));
        panel.setStringForLabel("countryNumber" + n, getlocal("countryNumber_font", {entry[1]}));
        panel.setStringForLabel("rankNumber" + n,
                                getlocal("rankNumber_font", {static_cast<long long>(place)}));
        panel.setStringForLabel("resNumber" + n, engine::valueText(entry[0]));
    }
}

}  // namespace ContestStandings
