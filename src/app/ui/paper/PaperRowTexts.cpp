/*
 * Puts a ship's name and quality on the labels named by the struct, through `onValueChange`, so a
 * row may call it repeatedly and the texts are set again when the name or quality differs.
 */
#include "app/ui/paper/PaperRowTexts.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/BaseUi.h"
#include "engine/ui/Label.h"

void PaperRowTexts::show(BaseUi& row, const std::string& shipName, int quality) const {
    const engine::Color3B tint = getQualityColor(quality);
    const engine::Color4B text{tint.r, tint.g, tint.b, 255};
    // The value joins both inputs, as in "Name/3", so a change of either counts. Having the
    // label's name in the key keeps two sets of texts in one row apart.
    row.onValueChange(std::string("texts ") + name, shipName + "/" + std::to_string(quality), [&] {
        if (auto* label = row.field<engine::Label>(name)) {
            label->setString(shipName);
            label->setTextColor(text);
        }
        row.setStringForLabel(rank, std::to_string(quality));
        if (auto* label = row.field<engine::Label>(colour)) {
            label->setString("(" + getlocal("quality_" + std::to_string(quality)) + ")");
            label->setTextColor(text);
        }
    });
}
