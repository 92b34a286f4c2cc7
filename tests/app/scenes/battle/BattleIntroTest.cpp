// The battle's intro and controls: the lead-skill and bought-buff panels, the skip button's visibility and
// its action, the speed and names buttons, the replay mark and the first tutorial fight's guide panel.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Challenge.h"
#include "app/models/Expendition.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/network/base.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"

using nlohmann::json;

namespace battle_test {
namespace {

json param(const std::string& type, const json& bid) {
    return {{"type", type}, {"bid", bid}};
}

// Adds a record of toasts and a window on outgoing traffic to the battle fixture. mark() stores
// how many requests have gone out so far, and sent() and tutorialReports() read from there on;
// before the first mark they start at 0 and list everything.
class BattleIntroTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ModelServices::setTips([this](const std::string& text) { toasts.push_back(text); });
        serverCfg().statsUrl = "https://stats.test/s/";
    }

    // Runs until the intro has ended and the controls are up.
    void untilControls() {
        // The skip button's existence is the sign that the controls are up, visible or not. The
        // wait ends after 600 frames, and a failed assertion leaves only this helper, so the
        // calling test goes on.
        for (int i = 0; i < 600 && !battleScene->skipButton; ++i)
            step(1);
        ASSERT_TRUE(battleScene->skipButton) << "the intro did not end";
    }

    // From here on `sent` and `tutorialReports` list what goes out.
    void mark() {
        sentFrom = testing_support::fakes().socket->requests().size();
        reportsFrom = testing_support::fakes().http->requestedUrls().size();
    }

    // The commands on the wire since the mark with their parameters, in order.
    std::vector<json> sent() const {
        std::vector<json> out;
        const auto& requests = testing_support::fakes().socket->requests();
        for (std::size_t k = sentFrom; k < requests.size(); ++k) {
            const auto record = json::parse(requests[k].text);
            // Each entry is an array of the command and its parameters, with an empty object where
            // the request has none, which is the shape the expected lists are written in.
            out.push_back({record["cmd"], record.value("params", json::object())});
        }
        return out;
    }

    // Answers the last request with success, delivered at once.
    void answerLast() {
        auto& socket = *testing_support::fakes().socket;
        ASSERT_FALSE(socket.requests().empty());
        const auto request = json::parse(socket.requests().back().text);
        // The reply repeats the request's own cmd and rnum, which tie it to that request; polling
        // by hand then saves waiting for a frame.
        socket.reply(
            json{{"ret", 0}, {"data", json::object()}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}}
                .dump());
        socket.poll();
        socket.getData();
    }

    // The tutorial steps reported to the statistics service since the mark, in order.
    std::vector<std::string> tutorialReports() const {
        std::vector<std::string> steps;
        const auto& urls = testing_support::fakes().http->requestedUrls();
        for (std::size_t k = reportsFrom; k < urls.size(); ++k) {
            const auto& url = urls[k];
            if (url.find("/user/tutorial?") == std::string::npos) continue;
            // Six is the length of "&step=", so `at` is where the value begins. It runs to the
            // next '&', or to the end of the URL when none follows: "&step=7&a=1" gives "7".
            const auto at = url.find("&step=") + 6;
            steps.push_back(url.substr(at, url.find('&', at) - at));
        }
        return steps;
    }

    bool tapNode(engine::Node* node) { return touch.tap(node); }

    std::vector<std::string> toasts;
    std::size_t sentFrom = 0;
    std::size_t reportsFrom = 0;
};

