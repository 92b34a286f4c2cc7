/*
 * Runs the redeem page, the card page in its exchange and synthesis modes, and the ship icon
 * against the fake socket. A test fills the models with player(), shows a screen, lets frames run
 * and then reads the screen's fields by name. A tap leaves a request that sent() lists, and
 * answer() replies to the latest one, so the tap has to come first. After the reply the test
 * touches no widget: the page itself must pick up the new balances or the new list.
 */
#include <algorithm>

#include "OfficerFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Tank.h"
#include "app/ui/officer/OfficerChangeCellUi.h"
#include "app/ui/officer/OfficerChangeUi.h"
#include "app/ui/officer/OfficerExcSynUi.h"
#include "app/ui/officer/OfficerGeneralACellUi.h"
#include "app/ui/officer/OfficerSelectStarUi.h"
#include "app/ui/officer/OfficerTankIconUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

using nlohmann::json;
using officer_test::OfficerTest;

// The list wraps its content, so the wanted cell is the first child of the list item and not the
// item itself. Returns null for a missing list, an index past the end, an item without children or
// a cell of another type; callers assert on it before dereferencing. The pointer does not own the
// cell.
template <class Cell>
Cell* cellAt(ListView* list, std::size_t index) {
    if (!list || index >= list->cells().size() || list->cells()[index]->children().empty()) return nullptr;
    return dynamic_cast<Cell*>(list->cells()[index]->children().front().get());
}

// True as soon as one wanted id is present, so EXPECT_FALSE on it proves that none of them is
// listed. An empty `wanted` gives false.
bool anyOf(const std::vector<std::string>& ids, const std::vector<std::string>& wanted) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
}

// Ids that must stay out of the redeem list and out of the exchange cards under each star filter.
const std::vector<std::string> kNeverBought = {"5001", "5002", "5003", "5004", "5005",
                                               "5006", "5007", "5008", "5027"};

