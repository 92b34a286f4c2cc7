#include "app/ui/militaryRank/MilitaryRankListCellUi2.h"

REGISTER_CLASS(BaseUi, MilitaryRankListCellUi2, std::string);

MilitaryRankListCellUi2::MilitaryRankListCellUi2(std::string text)
    : BaseListViewCellUi(uiPath("militaryRank", "MilitaryRankListCellUi2")), text_(std::move(text)) {}

void MilitaryRankListCellUi2::bindUiNode() {
    setStringForLabel("rankBonusLabel", text_);
}
