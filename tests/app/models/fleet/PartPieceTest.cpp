/*
 * Checks how the part piece model turns one server reply into a sorted list per kind, a composable
 * answer per part and a badge per kind. The lists are built at the update and then kept, and
 * reading kind 1 during the guide steps can reorder the kept list. That is why the tests send the
 * reply again whenever they need the plain order back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/PartPiece.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
// Part 7 (kind 1, quality 4) with all four pieces, part 6 (kind 1, quality 3) short of one, part 12 (kind 1,
// quality 5, no pieces) listed, part 8 (kind 2) with none listed, part 11 (kind 5, no pieces at all).
json pieces() {
    // Here num decides whether a part is listed and c whether it can be composed. Part 8 fails the
    // first and passes the second, and part 7 with num 2 still gives one list entry.
    return json::parse(R"({
        "6": {"num": 1, "c": {"100601": 1, "100602": 1, "100603": 0, "100604": 2}},
        "7": {"num": 2, "c": {"100701": 1, "100702": 1, "100703": 1, "100704": 1}},
        "12": {"num": 1, "c": {}},
        "8": {"num": 0, "c": {"100801": 1, "100802": 1, "100803": 1, "100804": 1}},
        "11": {"num": 1, "c": {}}
    })");
}

bool badge(int kind) {
    return RedPointCenter::instance().get("REDPOINT_ROBPIECE_TAB" + std::to_string(kind));
}
}  // namespace

TEST_F(ModelsTest, PartPiecesListEachKindByQualityThenIdAndLightTheComposableKinds) {
    auto& model = PartPiece::instance();
    model.update({{"protect", 1700}, {"info", pieces()}, {"logs", json::array({"a"})}});
    EXPECT_EQ(*model.getPartPieceByType(1), (std::vector<std::string>{"12", "7", "6"}));
    EXPECT_TRUE(model.getPartPieceByType(2)->empty()) << "num 0 is not listed";
    EXPECT_EQ(*model.getPartPieceByType(5), (std::vector<std::string>{"11"}));
    // A kind outside the range gives a null pointer, while a known kind with nothing listed gives
    // an empty list, so callers must test the pointer before they read through it.
    EXPECT_EQ(model.getPartPieceByType(0), nullptr);
    EXPECT_EQ(model.getPartPieceByType(6), nullptr);
    EXPECT_TRUE(model.getIsCanCompose("7"));
    EXPECT_FALSE(model.getIsCanCompose("6")) << "a piece held 0 times";
    EXPECT_TRUE(model.getIsCanCompose("8")) << "listing does not decide composing";
    EXPECT_TRUE(model.getIsCanCompose("11")) << "a part of no pieces";
    EXPECT_FALSE(model.getIsCanCompose("9")) << "no piece record";
    EXPECT_FALSE(model.getIsCanCompose("999")) << "no row";
    EXPECT_TRUE(badge(1));
    // Part 8 could be composed but is not listed, so it does not light the badge of kind 2.
    EXPECT_FALSE(badge(2));
    EXPECT_TRUE(badge(5));
    EXPECT_EQ(model.getPartProtect(), 1700);
    EXPECT_EQ(model.getPartLog(), json::array({"a"}));

    // A reply without `info` keeps the pieces and log, takes its protection (none) and recomputes the
    // badges from the kept pieces.
    RedPointCenter::instance().set("REDPOINT_ROBPIECE_TAB2", true);
    // Both badges now hold the opposite of what is expected, so the checks pass only if the update
    // writes them on as well as off.
    RedPointCenter::instance().set("REDPOINT_ROBPIECE_TAB1", false);
    model.update(json::object());
    EXPECT_TRUE(badge(1));
    EXPECT_FALSE(badge(2));
    EXPECT_TRUE(model.getPartProtect().is_null());
    EXPECT_EQ(model.getPartLog(), json::array({"a"}));
    EXPECT_EQ(*model.getPartPieceByType(1), (std::vector<std::string>{"12", "7", "6"}));

    // `info` without `logs` drops the log.
    model.update({{"info", json::object()}});
    EXPECT_FALSE(badge(1));
    EXPECT_TRUE(model.getPartLog().is_null());
    EXPECT_TRUE(model.getPartPieceByType(1)->empty());
}

TEST_F(ModelsTest, DuringThePlunderGuideItsPartLeadsTheKind1List) {
    auto& model = PartPiece::instance();
    for (int step : {25, 26, 27, 28}) {
        SCOPED_TRACE(step);
        // Reload in each round, because a moved order outlives a change of step: without this,
        // step 28 would still find part 7 in front from step 27.
        model.update({{"info", pieces()}});
        Misc::instance().setLeadNextTo(step);
        const bool guided = step == 26 || step == 27;
        const std::vector<std::string> expected =
            guided ? std::vector<std::string>{"7", "12", "6"} : std::vector<std::string>{"12", "7", "6"};
        EXPECT_EQ(*model.getPartPieceByType(1), expected);
    }
    Misc::instance().setLeadNextTo(26);
    // The result is dropped on purpose: the getter itself moves part 7 to the front of the kept
    // list.
    model.getPartPieceByType(1);
    Misc::instance().setLeadNextTo(25);
    EXPECT_EQ(*model.getPartPieceByType(1), (std::vector<std::string>{"7", "12", "6"}))
        << "the moved order stays until the next update";
    model.update({{"info", pieces()}});
    EXPECT_EQ(*model.getPartPieceByType(1), (std::vector<std::string>{"12", "7", "6"}));
    json withoutSeven = pieces();
    withoutSeven["7"]["num"] = 0;
    // Part 13 comes without c and is listed all the same, since num alone counts.
    withoutSeven["13"] = {{"num", 1}};
    model.update({{"info", withoutSeven}});
    Misc::instance().setLeadNextTo(26);
    EXPECT_EQ(*model.getPartPieceByType(1), (std::vector<std::string>{"12", "13", "6"})) << "no part 7 held";
}

TEST_F(ModelsTest, PartPiecesGoBackToTheStartAtLogout) {
    PartPiece::instance().update({{"protect", 5}, {"info", pieces()}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(PartPiece::instance().getPartPiece().empty());
    // Logout leaves the number 0 here, whereas an update without protect leaves null.
    EXPECT_EQ(PartPiece::instance().getPartProtect(), 0);
    EXPECT_TRUE(PartPiece::instance().getPartPieceByType(1)->empty());
}
