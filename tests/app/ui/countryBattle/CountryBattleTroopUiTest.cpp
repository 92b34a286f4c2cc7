// The troop card: what it shows before and after the player's own record, the cool-down strip and stop
// control over a walk's legs, the value column's one-way shift, the peak war's buff line, the fatigue
// bubble, and the ship and stop taps.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/models/ServerBattle.h"
#include "app/ui/countryBattle/CountryBattleTroopUi.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// Puts the troop card on a scene, feeds it the player's own record and reads its labels and panels
// back. mine() writes the record into the model of the chosen war, card() builds the card and runs
// a frame, and after a later mine() a frame must run before the card is read again. Times are set
// relative to `now`, so the expected seconds follow from how long ago a walk or an arrival began.
// This class stands in for the map, noting which nodes the card asks it to centre on.
class RecordingMapView : public CountryBattleMapView {
  public:
    bool effectChangeTo(const std::string&, long long, std::function<void()>) override { return false; }
    void focusNode(const std::string& node) override { focused.push_back(node); }
    std::vector<std::string> focused;
};

class CountryBattleTroopUiTest : public testing_support::WarMapScreenTest {
  protected:
    // The troop and the way are each wrapped in a list of one, the shape the model receives. A way
    // left at its default is an empty list, which means that the troop is not walking.
    static void mine(int type, const json& troopRecord, const json& way = json::array(),
                     const json& info = json::object()) {
        const json part = {
            {"myinfo",
             {{"troops", json::array({troopRecord})}, {"way", json::array({way})}, {"info", info}}}};
        if (type == 1)
            map(part);
        else
            ModelCenter::instance().fill({{"gcountrybattle", part}});
    }
    std::shared_ptr<CountryBattleTroopUi> card(int type) {
        auto ui = show<CountryBattleTroopUi>(type);
        runFrames(1);
        return ui;
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
    // Climbs from the node to the card, because a node whose own flag is set is still unseen when
    // a panel around it is hidden. The card's own flag is not consulted.
    static bool shown(BaseUi& ui, const std::string& node) {
        for (const engine::Node* at = ui.field(node); at && at != &ui; at = at->parent())
            if (!at->isVisible()) return false;
        return true;
    }
};

TEST_F(CountryBattleTroopUiTest, BeforeTheOwnRecordTheCardKeepsItsLayoutTexts) {
    // Without a record both wars keep the sample values of the layout, such as 100% and 5s. The
    // buff panel is the one difference, showing in the peak war alone.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        auto ui = card(type);
        EXPECT_EQ(text(*ui, "powerLabel"), "100");
        EXPECT_EQ(text(*ui, "tiredLabel"), "100%");
        EXPECT_EQ(text(*ui, "cdTimeLabel"), "5s");
        EXPECT_TRUE(shown(*ui, "stopButton"));
        EXPECT_EQ(text(*ui, "tiredTitleLabel"), getlocal("tired"));
        EXPECT_EQ(text(*ui, "powerTitleLabel"), getlocal("countryBattlePower"));
        EXPECT_EQ(ui->field("bufPanel")->isVisible(), type == 2);
        EXPECT_EQ(text(*ui, "bufLabel"), getlocal("countryBattleTroop_buffPlaceholder"));
        EXPECT_FALSE(ui->field("tiredDescPanel")->isVisible());
        ui->pressTired(true);
        EXPECT_FALSE(ui->field("tiredDescPanel")->isVisible()) << "no fatigue to explain yet";
        ui->removeFromParent();
    }
}

TEST_F(CountryBattleTroopUiTest, TheCoolDownStripAndTheStopControlFollowTheWalk) {
    // A leg and the rest after arriving both last 5 s: arriving 2 s ago leaves 3s, starting 1 s
    // ago leaves 4s. The stop control needs another leg after the current one, so the way 5, 7, 9
    // shows it and 5, 7 does not. At 5 s on the way 5, 7, 9, 11 the second leg has just begun,
    // with the full 5s and a stop still ahead.
    struct Case {
        const char* name;
        json troop;
        json way;
        bool strip;
        const char* seconds;
        bool stop;
    } cases[] = {
        {"at rest", troop("5", {{"walkt", now - 60}}), json::array(), false, "0s", false},
        {"just arrived", troop("5", {{"walkt", now - 2}}), json::array(), true, "3s", false},
        {"two legs to go", troop("5"), {{"5", "7", "9"}, now - 1}, true, "4s", true},
        {"the last leg", troop("5"), {{"5", "7"}, now - 1}, true, "4s", false},
        {"at a leg's end", troop("5"), {{"5", "7", "9", "11"}, now - 5}, true, "5s", true},
    };
    // One card serves all the cases, so the strip must also reappear after being hidden, not just
    // start out right.
    auto ui = card(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mine(1, {{"morale", 84}, {"fatigue", 12}, {"position", "5"}, {"walkt", c.troop["walkt"]}}, c.way);
        runFrames(1);
        EXPECT_EQ(text(*ui, "powerLabel"), "84");
        EXPECT_EQ(text(*ui, "tiredLabel"), "12%");
        EXPECT_EQ(ui->field("moveCdPanel")->isVisible(), c.strip);
        // The seconds are compared while the strip is visible; what the label holds behind a
        // hidden strip is left open.
        if (c.strip) {
            EXPECT_EQ(text(*ui, "cdTimeLabel"), c.seconds);
        }
        EXPECT_EQ(shown(*ui, "stopButton"), c.strip && c.stop);
    }
}

