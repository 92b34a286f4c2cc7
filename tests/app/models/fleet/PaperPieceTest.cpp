/*
 * Feeds blueprint piece counts into the model and checks the sorted id list, the compose badge and
 * the two stages of emptying: clear drops the counts, logout drops the order too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/PaperPiece.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, BlueprintPiecesListTheComposableFirstAndLightTheComposeBadge) {
    auto& pieces = PaperPiece::instance();
    // Blueprints 1 to 3 are of quality 5 (sortId 11 to 13), 13 and 20 of quality 4, 40 of quality 3.
    pieces.update({{"info", {{"1", 29}, {"2", 10}, {"13", 30}, {"20", 31}, {"40", 30}, {"3", 30}}}});
    // Holding 30 pieces outweighs quality: blueprint 40 (quality 3, 30 pieces) stands before
    // blueprint 1 (quality 5, 29 pieces).
    EXPECT_EQ(pieces.getPaperPieceIdsForSort(), (std::vector<std::string>{"3", "20", "13", "40", "1", "2"}));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_PAPER_COMPOSE"));
    EXPECT_EQ(pieces.getCountByPaperId("20"), 31);
    EXPECT_EQ(pieces.getCountByPaperId("7"), 0);

    // The new info replaces the old counts, so blueprint 3 no longer counts.
    pieces.update({{"info", {{"1", 29}, {"999", 100}}}});
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_PAPER_COMPOSE"))
        << "29 of 30; a blueprint without a row";
    pieces.clear();
    EXPECT_TRUE(pieces.getPaperPieceData().empty());
    EXPECT_EQ(pieces.getPaperPieceIdsForSort().size(), 2u) << "the order stays until the next update";
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(pieces.getPaperPieceIdsForSort().empty());
}
