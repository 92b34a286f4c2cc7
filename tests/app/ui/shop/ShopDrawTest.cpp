// The ship draws against a fake server and an injected server clock: the draw kinds (tokens, ten-draw
// kinds, free draws, quality ranges), the choice's two panels and its touches, the one- and ten-ship
// results as the server reports them, drawing again, leaving the store, the flashes, the drawn-ship card,
// the blueprint reveal, the ship-build page and the store sky.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/shop/ShopBuildShipUi.h"
#include "app/ui/shop/ShopChoiceDrawUi.h"
#include "app/ui/shop/ShopDetailUi.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "app/ui/shop/ShopDrawShowUi.h"
#include "app/ui/shop/ShopDrawTenUi.h"
#include "app/ui/shop/ShopDrawUi.h"
#include "app/ui/shop/ShopPaperShowOneDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shop_test {
namespace {

using nlohmann::json;

// Seconds on the server clock that SetUp installs. The last-draw times below are counted back from
// it, so whether a free draw is due doesn't depend on the machine's own clock.
constexpr long long kNow = 1'800'000'000;
constexpr long long kDay = 86400;

// The store beneath the results, which the frame's close leaves.
class StoreDouble : public BaseDialog {
  public:
    // Borrows an existing layout, since the tests use this dialog just for being open or closed.
    // It also serves as the return value of the registered dialog factories below, where the
    // arguments they record are what counts.
    StoreDouble() : BaseDialog(uiPath("shop", "ShopBuyUi")) {}
    // The tests look dialogs up by this name, so the double has to answer to the store's name to
    // be found and closed in the store's place.
    std::string className() const override { return "ShopNewUiDialog"; }
};

// A null node or one that isn't a label gives "<no label>", so a missing label fails the
// comparison with a readable value instead of crashing the test.
std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->string() : std::string("<no label>");
}

// Builds the reply's reward string: {"10100", "10200"} gives "26_1_10100|26_1_10200", and an empty
// list gives an empty string. The separator goes in front of an entry once something has been
// written, so none trails.
std::string ships(const std::vector<std::string>& types) {
    std::string rewards;
    for (const auto& type : types)
        rewards += (rewards.empty() ? "26_1_" : "|26_1_") + type;
    return rewards;
}

// Adds the five visibility flags as 0 or 1. It tells how many stars show but not which ones, so a
// test that cares about their places must check iconStar1 and the others itself.
int starsShown(BaseUi& screen) {
    int shown = 0;
    for (int i = 1; i <= 5; ++i)
        shown += screen.field("iconStar" + std::to_string(i))->isVisible();
    return shown;
}

class ShopDrawTest : public camp_test::CampTest {
  protected:
    // The base SetUp has to run first. The fleet data is then changed before it is filled in.
    // Items 1007 and 1009 get no entry and so count as 0 held, which the tests of short tokens
    // depend on.
    void SetUp() override {
        CampTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/shop/fixtures");
        json data = camp_test::fleet();
        data["storage"]["info"] = {{"1006", 12}, {"1008", 3}};
        // Kind 2's free draw is due this second; kind 3's is a day away.
        data["paper"]["sinfo"] = {{"pt2", kNow - kDay}, {"pt3", kNow - 2 * kDay}};
        fill(data);
        base().setServerTime(kNow);
    }

    // Shows the choice and runs two frames before handing it over. The returned pointer keeps the
    // choice alive after it closes, so a test about a late reply must drop it.
    std::shared_ptr<ShopChoiceDrawUi> openChoice(int kind) {
        auto choice = BaseUi::make<ShopChoiceDrawUi>(kind);
        choice->show();
        runFrames(2);
        return choice;
    }
    // Null both when no dialog of that name is open and when the open one is of another type, so
    // callers can compare with nullptr to prove that a dialog has gone.
    template <class T>
    static std::shared_ptr<T> shown(const char* className) {
        return std::dynamic_pointer_cast<T>(BaseDialog::getDialogForName(className));
    }
    // A choice of `kind`, its `button` tapped and answered with the drawn ships.
    void drawFromChoice(int kind, const char* button, const std::string& rewards) {
        auto choice = openChoice(kind);
        // A failed ASSERT leaves just this helper and the calling test runs on, which is why
        // callers assert again that the result dialog exists before they use it.
        ASSERT_TRUE(tap(*choice, button));
        runFrames(1);
        // The answer goes to the latest request, so the frame before it must have sent the draw.
        // The two frames after it let the choice give way to the result.
        answer({{"rewards", rewards}});
        runFrames(2);
    }
    // Counts by command, so requests of other kinds on the socket don't disturb a check that no
    // draw was sent.
    int sent(const std::string& cmd) const {
        int count = 0;
        for (const auto& request : requests())
            count += request["cmd"] == cmd;
        return count;
    }
};

