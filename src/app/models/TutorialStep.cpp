/*
 * Reads the tutorial value into an optional step and compares it with the last compulsory guide
 * from the config. A missing step makes every predicate false except pastCompulsoryGuides.
 */
#include "app/models/TutorialStep.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/userLeaderCfg.h"
#include "engine/core/JsonRead.h"

namespace {

long long lastCompulsoryGuide() {
    return userLeaderCfg::compulsoryGuideCount();
}

}  // namespace

TutorialStep TutorialStep::read(const nlohmann::json& value) {
    auto number = engine::numberOrTextOf(value);
    return TutorialStep(number ? engine::wholeNumber(*number, "tutorial") : std::nullopt);
}

bool TutorialStep::noCharacterYet() const {
    return value_ == 0;
}

bool TutorialStep::characterMade() const {
    return value_ && *value_ > 0;
}

bool TutorialStep::inCompulsoryGuide() const {
    // Step 0 passes here too, so noCharacterYet has to be asked separately. With a last guide of
    // 9, step 9 is inside and 10 is done.
    return value_ && *value_ <= lastCompulsoryGuide();
}

bool TutorialStep::beforeLastCompulsoryGuide() const {
    return value_ && *value_ < lastCompulsoryGuide();
}

bool TutorialStep::compulsoryGuidesDone() const {
    return value_ && *value_ > lastCompulsoryGuide();
}

bool TutorialStep::pastCompulsoryGuides() const {
    return !value_ || *value_ > lastCompulsoryGuide();
}
