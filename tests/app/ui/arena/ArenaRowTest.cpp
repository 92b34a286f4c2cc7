// The arena ladder's rows: rank, plate, ship, names and countdown as drawn, and the fight chain that a tap
// starts, with its confirmation box.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/arena/ArenaBuyItemDialog.h"
#include "app/ui/arena/ArenaListViewCellUi.h"
#include "app/ui/arena/ArenaMsgBoxContentUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Builds ladder rows from JSON entries, reads back what they draw, and taps them to follow the
// path from a refusal or a question box to the command that is sent. Every test but the countdown
// one first calls arena with the own rank, two of them also with 0 fights left, because rows and
// box bodies take those values from there. The helpers find a node by its base name through
// sideNode, so the same checks serve left and right rows. In the last test the order matters: the
// first box must be closed before a second tap opens another.
class ArenaRowTest : public ArenaTest {
  protected:
    // Positions count from 1. The defaults, 1 of 5, give a left row that is not the last, so tests
    // that care about the side or the line below must pass their own.
    std::shared_ptr<ArenaListViewCellUi> row(const json& entry, int position = 1, int count = 5) {
        return show<ArenaListViewCellUi>(entry, position, count);
    }
    static std::string text(const ArenaListViewCellUi& cell, const std::string& base) {
        auto* label = dynamic_cast<engine::Label*>(cell.sideNode(base));
        return label ? label->string() : "<none>";
    }
    // A missing node counts as not shown, so false does not tell a hidden node from an absent one.
    static bool shown(const ArenaListViewCellUi& cell, const std::string& base) {
        return cell.sideNode(base) && cell.sideNode(base)->isVisible();
    }
    // Tries the digit sprite, then the font label, both beside lbRank under its parent, and last
    // lbRank itself. The form goes before the value, so rank 4 drawn as plain text gives "text 4"
    // and fails against "font 4".
    static std::string rankShown(const ArenaListViewCellUi& cell) {
        engine::Node* parent = cell.sideNode("lbRank")->parent();
        if (auto* digits = parent->getChildByName<engine::Sprite>(ArenaListViewCellUi::kRankSpriteName))
            return "picture " + digits->pictureName();
        if (auto* font = parent->getChildByName<engine::Label>(ArenaListViewCellUi::kRankFontName))
            return "font " + font->string();
        return shown(cell, "lbRank") ? "text " + text(cell, "lbRank") : "nothing";
    }
    static std::string plate(const ArenaListViewCellUi& cell) {
        return dynamic_cast<engine::ImageView*>(cell.sideNode("infoBack"))->pictureName();
    }
    // Null when no dialog is open and also when the top one is of another type. The pointer owns
    // nothing, so it is fetched again after each tap.
    static CommonMsgBoxDialog* box() {
        return dynamic_cast<CommonMsgBoxDialog*>(BaseDialog::topDialog().get());
    }
};

TEST_F(ArenaRowTest, TheRankShowsAsDigitPicturesTheArenaFontOrPlainText) {
    // The ranks stand on both sides of each change of form: 3 and 4 between pictures and font, 99
    // and 100 between font and plain text.
    const std::pair<long long, std::string> cases[] = {
        {1, "picture ccs/UiImages/common/battle_img_shuzi01.webp"},
        {2, "picture ccs/UiImages/common/battle_img_shuzi02.webp"},
        {3, "picture ccs/UiImages/common/battle_img_shuzi03.webp"},
        {4, "font 4"},
        {99, "font 99"},
        {100, "text 100"},
        {25000, "text 25000"},
    };
    arena(300);
    for (const auto& [rank, expected] : cases) {
        auto cell = row(playerRival(rank));
        EXPECT_EQ(rankShown(*cell), expected) << rank;
        cell->setRank(rank);
        EXPECT_EQ(rankShown(*cell), expected) << rank << " drawn again replaces the first";
    }
}

