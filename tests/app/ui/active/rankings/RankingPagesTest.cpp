// The war-point ranking, arena double-points and campaign-challenge pages: the war-point rows and their
// titles from the shipped configuration, its description, its blue countdown and its ranking board; the
// arena's level gate, its red countdown and its picture; the challenge tiers' order, their progress and
// button states, a claim and what a claim leaves in place.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/activeWarpointCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/milestones/ChallengenpcCellUi.h"
#include "app/ui/active/milestones/ChallengenpcUi.h"
#include "app/ui/active/rankings/FightingRankingCellUi.h"
#include "app/ui/active/rankings/FightingRankingUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "support/GameServerSide.h"
#include "support/SceneBoxes.h"

namespace active_test {
namespace {

using nlohmann::json;

// Opens the war-point, arena and campaign-challenge pages, or one of their rows, and checks what
// they show, send and open. A test typically supplies configuration and an activity window, builds
// the page, then changes the window, the server time or the reply and runs frames so the open page
// catches up. The dialogs behind the buttons are replaced by plain named ones, while the fixture
// keeps the ranking board's arguments and counts the lead steps for later checks.
class RankingPagesTest : public ActiveTest {
  protected:
    // The base set-up comes first, then the dialog factories. The RankDialog factory stores its
    // arguments before it builds the dialog, so a test can compare exactly what the page passed
    // on; the ArenaDialog factory stores nothing because its test asks only whether the dialog
    // exists.
    void SetUp() override {
        ActiveTest::SetUp();
        engine::ClassRegistry::instance().add<BaseUi>(
            "RankDialog", [this](const json& args) -> std::shared_ptr<BaseUi> {
                boards.push_back(args);
                return BaseUi::make<testing_support::NamedDialog>("RankDialog");
            });
        engine::ClassRegistry::instance().add<BaseUi>(
            "ArenaDialog", [](const json&) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<testing_support::NamedDialog>("ArenaDialog");
            });
        setNextUserLeadHandler([this] { ++leads; });
    }
    // Gives the page one activity entry whose times are in seconds. The extra keys are merged
    // last, so they add to the defaults and would replace a default of the same name.
    void window(const std::string& key, long long st, long long et, const json& extra = json::object()) {
        json state = {{"place", 0}, {"seq", 1}, {"mshow", 1}, {"st", st}, {"et", et}};
        state.update(extra);
        activity({{key, state}});
    }
    static engine::Color4B colourOf(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->textColor();
    }

