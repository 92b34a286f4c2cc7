// Where a blueprint's pieces drop: the order of the sources, each row's titles and open state by the
// campaign's progress and today's attacks, the jump to the campaign screen, and the head's piece count.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Challenge.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPieceJumpCellUi.h"
#include "app/ui/camp/CampPieceJumpDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Each test starts from blueprint row "1", whose drop list mixes open, closed and malformed
// sources, and from fixed campaign progress. `open` builds the dialog from that state and `row`
// reaches into its list. Later pushes through `Challenge` or `fill` check that an open dialog
// follows the models. The campaign screen is replaced by a stub, so a jump shows up as an entry in
// `opened`.
class CampPieceJumpDialogTest : public CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        fill(fleet());
        json row = GameConfigStore::instance().table("paperCfg").get("1");
        // The sources are listed out of order so that sorting shows. Prefix 1 is a normal stage,
        // prefix 2 an elite stage counted from 100000 ("2_2" is stage 100002), and prefix 3 a
        // source without a stage. "x_1" and "7" are not two numbers, so eight entries give six
        // rows.
        row["drop"] = {{"1", "3_1"}, {"2", "1_100201"}, {"3", "2_2"}, {"4", "1_100102"},
                       {"5", "x_1"}, {"6", "2_5"},      {"7", "7"},   {"8", "2_41"}};
        GameConfigStore::instance().set("paperCfg", "1", row);
        // Normal stages up to 100103 and elite stages up to 4 are open.
        Challenge::instance().update(
            {{"jmaxid", "100102"}, {"smaxid", "100003"}, {"jinfo", {{"100102", {3, 4, 0}}}}});
        // Records the arguments of a jump and hands back a bare dialog, so the tests can check
        // what was asked for without building the campaign screen.
        engine::ClassRegistry::instance().add<BaseUi>("ChallengeDialog", [this](const json& args) {
            opened.push_back(args);
            return BaseUi::make<BaseDialog>();
        });
    }
    // The dialog is made for ship type 10100, while its sources and held pieces are keyed by
    // blueprint id "1". The config and progress must be in place before this call.
    std::shared_ptr<CampPieceJumpDialog> open() {
        auto dialog = BaseUi::make<CampPieceJumpDialog>("10100");
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // `index` counts from 1. The result is null for 0, for an index past the end, for a cell that
    // has no child yet and for a child of another class, so callers assert on it before use.
    static CampPieceJumpCellUi* row(CampPieceJumpDialog& dialog, std::size_t index) {
        const auto& cells = dialog.listView()->cells();
        if (index < 1 || index > cells.size() || cells[index - 1]->children().empty()) return nullptr;
        return dynamic_cast<CampPieceJumpCellUi*>(cells[index - 1]->children().front().get());
    }
    static std::string text(BaseUi& row, const char* name) {
        return row.field<engine::Label>(name)->string();
    }

    std::vector<json> opened;
};

TEST_F(CampPieceJumpDialogTest, OpenStagesComeFirstThenNormalBeforeEliteThenTheOtherSources) {
    // Stages 100102 and 2 are open, so they lead, normal before elite. The closed ones follow in
    // the same way, and 3_1 comes last. Plain string order would put "2_41" ahead of "2_5".
    EXPECT_EQ(CampPieceJumpDialog::sortedSources("1"),
              (std::vector<std::string>{"1_100102", "2_2", "1_100201", "2_5", "2_41", "3_1"}))
        << "the entries that are not two numbers are left out";
}

