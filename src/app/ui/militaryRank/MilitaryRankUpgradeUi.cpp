/*
 * Draws the promotion notice from the two ranks it is given. Both are fixed at construction and
 * used as they come, without a check that the second follows the first, so the caller must pass
 * former and new in that order. Binding the nodes sets all pictures and texts once.
 */
#include "app/ui/militaryRank/MilitaryRankUpgradeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/MilitaryRank.h"
#include "app/ui/commonDialog/CommonUpgradeDialog.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, MilitaryRankUpgradeUi, long long, long long);
static const DevOpener devOpener{
    "MilitaryRankUpgradeUi",
    {.arguments = {{"from", DevOpener::Kind::Number}, {"to", DevOpener::Kind::Number}}, .sample = "3,4"}};

MilitaryRankUpgradeUi::MilitaryRankUpgradeUi(long long from, long long to)
    : BaseUi(uiPath("militaryRank", "MilitaryRankUpgradeUi")), from_(from), to_(to) {}

void MilitaryRankUpgradeUi::bindUiNode() {
    // The plain field names hold the former rank and the "_Copy" ones the new rank, except
    // "Text_3", which holds the tip before the new name.
    if (auto* badge = field<engine::Sprite>("Sprite_1"))
        loadTextureForSprite(badge, getMilitaryRankIconByKey(from_));
    if (auto* badge = field<engine::Sprite>("Sprite_1_Copy"))
        loadTextureForSprite(badge, getMilitaryRankIconByKey(to_));
    setStringForLabel("Text_1", MilitaryRankRules::rankName(from_));
    setStringForLabel("Text_1_Copy", MilitaryRankRules::rankName(to_));
    setStringForLabel("Text_3", getlocal("militaryRank_UpgradeTip"));
    setStringForLabel("Text_3_Copy", MilitaryRankRules::rankName(to_));
    auto* backdrop = dynamic_cast<CommonUpgradeDialog*>(findField("CommonUpgradeDialog"));
    // The texts and badges are already set here, so a layout without the backdrop still shows
    // them.
    if (!backdrop) return;
    backdrop->setButtonTitle(getlocal("confirm"));
    // Closing takes away the whole notice, of which the backdrop is only a part.
    backdrop->setCloseFunction(guarded([this] { removeFromParent(); }));
}
