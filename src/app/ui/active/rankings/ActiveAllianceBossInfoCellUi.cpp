/*
 * Shows one band of the alliance boss's rank rewards, looked up in the activity configuration by
 * the band number as a text key. `showBand` sets the medal or the caption and runs both at binding
 * and at each tick, so a later change of configuration reaches the row. The rewards are placed
 * once, at binding.
 */
#include "app/ui/active/rankings/ActiveAllianceBossInfoCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/active/rankings/LimtankInfoCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ActiveAllianceBossInfoCellUi, int);
static const DevOpener devOpener{"ActiveAllianceBossInfoCellUi",
                                 {.arguments = {{"band", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

const nlohmann::json& bandOf(int band) {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey("allianceboss"), "rankRewards"),
                          std::to_string(band));
}

}  // namespace

std::string ActiveAllianceBossInfoCellUi::filePath() {
    return uiPath("active", "ActiveAllianceBossInfoCellUi");
}

ActiveAllianceBossInfoCellUi::ActiveAllianceBossInfoCellUi(int band)
    : BaseListViewCellUi(filePath()), band_(band) {}

// A band with a medal returns early with an empty text. Band 10 takes the closing phrase
// "rankEndFont", the others the plain place text, both filled with the band's `rankUp`.
std::string ActiveAllianceBossInfoCellUi::caption() const {
    if (!LimtankCellUi::medalOf(std::to_string(band_)).empty()) return {};
    const LocalValue first(engine::member(bandOf(band_), "rankUp"));
    return getlocal(band_ == kLastBand ? "rankEndFont" : "limtankrankingnum", {first});
}

void ActiveAllianceBossInfoCellUi::bindUiNode() {
    showBand();
    // Kept out of `showBand`, which would otherwise place the rewards again at each tick.
    if (auto* area = field("rewardView"))
        LimtankInfoCellUi::placeFramedRewards(*area, engine::textOr(engine::member(bandOf(band_), "gift")));
}

void ActiveAllianceBossInfoCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    showBand();
}

void ActiveAllianceBossInfoCellUi::showBand() {
    const std::string medal = LimtankCellUi::medalOf(std::to_string(band_));
    if (auto* sprite = field<engine::Sprite>("rankingSprite")) {
        sprite->setVisible(!medal.empty());
        // The tick comes through here, so the picture is loaded only when the medal differs from
        // the one last noted. The empty test comes first, so an empty name is not noted.
        if (!medal.empty() && onValueChange("medal", medal)) loadTextureForSprite(sprite, medal);
    }
    setShown(findField("rankingLable"), medal.empty());
    if (medal.empty()) {
        // The caption is noted under a key of its own, apart from the medal's.
        const std::string text = caption();
        if (onValueChange("caption", text)) setStringForLabel("rankingLable", text);
    }
}
