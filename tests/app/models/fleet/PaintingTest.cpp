/*
 * Checks paintings, painting pieces and the ship portraits drawn from them. A painting the player
 * holds has an instance id, its record names a table row by cid, and the row names the pictures;
 * most tests follow that chain from one end to the other. What cannot be resolved gives a
 * placeholder portrait or an empty ship picture instead of an error. The models are singletons
 * filled through update, and the logout empties them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Painting.h"
#include "app/models/PaintingPiece.h"
#include "app/models/Tank.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
// Instance ids unlike the table ids, so that a look-up of the one as the other shows.
json paintings() {
    // The cid comes both as a number and as the text "2", and both must resolve. 77 has no table
    // row, and instance "1" holds painting 3 to catch a mix-up of the two ids.
    return json::parse(R"({"50001": {"cid": 1, "lv": 0}, "50002": {"cid": "2"}, "50003": {"cid": 77},
                           "1": {"cid": 3}})");
}
}  // namespace

TEST_F(ModelsTest, APaintingsPicturesComeFromTheRowItsRecordNames) {
    auto& model = Painting::instance();
    model.update({{"info", paintings()}, {"up1", 4}, {"up2", 5}, {"handbook", {{"1", 1}}}});
    EXPECT_EQ(model.getPaintingIcon("50001"), "ccs/BigImages/userIcon/userIcon_img_meizi01.png");
    EXPECT_EQ(model.getPaintingPic("50002"), "ccs/BigImages/userHead/userHead_img_meizi02.png");
    EXPECT_EQ(model.getPaintingPic("1"), "ccs/BigImages/userHead/userHead_img_meizi03.png")
        << "pid 1 names painting 3, not painting 1";
    EXPECT_EQ(model.getTankXImage("50001"), "ccs/BigImages/ship_show/4_rb_zl_fsec_ka.png");
    EXPECT_EQ(model.getTankMImage("50001"), "ccs/BigImages/ship_card/4_rb_zl_fsec_ka_small.png");
    // Both names must give the same picture, as must the pair getTankMainIamge and getTankSImage
    // below.
    EXPECT_EQ(model.getTankCardImageById("50001"), model.getTankMImage("50001"));
    EXPECT_EQ(model.getTankSImage("50002"), "ccs/BigImages/ship_main/5_rb_zl_hnec_zhu.png");
    EXPECT_EQ(model.getTankMainIamge("50002"), model.getTankSImage("50002"));
    EXPECT_EQ(model.getTankFImage("50002"), "ccs/BigImages/ship_fight/5_rb_zl_hnec_zhan.png");
    for (const char* pid : {"50003", "99", "0"}) {
        SCOPED_TRACE(pid);  // a cid without a row, a pid without a record, none
        EXPECT_EQ(model.getPaintingIcon(pid), "ccs/BigImages/userIcon/userIcon_img_unkonw.png");
        EXPECT_EQ(model.getPaintingPic(pid), "ccs/BigImages/userHead/userHead_img_unknow.png");
        // Ship pictures have no placeholder, so callers must be ready for an empty path.
        EXPECT_EQ(model.getTankXImage(pid), "");
    }
    // The default -1 tells a lost record or field from a stored level of 0.
    EXPECT_EQ(model.get("50001").value("lv", -1), 0);

    // clear empties the records and sets the up counters back to 0 but leaves the handbook alone;
    // only the logout empties that too.
    model.clear();
    EXPECT_TRUE(model.getAllPaintingInfo().empty());
    EXPECT_EQ(model.getUp1(), 0);
    EXPECT_EQ(model.getHandBook(), json({{"1", 1}})) << "clear keeps the handbook";
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(model.getHandBook().empty()) << "the logout returns the account's paintings to the start";
}

// These look-ups take a table id, not an instance id, as a number or as text. The flag tells the
// caller that the picture is the placeholder: 0, null and an id without a row give 1. The long id
// 1240001 leads to the same pictures as painting 1.
TEST_F(ModelsTest, PaintingPicturesByIdGiveThePlaceholderAndFlag1ForNone) {
    struct Case {
        json id;
        std::string icon, pic;
        int flag;
    } cases[] = {
        {0, "ccs/BigImages/userIcon/userIcon_img_unkonw.png",
         "ccs/BigImages/userHead/userHead_img_unknow.png", 1},
        {nullptr, "ccs/BigImages/userIcon/userIcon_img_unkonw.png",
         "ccs/BigImages/userHead/userHead_img_unknow.png", 1},
        {"123", "ccs/BigImages/userIcon/userIcon_img_unkonw.png",
         "ccs/BigImages/userHead/userHead_img_unknow.png", 1},
        {1, "ccs/BigImages/userIcon/userIcon_img_meizi01.png",
         "ccs/BigImages/userHead/userHead_img_meizi01.png", 0},
        {"1240001", "ccs/BigImages/userIcon/userIcon_img_meizi01.png",
         "ccs/BigImages/userHead/userHead_img_meizi01.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.dump());
        EXPECT_EQ(Painting::getPaintingIconById(c.id), std::make_pair(c.icon, c.flag));
        EXPECT_EQ(Painting::getPaintingPicById(c.id), std::make_pair(c.pic, c.flag));
    }
    EXPECT_EQ(Painting::getNameFntById("3"), "fntPaintingName3.fnt");
    EXPECT_EQ(Painting::getTankSImageById("3"), "ccs/BigImages/ship_main/5_rb_zl_hnec_zhu.png");
}

// A single piece that reaches its own row's count lights the badge: 20 for piece 1, 30 for piece
// 1300001. The 3 of piece 1 in the fourth case do not hold it back.
TEST_F(ModelsTest, PaintingPiecesLightComposeAtTheirRowsCount) {
    struct Case {
        json info;
        bool on;
    } cases[] = {
        {{{"1", 19}}, false},
        {{{"1", 20}}, true},
        {{{"1300001", 20}}, false},  // needs 30
        {{{"1300001", 30}, {"1", 3}}, true},
        {{{"555", 1000}}, false},  // a piece without a row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.dump());
        // Each update replaces the earlier counts. If they were merged, the 20 of piece 1 from the
        // second case would keep the badge lit in the third.
        PaintingPiece::instance().update({{"info", c.info}});
        EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_PAINTING_COMPOSE"), c.on);
    }
    // The count is kept even for a piece without a row; it just never lights the badge. A piece
    // not held answers nullopt rather than 0.
    EXPECT_EQ(PaintingPiece::instance().get("555"), 1000);
    EXPECT_EQ(PaintingPiece::instance().get("2"), std::nullopt);
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(PaintingPiece::instance().getAllPaintingPieceInfo().empty());
}

// A ship's painting entry is an instance id, given as text for t1 and as a number for t2. The 0 of
// t3 means none, so the portraits fall back to the placeholder and the main image to an empty
// path, as for a ship without a painting row.
TEST_F(ModelsTest, AShipsPaintPortraitsResolveItsPaintingInstance) {
    Painting::instance().update({{"info", paintings()}});
    Tank::instance().update({{"info",
                              {{"t1", {{"tanktype", "13400"}, {"painting", {"50001"}}}},
                               {"t2", {{"tanktype", "13500"}, {"painting", {1}}}},
                               {"t3", {{"tanktype", "13500"}, {"painting", {0}}}}}}});
    auto& tanks = Tank::instance();
    EXPECT_EQ(tanks.getTankPicById("t1"), "ccs/BigImages/userHead/userHead_img_meizi01.png");
    EXPECT_EQ(tanks.getTankIconById("t1"), "ccs/BigImages/userIcon/userIcon_img_meizi01.png");
    EXPECT_EQ(tanks.getTankMainImage("t1"), "ccs/BigImages/ship_main/4_rb_zl_fsec_zhu.png");
    EXPECT_EQ(tanks.getTankPicById("t2"), "ccs/BigImages/userHead/userHead_img_meizi03.png")
        << "the entry is instance 1, which holds painting 3";
    EXPECT_EQ(tanks.getTankPicById("t3"), PaintingRecords::kUnknownPic);
    EXPECT_EQ(tanks.getTankIconById("t3"), PaintingRecords::kUnknownIcon);
    EXPECT_EQ(tanks.getTankMainImage("t3"), "");
    EXPECT_EQ(tanks.getTankPicById("absent"), PaintingRecords::kUnknownPic);
    // The look-ups by ship type need no ship record and ignore paintings: type 10100 gives its own
    // portrait.
    EXPECT_EQ(Tank::getTankPicByTankType("10100"), "ccs/BigImages/userHead/userHead_img_1010001.png");
    EXPECT_EQ(Tank::getTankIconByTankType("10100"), "ccs/BigImages/userIcon/userIcon_img_1010001.png");
}