TEST_F(ArenaRowTest, ThePlateFollowsTheSectionOfTheRank) {
    arena(300);
    // Rank 20 is the last with plate 01 and 21 has 02. Rank 0 must share plate 04 with 1001,
    // although as a number it lies below 20.
    const std::pair<long long, const char*> cases[] = {{20, "01"}, {21, "02"}, {1001, "04"}, {0, "04"}};
    for (const auto& [rank, plateNumber] : cases)
        EXPECT_EQ(plate(*row(playerRival(rank))),
                  std::string("ccs/UiImages/commonBg/commonBg_section_") + plateNumber + ".png")
            << rank;
}

TEST_F(ArenaRowTest, APlayerRowShowsItsHighestSlotsShipAndTheRefitRules) {
    arena(300);
    auto cell = row(playerRival(41));
    EXPECT_EQ(text(*cell, "Name"), "Kestrel");
    EXPECT_EQ(text(*cell, "Level"), "Level:31");
    EXPECT_EQ(text(*cell, "Number2"), getlocal("integral") + "45000");
    // Slots 1, 3 and 6: the ship of slot 6, quality 5 at refit 3.
    EXPECT_EQ(text(*cell, "ShipName"), getlocal("tank10100") + "+3");
    EXPECT_EQ(cell->sideNode("ShipName")->color(), getQualityColor(5));

    json topRefit = playerRival(41);
    // Index 2 is the third listed troop, the one in slot 6, whose ship the row shows. Changing
    // either of the others would not reach the text.
    topRefit[0]["troops"][2]["tank"]["clv"] = 6;
    cell = row(topRefit);
    EXPECT_EQ(text(*cell, "ShipName"), getlocal("tank10100")) << "no suffix at refit 6";
    EXPECT_EQ(cell->sideNode("ShipName")->color(), getQualityColor(6));
}

TEST_F(ArenaRowTest, AComputerRivalIsNamedByItsNumberWithItsTableLevelAndFirstShip) {
    arena(300);
    auto cell = row(npcRival(12, 40));
    EXPECT_EQ(cell->cellInfoName(), getlocal("arena_npc_12"));
    // The equality above would also hold if both sides came out as "**", so that value is ruled
    // out separately.
    EXPECT_NE(cell->cellInfoName(), "**");
    EXPECT_EQ(text(*cell, "Level"), "Level:20");
    EXPECT_EQ(text(*cell, "Number2"), getlocal("integral") + "45216");
    EXPECT_FALSE(text(*cell, "ShipName").empty()) << "the ship of the rival's first slot";
}

TEST_F(ArenaRowTest, SidesAlternateAndOnlyTheOwnRowCarriesBadgeAndCountdown) {
    arena(45);
    auto first = row(playerRival(40), 1, 2);
    EXPECT_EQ(first->flipText(), "left");
    EXPECT_TRUE(first->field("leftPanel")->isVisible());
    EXPECT_FALSE(first->field("rightPanel")->isVisible());
    EXPECT_TRUE(shown(*first, "Arrow"));
    EXPECT_FALSE(shown(*first, "MyRank"));
    EXPECT_FALSE(shown(*first, "Time"));

    json own = playerRival(45, "Admiral");
    // A second element of 3 and a closing "myrank" turn a rival's entry into the own row.
    own[1] = 3;
    own.push_back("myrank");
    // Position 2 of 2 is both a right row and the last one, so the flip and the missing line are
    // checked together.
    auto last = row(own, 2, 2);
    EXPECT_EQ(last->flipText(), "right");
    EXPECT_FALSE(shown(*last, "Arrow")) << "no line under the last row";
    EXPECT_TRUE(last->isMyCell());
    EXPECT_TRUE(shown(*last, "MyRank"));
    EXPECT_EQ(text(*last, "Time"), getlocal("arena_resetTime", {formatSecond(3600)}));
}

TEST_F(ArenaRowTest, TheCountdownRunsToTheNextTenAtNight) {
    const double midnight = static_cast<double>(get0ClockTs(static_cast<double>(kNow)));
    // The reset is at 22:00, second 79200 of the day. At that second 0 is left; one second later
    // the count runs to the next day, 86400 - 1 = 86399. At 86399 one second of the day remains,
    // plus 79200.
    const std::pair<double, long long> cases[] = {
        {79200 - 30, 30}, {79200, 0}, {79201, 86399}, {0, 79200}, {86399, 79201}};
    for (const auto& [time, left] : cases)
        EXPECT_EQ(ArenaListViewCellUi::secondsToReset(midnight + time), left) << time;
}