    // One entry per opening of the ranking board, so an empty vector proves that the board was not
    // opened.
    std::vector<json> boards;
    int leads = 0;
};

// --- War points

TEST_F(RankingPagesTest, WarPointRowsComeSpecialFirstThenEachBracketByNumberWithItsRangeTitle) {
    // The shipped bracket table, fed to the page in reverse key order.
    json config = activeWarpointCfg::get("1");
    json reversed = json::object();
    for (int k = 8; k >= 1; --k)
        reversed[std::to_string(k)] = config["rankRewards"][std::to_string(k)];
    config["rankRewards"] = reversed;
    configs({{"warpoint", config}});
    window("warpoint", kNow - 3600, kNow + 86400 * 3);
    auto ui = std::dynamic_pointer_cast<FightingRankingUi>(page("FightingRankingUi"));
    ASSERT_TRUE(ui);
    // Key 0 is the special-rewards row and keys 1 to 8 are the brackets, which makes the nine
    // cells checked next.
    EXPECT_EQ(ui->rowKeys(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(ui->list()->cells().size(), 9u);
    EXPECT_EQ(ui->list()->cells().front()->contentSize().height, 189)
        << "the accumulated-recharge row's slot";

    // A bracket of a single place uses the text with one number, while a bracket of several places
    // uses the text with both ends: the fourth one runs from place 4 to place 6.
    const std::vector<std::string> titles = {
        getlocal("limActivity_warpoint_reward"),  getlocal("limtankrankingnum", {1}),
        getlocal("limtankrankingnum", {2}),       getlocal("limtankrankingnum", {3}),
        getlocal("limtankrankingnums", {4, 6}),   getlocal("limtankrankingnums", {7, 10}),
        getlocal("limtankrankingnums", {11, 20}), getlocal("limtankrankingnums", {21, 50}),
        getlocal("limtankrankingnums", {51, 100})};
    // Each row is built on its own from the page's key, given a frame, and removed before the next
    // one, so the title is checked apart from the list's own cells.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto row = show<FightingRankingCellUi>(ui->rowKeys()[i]);
        runFrames(1);
        EXPECT_EQ(text(*row, "titleLabel"), titles[i]) << "row " << i;
        row->removeFromParent();
    }

    // The description fills the requirement first, then the places ranked.
    auto* rich = dynamic_cast<RichTextNode*>(find(*ui, "activityDescLabelRich"));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->text(), getlocal("warpointDes1", {40000, 100}));
    EXPECT_LT(rich->text().find("40000"), rich->text().find("100 ")) << rich->text();
    // The plain label stays in the layout but must be hidden, otherwise the description would be
    // drawn twice.
    EXPECT_FALSE(ui->field("activityDescLabel")->isVisible());
}

TEST_F(RankingPagesTest, AWarPointRowWhoseBracketIsGoneKeepsItsTitleAndItsRewardsAreBuiltOnce) {
    // The bracket's key is 1 but its places are 4 to 6, so the expected title can only come from
    // rankUp and rankDown, not from the key.
    configs({{"warpoint",
              {{"specialRewards", "4_10|3_500"},
               {"rankRewards", {{"1", {{"rankUp", 4}, {"rankDown", 6}, {"gift", "4_5|4_6|4_7"}}}}}}}});
    auto row = show<FightingRankingCellUi>("1");
    runFrames(1);
    EXPECT_EQ(text(*row, "titleLabel"), getlocal("limtankrankingnums", {4, 6}));
    // The reward strip is found by its type among the panel's children, and the three gifts of the
    // bracket must give three cells.
    ListView* strip = nullptr;
    for (const auto& child : row->field("rewardPanel")->children())
        if (auto* list = dynamic_cast<ListView*>(child.get())) strip = list;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->cells().size(), 3u);
    // This set has no war-point entry. The row must keep the title and rewards it already has when
    // the next frames run, and still hold three cells rather than six.
    configs({{"acccharge", json::object()}});
    runFrames(2);
    EXPECT_EQ(text(*row, "titleLabel"), getlocal("limtankrankingnums", {4, 6}));
    EXPECT_EQ(strip->cells().size(), 3u);

    // The special row is created after that set was supplied and still finds its title, since that
    // title is a fixed text and needs no bracket.
    auto special = show<FightingRankingCellUi>("0");
    runFrames(1);
    EXPECT_EQ(text(*special, "titleLabel"), getlocal("limActivity_warpoint_reward"));
}

TEST_F(RankingPagesTest, TheWarPointCountdownStaysBlueAndTheWindowEndsTheDayBeforeAMidnightEnd) {
    configs({{"warpoint", activeWarpointCfg::get("1")}});
    // The end is the midnight that closes the 15th, so the last day named is the 15th and not the
    // 16th; the start two days before now falls on the 13th.
    window("warpoint", kNow - 2 * 86400, kMidnight);
    auto ui = page("FightingRankingUi");
    runFrames(1);
    EXPECT_EQ(text(*ui, "active_time"), getlocal("limtanktimeinfo", {1, 13, 1, 15}));
    // With 60 seconds left the window is well inside its last day, where the arena and challenge
    // countdowns are red. This one must still be blue, and the already open page must take over
    // the new end.
    window("warpoint", kNow - 2 * 86400, kNow + 60);
    runFrames(2);
    EXPECT_EQ(text(*ui, "alltimeLable"), activityTime(60));
    const engine::Color4B colour = colourOf(*ui, "alltimeLable");
    EXPECT_EQ((std::array<int, 3>{colour.r, colour.g, colour.b}), (std::array<int, 3>{0, 132, 255}));
}

