#include "app/ui/shop/ShopMedalCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ShopMedalCellUi);

ShopMedalCellUi::ShopMedalCellUi() : BaseUi(uiPath("shop", "ShopMedalCellUi")) {}

void ShopMedalCellUi::showScene(int scene, bool current) {
    const std::string n = std::to_string(scene);
    setStringForLabel("sceneLable", getlocal("medal_scene" + n));
    loadTextureForSprite(dynamic_cast<engine::Sprite*>(findField("battleSp")),
                         "ccs/UiImages/icon/madal_img_xunzhang0" + n + ".png");
    for (int i = 1; i <= kSparks; ++i) {
        auto* spark = dynamic_cast<engine::ParticleSystem*>(findField("Particle_" + std::to_string(i)));
        if (!spark) continue;
        spark->setVisible(current);
        if (current && !current_) spark->resetSystem();
        if (!current) spark->stopSystem();
    }
    current_ = current;
}
