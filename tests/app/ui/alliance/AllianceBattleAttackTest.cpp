// The alliance battle's fight screen and its member cards: the log lines and when the log is rebuilt,
// the countdown's two forms, the end of the battle, the cards' texts and the attack's gates.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/AllianceBattle.h"
#include "app/ui/alliance/AllianceBattleAttackDialog.h"
#include "app/ui/alliance/AllianceBattleCellUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// The battle's four bounds in seconds: matching starts a day after opening, the fight 10 hours
// after that, and the end 12 hours after the fight began. Tests choose a phase by placing the
// server clock between two of them.
constexpr long long kOpen = 1767225600;
constexpr long long kMatching = kOpen + 86400;
constexpr long long kFight = kMatching + 36000;
constexpr long long kEnd = kFight + 43200;

// The row's positions carry the meaning: index 2 holds the stars, 3 the attacks, 5 the wins and 6
// the losses. Tests change a row by these indexes, so a new value in the middle would shift them.
json member(long long uid, const char* name, int stars, int attacks, int wins = 0, int losses = 0) {
    return json::array({uid, name, stars, attacks, 1250000, wins, losses, "10100"});
}

// The data is uneven on purpose. The enemy side has no "num" or "tnum", its "pic" is a text, its
// first member has no stars and its second has markup in the name. Several tests copy this object
// and alter one value, so changes here reach them too.
json pairing() {
    return {{"time", json::array({json::array({kOpen, kMatching, kFight, kEnd})})},
            {"ak", 3},
            {"baoming", true},
            {"mainfo",
             {{"name", "Loopback Fleet"},
              {"zid", 1},
              {"aid", 7001},
              {"pic", 7},
              {"stars", 40},
              {"num", 2},
              {"tnum", 6},
              {"mem", json::array({member(42, "Nemo", 20, 2, 2, 1), member(43, "Ahab", 20, 0)})}}},
            {"tainfo",
             {{"name", "Harbour Watch"},
              {"zid", 4},
              {"aid", 8100},
              {"pic", "99"},
              {"stars", 33},
              {"mem",
               json::array({member(900, "Sunk", 0, 6), member(901, "[color=FF0000]Red[/color]", 12, 6)})}}},
            {"logs", json::array({json::array({false, 0, 0, false, kFight + 30, 0, "Sunk", "Nemo", 2})})}};
}

class AllianceBattleAttackTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // One minute into the fight is the default phase, in which attacks are possible. A test
        // that needs another phase moves the clock itself.
        base().serverTime = kFight + 60;
        AllianceBattle::instance().update(pairing());
    }
    std::shared_ptr<AllianceBattleAttackDialog> open() {
        auto dialog = BaseUi::make<AllianceBattleAttackDialog>();
        dialog->show();
        // The lists join the refresh a moment after entering and build their cards then.
        runFor(0.5);
        return dialog;
    }
    // Finds the card inside the list's holder cell for a row counted from 0. A row past the end
    // gives null, so callers assert the result before using it.
    static AllianceBattleCellUi* card(ListView* list, std::size_t row) {
        if (!list || row >= list->cells().size()) return nullptr;
        for (const auto& child : list->cells()[row]->children())
            if (auto* cell = dynamic_cast<AllianceBattleCellUi*>(child.get())) return cell;
        return nullptr;
    }
    // The marker keeps two outcomes apart: "(hidden)" stands for a missing or invisible label,
    // while an empty string means that the label is visible and has no text.
    static std::string text(BaseUi& screen, const char* label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
};

TEST_F(AllianceBattleAttackTest, LogLinesTakeTheirValuesByKindWithNamesEscaped) {
    // The flags at index 0 and 3 differ between the rows and go with the sentence: both false
    // gives alliance_fight4, both true alliance_fight1. The names at 6 and 7 also swap places: the
    // lost line starts with index 6, the won line with index 7.
    const json lost = json::array({false, 0, 0, false, 1, 0, "[b]", "Nemo", 3});
    EXPECT_EQ(AllianceBattleAttackDialog::logLine(lost),
              getlocal("alliance_fight4", {escapeRichText("[b]"), "Nemo", "3"}));
    const json won = json::array({true, 0, 0, true, 1, 0, "Sunk", "Nemo", 2});
    EXPECT_EQ(AllianceBattleAttackDialog::logLine(won), getlocal("alliance_fight1", {"Nemo", "Sunk", "2"}));
    // A row cut off after its first flag must still give a line. The missing second flag counts as
    // false, which leads to alliance_fight3, and the missing names become empty texts.
    EXPECT_EQ(AllianceBattleAttackDialog::logLine(json::array({true})),
              getlocal("alliance_fight3", {"", ""}));
}

