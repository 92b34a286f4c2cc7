/*
 * Ties four check boxes to the qualities 1 to 4 through names built by `boxName`, and passes each
 * tick or untick to one callback; the ticks stay in the boxes, with no copy kept here.
 */
#include "app/ui/paper/PaperSelectNewUi.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ui/CheckBox.h"

REGISTER_CLASS(BaseUi, PaperSelectNewUi);

PaperSelectNewUi::PaperSelectNewUi() : BaseUi(uiPath("paper", "PaperSelectNewUi")) {}

std::string PaperSelectNewUi::boxName(int quality) {
    static const char* const words[] = {"one", "two", "three", "four"};
    // Quality 1 reads `words[0]` and gives "oneStarTankBox"; the check keeps 0 or 5 from indexing
    // outside the array.
    if (quality < 1 || quality > 4) return {};
    return std::string(words[quality - 1]) + "StarTankBox";
}

void PaperSelectNewUi::bindUiEvent() {
    for (int quality = 1; quality <= 4; ++quality)
        if (auto* box = field<engine::CheckBox>(boxName(quality)))
            box->addEventListener([this, quality](engine::CheckBox&, engine::CheckBox::EventType type) {
                if (changed_) changed_(quality, type == engine::CheckBox::EventType::Selected);
            });
}

void PaperSelectNewUi::clearBoxes() {
    for (int quality = 1; quality <= 4; ++quality)
        if (auto* box = field<engine::CheckBox>(boxName(quality))) box->setSelected(false);
}
