// The contest's outcome: the alliance tab (champion, further places, empty places and no ranking), the
// player tab (places filled or hidden, the portrait background, the board button) and the result card
// (a bye, and the close that ends the bracket).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceFixture.h"
#include "app/ui/allianceContest/AllianceContestRank2Ui.h"
#include "app/ui/allianceContest/AllianceContestRankCellUi.h"
#include "app/ui/allianceContest/AllianceContestResultDialog.h"
#include "app/ui/allianceContest/AllianceContestRnak1UI.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Checks how the contest's outcome is shown: the alliance tab and its cells, the player tab and
// the result card. The alliance tab reads entries in the bracket's array form, where the position
// in "listrank" is the place and zone 0 marks an empty place; the player tab reads keyed objects
// from "personrank". A tab without any ranking hides its content and shows the empty text. Closing
// the result card sets the battleEnd flag in the AllianceContest singleton.
json entry(long long zid, const std::string& name) {
    return json::array({1, 8001, zid, 6, 0, name, 3, 24, 0, "Admiral"});
}

// The country picks the portrait's background. It is the one field besides the name that a test
// varies, with 2 as the default.
json player(const std::string& name, json country = 2) {
    return {{"zid", 3}, {"mygname", "Loopback Fleet"}, {"name", name}, {"stars", 12},
            {"pic", 5}, {"country", country}};
}

class AllianceContestRankTest : public alliance_test::AllianceScreenTest {
  protected:
    static std::string text(BaseUi& ui, const std::string& name) {
        auto* label = ui.field<engine::Label>(name);
        return label ? label->string() : "(none)";
    }
    static bool shown(BaseUi& ui, const std::string& name) {
        auto* node = ui.findField(name);
        return node && node->isVisible();
    }
    // Looks the label up by name among the root panel's children and returns false when the panel
    // or the label is missing, so it also serves to check that no empty text is there.
    static bool showsEmptyText(BaseUi& ui) {
        auto* root = ui.findField("rootPanel");
        auto* empty = root ? dynamic_cast<engine::Label*>(root->getChildByName("emptyLabel")) : nullptr;
        return empty && empty->string() == getlocal("alliancebossnillab");
    }
    // Gives null both for a missing node and for a node of another type, so a test asserts the
    // result before using it.
    static AllianceContestRankCellUi* cell(BaseUi& ui, int place) {
        return dynamic_cast<AllianceContestRankCellUi*>(
            ui.findField("a" + std::to_string(place) + "_AllianceContestRankCellUI"));
    }
};

TEST_F(AllianceContestRankTest, TheChampionStandsInFrontAndEmptyPlacesShowNoOpponent) {
    // The first entry fills the champion's own labels and the others go to the cells by place. The
    // second has zone 0, so place 2 stays empty although the list goes on after it.
    auto tab = show<AllianceContestRank2Ui>(
        1, json{{"listrank", json::array({entry(3, "Loopback Fleet"), entry(0, ""), entry(4, "Harbour")})}});
    EXPECT_EQ(text(*tab, "AllianceName1"), "Loopback Fleet");
    EXPECT_EQ(text(*tab, "Zid1"), getlocal("rank_server", {"3"}));
    EXPECT_EQ(text(*tab, "AllianceLeadName1"), getlocal("allianceContest_Lead", {"Admiral"}));
    EXPECT_EQ(text(*tab, "AllianceLeadName1_Copy"), getlocal("allianceContest_UserNumber", {"24"}));
    EXPECT_LT(tab->findField("Zid1")->position().x, tab->findField("AllianceName1")->position().x);
    EXPECT_EQ(text(*tab, "Rank6Lable"), getlocal("allianceContest_Arank_6"));
    ASSERT_NE(cell(*tab, 2), nullptr);
    // This label has two uses: it shows the member count of a filled place and the text for no
    // opponent in an empty one.
    EXPECT_EQ(text(*cell(*tab, 2), "AllianceLeadNmae_Copy"), getlocal("allianceContest_noOpponent"));
    EXPECT_EQ(text(*cell(*tab, 2), "Zid"), "");
    EXPECT_EQ(text(*cell(*tab, 3), "AllianceNmae"), "Harbour");
    // The list has only three entries, so place 16 has none at all and must look the same as the
    // zone 0 place.
    ASSERT_NE(cell(*tab, 16), nullptr);
    EXPECT_EQ(text(*cell(*tab, 16), "AllianceLeadNmae_Copy"), getlocal("allianceContest_noOpponent"));
    EXPECT_TRUE(shown(*tab, "randScrollView"));
    EXPECT_FALSE(showsEmptyText(*tab));

    auto none = show<AllianceContestRank2Ui>(1, json::object());
    EXPECT_FALSE(shown(*none, "randScrollView"));
    EXPECT_TRUE(showsEmptyText(*none));
}

