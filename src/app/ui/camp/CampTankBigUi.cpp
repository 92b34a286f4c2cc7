#include "app/ui/camp/CampTankBigUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, CampTankBigUi);

namespace {

constexpr const char* kBursts[] = {"Particle_1", "Particle_2", "Particle_3"};
constexpr const char* kTwinkles[] = {"Twinkle_01Particle", "Twinkle_02Particle", "Twinkle_03Particle",
                                     "Twinkle_04Particle"};

// The art of quality 5 and 6, plain and special; qualities 1 to 4 tint one picture.
std::string qualityArt(int quality, bool special) {
    if (quality == 5)
        return special ? "ccs/UiImages/commonBg/qualityBg13_5_special.png"
                       : "ccs/UiImages/commonBg/qualityBg13_5.png";
    if (quality == 6)
        return special ? "ccs/UiImages/commonBg2/qualityBg14_5_special.png"
                       : "ccs/UiImages/commonBg2/qualityBg14_5.png";
    return "ccs/UiImages/commonBg/qualityBg13.png";
}

}  // namespace

CampTankBigUi::CampTankBigUi() : BaseUi(uiPath("camp", "CampTankBigUi")) {
    FLEET_HANDLERS(CampTankBigUi, infoButtonClick);
}

void CampTankBigUi::bindUiNode() {
    if (auto* mark = field("paintIconSprite")) {
        mark->setVisible(false);
        mark->setScale(kPaintMarkScale);
    }
    for (const char* name : kBursts)
        if (auto* burst = field<engine::ParticleSystem>(name)) burst->stopSystem();
}

void CampTankBigUi::setTankInstanceId(const std::string& shipInstanceId) {
    tankInstanceId_ = shipInstanceId;
    const nlohmann::json* ship = Tank::instance().getTankById(shipInstanceId);
    if (ship) tankId_ = engine::valueText(engine::member(*ship, "tanktype"));
    auto* mark = field<engine::Sprite>("paintIconSprite");
    if (!mark) return;
    const std::string painting = ship ? engine::valueText(listAt(engine::member(*ship, "painting"), 1)) : "";
    const bool painted = !painting.empty() && painting != "0";
    if (painted) loadTextureForSprite(mark, Painting::instance().getPaintingIcon(painting));
    mark->setVisible(painted);
}

void CampTankBigUi::playAnim() {
    for (const char* name : kBursts)
        if (auto* burst = field<engine::ParticleSystem>(name)) burst->resetSystem();
}

std::string CampTankBigUi::wornPainting() const {
    if (showType_ != kOwnShip || tankInstanceId_.empty()) return {};
    const nlohmann::json* ship = Tank::instance().getTankById(tankInstanceId_);
    if (!ship) return {};
    const std::string painting = engine::valueText(listAt(engine::member(*ship, "painting"), 1));
    return painting == "0" ? std::string() : painting;
}

void CampTankBigUi::fastTick(double) {
    if (tankId_.empty()) return;
    const std::string painting = wornPainting();
    if (auto* picture = field<engine::Sprite>("tankSprite"))
        onValueChange("picture", nlohmann::json::array({tankId_, painting}), [&] {
            loadTextureForSprite(picture, painting.empty() ? Tank::getTankXImage(tankId_)
                                                           : Painting::instance().getTankXImage(painting));
        });
    std::optional<int> quality;
    if (showType_ == kOwnShip && !tankInstanceId_.empty())
        quality = Tank::instance().getQualityByInstanceId(tankInstanceId_);
    else if (auto ofType = tankCfg::quality(tankId_))
        quality = static_cast<int>(*ofType);
    if (!quality) return;
    onValueChange("quality", nlohmann::json::array({*quality, tankId_}), [&] { showQualityArt(*quality); });
}

void CampTankBigUi::showQualityArt(int quality) {
    auto* art = field<engine::Sprite>("qualityBgImage");
    auto* backdrop = field("bgSprite");
    if (!art || !backdrop) return;
    loadTextureForSprite(art, qualityArt(quality, tankCfg::number(tankId_, "ifspecial") == 1));
    if (quality >= 5) {
        art->setColor({255, 255, 255});
        backdrop->setVisible(false);
    } else {
        setSpriteByQuality(art, quality);
        backdrop->setVisible(true);
    }
}

void CampTankBigUi::infoButtonClick() {
    if (showType_ != kOwnShip || tankInstanceId_.empty()) return;
    CampTankDetailDialog::showShip(tankInstanceId_, 1);
}

void CampTankBigUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name != "Particle_StartPlaying") return;
    for (const char* name : kTwinkles)
        if (auto* twinkle = dynamic_cast<engine::ParticleSystem*>(findField(name))) twinkle->resetSystem();
}
