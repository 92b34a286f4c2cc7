/*
 * Checks that one fill with a viewed player's data reaches the whole set of mirror models:
 * line-up, ships, parts, paintings and player. The mirrors refer to each other, so a part finds
 * its ship through the viewed line-up and a ship finds its portrait through the viewed paintings.
 * The own models are filled beforehand and read again at the end to show that they were not
 * touched. A single test follows the data through, so later checks depend on the removal and
 * logout made before them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherPainting.h"
#include "app/models/OtherPlayer.h"
#include "app/models/OtherTank.h"
#include "app/models/OtherTankPart.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
using Ids = std::vector<std::string>;

// A viewed player: nine slots, ships "v3" at position 3 (wearing "p1" and "p3") and "v9" at position 9, the
// leader at 3; ships "v1" (type 10100, quality 5, refit 6) and "v2" (type 30600, quality 4) off the line-up.
json otherLineup() {
    return json::parse(R"({
        "otheruser": {"nickname": "Rival", "12": "twelve", "shown": false},
        "otherlineup": {"info": [{}, {}, {"id": "v3", "leader": true, "parts": ["p1", "", 0, "p3"]}, {}, {}, {}, {},
                                 {}, {"id": "v9", "parts": ["p5"]}]},
        "othertank": {"info": {"v1": {"tanktype": "10100", "change": 6, "use": [800, 1, 3, 0],
                                      "painting": [70001]},
                               "v2": {"tanktype": "30600", "change": 3, "use": [0, 0, 0, 0]},
                               "v3": {"tanktype": "20500", "change": 9},
                               "v9": {"tanktype": "10200", "change": 0, "painting": [0]}}},
        "otherparts": {"info": {"p1": {"parttype": "1", "level": 1, "change": 0},
                                "p3": {"parttype": "3", "level": 1, "change": 0},
                                "p5": {"parttype": "5", "level": 1, "change": 0},
                                "p7": {"parttype": "7", "level": 1, "change": 2}}},
        "otherpainting": {"info": {"70001": {"cid": 2}}, "up1": 5}
    })");
}
}  // namespace

TEST_F(ModelsTest, AViewedFleetFillsTheMirrorsAndLeavesTheOwnModels) {
    // The own ids "own" and "mine" do not occur in the viewed data, so any mixing of the two would
    // show in the lists below.
    Formation::instance().update({{"info", json::array({{{"id", "own"}, {"parts", {"mine"}}}})}});
    TankPart::instance().update({{"info", {{"mine", {{"parttype", "1"}, {"level", 1}, {"change", 0}}}}}});
    ModelCenter::instance().fill(otherLineup());

    auto& lineup = OtherFormation::instance();
    // The occupied positions come first and zeros fill the list up to eight entries, even though
    // this line-up has nine slots.
    EXPECT_EQ(lineup.getPositionList(), (std::vector<int>{3, 9, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lineup.getPositionIndex("v9"), 9) << "no limit of eight positions";
    EXPECT_EQ(lineup.getLeaderTankId(), "v3");
    EXPECT_EQ(lineup.getUsedParts(), (Ids{"p1", "p3", "p5"})) << "empty slots \"\" and 0 left out";
    EXPECT_EQ(lineup.getUser("nickname"), "Rival");
    EXPECT_EQ(lineup.getUser(12), "twelve") << "a number key reads the field of its text";
    // A stored false reads as null, just like an absent field.
    EXPECT_TRUE(lineup.getUser("shown").is_null());
    EXPECT_EQ(OtherPlayer::instance().get("nickname"), "Rival");

    auto& parts = OtherTankPart::instance();
    EXPECT_EQ(parts.getLoadForByPartsId("p3"), "v3");
    // p7 is worn by no ship of the line-up, which is also why it is the one unused part below.
    EXPECT_EQ(parts.getLoadForByPartsId("p7"), std::nullopt);
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort(), (Ids{"p1", "p3", "p5", "p7"}));
    EXPECT_EQ(parts.getAllUnusedPartsIdForPartsSort(), (Ids{"p7"}));
    EXPECT_FALSE(parts.getUnusedParts().contains("p3"));
    EXPECT_EQ(OtherTankPart::getPartIcon("7"), "ccs/BigImages/equip/parts_7.webp");
    // A part type that is not a plain number gives no path.
    EXPECT_EQ(OtherTankPart::getPartIcon("../7"), "");
    EXPECT_EQ(parts.getPartNameWithChange("p7"), "parts7+2");

    auto& ships = OtherTank::instance();
    // v3 has the highest refit, 9, and leads the line-up, yet it comes last: refit counts only
    // between equal qualities, and a place on the line-up does not count at all.
    EXPECT_EQ(ships.getAllTankIdsForSort(), (Ids{"v1", "v9", "v2", "v3"})) << "quality, refit, type only";
    EXPECT_EQ(ships.getNoFormationTanks().size(), 2u);
    EXPECT_TRUE(ships.getNoFormationTanks().contains("v2"));
    EXPECT_EQ(ships.getTankNameWithChange("v1"), "tank10100+6");
    // The instance answers 6 although its type has quality 5, so the two qualities must not be
    // used for one another.
    EXPECT_EQ(ships.getQualityByInstanceId("v1"), 6);
    EXPECT_EQ(ships.getTankRetireItems("v1"), "3_652|1_3_1013|14_16");
    EXPECT_EQ(ships.getTankRetireItems("v2"), "3_12");
    // An unknown ship gives an empty text, not an error.
    EXPECT_EQ(ships.getTankRetireItems("none"), "");
    EXPECT_TRUE(OtherTank::getTankTypeImage("10100").ends_with("/tanktype/tanktype1.png"));
    // The ship holds painting instance 70001, whose record names painting 2, hence picture 02. v9
    // lists 0, which means no painting, and gets the placeholder.
    EXPECT_EQ(ships.getTankPicById("v1"), "ccs/BigImages/userHead/userHead_img_meizi02.png");
    EXPECT_EQ(ships.getTankIconById("v9"), "ccs/BigImages/userIcon/userIcon_img_unkonw.png");
    EXPECT_EQ(ships.getCountByTankInfoId("10100"), 1);
    // Removing a ship must also take it out of the derived lists. v2 was the only ship of quality
    // 4, so that group is empty afterwards.
    ships.removeTank("v2");
    EXPECT_FALSE(ships.getNoFormationTanks().contains("v2"));
    EXPECT_TRUE(ships.getQualityTanks(4).empty());

    EXPECT_EQ(Formation::instance().getUsedParts().count("mine"), 1u) << "the own line-up stays";
    EXPECT_EQ(TankPart::instance().getAllPartsIdsForPartsSort(), (Ids{"mine"}));
    EXPECT_EQ(Tank::instance().getAllTanks().size(), 0u);
    EXPECT_EQ(OtherPainting::instance().getPaintingBySqlId("70001").value("cid", 0), 2);

    // Unlike the own models, the mirrors survive the logout. Three ships remain because v2 was
    // removed above, and all four parts are still there.
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(ships.getAllTanks().size(), 3u) << "the mirrors stay until the next viewing";
    EXPECT_EQ(parts.getAllParts().size(), 4u);
}