TEST_F(BattleIntroTest, LeadSkillPanelsShowForSidesWithASkillWithTheirBuffLinesWhenTheFightStarts) {
    wzCfg().set(getPlatLanguage(), {{"tank_add_type_10", "HP"}, {"tank_add_type_1", "Attack"}});
    GameConfigStore::instance().set("skillCfg", "7001", {{"buff", 900}, {"baseSkill", 7001}});
    // The first array holds buff types and the second their values, paired by position. Type 10
    // with 200 becomes "+2%HP", a value in hundredths of a percent, while type 1 with 35 is shown
    // as it is, "+35Attack".
    GameConfigStore::instance().set("buffCfg", "900",
                                    json::array({json::array({10, 1}), json::array({200, 35}), "x"}));
    struct Case {
        json leadskill;
        bool left, right;
    };
    // The first entry of leadskill belongs to the left side and the second to the right. False or
    // a missing entry means that side has no skill, and null here leaves the whole field out of
    // the fight.
    for (const auto& c : std::vector<Case>{{json::array({7001, false}), true, false},
                                           {json::array({false, 7001}), false, true},
                                           {json::array({7001}), true, false},
                                           {nullptr, false, false}}) {
        json fight = battle({}, {});
        if (!c.leadskill.is_null()) fight["leadskill"] = c.leadskill;
        auto scene = enter(reply(fight), param("arena", 1));
        // Stops at the moment the panels exist but are still hidden, so the check below can tell
        // their making from their showing.
        for (int i = 0; i < 120 && !scene->battleOpen; ++i)
            step(1);
        EXPECT_EQ(bool(scene->leftLeadSkill), c.left) << c.leadskill;
        EXPECT_EQ(bool(scene->rightLeadSkill), c.right) << c.leadskill;
        // No case has panels on both sides, so one pointer is enough; in the last case it is null
        // and the text checks are skipped.
        auto* panel = (c.left ? scene->leftLeadSkill : scene->rightLeadSkill).get();
        if (!panel) continue;
        EXPECT_FALSE(panel->isVisible());
        ASSERT_EQ(panel->childCount(), 3u) << "the plate and two lines";
        EXPECT_EQ(static_cast<engine::Label&>(*panel->children()[1]).string(), "+2%HP");
        EXPECT_EQ(static_cast<engine::Label&>(*panel->children()[2]).string(), "+35Attack");
        untilControls();
        EXPECT_TRUE(panel->isVisible());
    }
}

TEST_F(BattleIntroTest, AWorldBossFightWithBoughtBuffsShowsTheirPanelUnderTheLeftLeadSkill) {
    wzCfg().set(getPlatLanguage(), {{"worldNpc_BuffTitle", "Bought"}, {"worldNpc_BuffTitle2", "HP +%s"}});
    GameConfigStore::instance().set("skillCfg", "7001", {{"buff", 900}});
    GameConfigStore::instance().set("buffCfg", "900", json::array({json::array({1}), json::array({5}), "x"}));
    json fight = battle({}, {});
    fight["leadskill"] = {7001, false};
    struct Case {
        json bought;
        std::vector<std::string> lines;
    };
    // The second number decides here: 3 gives the title and "HP +15", while 0, or no purchase
    // record at all, gives no panel.
    for (const auto& c : std::vector<Case>{
             {json::array({0, 3}), {"Bought", "HP +15"}}, {json::array({0, 0}), {}}, {nullptr, {}}}) {
        ModelCenter::instance().fill({{"expedition", {{"info", {{"worldnpc", {{"buybuff", c.bought}}}}}}}});
        auto scene = enter(reply(fight), param("worldnpc", "100101"));
        for (int i = 0; i < 120 && !scene->battleOpen; ++i)
            step(1);
        ASSERT_TRUE(scene->leftLeadSkill);
        if (c.lines.empty()) {
            EXPECT_FALSE(scene->node_Buff) << c.bought;
            continue;
        }
        ASSERT_TRUE(scene->node_Buff);
        std::vector<std::string> lines;
        for (const auto& line : scene->node_Buff->children())
            lines.push_back(static_cast<engine::Label&>(*line).string());
        EXPECT_EQ(lines, c.lines);
        // The lead skill panel must stand exactly one buff panel height above the buff panel: with
        // the latter at y 300 and 60 high, for instance, the former has to be at 360.
        EXPECT_DOUBLE_EQ(scene->leftLeadSkill->position().y,
                         scene->node_Buff->position().y + scene->node_Buff->contentSize().height);
    }
}