TEST_F(ArenaRowTest, TheOwnRowRefusesAFightEvenWithNoFightsLeft) {
    // With no fights left as well, the order of the checks shows: the own row must be refused
    // before tokens are offered, or the token dialog would be on top.
    arena(45, 0);
    json own = playerRival(45, "Admiral");
    own[1] = 3;
    own.push_back("myrank");
    auto cell = row(own);
    ASSERT_TRUE(tap(*cell, "actionButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("arena_rank_cannot_self")});
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);
}

TEST_F(ArenaRowTest, NoFightsLeftOpensTheChallengeTokenDialog) {
    arena(45, 0);
    ASSERT_TRUE(tap(*row(playerRival(40)), "actionButton"));
    EXPECT_NE(std::dynamic_pointer_cast<ArenaBuyItemDialog>(BaseDialog::topDialog()), nullptr);
    EXPECT_TRUE(commands().empty());
}

TEST_F(ArenaRowTest, TheConfirmationSaysWhetherAWinTakesTheRankAndItsFightButtonAttacks) {
    struct Case {
        long long own, rival;
        std::string rankLine;
    };
    // A smaller number is the better rank: from 20, beating 12 takes rank 12 while beating 25
    // changes nothing. An own rank of 0 promises no change even against 12.
    const Case cases[] = {
        {20, 12, getlocal("arena_fight_tip_str", {12})},
        {20, 25, getlocal("arena_rank_not_change")},
        {0, 12, getlocal("arena_rank_not_change")},
    };
    for (const Case& c : cases) {
        // The own rank is not an argument of the body, so it has to be set before the body is
        // made.
        arena(c.own);
        auto body = BaseUi::make<ArenaMsgBoxContentUi>("Kestrel", 31, c.rival, 100);
        auto* rank = body->field<engine::Label>("lbRank");
        ASSERT_NE(labelRich(*rank), nullptr);
        EXPECT_EQ(labelRich(*rank)->text(), c.rankLine) << c.own << " / " << c.rival;
    }
    // The name is itself a colour tag. Put through the rich text parser, it would no longer appear
    // letter for letter.
    auto body = BaseUi::make<ArenaMsgBoxContentUi>("[txt c3b:1,2,3 val:x]", 31, 12, 100);
    EXPECT_EQ(body->field<engine::Label>("lbName")->string(), "[txt c3b:1,2,3 val:x]")
        << "a player's name stays plain text";
    EXPECT_EQ(body->field<engine::Label>("lbLevel")->string(), "Lv.31");
    EXPECT_EQ(labelRich(*body->field<engine::Label>("lbGetJifen"))->text(),
              getlocal("integral") + ":[txt c3b:0,255,0 val:100]");
    EXPECT_EQ(labelRich(*body->field<engine::Label>("lbGetRongyu"))->text(),
              getlocal("honour") + ":[txt c3b:0,255,0 val:150]");

    arena(20);
    auto cell = row(npcRival(7, 12));
    ASSERT_TRUE(tap(*cell, "actionButton"));
    runFor(0.5);
    ASSERT_NE(box(), nullptr);
    ASSERT_TRUE(touch.tap(box()->getButtonByIndex(2)));
    EXPECT_EQ(box(), nullptr) << "cancel closes the box";
    EXPECT_TRUE(commands().empty()) << "and sends nothing";

    ASSERT_TRUE(tap(*cell, "actionButton"));
    runFor(0.5);
    ASSERT_NE(box(), nullptr);
    // The row leaves the scene and the test drops its handle while the box is still open, so the
    // fight button has to work from the rank it was given earlier.
    cell->removeFromParent();
    cell.reset();
    ASSERT_TRUE(touch.tap(box()->getButtonByIndex(1)));
    ASSERT_EQ(commands(), std::vector<std::string>{"arena.arenachallenge"})
        << "the row's values, not the row";
    EXPECT_EQ(sent().back()["params"]["cRank"], 12);
}

}  // namespace
}  // namespace arena_test