TEST_F(CountryBattleTroopUiTest, AWideFatigueMovesTheValueColumnLeftOnceAndForGood) {
    auto ui = card(1);
    const engine::Node* power = ui->field("powerLabel");
    const engine::Node* tired = ui->field("tiredLabel");
    const engine::Node* powerTitle = ui->field("powerTitleLabel");
    const double designX = tired->position().x;
    // A twelve-digit morale comes first to show that the shift is triggered by the fatigue's width
    // alone.
    mine(1, troop("5", {{"morale", 123456789012}, {"fatigue", 7}}));
    runFrames(1);
    EXPECT_EQ(tired->position().x, designX) << "a wide morale alone moves nothing";

    mine(1, troop("5", {{"morale", 1}, {"fatigue", 123456789}}));
    runFrames(1);
    const double width = ui->field("mainPanel")->contentSize().width;
    // The new left edge leaves the fatigue value ending kValueInset short of the panel's right
    // side. Both values move to that edge, and both titles keep kTitleGap to the left of it, so
    // the columns stay aligned.
    const double left = width - CountryBattleTroopUi::kValueInset - tired->contentSize().width;
    EXPECT_NEAR(tired->position().x, left, 1e-9);
    EXPECT_NEAR(power->position().x, left, 1e-9);
    EXPECT_NEAR(powerTitle->position().x, left - CountryBattleTroopUi::kTitleGap, 1e-9);
    EXPECT_NEAR(ui->field("tiredTitleLabel")->position().x, left - CountryBattleTroopUi::kTitleGap, 1e-9);

    // A one-digit fatigue would fit the design position again, but the column must stay put, or it
    // would jump about as the value changes.
    mine(1, troop("5", {{"morale", 1}, {"fatigue", 3}}));
    runFrames(1);
    EXPECT_NEAR(power->position().x, left, 1e-9) << "it never moves back";
}

TEST_F(CountryBattleTroopUiTest, ThePeakWarsBuffLine) {
    struct Case {
        json buff;
        std::string text;
        bool logs;
    } cases[] = {
        {0, getlocal("serverBattleBuff0"), false},
        {1, getlocal("serverBattleBuff1", {10}), false},
        {2, getlocal("serverBattleBuff2", {10}), false},
        {7, getlocal("serverBattleBuff0"), true},
    };
    auto ui = card(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff.dump());
        logged.clear();
        mine(2, troop("5"), json::array(), {{"buff", c.buff}});
        // Five frames pass over the same record, so a card that logged on every update would leave
        // five lines where one is expected.
        runFrames(5);
        EXPECT_EQ(text(*ui, "bufLabel"), c.text);
        EXPECT_EQ(
            std::count_if(logged.begin(), logged.end(),
                          [](const std::string& line) { return line.find("no buff") != std::string::npos; }),
            c.logs ? 1 : 0);
        logged.clear();
    }
}

TEST_F(CountryBattleTroopUiTest, PressingTheFatigueExplainsItUntilTheFingerLifts) {
    mine(1, troop("5", {{"fatigue", 12}}));
    auto ui = card(1);
    // The bubble is opened twice, to be closed once by a lift and once by a cancel. In between, a
    // move of 3 units must not close it.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        const engine::Vec2 at = touch.centreOf(*ui->field("tiredTouchPanel"));
        touch.down(1, at);
        runFrames(1);
        ASSERT_TRUE(ui->field("tiredDescPanel")->isVisible());
        const auto* label = ui->field<engine::Label>("tiredDescLabel");
        EXPECT_EQ(label->string(), getlocal("countryBattle_tired_desc", {12}));
        // The bubble's picture is sized from its text, so a longer sentence widens it by the same
        // amount.
        EXPECT_DOUBLE_EQ(ui->field("tiredDescImage")->contentSize().width,
                         label->contentSize().width + CountryBattleTroopUi::kBubbleMargin);
        touch.move(1, {at.x + 3, at.y});
        EXPECT_TRUE(ui->field("tiredDescPanel")->isVisible());
        if (cancel)
            touch.cancel(1, at);
        else
            touch.up(1, at);
        runFrames(1);
        EXPECT_FALSE(ui->field("tiredDescPanel")->isVisible());
    }
}

TEST_F(CountryBattleTroopUiTest, TheShipCentresTheMapAndTheStopHaltsTheWalk) {
    // The walk began 6 s ago, so the first leg of 5 s is done and the troop is 1 s into the leg
    // from 7 to 9. The ship must therefore centre the map on 9, the node it is heading for, and
    // not on the recorded position 5.
    mine(2, troop("5"), {{"5", "7", "9", "11"}, now - 6});
    auto ui = card(2);
    ASSERT_TRUE(tap(*ui, "mainButton")) << "no map view: nothing happens";
    auto view = std::make_shared<RecordingMapView>();
    CountryBattleController::instance().setCountryBattleBottomUi(view);
    ASSERT_TRUE(tap(*ui, "mainButton"));
    EXPECT_EQ(view->focused, std::vector<std::string>{"9"});
    ASSERT_TRUE(tap(*ui, "stopButton"));
    // Comparing the whole command list also shows that the two taps on the ship sent nothing to
    // the server.
    ASSERT_EQ(commands(), std::vector<std::string>{"gcountrybattle.stopwalk"});
    EXPECT_EQ(sent().back()["params"], (json{{"lead", 1}}));
}

}  // namespace