TEST_F(BattleIntroTest, TheSkipButtonShowsByTheFightsKindAndFromRoundTwoInEveryFight) {
    // The 2 stored for 100103 is what the campaign case picks up: a mark of 1 becomes 2 after
    // entering, whereas a mark of 3 is left alone.
    Challenge::instance().update({{"jmaxid", "100105"}, {"jinfo", {{"100103", {2, 0, 0}}}}});
    struct Case {
        const char* name;
        std::string type;
        json bid;
        int starMark;
        json extras;
        bool replay;
        json tutorial;
        bool visible;
        int starAfter;
    };
    // The pirate fight appears three times with the same type and bid. It hides the button when
    // plain but shows it as a replay or during the tutorial, so those two conditions must override
    // the kind of fight.
    const std::vector<Case> cases = {
        {"arena", "arena", 1, 3, json::object(), false, nullptr, true, 3},
        {"pirate", "pirate", 2, 3, json::object(), false, nullptr, false, 3},
        {"campaign below 3 stars", "challenge", "100103", 1, json::object(), false, nullptr, false, 2},
        {"campaign at 3 stars", "challenge", "100103", 3, json::object(), false, nullptr, true, 3},
        {"oil defence not skippable", "defenseOil", 0, 3, {{"isSkip", 0}}, false, nullptr, false, 3},
        {"oil defence skippable", "defenseOil", 0, 3, {{"isSkip", 1}}, false, nullptr, true, 3},
        {"a replay of a pirate fight", "pirate", 2, 3, json::object(), true, nullptr, true, 3},
        {"the tutorial", "pirate", 2, 3, json::object(), false, 1, true, 3},
    };
    for (const auto& c : cases) {
        // These singletons outlive the scene, so each pass sets the star mark, the replay flag and
        // the tutorial step anew, a null tutorial included; otherwise one case would leak into the
        // next.
        Misc::instance().setStar(c.starMark);
        Misc::instance().setIsReplay(c.replay);
        Player::instance().update({{"tutorial", c.tutorial}});
        auto scene = enter(
            reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}), quietReport()),
                  c.extras),
            param(c.type, c.bid));
        untilControls();
        EXPECT_EQ(scene->skipButton->isVisible(), c.visible) << c.name;
        EXPECT_EQ(Misc::instance().getStar(), c.starAfter) << c.name;
        EXPECT_EQ(scene->replay_Sp->isVisible(), c.replay) << c.name;
        // Only the tutorial case expects the button to carry the effect action, which is looked up
        // by its tag.
        EXPECT_EQ(bool(scene->skipButton->getActionByTag(kButtonEffectTag)), !c.tutorial.is_null()) << c.name;
        // Round 2 shows the button.
        runGame(4);
        EXPECT_TRUE(scene->skipButton->isVisible()) << c.name;
    }
}