TEST_F(AllianceContestRankTest, ACellDrawsAgainFromItsNewEntry) {
    auto place = show<AllianceContestRankCellUi>(entry(0, ""));
    // Goes from empty to filled on the same cell, so the text for no opponent must give way to the
    // member count.
    place->setData(entry(5, "Harbour"));
    EXPECT_EQ(text(*place, "AllianceLeadNmae_Copy"), getlocal("allianceContest_UserNumber", {"24"}));
    auto* lead = place->findField("AllianceLeadNmae");
    // The count stands a fixed gap behind the right edge of the leader's name. That edge is x plus
    // the part of the width right of the anchor: at x 200, with width 100 and anchor 0.5, it is
    // 250. Because the width depends on the text, the position has to be worked out again for each
    // new entry.
    EXPECT_NEAR(place->findField("AllianceLeadNmae_Copy")->position().x,
                lead->position().x + lead->contentSize().width * (1 - lead->anchorPoint().x) +
                    AllianceContestRankCellUi::kCountGap,
                0.01);
}

TEST_F(AllianceContestRankTest, ThePlayerTabFillsThePlacesItHasAndHidesTheRest) {
    // Two players for three places: the first has country 2 and the second country 7.
    auto tab = show<AllianceContestRnak1UI>(
        2, json{{"personrank", {{"list", json::array({player("Ada"), player("Bo", 7)})}}}});
    EXPECT_EQ(text(*tab, "rankNumber1"), "Ada");
    EXPECT_EQ(text(*tab, "countryNumber2"), getlocal("allianceRandUserStart") + "12");
    EXPECT_TRUE(shown(*tab, "firstHonourSp"));
    // Only the start of the path is compared, so the check holds whatever follows the country's
    // number.
    EXPECT_EQ(tab->field<engine::ImageView>("UserSpBgImage1")
                  ->pictureName()
                  .find("ccs/BigImages/userHead/PersonalInformationCharacter2"),
              0u);
    // The second player is shown, but country 7 gets no background, so the image is hidden by
    // itself and not with the whole place.
    EXPECT_FALSE(shown(*tab, "UserSpBgImage2"));
    // A place without a player must hide all its parts, or the layout's own texts and pictures
    // would remain on screen.
    for (const char* name : {"rankNumber3", "countryNumber3", "UserSp3", "No3Sprite", "UserSpBgImage3",
                             "Zid3", "allianceName3", "start3", "RankSp3"})
        EXPECT_FALSE(shown(*tab, name)) << name;

    auto empty = show<AllianceContestRnak1UI>(2, json{{"personrank", {{"list", json::array()}}}});
    EXPECT_FALSE(shown(*empty, "firstHonourSp"));
    EXPECT_FALSE(shown(*empty, "rankNumber1"));
    EXPECT_TRUE(showsEmptyText(*empty));

    tap(*tab, "rankButton");
    ASSERT_EQ(commands().back(), "topalliancebattle.getabattlerank");
    answer({{"listrank", json::array()}});
    // The board gets the reply handed on unchanged as its third argument, even when its ranking is
    // empty.
    EXPECT_EQ(opened.back(), "RankDialog [7,1,{\"listrank\":[]}]");
}

TEST_F(AllianceContestRankTest, AByeResultShowsNoOpponentAndClosingEndsTheBracket) {
    // The second side is an empty object, which stands for a bye.
    auto card = BaseUi::make<AllianceContestResultDialog>(
        json{{"name", "Loopback Fleet"}, {"stars", 30}, {"sucess", 9}, {"fail", 1}, {"zid", 3}, {"pic", 2}},
        json::object(), nullptr);
    card->show();
    runFrames(1);
    EXPECT_EQ(text(*card, "Name1"), "Loopback Fleet");
    EXPECT_EQ(text(*card, "Zid1"), "(" + getlocal("rank_server", {"3"}) + ")");
    EXPECT_EQ(text(*card, "winNum1"), "9");
    // The missing side's numbers read "0", while its name and zone are blank and no portrait is
    // added to its image.
    for (const char* name : {"StartNum2", "winNum2", "loseNum2"})
        EXPECT_EQ(text(*card, name), "0") << name;
    EXPECT_EQ(text(*card, "Name2"), "");
    EXPECT_EQ(text(*card, "Zid2"), "");
    EXPECT_EQ(text(*card, "NoDataLable"), getlocal("allianceContest_noOpponent"));
    EXPECT_TRUE(card->findField("Image2")->children().empty());
    card->closeButtonClick();
    // The open bracket dialog watches this flag: it closes once the flag is set and clears it
    // again.
    EXPECT_TRUE(AllianceContest::instance().getbattleEnd());
}

}  // namespace