// The ten-draw kinds don't follow the order of the single ones: 1 goes to 6, 2 to 7 and 3 to 5.
// Kind 4 has no ten-draw, and neither have the ten-draw kinds themselves.
TEST_F(ShopDrawTest, EachKindSpendsItsTokenAndTenDrawsGoToTheirOwnKinds) {
    struct Case {
        int kind;
        const char* item;
        std::optional<int> ten;
        int consumed;
        long long held;
    };
    // Columns are kind, token item, ten-draw kind, tokens spent and tokens held. A single kind and
    // its ten-draw kind share one token, so kinds 1 and 6 both report the 12 of item 1006 while
    // spending 1 and 10.
    const Case cases[] = {
        {1, "1006", 6, 1, 12},
        {2, "1007", 7, 1, 0},
        {3, "1008", 5, 1, 3},
        {4, "1009", std::nullopt, 1, 0},
        {5, "1008", std::nullopt, 10, 3},
        {6, "1006", std::nullopt, 10, 12},
        {7, "1007", std::nullopt, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ShopDrawKind kind(c.kind);
        EXPECT_EQ(kind.itemId(), c.item);
        EXPECT_EQ(kind.tenKind(), c.ten);
        EXPECT_EQ(kind.consumed(), c.consumed);
        EXPECT_EQ(kind.held(), c.held);
    }
}

TEST_F(ShopDrawTest, AFreeDrawIsDueWhenTheLastOnePlusTheCoolDownIsNotAfterNow) {
    struct Case {
        int kind;
        long long secondsSinceLast;
        bool free;
    };
    // The cool-down is one day for kind 2 and three days for kind 3, and the boundary counts as
    // due: 86400 seconds after the last draw is free, 86399 is not. Kinds 1 and 7 have no free
    // draw even after ten days.
    const Case cases[] = {
        {2, kDay, true},          {2, kDay - 1, false},  {3, 3 * kDay, true},
        {3, 3 * kDay - 1, false}, {1, 10 * kDay, false}, {7, 10 * kDay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.secondsSinceLast);
        // Both stored times get the row's age, so a row passes only if the kind applies its own
        // cool-down to it.
        fill({{"paper",
               {{"sinfo", {{"pt2", kNow - c.secondsSinceLast}, {"pt3", kNow - c.secondsSinceLast}}}}}});
        EXPECT_EQ(ShopDrawKind(c.kind).isFree(kNow), c.free);
    }
}

TEST_F(ShopDrawTest, TheQualityRangeSpansTheBlueprintsWeighedInTheKindsColumns) {
    // The rows set here decide the first two ranges. Blueprints 33 and 13 weigh something in
    // itemRnd1, giving "3~4", and 42 alone weighs in firstGemRnd2, giving "2~2". If the zero
    // weight of 51 counted, the first range would start at 1.
    auto& store = GameConfigStore::instance();
    // Blueprints 33, 13 and 42 are of qualities 3, 4 and 2; 51 (quality 1) weighs 0.
    store.set("spyRndCfg", "33", {{"itemRnd1", 10}});
    store.set("spyRndCfg", "13", {{"itemRnd1", 1}});
    store.set("spyRndCfg", "51", {{"itemRnd1", 0}});
    store.set("spyRndCfg", "42", {{"firstGemRnd2", 5}});
    struct Case {
        int kind;
        const char* text;
    };
    // A kind and its ten-draw kind share a range. The "5~5" of kinds 3, 4 and 5 can't come from
    // the rows set above, as none of those blueprints is of quality 5.
    const Case cases[] = {{1, "3~4"}, {6, "3~4"}, {2, "2~2"}, {7, "2~2"}, {3, "5~5"}, {5, "5~5"}, {4, "5~5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ShopDrawKind(c.kind).qualityText("1~4"), c.text);
    }
    // Kind 9 isn't a known kind, so the text passed in comes back unchanged as the fallback.
    EXPECT_EQ(ShopDrawKind(9).qualityText("1~4"), "1~4");
}

TEST_F(ShopDrawTest, TheChoiceFillsBothPanelsOfItsKindWithTheirOwnNodes) {
    // Kind 2 has a free draw due this second, so the upper panel says "Free" where a price would
    // stand, while the lower panel still asks for ten tokens.
    auto choice = openChoice(2);
    EXPECT_EQ(text(choice->upperNode("Label4")), "Free");
    EXPECT_EQ(text(choice->findField("Label4")), "x10");
    EXPECT_EQ(text(choice->upperNode("Label5")), "Owned 0");
    // The two panels hold nodes of the same names: upperNode reaches the upper one and findField
    // the lower.
    EXPECT_NE(choice->upperNode("Label5"), choice->findField("Label5"));
    // With the upper label gone, the lower one must still be found, which shows that the lookup
    // doesn't lean on the upper panel's node.
    choice->upperNode("Label5")->removeFromParent();
    EXPECT_EQ(text(choice->findField("Label5")), "Owned 0");
    for (const char* name : {"sprite5", "sprite6", "sprite7"})
        EXPECT_FALSE(choice->findField(name)->isVisible()) << name;

    // Kind 3 was last drawn two days ago against a cool-down of three, so it shows its price of
    // one token and the 3 held.
    auto single = openChoice(3);
    EXPECT_EQ(text(single->upperNode("Label4")), "x1");
    EXPECT_EQ(text(single->upperNode("Label5")), "Owned 3");

    // Without a ten-draw kind the lower panel shows a dash and its button is disabled.
    auto ace = openChoice(4);
    EXPECT_EQ(text(ace->findField("Label1")), "—");
    EXPECT_FALSE(ace->field<engine::Button>("itemButton2")->isEnabled());
    // tap reports true for the disabled button too, so it proves just that the touch was made. The
    // count of sent draws is what shows that nothing happened.
    ASSERT_TRUE(tap(*ace, "itemButton2"));
    runFrames(1);
    EXPECT_EQ(sent("paper.buypaper"), 0);
}

TEST_F(ShopDrawTest, OnlyTheDrawButtonsAndTheBackImageActOnTheChoice) {
    int storeTaps = 0;
    // A button as large as the 640 by 960 screen, added before the choice opens. A touch that the
    // choice let through would reach it and raise storeTaps.
    auto beneath = std::make_shared<engine::Button>();
    beneath->setContentSize({640, 960});
    beneath->setPosition({320, 480});
    beneath->addClickEventListener([&storeTaps](engine::Widget&) { ++storeTaps; });
    scene->addChild(beneath);
    auto choice = openChoice(1);
    // Between the two choices; in the locator's top strip and in its bottom strip, where itemButton1 ends.
    for (engine::Vec2 point : {engine::Vec2{320, 440}, engine::Vec2{291, 868}, engine::Vec2{291, 514}}) {
        touch.tapAt(point);
        runFrames(1);
    }
    EXPECT_EQ(sent("paper.buypaper"), 0);
    EXPECT_EQ(storeTaps, 0);
    EXPECT_EQ(shown<ShopChoiceDrawUi>("ShopChoiceDrawUi"), choice);
    // Halfway down the same column as the two strip points, this touch lands on the single draw's
    // button. It proves that the points above missed because of where they lie, not because the
    // choice was deaf to touches.
    touch.tapAt({291, 700});
    runFrames(1);
    EXPECT_EQ(lastRequest(), json::parse(R"({"cmd": "paper.buypaper", "params": {"spy": 1, "free": 0}})"));
    // A refused draw leaves the choice open, which the back image's check below needs.
    answer(json::object(), 3);
    runFrames(1);

    auto* back = choice->field("backButton");
    // The point is turned into world space before the press, because the image grows while it is
    // held. Press and release then use the same spot.
    const engine::Vec2 at = back->convertToWorldSpace({23, 23});
    // Press and release are separate steps so that the enlarged image can be seen in between. The
    // choice has gone once the touch is released.
    touch.down(0, at);
    EXPECT_GT(back->scaleX(), 1);
    touch.up(0, at);
    runFrames(1);
    EXPECT_EQ(shown<ShopChoiceDrawUi>("ShopChoiceDrawUi"), nullptr);
}

TEST_F(ShopDrawTest, ShortTokensShowAToastAndTheTokenOfferInsteadOfADraw) {
    std::vector<json> offers;
    // Stands in for the offer dialog and records the arguments it is opened with. It must be
    // registered before the taps that may open it.
    engine::ClassRegistry::instance().add<BaseUi>("CommonNewDialog", [&offers](const json& args) {
        offers.push_back(args);
        return BaseUi::make<StoreDouble>();
    });
    auto ace = openChoice(4);
    ASSERT_TRUE(tap(*ace, "itemButton1"));
    // Kind 2's free draw is due, but it doesn't help here: the second button is the ten-draw,
    // which costs 10 of item 1007 with none held.
    auto ten = openChoice(2);
    ASSERT_TRUE(tap(*ten, "itemButton2"));
    runFrames(1);
    EXPECT_EQ(sent("paper.buypaper"), 0);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Ace Agent Token is not enough.",
                                                  "Intermediate Agent Token is not enough."}));
    // Only kind 2's token is sold.
    EXPECT_EQ(offers, std::vector<json>{json::array({4, 7})});
}

