#include "app/ui/paper/PaperIconUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, PaperIconUi);

PaperIconUi::PaperIconUi() : BaseUi(uiPath("paper", "PaperIconUi")) {
    setHandler("mainButtonClick", &PaperIconUi::mainButtonClick);
}

void PaperIconUi::setIconType(int iconType) {
    if (iconType != 1) engine::log("ship icon: look ", iconType, " is not drawn; the ship look stands");
    iconType_ = iconType;
    for (const char* name : {"tankDrawingImage", "tankLineupImage", "paintIconSprite", "jiaBiaoNode"})
        setShown(findField(name), false);
}

void PaperIconUi::setPaperId(const std::string& paperId) {
    paperId_ = paperId;
    const nlohmann::json& paper = paperCfg::get(paperId);
    const std::string ship = engine::valueText(engine::member(paper, "tankId"));
    const auto quality = engine::wholeOr(engine::member(paper, "quality"), 1, "quality");
    setSpriteByQuality(findField("qualityBgSprite"), static_cast<int>(quality));
    auto* picture = dynamic_cast<engine::Sprite*>(findField("tankSprite"));
    auto* type = dynamic_cast<engine::Sprite*>(findField("tankTypeSprite"));
    setShown(picture, !ship.empty());
    setShown(type, !ship.empty());
    if (ship.empty()) {
        engine::log("ship icon: no blueprint ", paperId);
        return;
    }
    loadTextureForSprite(picture, Tank::getTankMImage(ship));
    loadTextureForSprite(type, Tank::getTankTypeImage(ship));
}

void PaperIconUi::mainButtonClick() {
    if (callback_) callback_();
}
