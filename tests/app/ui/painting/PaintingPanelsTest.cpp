// The preview and its three panels: the compose bar and button, the info line, the choice among a ship's
// schemes with its wear, reset and remould buttons, and the guide flag the preview stores.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/models/Painting.h"
#include "app/ui/painting/PaintingChoose.h"
#include "app/ui/painting/PaintingFixture.h"
#include "app/ui/painting/PaintingInfo.h"
#include "app/ui/painting/PaintingLinkDialogForOne.h"
#include "app/ui/painting/PaintingObtain.h"
#include "app/ui/painting/PaintingPieceUI.h"
#include "app/ui/painting/PaintingRemould.h"
#include "app/ui/painting/PaintingShow.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"

namespace painting_test {
namespace {

using nlohmann::json;

// Opens the preview dialog with a record whose `type` picks the panel, then drives that panel with
// taps and checks it by reading its fields by name. Config rows are edited before the preview that
// reads them is opened, while model data may change under an open panel, which has to follow
// within a frame. Requests go to the fake server and wait there, so a tap on a compose or wear
// button changes the models only once the test calls answer().
class PaintingPanelsTest : public PaintingTest {
  protected:
    // Gives the dialog half a second of frames to open before a test reads its fields or taps it.
    std::shared_ptr<PaintingShow> preview(const json& record) {
        auto dialog = BaseUi::make<PaintingShow>(record);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // The choice is opened for a ship, so its record carries a tankId where the other two panels
    // get the pcid of a scheme.
    std::shared_ptr<PaintingShow> shipPreview(const std::string& tankId) {
        return preview({{"tankId", tankId}, {"type", PaintingShow::kChoose}});
    }
    // Changes a copy of the row and stores the copy, so columns not named in `changes` keep their
    // loaded values. A column that is named is replaced whole: a new list does not merge with the
    // old one.
    static void setRow(const std::string& scheme, const json& changes) {
        json row = GameConfigStore::instance().table("paintingCfg").get(scheme);
        row.update(changes);
        GameConfigStore::instance().set("paintingCfg", scheme, row);
    }
    // A ship's entry as a reply carries it. The `painting` list holds the one instance id worn,
    // and an id of 0 stands for wearing nothing.
    static json shipWearing(const char* type, long long pid) {
        return {{"tanktype", type}, {"level", 10}, {"painting", {pid}}};
    }
};

// One step of the compose bar: with `owned` pieces the bar stands at `percent`, the text reads
// `count`, and the button is enabled only if `composable`.
struct BarCase {
    long long owned;
    double percent;
    const char* count;
    bool composable;
};

// The need is 20 pieces, and the cases lie at none, one short, exact and over. 19 of 20 gives 95
// percent; 25 of 20 would give 125, but the bar stops at 100 while the text keeps the real 25.
TEST_F(PaintingPanelsTest, TheComposeBarFollowsThePiecesAndTheButtonWaitsForTheNeed) {
    auto dialog = preview({{"pcid", "1240001"}, {"type", PaintingShow::kCompose}});
    auto* panel = dynamic_cast<PaintingPieceUI*>(dialog->panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "txtPieceTip"), getlocal("painting_pieceTip", {"20"}));
    for (const BarCase& c : {BarCase{0, 0, "0/20", false}, BarCase{19, 95, "19/20", false},
                             BarCase{20, 100, "20/20", true}, BarCase{25, 100, "25/20", true}}) {
        SCOPED_TRACE(c.count);
        // The panel stays open through all cases, so it has to take the new count from the models
        // by itself.
        fill({{"paintingpieces", {{"info", {{"1240001", c.owned}}}}}});
        runFrames(1);
        EXPECT_DOUBLE_EQ(panel->field<engine::ProgressTimer>("prgPiece")->percentage(), c.percent);
        EXPECT_EQ(text(*panel, "txtNum"), c.count);
        EXPECT_EQ(panel->field<engine::Button>("btnCombine")->isEnabled(), c.composable);
    }
    // A need of 0 must not be used as a divisor; the expected answer is an empty bar.
    EXPECT_EQ(PaintingPieceUI::percentFor(5, 0), 0) << "a scheme that needs no pieces";