TEST_F(BattleIntroTest, TheSpeedButtonSwitchesTheSpeedFromLevelSevenAndTellsTheServer) {
    Player::instance().update({{"level", 6}});
    auto scene = enter(reply(battle({}, {})), param("arena", 1));
    untilControls();
    mark();
    ASSERT_TRUE(scene->speedButton->isVisible());
    ASSERT_TRUE(tapNode(scene->speedButton.get()));
    // At level 6 the tap gives nothing but the toast: the tick interval stays 3 and no command
    // goes out.
    EXPECT_EQ(toasts, std::vector<std::string>{getlocal("battle_speedUp", {7, 2})});
    EXPECT_EQ(scene->shotReplay().fireTickInterval, 3);
    EXPECT_TRUE(sent().empty());

    Player::instance().update({{"level", 7}});
    struct Step {
        double scale;
        int interval;
        std::string picture;
    };
    // Two taps go up and back down. The fast setting raises the time scale to 1.4 and also cuts
    // the firing interval from 3 ticks to 2, and the second tap restores both, so the director's
    // shared time scale ends at 1.
    for (const auto& s : {Step{1.4, 2, "ccs/UiImages/battle/combat_btn_jiasu02.png"},
                          Step{1, 3, "ccs/UiImages/battle/combat_btn_jiasu01.png"}}) {
        ASSERT_TRUE(tapNode(scene->speedButton.get()));
        // The answer is delivered before the checks, so they describe the state after the server
        // has agreed.
        answerLast();
        EXPECT_EQ(engine::Director::instance().timeScale(), s.scale);
        EXPECT_EQ(scene->shotReplay().fireTickInterval, s.interval);
        EXPECT_EQ(static_cast<engine::Button&>(*scene->speedButton)
                      .picture(engine::Button::Look::Normal)
                      .pictureName(),
                  s.picture);
    }
    EXPECT_EQ(sent(), (std::vector<json>{{"setting.setbattlespd", {{"spd", 2}}},
                                         {"setting.setbattlespd", {{"spd", 1}}}}));
    // The one toast is from level 6; the taps at level 7 add none.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(BattleIntroTest, TheNamesButtonFlipsTheShipNames) {
    // The setting lives in a singleton, so it is fixed here to make the first tap a hiding one.
    Misc::instance().setNameVisible(true);
    auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}))),
                       param("arena", 1));
    untilControls();
    auto& names = static_cast<engine::Button&>(*scene->nameButton);
    auto picture = [&] { return names.picture(engine::Button::Look::Normal).pictureName(); };
    EXPECT_NE(picture().find("combat_btn_jianming_01"), std::string::npos);
    ASSERT_TRUE(tapNode(&names));
    EXPECT_FALSE(Misc::instance().getNameVisible());
    EXPECT_NE(picture().find("combat_btn_jianming_02"), std::string::npos);
    // One side is checked after the hiding and the other after the showing; both ships stand in
    // slot 1.
    EXPECT_FALSE(scene->allT1.at(1)->tankNamelabel->isVisible());
    ASSERT_TRUE(tapNode(&names));
    EXPECT_TRUE(scene->allT2.at(1)->tankNamelabel->isVisible());
}

TEST_F(BattleIntroTest, TheSkipOpensTheResultAtOnceAndReportsTheTutorialSkipEvenAfterTheEnd) {
    struct Case {
        std::string bid;
        json tutorial;
        std::vector<json> reports;
    };
    // The reported seq follows the end of the bid up to 100106: 100101 gives 1 and 100106 gives 6,
    // while 100107 gives 0. With the tutorial at 10 nothing is reported, whatever the bid.
    const std::vector<Case> cases = {
        {"100101", 1, {{"user.recordjump", {{"seq", 1}}}}},
        {"100106", 5, {{"user.recordjump", {{"seq", 6}}}}},
        {"100107", 5, {{"user.recordjump", {{"seq", 0}}}}},
        {"100103", 10, {}},
    };
    for (const auto& c : cases) {
        // `made` gathers over the whole test, so it is emptied for the count of one dialog to hold
        // in each pass.
        made.clear();
        Player::instance().update({{"tutorial", c.tutorial}});
        auto scene =
            enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}))),
                  param("challenge", c.bid));
        untilControls();
        mark();
        scene->skipButtonClick();
        EXPECT_EQ(sent(), c.reports) << c.bid;
        // Only a case that reports has a new request to answer; otherwise the last request would
        // be one from before the mark.
        if (!c.reports.empty()) answerLast();
        ASSERT_EQ(made.size(), 1u) << c.bid;
        EXPECT_TRUE(scene->shotReplay().isBattleEnd);
        EXPECT_FALSE(scene->skipButton) << "the result removes the controls";
        // The fight has ended and the button is gone, so the handler is called directly. It must
        // report again but open no second result.
        scene->skipButtonClick();
        EXPECT_EQ(sent().size(), c.reports.size() * 2) << "the report goes again, nothing else";
        if (!c.reports.empty()) answerLast();
        EXPECT_EQ(made.size(), 1u);
    }
}

