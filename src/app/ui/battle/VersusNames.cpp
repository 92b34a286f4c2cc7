/*
 * Fills the two name labels of a result panel from the player model, in one loop over pairs of
 * label name and text.
 */
#include "app/ui/battle/VersusNames.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

void showVersusNames(BaseUi& panel, const std::string& own, const std::string& other, bool playerFont) {
    const std::pair<const std::string*, std::string> lines[] = {
        {&own, Player::instance().nickname()},
        {&other, Player::instance().getComponentName()},
    };
    for (const auto& [name, text] : lines) {
        auto* label = panel.field<engine::Label>(*name);
        // A panel that lacks one of the labels still gets the other one written.
        if (!label) continue;
        if (playerFont) label->setFontName(getFont(1));
        label->setString(text);
    }
}