    // Forgets the sounds made so far, so the one looked for below can only come from this compose.
    // The loop's last case left 25 pieces, which keeps the button enabled for the tap.
    audio->calls.clear();
    ASSERT_TRUE(tap(*panel, "btnCombine"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "painting.compose"}, {"params", {{"pcid", "1240001"}}}}));
    // The server's count after the compose: 25 held less the 20 used leaves 5.
    answer({{"paintingpieces", {{"info", {{"1240001", 5}}}}}});
    EXPECT_NE(std::find(audio->calls.begin(), audio->calls.end(), "effect audio/painting_combine.m4a once"),
              audio->calls.end());
    // The reveal opens above the preview, whose panel lives on beneath it and must show the 5
    // pieces left.
    auto reveal = top<PaintingObtain>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->schemeId(), "1240001");
    runFrames(1);
    EXPECT_EQ(text(*panel, "txtNum"), "5/20");
}

// Scheme 1 has no attributes in the loaded tables, which gives the "none" text. The row is then
// given two, and a second preview is opened to read them.
TEST_F(PaintingPanelsTest, TheInfoPanelNamesTheAttributesOrSaysThereAreNoneAndItsButtonClosesThePreview) {
    auto dialog = preview({{"pcid", "1"}, {"type", PaintingShow::kInfo}});
    auto* info = dynamic_cast<PaintingInfo*>(dialog->panel());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(*info, "txtProperty"), getlocal("painting_noExtraAttr"));
    ASSERT_TRUE(tap(*info, "btnFunc"));
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("PaintingShow"), nullptr);

    // The two lists pair by position: type 9 with 500 and type 23 with 12. The text joins the
    // pairs with a space, and the value of type 23 goes through attributeValueText.
    setRow("1", {{"basicValueType", {9, 23}}, {"basicValue", {500, 12}}});
    auto second = preview({{"pcid", "1"}, {"type", PaintingShow::kInfo}});
    EXPECT_EQ(text(*second->panel(), "txtProperty"), getlocal("tank_add_type_9") + "+500 " +
                                                         getlocal("tank_add_type_23") + "+" +
                                                         gameCfg::attributeValueText(23, 12));
}

TEST_F(PaintingPanelsTest, TheChoiceStartsOnTheWornSchemeAndShowsTheButtonsItsStateAllows) {
    // Ship 101 wears 61001 (scheme 1010001); a second scheme of its type, not owned, and remouldable.
    setRow("1010001", {{"ifremould", 1}});
    // The copy keeps the ship type of the original row, which is what makes it a second choice for
    // ship 101. No instance in the fleet has cid 1010002, so it counts as not owned.
    json extra = GameConfigStore::instance().table("paintingCfg").get("1010001");
    extra["ifremould"] = 0;
    GameConfigStore::instance().set("paintingCfg", "1010002", extra);
    auto dialog = shipPreview("101");
    auto* choose = dynamic_cast<PaintingChoose*>(dialog->panel());
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->schemes(), (std::vector<std::string>{"1010001", "1010002"}));
    EXPECT_EQ(choose->frontScheme(), "1010001");
    EXPECT_EQ(text(*dialog->field<BaseUi>("commonNewUi"), "dialogTitleLabel"),
              getlocal("painting_show_title"));
    EXPECT_TRUE(shown(*choose, "txtEquipTo"));
    EXPECT_EQ(text(*choose, "txtTankName"), getlocal("tank10100"));
    EXPECT_FALSE(shown(*choose, "spLock"));
    EXPECT_FALSE(shown(*choose, "btnEquip")) << "the ship wears it already";
    EXPECT_TRUE(shown(*choose, "btnReset"));
    EXPECT_TRUE(shown(*choose, "btnRemould"));
    EXPECT_FALSE(shown(*choose, "btnPainting3")) << "two schemes, two pictures";
    EXPECT_EQ(picture(*dialog, "spPainting"), stem(Painting::getPaintingPicById("1010001").first));
    EXPECT_EQ(picture(*dialog, "spShip"), stem(Painting::getTankSImageById("1010001")));

    // Tapping a side picture swaps it with the front one: 1010002 comes to the front and 1010001
    // takes its place in the second spot, as the icon check below shows.
    ASSERT_TRUE(tap(*choose, "btnPainting2"));
    runFrames(1);
    EXPECT_EQ(choose->frontScheme(), "1010002");
    EXPECT_TRUE(shown(*choose, "spLock"));
    EXPECT_EQ(text(*choose, "txtState"), "未获得");
    EXPECT_FALSE(shown(*choose, "txtEquipTo"));
    EXPECT_FALSE(shown(*choose, "btnEquip"));
    EXPECT_FALSE(shown(*choose, "btnRemould")) << "not owned";
    // Reset depends on the ship and not on the scheme in front: 101 still wears 61001 while
    // 1010002 is being looked at.
    EXPECT_TRUE(shown(*choose, "btnReset"));
    EXPECT_EQ(picture(*dialog, "spPainting"), stem(Painting::getPaintingPicById("1010002").first));
    EXPECT_EQ(picture(*choose, "imgPainting2"), stem(Painting::getPaintingIconById("1010001").first));

    // The sources opened are those of the scheme in front, not of the one worn.
    ASSERT_TRUE(tap(*dialog, "btnGetPainting"));
    auto sources = top<PaintingLinkDialogForOne>();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->schemeId(), "1010002");
}