TEST_F(CampPieceJumpDialogTest, EachRowShowsItsSourceAndWhetherItIsOpen) {
    auto dialog = open();
    ASSERT_EQ(dialog->listView()->cells().size(), 6u);
    const engine::Color4B green{40, 219, 114, 255}, red{227, 35, 20, 255};
    // An elite stage's title number goes up every four stages: 2 gives 1, 5 gives 2 and 41 gives
    // 11. The state is today's attacks over the limit, 5 for normal and 3 for elite. Stage 100102
    // reads 4 from `jinfo`, and elite stage 2, which has no entry there, reads 0.
    struct Case {
        std::size_t row;
        std::string title, name, state;
        engine::Color4B colour;
        bool jump;
    } cases[] = {
        {1, getlocal("tankPiece_Wave", {1}) + " " + getlocal("challenge_junior"),
         getlocal("challenge_100102"), "(4/5)", green, true},
        {2, getlocal("tankPiece_Wave", {1}) + " " + getlocal("challenge_senior"),
         getlocal("challenge_100002"), "(0/3)", green, true},
        {3, getlocal("tankPiece_Wave", {1}) + " " + getlocal("challenge_junior"),
         getlocal("challenge_100201"), getlocal("tankPiece_NotOpen"), red, false},
        {4, getlocal("tankPiece_Wave", {2}) + " " + getlocal("challenge_senior"),
         getlocal("challenge_100005"), getlocal("tankPiece_NotOpen"), red, false},
        {5, getlocal("tankPiece_Wave", {11}) + " " + getlocal("challenge_senior"),
         getlocal("challenge_100041"), getlocal("tankPiece_NotOpen"), red, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* cell = row(*dialog, c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(*cell, "labelTitle1"), c.title);
        EXPECT_EQ(text(*cell, "labelName"), c.name);
        EXPECT_EQ(text(*cell, "labelTitle2"), c.state);
        EXPECT_EQ(cell->field<engine::Label>("labelTitle2")->textColor(), c.colour);
        EXPECT_EQ(cell->field("jumpButton")->isVisible(), c.jump);
        EXPECT_FALSE(cell->field("labelInfo")->isVisible());
    }
    // `row` gives null for a cell without content, so the list is scrolled and two frames are run
    // before the last row is read.
    dialog->listView()->jumpToBottom();
    runFrames(2);
    auto* other = row(*dialog, 6);
    ASSERT_NE(other, nullptr);
    // A source with prefix 3 has no stage to name or jump to, so the info label takes the place of
    // the text panel and the button.
    EXPECT_EQ(text(*other, "labelInfo"), getlocal("tankPiece_GetInfo3"));
    EXPECT_FALSE(other->field("textPanel")->isVisible());
    EXPECT_FALSE(other->field("jumpButton")->isVisible());
    EXPECT_FALSE(dialog->opacityEnabled()) << "the screen behind stays undimmed";
}

TEST_F(CampPieceJumpDialogTest, TheJumpHidesOnceTheDaysAttacksAreUsedUp) {
    auto dialog = open();
    auto* stage = row(*dialog, 1);
    ASSERT_NE(stage, nullptr);
    // 5 is the limit itself and 6 lies beyond it, so the button must hide at or above the limit
    // and not just on an exact match. The dialog stays open and picks up each update within a
    // frame.
    for (const int attacks : {5, 6}) {
        SCOPED_TRACE(attacks);
        Challenge::instance().update(
            {{"jmaxid", "100102"}, {"smaxid", "100003"}, {"jinfo", {{"100102", {3, attacks, 0}}}}});
        runFrames(1);
        EXPECT_EQ(text(*stage, "labelTitle2"), "(" + std::to_string(attacks) + "/5)");
        EXPECT_FALSE(stage->field("jumpButton")->isVisible());
        // The tap does land on the row's wide button; it is the row that must decline the jump.
        EXPECT_TRUE(touch.tap(stage->field("cellButton")));
        EXPECT_TRUE(opened.empty()) << "the row offers no jump while its button is hidden";
    }

    Challenge::instance().update({{"jmaxid", "100201"}, {"smaxid", "100003"}});
    runFrames(1);
    // This is still stage 100201. A fresh sort would now place it second, ahead of elite stage 2,
    // so the open list keeps the order it was built with.
    auto* later = row(*dialog, 3);
    EXPECT_EQ(text(*later, "labelTitle2"), "(0/5)") << "clearing a stage opens the next";
    EXPECT_TRUE(later->field("jumpButton")->isVisible());
}

TEST_F(CampPieceJumpDialogTest, AJumpOpensTheCampaignOnceOnTheStagesTab) {
    auto dialog = open();
    ASSERT_TRUE(touch.tap(row(*dialog, 1)->field("jumpButton")));
    ASSERT_TRUE(touch.tap(row(*dialog, 2)->field("cellButton")));
    // Both the jump button and the whole row lead to the campaign. The first argument tells elite
    // from normal, and the second is the full stage id as a string, so elite 2 becomes "100002".
    // Two taps must leave exactly two entries.
    EXPECT_EQ(opened, (std::vector<json>{json::array({false, "100102"}), json::array({true, "100002"})}));
}

TEST_F(CampPieceJumpDialogTest, StagesBeyondTheOpenedCampaignAreNotOpen) {
    // Progress reaches 110501, so progress alone would open that stage. The chapter limit has to
    // close it, which also moves it behind 100101 although it is listed first.
    GameConfigStore::instance().set("gameCfg", "max_chapter", 4);
    json row = GameConfigStore::instance().table("paperCfg").get("1");
    row["drop"] = {{"1", "1_110501"}, {"2", "1_100101"}};
    GameConfigStore::instance().set("paperCfg", "1", row);
    Challenge::instance().update({{"jmaxid", "110501"}});
    auto dialog = open();
    // The local json `row` hides the fixture's helper of that name, hence `this->`.
    auto* beyond = this->row(*dialog, 2);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->pId(), 110501);
    EXPECT_EQ(text(*beyond, "labelTitle2"), getlocal("tankPiece_NotOpen")) << "chapter 2 of one opened";
    EXPECT_EQ(text(*this->row(*dialog, 1), "labelTitle2"), "(0/5)");
}

TEST_F(CampPieceJumpDialogTest, TheHeadFollowsThePiecesHeld) {
    auto dialog = open();
    auto* title = dialog->field<engine::Label>("labelTitle");
    EXPECT_EQ(title->string(), getlocal("tankPiece_Get"));
    auto* name = dialog->field<engine::Label>("labelItemTitle");
    EXPECT_EQ(name->string(), getlocal("tank10100") + getlocal("piece"));
    const auto orange = getQualityColor(5);
    // The quality colour has three channels and the label's colour four, so full alpha is added
    // for the comparison.
    EXPECT_EQ(name->textColor(), (engine::Color4B{orange.r, orange.g, orange.b, 255}));
    EXPECT_EQ(dialog->field<engine::Label>("labelItemNum")->string(), getlocal("tankPiece_Num") + "0/30");
    EXPECT_NE(dynamic_cast<CommonItemCell*>(dialog->field("headPanel")->children().back().get()), nullptr);
    // Pieces are counted under the blueprint id "1", not under the ship type 10100.
    fill({{"paperpieces", {{"info", {{"1", 12}}}}}});
    runFrames(1);
    EXPECT_EQ(dialog->field<engine::Label>("labelItemNum")->string(), getlocal("tankPiece_Num") + "12/30");
}

}  // namespace
}  // namespace camp_test
