/*
 * Shows one fixed text as a row of the privilege list, so that a plain line can sit between the
 * rank rows; the text is set once, when the nodes are bound.
 */
#include "app/ui/militaryRank/MilitaryRankListCellUi2.h"
#include "app/dev/DevOpener.h"

REGISTER_CLASS(BaseUi, MilitaryRankListCellUi2, std::string);
static const DevOpener devOpener{
    "MilitaryRankListCellUi2",
    {.arguments = {{"text", DevOpener::Kind::Text}}, .sample = "Each rank raises the daily gems."}};

MilitaryRankListCellUi2::MilitaryRankListCellUi2(std::string text)
    : BaseListViewCellUi(uiPath("militaryRank", "MilitaryRankListCellUi2")), text_(std::move(text)) {}

void MilitaryRankListCellUi2::bindUiNode() {
    setStringForLabel("rankBonusLabel", text_);
}