TEST_F(OfficerTest, TheRedeemPageListsByCatalogueOrderWithThePriceOfEachRowsCurrency) {
    player(55, 1e6, json::object());
    auto page = show<OfficerChangeUi>();
    runFor(0.5);
    const auto& ids = page->shownIds();
    ASSERT_EQ(ids.size(), 43u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 3),
              (std::vector<std::string>{"5009", "5026", "5011"}));
    EXPECT_FALSE(anyOf(ids, kNeverBought));
    EXPECT_EQ(text(*page, "pieceLabel1"), "120");
    EXPECT_EQ(text(*page, "pieceLabel2"), "160");

    auto* first = cellAt<OfficerChangeCellUi>(page->list(), 0);
    ASSERT_NE(first, nullptr);
    // Officer 5009 is priced in the second currency, so the row shows the second price panel and
    // hides the first.
    EXPECT_TRUE(shown(*first, "piecePanel2"));
    EXPECT_FALSE(shown(*first, "piecePanel1"));
    EXPECT_EQ(text(*first, "pieceNumLabel2"), "80");
    EXPECT_EQ(text(*first, "nameLabel"), getlocal("officer_name_5009"));
    EXPECT_EQ(text(*first, "colorNameLabel"), "(" + getlocal("quality_5") + ")");

    ASSERT_TRUE(tap(*first, "changeButton"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.exchangeofficer"}, {"params", {{"officerId", "5009"}}}}));
    // The reply carries the balances after the purchase: up1 stays at 120 and up2 drops from 160
    // by the price of 80, which leaves 80 for pieceLabel2.
    answer({{"officer", {{"info", {{"5009", {{"level", 1}, {"change", 0}}}}}, {"up1", 120}, {"up2", 80}}}});
    runFrames(2);
    EXPECT_EQ(text(*page, "pieceLabel2"), "80");
}

TEST_F(OfficerTest, TheExchangeCardsFollowTheStarFilterAndShowOnlyTheirPriceLine) {
    player(55, 1e6, json::object());
    auto page = show<OfficerExcSynUi>();
    runFor(0.5);
    ASSERT_NE(page->starBar(), nullptr);
    struct Case {
        const char* box;
        std::size_t cards;
        const char* first;
    } cases[] = {
        {"select5CheckBox", 18, "5009"}, {"select4CheckBox", 25, "4001"}, {"selectAllCheckBox", 43, "5009"}};
    // The two star filters split the full list: 18 five-star and 25 four-star cards make the 43 of
    // the last case. That case also leaves the full list in place for the card checks after the
    // loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(tap(*page->starBar(), c.box));
        runFor(0.5);
        ASSERT_EQ(page->shownIds().size(), c.cards);
        EXPECT_EQ(page->shownIds().front(), c.first);
        EXPECT_FALSE(anyOf(page->shownIds(), kNeverBought));
    }
    // Two cards a row: 43 cards take 22 rows.
    EXPECT_EQ(page->list()->rowOrCol(), 2);
    auto* card = cellAt<OfficerGeneralACellUi>(page->list(), 0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shown(*card, "excPanel"));
    EXPECT_FALSE(shown(*card, "synPanel") || shown(*card, "spritePiece"));
    EXPECT_EQ(text(*card, "labelItemNum"), "80");
    EXPECT_NE(card->field<engine::Sprite>("spriteItem")->describe().find("TheSoulViolet"), std::string::npos);

    ASSERT_TRUE(tap(*card, "reqButton"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.exchangeofficer"}, {"params", {{"officerId", "5009"}}}}));
    answer({{"officer", {{"info", {{"5009", {{"level", 1}, {"change", 0}}}}}, {"up1", 120}, {"up2", 80}}}});
    runFrames(2);
    EXPECT_EQ(text(*page->starBar(), "labelNum2"), "80");
}

TEST_F(OfficerTest, TheSynthesisCardsShowPiecesAndComposeOnlyWhenEnough) {
    // Officer 2001 has enough pieces with 10, while 3001 has 5 of the 20 it needs, which gives one
    // card that can compose and one that cannot.
    player(55, 1e6, json::object(), {{"3001", 5}, {"2001", 10}});
    auto page = show<OfficerExcSynUi>(OfficerExcSynUi::kSynthesis);
    runFor(0.5);
    EXPECT_FALSE(shown(*page, "exchangePanel"));
    EXPECT_EQ(page->shownIds(), (std::vector<std::string>{"2001", "3001"}));
    auto* ready = cellAt<OfficerGeneralACellUi>(page->list(), 0);
    auto* short_ = cellAt<OfficerGeneralACellUi>(page->list(), 1);
    ASSERT_TRUE(ready && short_);
    EXPECT_TRUE(shown(*ready, "synPanel") && shown(*ready, "spritePiece"));
    EXPECT_FALSE(shown(*ready, "excPanel"));
    EXPECT_EQ(text(*short_, "synLabel1") + text(*short_, "synLabel2"), "5/20");
    EXPECT_FALSE(short_->field<engine::Button>("reqButton")->isEnabled());

    ASSERT_TRUE(tap(*ready, "reqButton"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.compose"}, {"params", {{"officerId", "2001"}}}}));
    // The reply makes 2001 a held officer and no longer lists pieces for it, so its card must go
    // while 3001 stays.
    answer({{"officer", {{"info", {{"2001", {{"level", 1}, {"change", 0}}}}}, {"pinfo", {{"3001", 5}}}}}});
    runFor(0.5);
    EXPECT_EQ(page->shownIds(), std::vector<std::string>{"3001"});
}

TEST_F(OfficerTest, TheShipIconShowsAHeldShip) {
    player(55, 1e6, json::object());
    auto icon = show<OfficerTankIconUi>();
    icon->setTankInstanceId("2001");
    EXPECT_EQ(text(*icon, "labelName"), Tank::instance().getTankNameWithChange("2001"));
    EXPECT_EQ(text(*icon, "labelDesc"), getlocal("officer_lv", {10}));
    EXPECT_NE(icon->field<engine::Sprite>("spriteCountry")->describe().find("challenge/country_1"),
              std::string::npos);
    // An id that is not held is logged and leaves the icon as it was, so the name of ship 2001 is
    // still there.
    icon->setTankInstanceId("9999");
    EXPECT_TRUE(loggedLineWith("the ship 9999 is not held"));
    EXPECT_EQ(text(*icon, "labelName"), Tank::instance().getTankNameWithChange("2001"));
}

}  // namespace
