/*
 * Shows one skill as a tile, looked up each frame in skillCfg by the id the owner set. setSkillId
 * only stores the id; fastTick turns it into name, level, icon and frame. A tap runs the owner's
 * callback, if there is one.
 */
#include "app/ui/camp/CampTankSkillCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/models/Formation.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankSkillCellUi);

CampTankSkillCellUi::CampTankSkillCellUi() : BaseUi(uiPath("camp", "CampTankSkillCellUi")) {
    FLEET_HANDLERS(CampTankSkillCellUi, mainButtonClick);
}

void CampTankSkillCellUi::mainButtonClick() {
    if (callback_) callback_();
}

void CampTankSkillCellUi::fastTick(double) {
    auto* name = field<engine::Label>("skillNameLabel");
    auto* badge = field("levelPanel");
    // An id the table lacks shows as no skill.
    const nlohmann::json* row = skillId_ && skillCfg::has(*skillId_) ? &skillCfg::get(*skillId_) : nullptr;
    // With no row, the method ends before the icon and frame are touched, and only the name and
    // badge are cleared.
    if (!row) {
        if (name) name->setString("");
        if (badge) badge->setVisible(false);
        return;
    }
    // A row without a quality counts as quality 1, for both the name's colour and the frame.
    const int quality = static_cast<int>(engine::wholeOr(engine::member(*row, "quality"), 1, "quality"));
    if (name) {
        // The name keeps within the cell, which stands at the display's edge on the fleet screen.
        TextFit::setText(*name, getlocal("skill_" + engine::valueText(engine::member(*row, "baseSkill"))),
                         contentSize().width);
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    setStringForLabel("skillLevelLabel", engine::valueText(engine::member(*row, "level")));
    auto* icon = field<engine::Sprite>("skillIconSprite");
    const std::string picture = Formation::getSkillIcon(*skillId_);
    // The lambda refers to the local picture, so it must run before this frame's call ends.
    onValueChange("icon", picture, [icon, &picture] { loadTextureForSprite(icon, picture); });
    auto* frame = field("qualityBgSprite");
    onValueChange("quality", quality, [frame, quality] { setSpriteByQuality(frame, quality); });
    // Needed because an earlier frame without a skill may have hidden the badge.
    if (badge) badge->setVisible(true);
}