TEST_F(AllianceBattleAttackTest, ListsBothSidesInTheListHalvesWithTheirHeaders) {
    auto dialog = open();
    EXPECT_EQ(dialog->field("leftPanel")->contentSize(), (engine::Size{320, 586}));
    EXPECT_EQ(dialog->field("rightPanel")->contentSize(), (engine::Size{320, 586}));
    EXPECT_EQ(dialog->leftList()->cells().size(), 2u);
    EXPECT_EQ(dialog->rightList()->cells().size(), 2u);
    EXPECT_EQ(text(*dialog, "nameLable2"), "Harbour Watch");
    EXPECT_EQ(text(*dialog, "ZidFont2"), getlocal("rank_server", {4}));
    // The counts come from the side's own "num" and "tnum", not from its member rows. The enemy
    // has two rows but neither field, so its header shows 0 of 0.
    EXPECT_EQ(text(*dialog, "leftNumLable"), getlocal("countryBattle_people_count", {2, 6}));
    EXPECT_EQ(text(*dialog, "rightNumLable"), getlocal("countryBattle_people_count", {0, 0}));
    // The stars come from the header field as well: the enemy's rows add up to 0 + 12 = 12, yet
    // the label shows 33.
    EXPECT_EQ(text(*dialog, "StarNumFont2"), "33");
    // Badge 7 is a badge id; the enemy's "99" is none, so its layout picture stays.
    EXPECT_NE(dialog->field<engine::Sprite>("leftAllianceIconSp")->pictureName().find("legion_07"),
              std::string::npos);
    EXPECT_NE(dialog->field<engine::Sprite>("rightAllianceIconSp")->pictureName().find("legion_01"),
              std::string::npos);
    EXPECT_FALSE(dialog->field("downYaZhuPanel")->isVisible());
    EXPECT_FALSE(dialog->field("redPointSp")->isVisible());
}

TEST_F(AllianceBattleAttackTest, CardsShowTheRowsAndTheOwnRow) {
    auto dialog = open();
    auto* own = card(dialog->leftList(), 0);
    ASSERT_NE(own, nullptr);
    // Two wins and one loss are 2 of 3 fights, 66.67 percent, and the fraction is cut off, not
    // rounded. The other member has no fights at all and must show 0% without a division by zero.
    EXPECT_EQ(text(*own, "loseNum"), "66%");
    EXPECT_EQ(text(*own, "warpointNewLable"), utilsNumTranslateThousand(1250000));
    // The background marks the player's own row, so it is visible for Nemo and hidden for Ahab.
    // Cards of the own side have no attack button, and those of the enemy side do.
    EXPECT_TRUE(own->field("cellPanelBg")->isVisible());
    EXPECT_FALSE(own->field("attackButton")->isVisible());
    auto* other = card(dialog->leftList(), 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(text(*other, "loseNum"), "0%");
    EXPECT_FALSE(other->field("cellPanelBg")->isVisible());
    auto* enemy = card(dialog->rightList(), 1);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->field("attackButton")->isVisible());
    // The card shows the name exactly as it came, markup included. This differs from the log
    // lines, which are rich text and therefore need the name escaped.
    EXPECT_EQ(text(*enemy, "nameLable"), "[color=FF0000]Red[/color]");
}

TEST_F(AllianceBattleAttackTest, AttacksOnlyATargetWithStarsWhileThePlayerHasAttacks) {
    auto dialog = open();
    auto* sunk = card(dialog->rightList(), 0);
    ASSERT_NE(sunk, nullptr);
    EXPECT_FALSE(sunk->field<engine::Button>("attackButton")->isBright());
    const auto sent = commands().size();
    // The handler is called directly, because the greyed button must still explain itself: a
    // target with 0 stars gives a toast and sends no command.
    sunk->attackButtonClick();
    EXPECT_EQ(toasts().back(), getlocal("alliance_error_matchingState"));
    EXPECT_EQ(commands().size(), sent);
    auto* target = card(dialog->rightList(), 1);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->field<engine::Button>("attackButton")->isBright());
    target->attackButtonClick();
    ASSERT_EQ(commands().back(), "alliancebattle.abattleattack");
    // The uid comes from the enemy's row, while the server and alliance ids are the "zid" and
    // "aid" of the enemy side. The whole object is compared, so an extra parameter would fail as
    // well.
    EXPECT_EQ(lastRequest()["params"],
              (json{{"defenseUserId", 901}, {"defenseServerId", 4}, {"dallianceId", 8100}}));
    json noAttacks = pairing();
    // Index 3 of the first row is the player's own number of attacks. No frame runs between the
    // update and the click, so the refusal shows that the card reads the model at the click and
    // not a copy from when it was built.
    noAttacks["mainfo"]["mem"][0][3] = 0;
    AllianceBattle::instance().update(noAttacks);
    target->attackButtonClick();
    EXPECT_EQ(toasts().back(), getlocal("alliance_error_maxAttack"));
}

TEST_F(AllianceBattleAttackTest, ARowPastTheRefreshedListShowsNothing) {
    auto dialog = open();
    json shorter = pairing();
    // The dialog was built with two enemy rows and the model now has one. The second card still
    // exists after the frame, so it must cope with an index past the end by emptying its label and
    // hiding its button.
    shorter["tainfo"]["mem"].erase(1);
    AllianceBattle::instance().update(shorter);
    runFrames(1);
    auto* gone = card(dialog->rightList(), 1);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(text(*gone, "nameLable"), "");
    EXPECT_FALSE(gone->field("attackButton")->isVisible());
}