TEST_F(RankingPagesTest, TheRankingIconOpensTheBoardWithTheReplyOrToastsWhenRefused) {
    configs({{"warpoint", activeWarpointCfg::get("1")}});
    auto ui = page("FightingRankingUi");
    ASSERT_TRUE(tap(*ui, "RankingButton"));
    ASSERT_EQ(sent("rank.getwarpointrank").size(), 1u);
    // A refusal brings two toasts in a fixed order and opens no board. The tap that follows shows
    // that the button can ask again after the failure.
    answer({}, 3);
    runFrames(1);
    const auto shown = toasts();
    ASSERT_EQ(shown.size(), 2u) << "the server's text, then the page's";
    EXPECT_EQ(shown[0], "The server refused the request (code 3).");
    EXPECT_EQ(shown[1], getlocal("error_rank_noData"));
    EXPECT_TRUE(boards.empty());

    ASSERT_TRUE(tap(*ui, "RankingButton"));
    const json data = {{"myrank", 7},
                       {"rank", json::array({{{"name", "A"}, {"level", 60}, {"warpoint", 99000}}})}};
    answer(data);
    runFrames(1);
    ASSERT_EQ(boards.size(), 1u);
    // The board receives the reply's data whole as its third argument, so both the player's own
    // rank and the list reach it unchanged.
    EXPECT_EQ(boards[0], json::array({5, nullptr, data}));
}