TEST_F(ShopDrawTest, AFreeSingleDrawOpensTheOneShipResultWithTheReplysShip) {
    // The reply lists a blueprint and a second reward that isn't a ship. Just the blueprint
    // becomes a result, hence the size of one below, and it carries both its own id and the type
    // of the ship it builds.
    drawFromChoice(2, "itemButton1", "6_1_1|3_5000");
    EXPECT_EQ(requests().back()["params"], json::parse(R"({"spy": 2, "free": 1})"));
    EXPECT_EQ(shown<ShopChoiceDrawUi>("ShopChoiceDrawUi"), nullptr);
    auto result = shown<ShopDrawUi>("ShopDrawUi");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->results().size(), 1u);
    EXPECT_EQ(result->results()[0].tankType, "10100");
    EXPECT_EQ(result->results()[0].paperId, "1");
    EXPECT_EQ(text(result->field("TextTitle")), "Dauntless");
    EXPECT_EQ(starsShown(*result), 5);
    EXPECT_TRUE(result->shipPicture()->isVisible());
    EXPECT_EQ(text(result->field("TextNum")), "x1");

    std::vector<json> details;
    // Records what the detail button passes on, so the test can check that the drawn ship's type
    // reaches the detail dialog without building the real one.
    engine::ClassRegistry::instance().add<BaseUi>("CampTankDetailDialog", [&details](const json& args) {
        details.push_back(args);
        return BaseUi::make<StoreDouble>();
    });
    ASSERT_TRUE(tap(*result, "DetailButton"));
    EXPECT_EQ(details, std::vector<json>{json::parse(R"([null, "", 2, "10100", "type"])")});
}