TEST_F(AllianceBattleAttackTest, CountdownIsHiddenWhileMatchingAndTakesTwoFormsInTheFight) {
    base().serverTime = kMatching + 60;
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "TimeFont"), "(hidden)");
    base().serverTime = kEnd - 1800;
    // The tick is called directly, so the label is updated at once for the new clock. With 1800
    // seconds left it takes the minutes and seconds form, 30:00.
    dialog->tick(1);
    EXPECT_EQ(text(*dialog, "TimeFont"), "30:00");
    const auto yellow = dialog->field<engine::Label>("TimeFont")->textColor();
    // 7300 seconds are two hours and 100 seconds, shown as 2 in the hour form. Its colour is
    // compared with that of the short form, so the test depends on the two being different and not
    // on their values.
    base().serverTime = kEnd - 7300;
    dialog->tick(1);
    EXPECT_EQ(text(*dialog, "TimeFont"), getlocal("hour", {2}));
    EXPECT_NE(dialog->field<engine::Label>("TimeFont")->textColor(), yellow);
}

TEST_F(AllianceBattleAttackTest, RebuildsTheLogOnlyWhenTheNewestFightIsNewer) {
    auto dialog = open();
    EXPECT_EQ(dialog->logRebuilds(), 1u);
    EXPECT_EQ(dialog->logList()->cells().size(), 1u);
    // The same log is still in the model, so this tick must not build the list again. The counter
    // shows it, where the number of cells alone would look the same.
    dialog->tick(1);
    EXPECT_EQ(dialog->logRebuilds(), 1u);
    json more = pairing();
    // The log is ordered newest first, so the new fight goes to the front. Its time at index 4,
    // kFight + 90, is later than the kFight + 30 already shown, and that sets off the second
    // build.
    more["logs"].insert(more["logs"].begin(),
                        json::array({true, 0, 0, true, kFight + 90, 0, "Red", "Nemo", 1}));
    AllianceBattle::instance().update(more);
    dialog->tick(1);
    EXPECT_EQ(dialog->logRebuilds(), 2u);
    EXPECT_EQ(dialog->logList()->cells().size(), 2u);
}

TEST_F(AllianceBattleAttackTest, ClosesOnceWithItsToastWhenTheBattleIsOver) {
    auto dialog = open();
    base().serverTime = kEnd + 1;
    // Two ticks run past the end before any frame does, so the dialog may still exist at the
    // second one. It must not show its toast again. The frames afterwards let the closing finish.
    dialog->tick(1);
    dialog->tick(1);
    runFrames(2);
    const auto shown = toasts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), getlocal("worldNpc_ActivityEnd")), 1);
    EXPECT_FALSE(BaseDialog::getDialogForName("AllianceBattleAttackDialog"));
}

TEST_F(AllianceBattleAttackTest, TheLogAreaFoldsBetweenItsTwoHeights) {
    auto dialog = open();
    EXPECT_EQ(dialog->field("logPanel")->contentSize().height, AllianceBattleAttackDialog::logHeightLittle);
    tap(*dialog, "seeLogButton");
    EXPECT_TRUE(dialog->logIsBigArea());
    EXPECT_EQ(dialog->field("logPanel")->contentSize().height, AllianceBattleAttackDialog::logHeightBig);
    // The list has to follow its panel when the area unfolds, staying 16 lower than the panel. The
    // second tap returns the panel to the small height.
    EXPECT_EQ(dialog->logList()->contentSize().height, AllianceBattleAttackDialog::logHeightBig - 16);
    tap(*dialog, "seeLogButton");
    EXPECT_EQ(dialog->field("logPanel")->contentSize().height, AllianceBattleAttackDialog::logHeightLittle);
}

TEST_F(AllianceBattleAttackTest, WithoutAPairingTheListsShowTheirEmptyText) {
    AllianceBattle::instance().clear();
    // The times are put back after the clear so that the fight phase is still known. What is
    // missing is the two sides, and the header labels must then be visible but empty.
    AllianceBattle::instance().update({{"time", pairing()["time"]}});
    auto dialog = open();
    EXPECT_TRUE(dialog->leftList()->cells().empty());
    EXPECT_EQ(text(*dialog, "nameLable"), "");
    EXPECT_EQ(text(*dialog, "ZidFont"), "");
}

TEST_F(AllianceBattleAttackTest, MyLogOpensTheFightLogOfTypeFive) {
    auto dialog = open();
    tap(*dialog, "logButton");
    ASSERT_EQ(commands().back(), "alliancebattle.getmyabattlelog");
    // An empty list is a valid answer and still opens the log dialog. Its name is checked as a
    // prefix, because arguments may follow it.
    answer({{"list", json::array()}});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().rfind("ArenaFightLogDialog", 0), 0u);
    tap(*dialog, "reloadButton");
    EXPECT_EQ(commands().back(), "alliancebattle.abattleinfo");
}

}  // namespace