TEST_F(BattleIntroTest, ASkippedFightResetsTheWaveChain) {
    int resets = 0;
    // Only the third link is set, and it counts its calls.
    BattleScene::setControllerLinks({{}, {}, [&] { ++resets; }});
    auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}))),
                       param("challenge", "100103"));
    untilControls();
    scene->skipButtonClick();
    EXPECT_EQ(resets, 1);
    // The links are static and this one refers to a local counter, so they have to be cleared
    // before the test returns.
    BattleScene::setControllerLinks({});
}

TEST_F(BattleIntroTest, SkippingAfterTheEndWasOrderedOnlyReportsTheTutorialSkip) {
    Player::instance().update({{"tutorial", 3}});
    // The single shot deals 900 to the ship in slot 1, all it has, and leaves it 0. The report is
    // used up with it, which brings on the ordered end that this test needs.
    auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}),
                                    json::array({shot(1, 1, {{1, 900, 0, 0}})}))),
                       param("challenge", "100102"));
    untilControls();
    // The end is ordered 2 s after the last shot; the result follows 1 s later.
    runGame(2.5);
    mark();
    ASSERT_TRUE(scene->shotReplay().isBattleEnd);
    ASSERT_TRUE(made.empty());
    scene->skipButtonClick();
    EXPECT_EQ(sent(), (std::vector<json>{{"user.recordjump", {{"seq", 2}}}}));
    // The skip must not bring the result forward while its delay is running.
    EXPECT_TRUE(made.empty());
    runGame(1);
    // One dialog in all: the ordered end still delivers its result, and the skip has added none.
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(BattleIntroTest, TheFirstTutorialFightWaitsForTheGuidePanelToBeTappedOrForThreeSeconds) {
    Player::instance().update({{"tutorial", 1}});
    // The two passes end the wait in different ways: a tap after 1 s, or the limit of 3 s, checked
    // at 2.95 s and again at 3.05 s.
    for (bool tapped : {true, false}) {
        mark();
        auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}),
                                        quietReport())),
                           json{{"type", "challenge"}, {"bid", "100101"}, {"newBie", true}});
        untilControls();
        ASSERT_TRUE(scene->leadLayer);
        EXPECT_EQ(scene->getChildByTag(BattleScene::kLeadLayerTag), scene->leadLayer.get());
        EXPECT_EQ(engine::Director::instance().timeScale(), 1);
        runGame(tapped ? 1 : 2.95);
        EXPECT_EQ(scene->shotReplay().fireIndex, 0) << "nothing fires yet";
        EXPECT_TRUE(tutorialReports().empty());
        // The panel takes the tap on the skip button: it goes, and the fight is not skipped.
        if (tapped) {
            EXPECT_TRUE(tapNode(scene->skipButton.get()));
        }
        runGame(tapped ? 0.05 : 0.1);
        EXPECT_TRUE(made.empty());
        // Exactly 1, so the firing has only just begun and did not run on behind the panel.
        EXPECT_EQ(scene->shotReplay().fireIndex, 1) << tapped;
        EXPECT_TRUE(scene->clickLeadUi);
        EXPECT_FALSE(scene->getChildByTag(BattleScene::kLeadLayerTag));
        // Four more seconds carry the tapped pass beyond the 3 s limit, and the tap tries the
        // timed pass with a late touch. Either could send a second report if the panel's other way
        // out were still active.
        runGame(4);
        touch.tapAt({320, 480});
        EXPECT_EQ(tutorialReports(), std::vector<std::string>{"7"}) << "reported once, whichever came first";
    }

    // A scene that left with the panel up: its 3 s never come.
    mark();
    auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}))),
                       json{{"type", "challenge"}, {"bid", "100101"}, {"newBie", true}});
    untilControls();
    // The local pointer keeps the replaced scene alive, so its fields can still be read and a
    // timer that went on running would show in them.
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    runGame(4);
    EXPECT_TRUE(tutorialReports().empty());
    EXPECT_FALSE(scene->clickLeadUi);
    EXPECT_EQ(scene->shotReplay().fireIndex, 0);
}

}  // namespace
}  // namespace battle_test
