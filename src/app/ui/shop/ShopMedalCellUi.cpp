/*
 * Fills one scene's cell with its name and picture and turns its sparks on or off. The flag kept
 * from the previous call tells a scene that has just become current from one that already was.
 */
#include "app/ui/shop/ShopMedalCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ShopMedalCellUi);

ShopMedalCellUi::ShopMedalCellUi() : BaseUi(uiPath("shop", "ShopMedalCellUi")) {}

void ShopMedalCellUi::showScene(int scene, bool current) {
    const std::string n = std::to_string(scene);
    // The name keeps to the cell's width: the first cell stands at the display's edge.
    if (auto* name = field<engine::Label>("sceneLable"))
        TextFit::setText(*name, getlocal("medal_scene" + n), contentSize().width);
    loadTextureForSprite(dynamic_cast<engine::Sprite*>(findField("battleSp")),
                         "ccs/UiImages/icon/madal_img_xunzhang0" + n + ".png");
    for (int i = 1; i <= kSparks; ++i) {
        auto* spark = dynamic_cast<engine::ParticleSystem*>(findField("Particle_" + std::to_string(i)));
        if (!spark) continue;
        spark->setVisible(current);
        // Restarted just on the change to current, so a repeated call leaves running sparks on
        // their course.
        if (current && !current_) spark->resetSystem();
        if (!current) spark->stopSystem();
    }
    // Stored after the loop, because the sparks are compared against the previous state.
    current_ = current;
}
