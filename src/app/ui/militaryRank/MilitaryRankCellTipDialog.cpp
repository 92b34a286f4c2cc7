/*
 * Fills a tip about one privilege. The MilitaryRank model gives the level and type held, while
 * MilitaryRankRules gives the name, the value text and the rank that unlocks it. All of it is set
 * once in init, so an open tip does not follow later changes of the model.
 */
#include "app/ui/militaryRank/MilitaryRankCellTipDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/MilitaryRank.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, MilitaryRankCellTipDialog, int);
static const DevOpener devOpener{"MilitaryRankCellTipDialog",
                                 {.arguments = {{"privilege", DevOpener::Kind::Number}}, .sample = "1"}};

MilitaryRankCellTipDialog::MilitaryRankCellTipDialog(int privilege)
    : BaseDialog(uiPath("militaryRank", "MilitaryRankCellTipDialog")), privilege_(privilege) {}

void MilitaryRankCellTipDialog::init() {
    BaseDialog::init();
    setDialogOuterOpacity(0);
    setTouchBeganClose(true);
    // A tap on the plate closes it too.
    if (auto* plate = field<engine::Widget>("dialogPanel"))
        plate->addClickEventListener(guarded([this](engine::Widget&) { close(); }));
    // The privilege's number picks the image by file name: privilege 3 loads RankPrivilege3.png.
    // The description key at the end is built the same way, so a new privilege needs both.
    if (auto* icon = field<engine::Sprite>("iconSprite"))
        loadTextureForSprite(icon,
                             "ccs/UiImages/militaryRank/RankPrivilege" + std::to_string(privilege_) + ".png");
    const MilitaryRank::Privilege held = MilitaryRank::instance().getKeyPrivilegeValue(privilege_);
    setStringForLabel("itemTitleLabel", MilitaryRankRules::privilegeName(privilege_));
    setStringForLabel("itemTitleLvLabel", getlocal("militaryRank_PrivilegeLV") + std::to_string(held.lv));
    setStringForLabel("itemTitle1Label", getlocal("militaryRank_UnlockAt"));
    const auto rank = MilitaryRankRules::rankOfPrivilege(privilege_);
    // A privilege that no rank unlocks has no rank here, and the label then reads "--".
    setStringForLabel("itemValue1Label", rank ? MilitaryRankRules::rankName(*rank) : "--");
    setStringForLabel("itemTitle2Label", getlocal("militaryRank_BonusHeld"));
    // Type 0 means that the bonus is not held, so its value is not asked for. The level label
    // above is filled in either case.
    setStringForLabel("itemValue2Label",
                      held.type == 0 ? "--" : MilitaryRankRules::privilegeValueText(privilege_));
    setStringForLabel("itemDescTitleLabel", getlocal("militaryRank_UpgradeEffectInfo"));
    setStringForLabel("itemDescInfoLabel",
                      getlocal("militaryRank_PrivilegeDesc" + std::to_string(privilege_)));
}
