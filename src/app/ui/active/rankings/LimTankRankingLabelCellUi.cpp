/*
 * Writes the four ready-made texts of a ranking row into its labels.
 */
#include "app/ui/active/rankings/LimTankRankingLabelCellUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, LimTankRankingLabelCellUi);

std::string LimTankRankingLabelCellUi::filePath() {
    return uiPath("active", "LimTankRankingLabelCellUi");
}

LimTankRankingLabelCellUi::LimTankRankingLabelCellUi(std::optional<Row> row)
    : BaseListViewCellUi(filePath()), row_(std::move(row)) {}

void LimTankRankingLabelCellUi::bindUiNode() {
    if (!row_) return;
    // Labels count from 1 and the array from 0, so the place in slot 0 goes to rankingLabel1.
    for (std::size_t i = 0; i < row_->size(); ++i)
        setStringForLabel("rankingLabel" + std::to_string(i + 1), (*row_)[i]);
}
