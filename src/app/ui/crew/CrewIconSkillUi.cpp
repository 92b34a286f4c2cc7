/*
 * Sets the pictures and the lock mark of one specialty icon when its layout is bound, from the
 * three values given at construction. After that only a tap does anything, and only while the icon
 * is locked.
 */
#include "app/ui/crew/CrewIconSkillUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/crewSkillCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

// Made by name with [specialty key, unlock quality, lock (true or 1)].
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewIconSkillUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // The lock may come as a boolean or as a number: any number other than 0 locks, and 0 is
        // the fallback, so an icon is unlocked unless told otherwise.
        const nlohmann::json& lock = listAt(args, 3);
        return BaseUi::make<CrewIconSkillUi>(
            engine::textOr(listAt(args, 1)), engine::wholeOr(listAt(args, 2), 1, "quality"),
            lock.is_boolean() ? lock.get<bool>() : engine::wholeOr(lock, 0, "lock") != 0);
    }};
const DevOpener devOpener{"CrewIconSkillUi",
                          {.arguments = {{"key", DevOpener::Kind::Text},
                                         {"quality", DevOpener::Kind::Number},
                                         {"lock", DevOpener::Kind::Number, true}},
                           .sample = "s5,2,1"}};

CrewIconSkillUi::CrewIconSkillUi(std::string id, long long quality, bool lock)
    : BaseUi(uiPath("crew", "CrewIconSkillUi")), id_(std::move(id)), quality_(quality), lock_(lock) {
    FLEET_HANDLERS(CrewIconSkillUi, uiButtonClick);
}

std::string CrewIconSkillUi::iconPath(const std::string& key) {
    const nlohmann::json& icon = engine::member(crewSkillCfg::get(key), "icon");
    // Reading the cell as text lets a number 0 and a string "0" both count as no picture. The key
    // "s5" then gives ccs/UiImages/crewSkillIcon/crewSkillIcon_s5.png.
    std::string file = engine::valueText(icon);
    if (file.empty() || file == "0") file = "crewSkillIcon_" + key + ".png";
    return "ccs/UiImages/crewSkillIcon/" + file;
}

void CrewIconSkillUi::bindUiNode() {
    loadTextureForSprite(field<engine::Sprite>("iconSprite"), iconPath(id_));
    loadTextureForSprite(field<engine::Sprite>("iconBgImage"),
                         getQualityBg(kFrameStyle, static_cast<int>(quality_)));
    setShown(field("lockSprite"), lock_);
}

void CrewIconSkillUi::uiButtonClick() {
    // The unlock quality is passed as the argument of the tip's text.
    if (lock_) CommonDialogTool::tips(getlocal("crewSkillIconLockTips", {quality_}));
}
