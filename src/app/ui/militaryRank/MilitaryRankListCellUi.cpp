/*
 * Fills one line of the privilege list from the rank rules and opens the tip of its privilege when
 * tapped. The rank given at construction is the only state; the labels, the picture and the tap
 * all derive from it, so a row for another rank needs a new cell.
 */
#include "app/ui/militaryRank/MilitaryRankListCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/militaryRank/MilitaryRankCellTipDialog.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, MilitaryRankListCellUi, long long);
static const DevOpener devOpener{"MilitaryRankListCellUi",
                                 {.arguments = {{"rank", DevOpener::Kind::Number}}, .sample = "4"}};

MilitaryRankListCellUi::MilitaryRankListCellUi(long long rank)
    : BaseListViewCellUi(uiPath("militaryRank", "MilitaryRankListCellUi")), rank_(rank) {}

void MilitaryRankListCellUi::bindUiNode() {
    using namespace MilitaryRankRules;
    setStringForLabel("rankLabel", rankName(rank_));
    if (auto* icon = field<engine::Sprite>("rankCellIcon")) loadTextureForSprite(icon, rankImage(rank_));
    const std::optional<int> privilege = privilegeOf(rank_);
    // The name and picture are set before this return, so a rank without a privilege still gets
    // those two.
    if (!privilege) return;
    setStringForLabel("rankBonusLabel", privilegeName(*privilege));
    setStringForLabel("rankBonusNum", privilegeValueText(*privilege));
}

void MilitaryRankListCellUi::bindUiEvent() {
    setTouchEnabled(true);
    addClickEventListener([this](engine::Widget&) { openTip(); });
}

void MilitaryRankListCellUi::openTip() {
    // The privilege is looked up again at the tap, and a row whose rank has none opens nothing.
    if (const auto privilege = MilitaryRankRules::privilegeOf(rank_))
        BaseUi::make<MilitaryRankCellTipDialog>(*privilege)->show();
}