TEST_F(RankingPagesTest, TheBecomeStrongerButtonStandsOnThePageClearOfItsNeighboursAndOpensTheGuide) {
    std::vector<std::string> opened;
    engine::ClassRegistry::instance().add<BaseUi>(
        "StrongerDialog", [&](const json&) -> std::shared_ptr<BaseUi> {
            opened.push_back("StrongerDialog");
            return BaseUi::make<testing_support::NamedDialog>("StrongerDialog");
        });
    configs({{"warpoint", activeWarpointCfg::get("1")}});
    auto ui = page("FightingRankingUi");
    runFrames(1);
    using testing_support::boxOnScene;
    using testing_support::overlap;
    // The boxes are compared in scene coordinates because the button, the panel and the text lines
    // may have different parents, whose local positions could not be compared directly.
    const engine::Rect button = boxOnScene(*ui->field("FigntlingButton"));
    const engine::Rect panel = boxOnScene(*ui->field("labelPanel"));
    EXPECT_GE(button.minX(), panel.minX());
    EXPECT_LE(button.maxX(), panel.maxX());
    EXPECT_GE(button.minY(), panel.minY());
    EXPECT_LE(button.maxY(), panel.maxY());
    EXPECT_FALSE(overlap(button, boxOnScene(*ui->field("RankingButton"))));
    // The description as drawn: the rich text's lines, not its whole box.
    auto* description = dynamic_cast<RichTextNode*>(find(*ui, "labelPanel.activityDescLabelRich"));
    ASSERT_NE(description, nullptr);
    for (const auto& line : description->children())
        EXPECT_FALSE(overlap(button, boxOnScene(*line))) << "a line of the description";
    ASSERT_TRUE(tap(*ui, "FigntlingButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"StrongerDialog"});
}

// --- Arena double points

TEST_F(RankingPagesTest, TheArenaButtonChecksTheLevelThenAsksTheArenaAndOpensIt) {
    // The two levels sit on either side of the gate: 11 is refused with a toast that names 12, and
    // 12 itself is already enough.
    struct Case {
        int level;
        bool sends;
    } cases[] = {{11, false}, {12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fill({{"user", {{"level", c.level}}}});
        auto ui = page("DoublePointUi");
        // Requests are counted relative to this point, so the refused case must add none and the
        // accepted case exactly one.
        const auto before = sent("arena.getranksection").size();
        ASSERT_TRUE(tap(*ui, "FigntlingButton"));
        if (!c.sends) {
            EXPECT_EQ(newestToast(), getlocal("buildingOpenlevelUnlock", {12}));
            EXPECT_EQ(sent("arena.getranksection").size(), before);
            continue;
        }
        ASSERT_EQ(sent("arena.getranksection").size(), before + 1);
        EXPECT_EQ(sent("arena.getranksection").back()["params"], json::object());
        EXPECT_EQ(BaseDialog::getDialogForName("ArenaDialog"), nullptr) << "not before the reply";
        answer();
        runFrames(1);
        EXPECT_NE(BaseDialog::getDialogForName("ArenaDialog"), nullptr);
        // The counter spans both cases, so a value of 1 also shows that the refused tap at level
        // 11 did not lead the guide on.
        EXPECT_EQ(leads, 1);
        ui->removeFromParent();
    }
}

TEST_F(RankingPagesTest, TheArenaCountdownTurnsRedAtTheLastDayAndThePictureDoesNothing) {
    // The window starts one second above a full day. Moving the server time on by one second
    // leaves exactly 86400, which must already count as the last day, so the limit is inclusive.
    window("arenapoint", kNow - 3600, kNow + 86401);
    auto ui = page("DoublePointUi");
    runFrames(1);
    EXPECT_NE(colourOf(*ui, "alltimeLable").r, 255) << "86401 s left";
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(colourOf(*ui, "alltimeLable").r, 255) << "86400 s left";
    EXPECT_EQ(colourOf(*ui, "alltimeLable").g, 50);

    // A tap on the picture must reach the button and yet neither send a request nor open a dialog.
    const auto before = requests().size();
    ASSERT_TRUE(tap(*ui, "tankinfoButton"));
    runFrames(1);
    EXPECT_EQ(requests().size(), before);
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
}

// --- Campaign challenge

json twelveTiers() {
    // Tier n needs n times 5, so tier 2 needs 10 and tier 12 needs 60. Twelve tiers are used
    // because JSON object keys are ordered as text, with 10 before 2, so a page that took them as
    // they come would show the wrong order.
    json tiers = json::object();
    for (int n = 1; n <= 12; ++n)
        tiers[std::to_string(n)] = {{"num", n * 5}, {"drop", "4_" + std::to_string(n)}};
    return tiers;
}

TEST_F(RankingPagesTest, TiersSortUnclaimedFirstEachGroupByNumber) {
    // Claimed tiers go to the end, and both groups run by number. The last case shows how a claim
    // is read: the text 1 for tier 10 counts as claimed, while the number 0 for tier 2 counts as
    // unclaimed although its key is present.
    struct Case {
        json hadget;
        std::vector<std::string> order;
    } cases[] = {
        {json::object(), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {{{"1", 1}, {"2", 1}}, {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "1", "2"}},
        {{{"10", "1"}, {"2", 0}}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12", "10"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChallengenpcUi::sortedTiers(twelveTiers(), {{"hadget", c.hadget}}), c.order) << c.hadget;
}

TEST_F(RankingPagesTest, ATierShowsItsProgressCappedAndItsButtonInThreeStates) {
    // The third tier gives its requirement as text, which must be read as the number 5 just like
    // the others.
    configs({{"challengenpc",
              {{"1", {{"num", 10}, {"drop", "4_5|3_100|4_6|4_7|4_8"}}},
               {"2", {{"num", 20}, {"drop", "4_9"}}},
               {"3", {{"num", "5"}, {"drop", "4_1"}}}}}});
    window("challengenpc", kNow - 3600, kNow + 86400, {{"num", 15}, {"hadget", {{"3", 1}}}});
    // With a count of 15, tier 1 is reached and shows 10 of 10 rather than 15 of 10, tier 2 is
    // short and shows 15 of 20, and tier 3 is already claimed. Tiers 2 and 3 are both disabled,
    // and the button's title tells them apart.
    struct Case {
        const char* key;
        const char* progress;
        bool enabled;
        const char* title;
    } cases[] = {{"1", "(10/10)", true, "GrowthPlanCellGet"},
                 {"2", "(15/20)", false, "GrowthPlanCellGet"},
                 {"3", "(5/5)", false, "GrowthPlanCellGet2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto row = show<ChallengenpcCellUi>(c.key);
        runFrames(1);
        EXPECT_EQ(text(*row, "acctitle2"), c.progress);
        EXPECT_EQ(enabled(*row, "getButton"), c.enabled);
        EXPECT_EQ(title(*row, "getButton"), getlocal(c.title));
        auto* first = row->field("acctitle1");
        // The progress text is placed from the measured width of the label before it plus a gap of
        // 6, so it follows translations of any length.
        EXPECT_NEAR(row->field("acctitle2")->position().x,
                    first->position().x + first->contentSize().width + 6, 0.01);
        row->removeFromParent();
    }

    // The rewards stand side by side 110 apart from x 20; the fifth beyond the 440-wide strip.
    auto row = show<ChallengenpcCellUi>("1");
    const auto& cells = row->field("rewardListView")->children();
    ASSERT_EQ(cells.size(), 5u);
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->position().x, 20 + 110 * static_cast<double>(i));

    // The count reaching a tier enables it on the next frame; its claim marks it claimed.
    window("challengenpc", kNow - 3600, kNow + 86400, {{"num", 25}, {"hadget", {{"3", 1}, {"1", 1}}}});
    auto second = show<ChallengenpcCellUi>("2");
    runFrames(1);
    EXPECT_TRUE(enabled(*second, "getButton"));
    EXPECT_FALSE(enabled(*row, "getButton"));
    EXPECT_EQ(title(*row, "getButton"), getlocal("GrowthPlanCellGet2"));
}

TEST_F(RankingPagesTest, AClaimCallsBackAtOnceAndOnSuccessDisablesPopsUpTheTierAndLeadsOn) {
    // Tier 2 needs 10 and the count is 12, so the button starts out enabled.
    configs({{"challengenpc", twelveTiers()}});
    window("challengenpc", kNow - 3600, kNow + 86400, {{"num", 12}, {"hadget", json::object()}});
    int calls = 0;
    auto row = show<ChallengenpcCellUi>("2", [&] { ++calls; });
    runFrames(1);
    ASSERT_TRUE(tap(*row, "getButton"));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(sent("limactive.getchallengenpcrewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getchallengenpcrewards").back()["params"], json({{"mark", "2"}}));
    // A second tap while the first is queued is dropped, the callback runs all the same.
    base().cancleWait();
    ASSERT_TRUE(tap(*row, "getButton"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sent("limactive.getchallengenpcrewards").size(), 1u);

    // A refusal must leave the row as it was, with no popup and the button enabled, so that the
    // next tap can claim again.
    answer({}, 3);
    runFrames(1);
    EXPECT_NE(newestToast(), getlocal("GetFail")) << "only the server's text";
    EXPECT_EQ(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
    EXPECT_TRUE(enabled(*row, "getButton"));

    ASSERT_TRUE(tap(*row, "getButton"));
    // No frame runs between the reply and these checks, so the row has to disable its button and
    // open the popup in the reply itself, not wait for a new activity record.
    answer();
    EXPECT_FALSE(enabled(*row, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    auto popup =
        std::dynamic_pointer_cast<CommonRewardNewUi>(BaseDialog::getDialogForName("CommonRewardNewUi"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(leads, 1);
}

TEST_F(RankingPagesTest, ThePageKeepsItsOrderAndListsAgainWhenAClaimLands) {
    configs({{"challengenpc", twelveTiers()}});
    window("challengenpc", kNow - 3600, kNow + 86400, {{"num", 20}, {"hadget", {{"1", 1}, {"2", 1}}}});
    auto ui = std::dynamic_pointer_cast<ChallengenpcUi>(page("ChallengenpcUi"));
    ASSERT_TRUE(ui);
    const std::vector<std::string> order = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "1", "2"};
    EXPECT_EQ(ui->pSortLvRewardData(), order);
    EXPECT_EQ(text(*ui, "ranknumLable"), getlocal("challengenpc_num_frequency", {20}));
    runFrames(30);
    auto* claimable = dynamic_cast<ChallengenpcCellUi*>(find(*ui, "row 3"));
    ASSERT_NE(claimable, nullptr);
    EXPECT_TRUE(enabled(*claimable, "getButton"));
    // The address is kept only for comparison and is not followed later, since the holder may be
    // gone once the list is rebuilt.
    auto* firstHolder = ui->list()->cells().front().get();

    // Sorting afresh would now move tier 3 behind tiers 1 and 2. The open page must keep the order
    // it worked out when it opened, while its twelve rows are replaced rather than added to.
    window("challengenpc", kNow - 3600, kNow + 86400,
           {{"num", 20}, {"hadget", {{"1", 1}, {"2", 1}, {"3", 1}}}});
    runFrames(1);
    EXPECT_EQ(ui->pSortLvRewardData(), order) << "a claimed tier keeps its place";
    EXPECT_EQ(ui->list()->cells().size(), 12u);
    EXPECT_NE(ui->list()->cells().front().get(), firstHolder) << "the rows were listed again";
    runFrames(30);
    auto* first = dynamic_cast<ChallengenpcCellUi*>(find(*ui, "row 3"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(title(*first, "getButton"), getlocal("GrowthPlanCellGet2"));
}

TEST_F(RankingPagesTest, TheChallengeCountdownTurnsRedAtExactlyOneDayAndTheButtonOpensTheCampaign) {
    std::vector<std::string> opened;
    engine::ClassRegistry::instance().add<BaseUi>(
        "ChallengeDialog", [&](const json&) -> std::shared_ptr<BaseUi> {
            opened.push_back("ChallengeDialog");
            return BaseUi::make<testing_support::NamedDialog>("ChallengeDialog");
        });
    configs({{"challengenpc", twelveTiers()}});
    // The end is exactly one day away, so the countdown has to be red on the first frame. The
    // count of 0 does not matter here, as the button that opens the campaign depends on no tier.
    window("challengenpc", kNow - 3600, kNow + 86400, {{"num", 0}});
    auto ui = page("ChallengenpcUi");
    runFrames(1);
    EXPECT_EQ(colourOf(*ui, "alltimeLable").r, 255);
    ASSERT_TRUE(tap(*ui, "chargeButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeDialog"});
}

// The test server replaces the activity block whole with a claim's reply: it must hold every key of the
// login's block, with only the claimed tier added.
TEST(ChallengeFixtures, AClaimsReplyIsTheLoginsActivityBlockWithTheTierClaimed) {
    // The fixture files hold placeholders of the form ${...} that are not valid JSON values.
    // Replacing each with 0 makes the text parse, and it also makes times filled in by the server
    // compare equal.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    auto read = [&placeholder](const char* file) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/default/game/") + file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, a file that is missing or malformed gives a discarded value,
        // which then fails the object checks below instead of throwing out of the test.
        return json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    json claimed = read("limactive.getchallengenpcrewards.json");
    const json login = read("user.login.json");
    ASSERT_TRUE(claimed.is_object());
    ASSERT_TRUE(login.is_object());
    json& hadget = claimed["data"]["activity"]["challengenpc"]["hadget"];
    EXPECT_EQ(hadget["2"], 1);
    // The claimed tier is checked and then taken out, so the two blocks must be equal in
    // everything else; a key that the reply left out would show up in the comparison.
    hadget.erase("2");
    EXPECT_EQ(claimed["data"]["activity"], login["data"]["activity"]);
}

}  // namespace
}  // namespace active_test
