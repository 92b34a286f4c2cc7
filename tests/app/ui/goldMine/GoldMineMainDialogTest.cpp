// The gold mine's main screen and its slots: the search with and without the radar overlay, the slots it
// fills and hides, the search wait that outlives the screen, the cooldown row, the purchase of tries, the
// clearing of the cooldown, the log badge and a reply that comes after the screen closed.

#include <gtest/gtest.h>

#include "GoldMineFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Misc.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/goldMine/GoldMineAttackDialog.h"
#include "app/ui/goldMine/GoldMineBuildUi.h"
#include "app/ui/goldMine/GoldMineMainDialog.h"
#include "engine/scene/Sprite.h"

namespace gold_mine_test {
namespace {

using nlohmann::json;

// Plays the gold mine's main screen and its slots against the fake server, the server clock and
// the models. A search fills the slots from 2 on with records like the one below; a refreshed
// search holds its reply back behind an overlay first. Countdowns, tries and badges are read again
// from the models on a frame, so the tests change the clock or a model, run a frame and then look.
// The uid goes into the name and the gold, so a slot's texts tell which record it shows.
json opponent(int uid, int country = 1) {
    return {{"uid", uid},         {"server_id", 3},   {"nickname", "Rival" + std::to_string(uid)},
            {"country", country}, {"pic", 5},         {"hadGold", 50000 + uid},
            {"level", 50},        {"warpoint", 9000}, {"mygname", "Sharks"},
            {"mygpic", 9}};
}

class GoldMineMainTest : public GoldMineTest {
  protected:
    // The screen with its opening search answered by `list`, and its first frames run.
    std::shared_ptr<GoldMineMainDialog> open(const json& list = json::array()) {
        // Showing the screen sends a search by itself. It is answered here, so that a test's own
        // search starts with no other one open.
        auto screen = BaseUi::make<GoldMineMainDialog>();
        screen->show();
        runFrames(1);
        answer({{"minesTab", list}});
        runFor(0.3);
        return screen;
    }
    // Starts at slot 2, the first that a search fills; slot 1 is left out because it takes no
    // opponent.
    static std::vector<bool> opponentsShown(GoldMineMainDialog& screen) {
        std::vector<bool> out;
        for (int slot = 2; slot <= GoldMineMainDialog::kSlots; ++slot)
            out.push_back(screen.slot(slot)->isVisible());
        return out;
    }
};

// The two searches differ in their refresh flag. The opening one is sent with false and its reply
// is drawn at once without an overlay. The button sends true, and its reply waits about two
// seconds: after 1.9 s the old four opponents still stand, and after 2.1 s the new ones have
// replaced them.
TEST_F(GoldMineMainTest, OpeningSearchFillsAtOnceAndARefreshedSearchWaitsForTheOverlay) {
    auto screen = BaseUi::make<GoldMineMainDialog>();
    screen->show();
    runFrames(1);
    ASSERT_EQ(commands(), std::vector<std::string>{"minegold.searchgold"});
    EXPECT_EQ(lastRequest()["params"]["refresh"], false);
    answer({{"minesTab", {opponent(1), opponent(2), opponent(3), opponent(4)}}});
    EXPECT_EQ(screen->searchLayer(), nullptr);
    EXPECT_EQ(opponentsShown(*screen), (std::vector<bool>{true, true, true, true}));

    runFor(0.3);
    ASSERT_TRUE(tap(*screen, "searchButton"));
    EXPECT_EQ(lastRequest()["params"]["refresh"], true);
    // An empty object in the list counts as no opponent, so it hides its slot just as a missing
    // entry does.
    answer({{"minesTab", {opponent(7), json::object()}}});
    ASSERT_NE(screen->searchLayer(), nullptr);
    runFor(1.9);
    EXPECT_EQ(opponentsShown(*screen), (std::vector<bool>{true, true, true, true}))
        << "still behind the overlay";
    runFor(0.2);
    EXPECT_EQ(screen->searchLayer(), nullptr);
    EXPECT_EQ(opponentsShown(*screen), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(screen->slot(2)->data()["uid"], 7);

    // A reply without minesTab is no empty result: the slots keep what they showed instead of
    // being cleared.
    screen->searchGoldUser(std::nullopt);
    answer(json::object());
    EXPECT_EQ(opponentsShown(*screen), (std::vector<bool>{true, false, false, false})) << "no minesTab";
}

// The button shows the search time plus 3 minus the server time, for as long as that is not
// negative. Right after the tap it reads 3S, three seconds later 0S, and one second after that the
// normal title returns.
TEST_F(GoldMineMainTest, SearchWaitCountsDownAndOutlivesTheScreen) {
    auto screen = open();
    EXPECT_EQ(title(*screen, "searchButton"), getlocal("longMarch_goldMineSearch"));
    ASSERT_TRUE(tap(*screen, "searchButton"));
    runFrames(1);
    EXPECT_EQ(title(*screen, "searchButton"), "3S");
    base().serverTime = kNow + 3;
    runFrames(1);
    EXPECT_EQ(title(*screen, "searchButton"), "0S");
    base().serverTime = kNow + 4;
    runFrames(1);
    EXPECT_EQ(title(*screen, "searchButton"), getlocal("longMarch_goldMineSearch"));

    // The time of the search is kept in Misc and not in the screen, so a new screen goes on
    // counting: a search at +4 seen at +5 leaves 4 + 3 - 5 = 2 seconds.
    Misc::instance().setGoldMineSearchTime(static_cast<double>(kNow + 4));
    screen->close();
    base().serverTime = kNow + 5;
    auto again = open();
    EXPECT_EQ(title(*again, "searchButton"), "2S");
}

// The cooldown of 125 s is split into 2 minutes and 5 seconds for its text. The clock and the flag
// then change while the screen is open, and one frame is enough for the row and the red point to
// go.
TEST_F(GoldMineMainTest, CooldownRowTriesAndLogBadgeFollowTheModels) {
    setMine(json::object(), {{"atime", kNow + 125}});
    Player::instance().set("flags", {{"minegoldlogredtip", 1}});
    auto screen = open();
    EXPECT_TRUE(shown(*screen, "robInfoPanel"));
    EXPECT_EQ(text(*screen, "labelRobInfo2"), getlocal("goldMineRobInfo2", {"2", "5"}));
    EXPECT_EQ(text(*screen, "labelRobInfo4"), getlocal("goldMineRobInfo4", {7, 10}));
    EXPECT_EQ(text(*screen, "labelGold"), utilsNumTranslateThousand(1234567));
    EXPECT_TRUE(shown(*screen, "SeeRedPoint"));

    // The cooldown ends in the very second of atime, so the row is already gone when the clock
    // reaches it.
    base().serverTime = kNow + 125;
    Player::instance().set("flags", {{"minegoldlogredtip", 0}});
    runFrames(1);
    EXPECT_FALSE(shown(*screen, "robInfoPanel"));
    EXPECT_FALSE(shown(*screen, "SeeRedPoint"));
}

// At the fixture's VIP level 3 the cap is three bought tries. With three bought the tap is
// refused, with one bought the stepper allows 3 - 1 = 2 more at 5 gems each, and without an info
// record it is refused with the same toast as at the cap.
TEST_F(GoldMineMainTest, BuyingTriesStopsAtTheVipCapAndWithoutARecord) {
    auto screen = open();
    const struct {
        json info;
        std::optional<long long> limit;
    } cases[] = {{{{"buyNum", 3}}, std::nullopt}, {{{"buyNum", 1}}, 2}, {nullptr, std::nullopt}};
    for (const auto& c : cases) {
        // The model is written directly here, because setMine would put its default info back into
        // the record.
        if (c.info.is_null())
            GoldMine::instance().update({{"level", 2}});
        else
            setMine(json::object(), c.info);
        ASSERT_TRUE(tap(*screen, "buyRobButton"));
        // After a refusal the main screen is still on top, so the cast gives null.
        auto buy = std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::topDialog());
        if (!c.limit) {
            EXPECT_EQ(buy, nullptr) << c.info.dump();
            EXPECT_EQ(lastToast(), getlocal("limitMaxNum"));
            continue;
        }
        ASSERT_NE(buy, nullptr);
        ASSERT_NE(buy->stepper(), nullptr);
        EXPECT_EQ(buy->stepper()->params().limit, *c.limit);
        EXPECT_EQ(buy->stepper()->params().price, 5);
        buy->close();
        runFrames(1);
    }
}

// Clearing costs 5 gems here. With 4 the tap ends in a toast and no box opens; with exactly 5 it
// goes on to the confirming box.
TEST_F(GoldMineMainTest, ClearingTheCooldownNeedsItsGemPrice) {
    setMine(json::object(), {{"atime", kNow + 60}});
    auto screen = open();
    Player::instance().update({{"gem", 4}});
    ASSERT_TRUE(tap(*screen, "resetRobButton"));
    EXPECT_EQ(lastToast(), getlocal("notEnoughtGem"));
    EXPECT_EQ(BaseDialog::topDialog()->className(), "GoldMineMainDialog");
    Player::instance().update({{"gem", 5}});
    ASSERT_TRUE(tap(*screen, "resetRobButton"));
    EXPECT_EQ(BaseDialog::topDialog()->className(), "CommonDialog");
}

// The test still holds the closed screen, so the late reply has a live object to reach. It must
// neither raise the overlay nor write the slots, and slot 2 keeps opponent 1.
TEST_F(GoldMineMainTest, SearchReplyAfterTheScreenClosedIsDropped) {
    auto screen = open(json::array({opponent(1)}));
    screen->searchGoldUser(true);
    screen->close();
    answer({{"minesTab", {opponent(2), opponent(3)}}});
    EXPECT_EQ(screen->searchLayer(), nullptr);
    EXPECT_EQ(screen->slot(2)->data()["uid"], 1);
}

class GoldMineSlotTest : public GoldMineTest {};

// Collection opens 14400 s after gettime. Set 14400 - 3725 s back, it leaves 3725 s, which is 1 h,
// 2 min and 5 s. The protection of 1800 s has its own format without hours.
TEST_F(GoldMineSlotTest, OwnSlotCountsDownCollectionAndProtection) {
    setMine({{"uat", kNow + 1800}}, {{"gettime", kNow - 14400 + 3725}});
    auto own = show<GoldMineBuildUi>(true);
    runFrames(1);
    EXPECT_EQ(text(*own, "labelTime"), "01:02:05");
    EXPECT_EQ(text(*own, "labelValue"), getlocal("goldMineCanHarvest"));
    EXPECT_EQ(text(*own, "labelAegis"), getlocal("goldMineAegisDesc", {"30:00"}));
    EXPECT_TRUE(shown(*own, "labelBg"));

    // At the end of the wait the time label goes and the remaining text moves to the middle of the
    // slot. The shorter protection has run out by then as well.
    base().serverTime = kNow + 3725;
    runFrames(1);
    EXPECT_EQ(text(*own, "labelTime"), "(hidden)");
    auto* value = own->field<engine::Label>("labelValue");
    EXPECT_EQ(value->string(), getlocal("goldMineCanReceive"));
    EXPECT_DOUBLE_EQ(value->position().x, GoldMineBuildUi::kSlotWidth / 2);
    EXPECT_DOUBLE_EQ(value->anchorPoint().x, 0.5);
    EXPECT_FALSE(shown(*own, "aegisPanel"));
    EXPECT_FALSE(shown(*own, "labelBg"));

    // The own slot ignores an opponent's record, so a search result cannot overwrite it.
    own->updateShow(opponent(1));
    EXPECT_TRUE(own->data().empty());
}

// A slot is reused for one record after another. Country 4 has no tint, so the red of country 1
// stays, while name, gold and portrait follow the new record.
TEST_F(GoldMineSlotTest, OpponentSlotShowsTheLastRecordAndKeepsTheTintForAnUnknownCountry) {
    auto slot = show<GoldMineBuildUi>(false);
    slot->updateShow(opponent(1, 1));
    const engine::Color3B red = slot->field("spriteHeadBg")->color();
    EXPECT_EQ(red, (engine::Color3B{255, 0, 0}));
    json other = opponent(2, 4);
    // A portrait that is no number falls back to picture 1 and does not end up in the file path.
    other["pic"] = "../../x";
    slot->updateShow(other);
    EXPECT_EQ(slot->field("spriteHeadBg")->color(), red);
    EXPECT_EQ(text(*slot, "labelName"), "Rival2");
    EXPECT_EQ(text(*slot, "goldLabel"), "50002");
    EXPECT_EQ(slot->field<engine::Sprite>("spriteHeadIcon")->pictureName(),
              "ccs/BigImages/userIcon/pic1.webp")
        << "a portrait that is no number";
    ASSERT_TRUE(tap(*slot, "mainButton"));
    auto attack = std::dynamic_pointer_cast<GoldMineAttackDialog>(BaseDialog::topDialog());
    ASSERT_NE(attack, nullptr);
    // The tap passes on the record drawn last, and without a fight key, so it opens a plain
    // plunder.
    EXPECT_EQ(attack->showUserData()["uid"], 2);
    EXPECT_FALSE(attack->revengeKey());
}

}  // namespace
}  // namespace gold_mine_test