// Ship 102 starts with nothing on, and the owned instance 61002 is of its scheme 1020001. The test
// puts it on, takes it off, and then has the server refuse a second try.
TEST_F(PaintingPanelsTest, WearAndResetSendPaintingWearAndTheChoiceFollowsTheReply) {
    auto dialog = shipPreview("102");
    auto* choose = dynamic_cast<PaintingChoose*>(dialog->panel());
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->frontScheme(), "1020001") << "wearing none, the first scheme of its type";
    EXPECT_FALSE(shown(*choose, "imgTextBg")) << "owned and worn by no ship";
    EXPECT_TRUE(shown(*choose, "btnEquip"));
    EXPECT_FALSE(shown(*choose, "btnReset"));
    EXPECT_FALSE(shown(*choose, "btnRemould")) << "ifremould 0";

    ASSERT_TRUE(tap(*choose, "btnEquip"));
    // Wearing names the instance, 61002, and not the scheme in front, 1020001.
    EXPECT_EQ(sent().back(),
              (json{{"cmd", "painting.wear"}, {"params", {{"tankid", "102"}, {"pid", "61002"}}}}));
    answer(
        {{"tank", {{"info", {{"101", shipWearing("10100", 61001)}, {"102", shipWearing("10200", 61002)}}}}}});
    runFrames(1);
    EXPECT_FALSE(shown(*choose, "btnEquip"));
    EXPECT_TRUE(shown(*choose, "btnReset"));
    EXPECT_EQ(text(*choose, "txtTankName"), getlocal("tank10200"));

    ASSERT_TRUE(tap(*choose, "btnReset"));
    // Reset uses the same command with the number 0 as pid. The comparison is strict about JSON
    // types, so a string "0" would fail here.
    EXPECT_EQ(sent().back(), (json{{"cmd", "painting.wear"}, {"params", {{"tankid", "102"}, {"pid", 0}}}}));
    answer({{"tank", {{"info", {{"101", shipWearing("10100", 61001)}, {"102", shipWearing("10200", 0)}}}}}});
    runFrames(1);
    EXPECT_TRUE(shown(*choose, "btnEquip"));
    EXPECT_FALSE(shown(*choose, "btnReset"));

    // A refusal changes nothing.
    ASSERT_TRUE(tap(*choose, "btnEquip"));
    // A ret other than 0 with no data: the ship still wears nothing in the models, so the wear
    // button has to stay.
    answer(json::object(), 1);
    runFrames(1);
    EXPECT_TRUE(shown(*choose, "btnEquip"));
}

TEST_F(PaintingPanelsTest, RemouldOpensTheRemouldScreenOfTheInstance) {
    // The remould button is hidden for a scheme whose ifremould is 0, so the flag has to be set
    // before the preview opens.
    setRow("1010001", {{"ifremould", 1}});
    auto* choose = dynamic_cast<PaintingChoose*>(shipPreview("101")->panel());
    ASSERT_TRUE(tap(*choose, "btnRemould"));
    auto remould = top<PaintingRemould>();
    ASSERT_NE(remould, nullptr);
    // The screen is opened for the owned instance, 61001, not for its scheme 1010001.
    EXPECT_EQ(remould->pid(), "61001");
}

// The uid is the tail of the storage key. The fleet's uid 7 gives a key ending in 7; a uid with
// other characters than digits must leave the store untouched and log a line instead.
TEST_F(PaintingPanelsTest, OpeningThePreviewStoresTheGuideFlagUnderADigitUidOnly) {
    auto& store = engine::KeyValueStore::current();
    shipPreview("101")->close();
    EXPECT_TRUE(store.getBool("ud_guide_flag_for_painting7"));

    fill({{"user", {{"uid", "7/../x"}, {"level", 55}}}});
    // Drops the lines of the first opening, so the one found below belongs to the second.
    logged.clear();
    shipPreview("101");
    EXPECT_FALSE(store.contains("ud_guide_flag_for_painting7/../x"));
    EXPECT_TRUE(loggedLineWith("the paint guide flag is not stored"));
}

}  // namespace
}  // namespace painting_test