TEST_F(ShopDrawTest, ATenDrawFillsTheRingClockwiseInTheReplysOrder) {
    const std::vector<std::string> types = {"10100", "10200", "30100", "30200", "10300",
                                            "10400", "30300", "10500", "30400", "10600"};
    // The 12 tokens of item 1006 cover the ten-draw, so the tap on kind 1's second button sends
    // its ten-draw kind, 6.
    drawFromChoice(1, "itemButton2", ships(types));
    EXPECT_EQ(requests().back()["params"], json::parse(R"({"spy": 6, "free": 0})"));
    auto result = shown<ShopDrawTenUi>("ShopDrawTenUi");
    ASSERT_TRUE(result);
    struct Slot {
        int slot;
        double x, y;
    };
    // The 5th at the right end of the middle row, the 6th at the right of the bottom row, the 10th at the
    // left of the middle row.
    for (const Slot& s :
         {Slot{1, 86.9, 630}, Slot{5, 560.5, 377.8}, Slot{6, 560.5, 124.2}, Slot{10, 86.9, 377.8}}) {
        SCOPED_TRACE(s.slot);
        auto* panel = result->field("cellPanel" + std::to_string(s.slot));
        EXPECT_NEAR(panel->position().x, s.x, 0.01);
        EXPECT_NEAR(panel->position().y, s.y, 0.01);
        EXPECT_TRUE(panel->isVisible());
        ASSERT_TRUE(result->resultInSlot(s.slot));
        // Slots count from 1 and the list from 0, so slot 5 holds types[4], "10300".
        EXPECT_EQ(result->resultInSlot(s.slot)->tankType, types[static_cast<std::size_t>(s.slot) - 1]);
    }
}

TEST_F(ShopDrawTest, TheRingShowsWhatTheServerReportedAndNoMore) {
    struct Case {
        std::string rewards;
        int shownSlots;
        bool logged;
    };
    // Three ships leave seven slots hidden. Twelve fill the ten slots and are reported in the log.
    // A reward that is no ship shows nothing and isn't logged as a surplus.
    const Case cases[] = {
        {ships({"10100", "10200", "30100"}), 3, false},
        {ships({"10100", "10100", "10100", "10100", "10100", "10100", "10100", "10100", "10100", "10100",
                "10200", "10200"}),
         10, true},
        {"3_200000", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        // Without this the line logged by the twelve-ship case would still be found in the case
        // after it.
        logged.clear();
        // The dialog is never shown: the slots already have their visibility once it is made.
        auto result = BaseUi::make<ShopDrawTenUi>(5, ShopDrawResult::fromRewards(c.rewards));
        for (int slot = 1; slot <= 10; ++slot)
            EXPECT_EQ(result->field("cellPanel" + std::to_string(slot))->isVisible(), slot <= c.shownSlots)
                << slot;
        EXPECT_EQ(loggedLineWith("the ring shows the first 10"), c.logged);
    }
}

TEST_F(ShopDrawTest, AnIdNoTableKnowsShowsAsAnUnnamedQualityOneShip) {
    // The known ship comes last, so the three results prove that an unknown id keeps its place and
    // doesn't stop the reading of what follows.
    const auto results = ShopDrawResult::fromRewards("26_1_99999|6_1_9999|26_1_10100");
    ASSERT_EQ(results.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(results[static_cast<std::size_t>(i)].name, "**");
        EXPECT_EQ(results[static_cast<std::size_t>(i)].quality, 1);
        EXPECT_TRUE(results[static_cast<std::size_t>(i)].tankType.empty());
    }
    EXPECT_TRUE(loggedLineWith("ship 99999, which no table holds"));
    EXPECT_TRUE(loggedLineWith("blueprint 9999, which no table holds"));
    // A reply without rewards gives an empty list rather than an unnamed ship.
    EXPECT_TRUE(ShopDrawResult::fromReply(json::object()).empty());

    // No result at all differs from an unknown one: it shows no star, where an unknown ship counts
    // as quality 1, and the picture is hidden.
    auto result = BaseUi::make<ShopDrawUi>(1, std::vector<ShopDrawResult>{});
    EXPECT_EQ(starsShown(*result), 0);
    EXPECT_FALSE(result->shipPicture()->isVisible());
}

TEST_F(ShopDrawTest, DrawingAgainShowsTheNewShipsInPlaceAndARefusalKeepsTheShownOnes) {
    drawFromChoice(3, "itemButton1", ships({"30100"}));
    auto result = shown<ShopDrawUi>("ShopDrawUi");
    ASSERT_TRUE(result);
    ASSERT_TRUE(tap(*result, "StepButton"));
    runFrames(1);
    // The repeat uses the same kind, and is paid because kind 3's free draw is still a day away.
    EXPECT_EQ(requests().back()["params"], json::parse(R"({"spy": 3, "free": 0})"));
    // First the refusal, so that the ship still shown can be told from the one the second reply
    // brings.
    answer(json::object(), 3);
    runFrames(1);
    ASSERT_EQ(result->results().size(), 1u);
    EXPECT_EQ(result->results()[0].tankType, "30100");
    ASSERT_TRUE(tap(*result, "StepButton"));
    runFrames(1);
    answer({{"rewards", ships({"10400"})}});
    runFrames(1);
    // Comparing with the pointer taken before the repeat shows that the same dialog was refilled,
    // not replaced by a new one.
    EXPECT_EQ(shown<ShopDrawUi>("ShopDrawUi"), result);
    EXPECT_EQ(text(result->field("TextTitle")), "Sentinel");
}

TEST_F(ShopDrawTest, TheFramesCloseLeavesTheStoreWhileBackClosesOnlyTheResult) {
    auto store = BaseUi::make<StoreDouble>();
    store->show();
    auto one = BaseUi::make<ShopDrawUi>(1, ShopDrawResult::fromRewards(ships({"10100"})));
    one->show();
    runFor(0.5);
    // The result's own back button leaves the store double open underneath.
    ASSERT_TRUE(tap(*one, "BackButton"));
    runFrames(1);
    EXPECT_EQ(shown<ShopDrawUi>("ShopDrawUi"), nullptr);
    EXPECT_EQ(shown<StoreDouble>("ShopNewUiDialog"), store);

    auto again = BaseUi::make<ShopDrawUi>(1, ShopDrawResult::fromRewards(ships({"10100"})));
    again->show();
    runFor(0.5);
    // The dotted name reaches into the shared frame inside the result. Its close button takes the
    // store away along with the result.
    ASSERT_TRUE(tap(*again, "CommonShopDialog.closeButton"));
    runFrames(1);
    EXPECT_EQ(shown<ShopDrawUi>("ShopDrawUi"), nullptr);
    EXPECT_EQ(shown<StoreDouble>("ShopNewUiDialog"), nullptr);

    // A fresh store is needed because the frame's close removed the first one.
    auto store2 = BaseUi::make<StoreDouble>();
    store2->show();
    auto ten = BaseUi::make<ShopDrawTenUi>(5, ShopDrawResult::fromRewards(ships({"10100"})));
    ten->show();
    runFor(0.5);
    // The top-right corner is the ten-ship result's own close button, over the frame's.
    touch.tapAt({636, 956});
    runFrames(1);
    EXPECT_EQ(shown<ShopDrawTenUi>("ShopDrawTenUi"), nullptr);
    EXPECT_EQ(shown<StoreDouble>("ShopNewUiDialog"), nullptr);
}

TEST_F(ShopDrawTest, TheOneShipFlashFadesOnceAndLetsTapsThrough) {
    auto result = BaseUi::make<ShopDrawUi>(1, ShopDrawResult::fromRewards(ships({"10100"})));
    result->show();
    auto* flash = result->field("showPanel");
    // Read before a frame has run, so the flash is still fully opaque.
    EXPECT_EQ(flash->opacity(), 255);
    runFrames(40);
    EXPECT_LE(flash->opacity(), 7);
    // A hundred frames in all. If the flash looped, its opacity would have risen again by now.
    runFrames(60);
    EXPECT_EQ(flash->opacity(), 0);
    auto during = BaseUi::make<ShopDrawUi>(1, ShopDrawResult::fromRewards(ships({"10100"})));
    during->show();
    // Two frames in, the flash still covers the screen, so a successful tap on the back button
    // must have passed through it.
    runFrames(2);
    ASSERT_TRUE(tap(*during, "BackButton"));
    runFrames(1);
    // Both results answer to one class name. With the second closed, the lookup finds the first,
    // which stayed open.
    EXPECT_EQ(shown<ShopDrawUi>("ShopDrawUi"), result);
}

TEST_F(ShopDrawTest, AReplyAfterTheChoiceClosedOpensNothing) {
    auto choice = openChoice(1);
    ASSERT_TRUE(tap(*choice, "itemButton1"));
    runFrames(1);
    choice->close();
    // Drops the test's own hold on the choice, so that the reply arrives when nothing here keeps
    // it alive.
    choice.reset();
    runFrames(1);
    answer({{"rewards", ships({"10100"})}});
    runFrames(1);
    EXPECT_EQ(shown<ShopDrawUi>("ShopDrawUi"), nullptr);
}

TEST_F(ShopDrawTest, TheCardShowsTheTopStarsOfTheQualityAndTheShipOrTheHostsShip) {
    auto card = show<ShopDrawShowUi>("10100");
    // Quality 6 is capped at the five stars there are. Going down to 3 after it checks that stars
    // lit earlier are hidden again, and iconStar1 is always among those shown.
    for (auto [quality, stars] : {std::pair{1, 1}, std::pair{5, 5}, std::pair{6, 5}, std::pair{3, 3}}) {
        SCOPED_TRACE(quality);
        card->setShipQuality(quality);
        EXPECT_EQ(starsShown(*card), stars);
        EXPECT_TRUE(card->field("iconStar1")->isVisible());
    }
    EXPECT_EQ(text(card->field("shipNameLabel")), "Dauntless");
    EXPECT_TRUE(card->field("shipSp")->isVisible());
    // Hidden by hand while the card runs on: thirty frames later the panel must not have been made
    // visible again.
    card->field("showPanel")->setVisible(false);
    runFrames(30);
    EXPECT_FALSE(card->field("showPanel")->isVisible());

    // The last argument makes the card an overlay on a host that shows the ship itself, so the
    // background and ship are hidden while the title stays.
    auto overlay = show<ShopDrawShowUi>("10100", std::nullopt, true);
    EXPECT_FALSE(overlay->field("bgsprite")->isVisible());
    EXPECT_FALSE(overlay->field("shipSp")->isVisible());
    EXPECT_TRUE(overlay->field("titlePanel")->isVisible());
}

TEST_F(ShopDrawTest, TheBlueprintRevealRunsItsCallbackOnce) {
    int calls = 0;
    auto reveal = BaseUi::make<ShopPaperShowOneDialog>("1", 10, "1", [&calls] { ++calls; });
    reveal->show();
    runFor(0.5);
    ASSERT_TRUE(tap(*reveal, "closeButton"));
    runFrames(1);
    // Calls the handler once more on the closed dialog, which the test's pointer keeps alive. The
    // callback must not run a second time.
    reveal->closeButtonClick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(BaseDialog::getDialogForName("ShopPaperShowOneDialog"), nullptr);
}

TEST_F(ShopDrawTest, TheBuildPageHasTheDrawPanelAsItsFirstCellAtOnce) {
    std::vector<std::string> opened;
    // The page's first cell is built through the registry, so a simple layout from the test's
    // fixtures folder takes its place. It must be registered before the page is made.
    engine::ClassRegistry::instance().add<BaseUi>(
        "ShopUi", [](const json&) { return BaseUi::make<BaseUi>(BaseUi::uiPath("shop", "StandInShopUi")); });
    for (const char* name : {"HandBookDialog", "PaperDialog"})
        engine::ClassRegistry::instance().add<BaseUi>(name, [name, &opened](const json& args) {
            opened.push_back(std::string(name) + args.dump());
            return BaseUi::make<StoreDouble>();
        });
    auto page = show<ShopBuildShipUi>();
    EXPECT_TRUE(find(*page, "allCells.1.shopleadButton"));
    EXPECT_EQ(text(page->field("desLabel")), "Draw to build ships");
    ASSERT_TRUE(tap(*page, "atlasButton"));
    ASSERT_TRUE(tap(*page, "exchageButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"HandBookDialog[]", R"(PaperDialog["composeButton"])"}));
}

TEST_F(ShopDrawTest, TheSkyDriftsAndJumpsBackToTheStartOnEachLoop) {
    auto sky = show<ShopDetailUi>();
    auto* clouds = sky->field("bgImage");
    auto* stars = sky->field("cloudPanel");
    // Half a loop of 1500 frames: the clouds have covered half of about 630 and the stars half of
    // about 1600. The tolerances allow for a few frames of offset.
    runFrames(750);
    EXPECT_NEAR(clouds->position().x, -315, 2);
    EXPECT_NEAR(stars->position().x, -800, 3);
    // Over two loops each layer jumps back exactly twice, from its far end straight to the start.
    int restarts = 0;
    double lastStars = stars->position().x;
    double lastClouds = clouds->position().x;
    // Starting at frame 750, these 3000 frames end at 3750. The restarts at 1500 and 3000 thus lie
    // well inside the run, and a small offset can't change the count.
    for (int frame = 0; frame < 3000; ++frame) {
        runFrames(1);
        // The layers drift left, so a rising x can only be the jump back. The stars moved about
        // 1.07 a frame, which puts the last position before the jump within the final ten units or
        // so.
        if (stars->position().x > lastStars) {
            ++restarts;
            EXPECT_LT(lastStars, -1590);
            EXPECT_LT(lastClouds, -625);
            EXPECT_GT(stars->position().x, -4);
            EXPECT_GT(clouds->position().x, -2);
        } else {
            // While the stars drift on, the clouds must not move right either, so both layers have
            // to jump in the same frame.
            EXPECT_LE(clouds->position().x, lastClouds);
        }
        lastStars = stars->position().x;
        lastClouds = clouds->position().x;
    }
    EXPECT_EQ(restarts, 2);
}

}  // namespace
}  // namespace shop_test
