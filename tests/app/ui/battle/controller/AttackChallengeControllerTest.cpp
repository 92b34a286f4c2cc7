// The campaign and wave controllers: the checks of a stage attack and of a sweep in their order, the
// campaign marks, what a stage reply unlocks, next stage and fight again, fight again in place, and the
// bounds of the wave chain.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/battle/controller/AttackWavesController.h"
#include "engine/scene/Director.h"

namespace fight_test {
namespace {

using nlohmann::json;

// Drives the stage and wave controllers as the battle screens do: set up a campaign, start an
// attack, answer the request it sends, and look at the toasts, marks, dialogs and battle entries
// that follow. Two tables cover the checks before a request, one for stage attacks and one for
// sweeps, with one row for each outcome. The other tests follow longer chains in which the
// controller remembers the last stage, so the order of attack, answer and next attack matters.
// Stage replies go through the battle entry or replay in a running battle, while waves put up
// their own battle scene.
AttackChallengeController& stages() {
    return attackChallengeController();
}

// The fixture's campaign: normal stages cleared up to 100106, elite stage 100001; 100201 attacked 4 times.
json record() {
    // In an info row the first number is the stars and the second the attacks made: 100105 has 2
    // stars, and 100201 has none after 4 attacks. The flag sdcount holds the sweeps already used.
    // Tests take this record and change only the fields they are about.
    return json::parse(R"({"jmaxid": "100106", "smaxid": "100001",
                           "jinfo": {"100106": [3, 0, 0], "100105": [2, 0, 0], "100201": [0, 4, 0]},
                           "sinfo": {"100001": [3, 1]}, "flags": {"sdcount": 0}})");
}

void setDayAttacks(const char* stage, long long count) {
    // The row is copied, changed in one column and put back whole, so the stage's other settings
    // stay as they were.
    json row = GameConfigStore::instance().table("challengeCfg").get(stage);
    row["dayAtkCount"] = count;
    GameConfigStore::instance().set("challengeCfg", stage, row);
}

struct StageCase {
    const char* name;
    std::function<void(json& campaign)> arrange;
    const char* stage;
    bool elite;
    // A plain entry is a text key. One starting with "!" is a stage id instead: "!100210" expects
    // the text error_challenge_eliteNotEnough1 filled with the name of stage 100210.
    std::vector<std::string> toasts;
    // The command sent, or null for none.
    json command;
    // Campaign mark 1 afterwards, or null.
    json mark;
    // The re-fight mark, set before the call, afterwards.
    bool reFightAfter;
    // Ample by default, so that a row names its oil only when oil is what decides: 5 is just
    // enough for stage 100201 and 4 is not.
    long long oil = 100;
};

// The mark ends in 1 for a stage not yet cleared and in 0 for a cleared one; elite attacks leave
// none. Refusals differ in what they do to the re-fight mark: too little oil, no attacks left and
// the elite conditions clear it, while an uncleared stage before and an unknown id leave it set.
const std::vector<StageCase> kStages = {
    {"OilExactlyEnough", {}, "100201", false, {}, "challenge.attacknpc", "1-0-100201-1", true, 5},
    {"OilOneShort", {}, "100201", false, {"error_oilNotEnough"}, nullptr, nullptr, false, 4},
    {"FourOfFiveAttacksMade",
     [](json&) { setDayAttacks("100201", 5); },
     "100201",
     false,
     {},
     "challenge.attacknpc",
     "1-0-100201-1",
     true},
    {"FiveOfFiveAttacksMade",
     [](json& c) {
         // The limit sits in the config and the attacks made in the campaign record, so both are
         // set. At 5 of 5 the attack is refused; the row above has 4 of 5 and goes through.
         setDayAttacks("100201", 5);
         c["jinfo"]["100201"] = {0, 5, 0};
     },
     "100201",
     false,
     {"error_challenge_maxAttack"},
     nullptr,
     nullptr,
     false},
    {"ACleardStageEndsItsMarkInZero", {}, "100105", false, {}, "challenge.attacknpc", "1-0-100105-0", true},
    {"TheStageBeforeNotCleared",
     {},
     "100203",
     false,
     {"error_challenge_eliteNotEnough3"},
     nullptr,
     nullptr,
     true},
    {"NoSuchStage", {}, "999999", false, {}, nullptr, nullptr, true},
    {"EliteOneAboveTheHighestCleared",
     [](json& c) { c["jmaxid"] = "100410"; },
     "100002",
     true,
     {},
     "challenge.attacksnpc",
     nullptr,
     true},
    {"EliteTwoAbove",
     [](json& c) { c["jmaxid"] = "100410"; },
     "100003",
     true,
     {"error_challenge_eliteNotEnough2"},
     nullptr,
     nullptr,
     false},
    {"EliteItsNormalStageNotCleared", {}, "100002", true, {"!100210"}, nullptr, nullptr, false},
};

class StageAttackTest : public FightTest, public testing::WithParamInterface<StageCase> {};

TEST_P(StageAttackTest, ChecksInOrderThenSendsAndMarks) {
    const auto& c = GetParam();
    json campaign = record();
    // An empty std::function throws when called, hence the test. It runs before update because the
    // rows change the local record: the two elite rows that raise jmaxid to 100410 get the
    // normal-stage condition out of the way, so only the distance from the highest elite stage,
    // 100001, decides.
    if (c.arrange) c.arrange(campaign);
    Challenge::instance().update(campaign);
    Player::instance().set("oil", c.oil);
    // Set to true beforehand, so that a false afterwards can only come from the attack itself.
    Misc::instance().setIsReFight(true);

    stages().attack(c.stage, c.elite);

    std::vector<std::string> expected;
    for (const auto& key : c.toasts)
        expected.push_back(key.starts_with("!") ? getlocal("error_challenge_eliteNotEnough1",
                                                           {getlocal("challenge_" + key.substr(1))})
                                                : getlocal(key));
    EXPECT_EQ(toasts(), expected);
    if (c.command.is_null()) {
        EXPECT_TRUE(sent().empty());
    } else {
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0], (json{{"cmd", c.command}, {"params", {{"cid", c.stage}}}}));
    }
    EXPECT_EQ(Misc::instance().getAutoOpen(1), c.mark);
    EXPECT_EQ(Misc::instance().getIsReFight(), c.reFightAfter);
    // Running short of oil does two things, a toast and the dialog for buying more; no other row
    // may open a dialog.
    EXPECT_EQ(opened, c.oil < 5 ? std::vector<std::string>{"BuyOilDialog"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, StageAttackTest, testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightTest, TheStageIsKeptPastTheRequirementsSoFightAgainRepeatsARefusedOne) {
    Player::instance().set("oil", 0);
    stages().attack("100201", false);
    // The id was stored although the oil check refused the attack. That is what lets attackAgain
    // below work without being told the stage.
    EXPECT_EQ(stages().getChallengeId(), "100201");
    Player::instance().set("oil", 100);
    stages().attackAgain(json::object());
    EXPECT_EQ(sent().back()["params"]["cid"], "100201");
    // Forgetting the stage takes an explicit dispose, which resets the id and the elite flag
    // together.
    stages().dispose();
    EXPECT_EQ(stages().getChallengeId(), "");
    EXPECT_FALSE(stages().getIsElite());
}

TEST_F(FightTest, AStageReplyEntersWithTheStageAndRecordsTheStarsAndEveryShipType) {
    stages().attack("100105", false);
    // Read before the reply is given: the 2 stars are those already in the campaign record, not a
    // result of this fight.
    EXPECT_EQ(Misc::instance().getStar(), 2);
    const std::string text = answer({{"battle", battle(json::array({"101101", "10200"}))}});
    ASSERT_EQ(entered().size(), 1u);
    // The entry receives the reply as the very text the server sent, with the stage added in a
    // separate parameter.
    EXPECT_EQ(entered()[0].text, text);
    EXPECT_EQ(entered()[0].param, (json{{"type", "challenge"}, {"bid", "100105"}}));
    EXPECT_FALSE(Misc::instance().getIshome());
    // An exact comparison, so order counts as well: the two types handed to battle() come first,
    // then 10100.
    EXPECT_EQ(Misc::instance().getBattleTankTypes(), json::array({"101101", "10200", "10100"}));
}

TEST_F(FightTest, AStageThatOpensANewGateClosesTheGateDialogAndLeavesOnlyTheNewGateMark) {
    // The edition's campaign has the new gate screen (isNewChallengeUi 1): that one is closed.
    openDialog("ChallengeNewBigChallengeDialog");
    openDialog("ChallengeBigChallengeDialog");
    stages().attack("100201", false);
    auto after = record();
    // Clearing 100210 while the reply unlocks 100301 means a new gate, and the id of that stage is
    // what the lead mark must hold.
    after["jmaxid"] = "100210";
    answer({{"battle", battle()}, {"unlockcid", "100301"}, {"challenge", after}});
    // Closing the dialog takes some frames, so its absence can be checked only after these.
    runFrames(30);
    auto& misc = Misc::instance();
    EXPECT_TRUE(misc.getIsUnlockNewBigChallenge());
    EXPECT_FALSE(misc.getIsUnlockNewChallenge());
    EXPECT_EQ(misc.getShowLeadBigChallengeId(), "100301");
    EXPECT_EQ(BaseDialog::getDialogForName("ChallengeNewBigChallengeDialog"), nullptr);
    EXPECT_NE(BaseDialog::getDialogForName("ChallengeBigChallengeDialog"), nullptr);

    // Cleared by hand, so that the last check shows the second reply did not set it. That reply
    // unlocks 100202, a stage within the gate being played, and must raise the other mark.
    misc.setIsUnlockNewBigChallenge(false);
    stages().attack("100201", false);
    auto inside = record();
    inside["jmaxid"] = "100201";
    answer({{"battle", battle()}, {"unlockcid", "100202"}, {"challenge", inside}});
    EXPECT_TRUE(misc.getIsUnlockNewChallenge()) << "a stage inside the gate";
    EXPECT_FALSE(misc.getIsUnlockNewBigChallenge());
}

TEST_F(FightTest, NextStageAttacksTheFollowingStageAndAfterTheLastOneTheSameAgain) {
    stages().attack("100106", false);
    answer();
    stages().attackNext();
    // The stage after 100106 is 100201, so the next id is not found by adding one.
    EXPECT_EQ(sent().back()["params"]["cid"], "100201");
    EXPECT_EQ(stages().getChallengeId(), "100201");
    EXPECT_EQ(Misc::instance().getLastAttackChallengeId(), "100201");
    answer();

    auto campaign = record();
    // With 194006 as the highest cleared stage there is nothing after it, and attackNext sends the
    // same id again.
    campaign["jmaxid"] = "194006";
    Challenge::instance().update(campaign);
    stages().attack("194006", false);
    answer();
    stages().attackNext();
    EXPECT_EQ(sent().back()["params"]["cid"], "194006");
}

TEST_F(FightTest, NextStageAfterAnEliteStageAttacksTheNextEliteStageWithItsChecks) {
    auto campaign = record();
    // Normal stage 100210 is what elite stage 100002 asks for. It lets the first attackNext
    // through and stops the second, which would need 100310.
    campaign["jmaxid"] = "100210";
    Challenge::instance().update(campaign);
    stages().attack("100001", true);
    answer();
    stages().attackNext();
    EXPECT_EQ(sent().back(), (json{{"cmd", "challenge.attacksnpc"}, {"params", {{"cid", "100002"}}}}));
    EXPECT_EQ(stages().getChallengeId(), "100002");
    EXPECT_EQ(Misc::instance().getLastAttackEliteChallengeId(), "100002");
    answer();

    const auto before = sent().size();
    // Set again so that the refusal can be seen to clear it; the number of requests must stay the
    // same.
    Misc::instance().setIsReFight(true);
    stages().attackNext();
    EXPECT_EQ(sent().size(), before) << "elite stage 3 needs 100310";
    EXPECT_EQ(toasts().back(), getlocal("error_challenge_eliteNotEnough1", {getlocal("challenge_100310")}));
    EXPECT_FALSE(Misc::instance().getIsReFight());
}

TEST_F(FightTest, NextStageRefusalsClearTheReFightMark) {
    stages().attack("100106", false);
    answer();
    auto campaign = record();
    // Lowers the record after the attack, so that 100106 no longer counts as cleared and the
    // following stage is refused.
    campaign["jmaxid"] = "100105";
    Challenge::instance().update(campaign);
    Misc::instance().setIsReFight(true);
    stages().attackNext();
    EXPECT_EQ(toasts().back(), getlocal("error_challenge_eliteNotEnough3"));
    // The same toast from a direct attack leaves the mark set, as the table above expects; here
    // attackNext has to clear it.
    EXPECT_FALSE(Misc::instance().getIsReFight());
}

TEST_F(FightTest, AStageFightAgainReplaysInTheRunningBattleAndAnywhereElseEntersAfresh) {
    auto battleScene = runBattle();
    openDialog("BattleResultDialog");
    // The re-fight mark is not set here, so even with a battle running the reply goes through the
    // entry. This is the one entry the later counts start from.
    stages().attack("100105", false);
    answer();
    EXPECT_EQ(entered().size(), 1u) << "mark clear: entered afresh";

    Misc::instance().setIsReFight(true);
    stages().attackAgain(json::object());
    answer({{"battle", battle(json::array({"30100"}))}});
    // Still one entry: with the mark set and a battle on screen, the reply is played in that scene
    // and the mark is used up at once.
    EXPECT_EQ(entered().size(), 1u);
    EXPECT_FALSE(Misc::instance().getIsReFight());
    // The running scene needs time to start over with the new report. The fleet of one ship type
    // given above shows that the old report is gone, and the result dialog must have closed.
    runFrames(180);
    EXPECT_EQ(battleScene->bid, "100105");
    EXPECT_EQ(battleScene->allT1.size(), 1u) << "the new report's fleet";
    EXPECT_EQ(BaseDialog::getDialogForName("BattleResultDialog"), nullptr);

    Misc::instance().setIsReFight(true);
    stages().attackAgain(json::object());
    // A ret of 9 is a refusal. If the mark survived it, a later ordinary attack could be taken for
    // a re-fight.
    answer(json::object(), 9);
    EXPECT_FALSE(Misc::instance().getIsReFight()) << "a refused re-fight leaves no mark";

    // A plain scene is not a battle, so there is nothing to replay in and the marked reply has to
    // go through the entry, making two.
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    Misc::instance().setIsReFight(true);
    stages().attackAgain(json::object());
    answer();
    EXPECT_EQ(entered().size(), 2u) << "a marked reply outside a battle enters afresh";
}

// --- Sweeps

struct SweepCase {
    const char* name;
    long long sweepsUsed;
    long long vip;
    long long count;
    const char* stage;
    long long oil;
    std::function<void()> arrange;
    // The toast, or empty when the sweep is sent.
    std::string toast;
};

// With 147 sweeps used and vip 3 there are three left, so five are refused; vip 8 lifts the limit.
// A single remaining attack still lets a sweep of five go out with its full count, while none
// refuses even one. Stage 100105 fails on its 2 stars, whereas 100104, which has no row in the
// record, passes.
const std::vector<SweepCase> kSweeps = {
    {"FiveWithThreeLeft", 147, 3, 5, "100106", 100, {}, "error_sweepNotEnough"},
    {"FiveWithNoLimit", 147, 8, 5, "100104", 100, {}, ""},
    {"FiveWithOneAttackLeft", 0, 3, 5, "100106", 100, [] { setDayAttacks("100106", 1); }, ""},
    {"NoAttackLeft", 0, 3, 1, "100106", 100, [] { setDayAttacks("100106", 0); }, "error_challenge_maxAttack"},
    {"OilForOneOfFive", 0, 3, 5, "100104", 24, {}, "error_oilNotEnough"},
    {"TwoStarsAfterTheOilCheck", 0, 3, 1, "100105", 100, {}, "error_challenge_starNotEnough"},
};

class SweepTest : public FightTest, public testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, ChecksSweepsOilStarsAndAttacksInThatOrder) {
    const auto& c = GetParam();
    auto campaign = record();
    // The used sweeps belong to the campaign record, so they must be written before update; vip
    // and oil are the player's and are set separately.
    campaign["flags"]["sdcount"] = c.sweepsUsed;
    Challenge::instance().update(campaign);
    Player::instance().set("vip", c.vip);
    Player::instance().set("oil", c.oil);
    if (c.arrange) c.arrange();
    stages().sweepChallenge(c.stage, c.count, false);
    if (c.toast.empty()) {
        EXPECT_TRUE(toasts().empty());
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0],
                  (json{{"cmd", "challenge.mopupnpc"}, {"params", {{"cid", c.stage}, {"num", c.count}}}}));
    } else {
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal(c.toast)});
        EXPECT_TRUE(sent().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, SweepTest, testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightTest, ASweepShowsItsRewardsWithTheRecordThatSweepsAgainAndTouchesNoStage) {
    // The last argument makes it an elite sweep, which goes out under its own command, with an s
    // before npc.
    stages().sweepChallenge("100001", 2, true);
    EXPECT_EQ(sent().back()["cmd"], "challenge.mopupsnpc");
    answer({{"rewardsarr", json::array({"1_1001_2", "1_1001_1"})}, {"gold", 400}, {"exp", 20}});
    ASSERT_EQ(opened, std::vector<std::string>{"ChallengeSweepRewardDialog"});
    // The dialog gets the rewards, the gold and the experience, and last a record of stage, count
    // and elite flag that is enough to ask for the same sweep again.
    EXPECT_EQ(
        openedArgs.back(),
        json::array(
            {json::array({"1_1001_2", "1_1001_1"}), 400, 20, {{"id", "100001"}, {"num", 2}, {"isE", true}}}));
    // A sweep must not store a stage, or fight again would attack one the player only swept.
    EXPECT_EQ(stages().getChallengeId(), "");
    EXPECT_TRUE(entered().empty());
}

// --- The wave chain

TEST_F(FightTest, TheWaveChainAsksForWavesOneToTotalPlusOneAndNeverMoreThanTheCapPlusOne) {
    auto& waves = attackWaveController();
    waves.attackWave();
    EXPECT_EQ(sent().back(), (json{{"cmd", "expedition.defense"}, {"params", {{"passNum", 1}}}}));
    answer({{"battle", battle()}, {"defenceTotal", 2}, {"rewards", json::array({"1_1001_1"})}});
    EXPECT_EQ(waves.getTotalWaves(), 2);
    EXPECT_EQ(waves.getRewards(), json::array({"1_1001_1"}));
    // The reply moves the counter on, so the next attackWave needs no argument to ask for wave 2.
    EXPECT_EQ(waves.getCurWave(), 2);
    // The wave puts its battle scene up itself, so the running scene is what has to be looked at,
    // not the entry.
    auto first = std::dynamic_pointer_cast<BattleScene>(engine::Director::instance().runningScene());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isAttackWave);
    EXPECT_TRUE(entered().empty()) << "waves do not go through the entry";

    // These replies claim a total of 9, which must be ignored: the first reply said 2, so wave 3
    // is the last one asked for.
    for (long long wave : {2, 3}) {
        waves.attackWave();
        EXPECT_EQ(sent().back()["params"]["passNum"], wave);
        answer({{"battle", battle()}, {"defenceTotal", 9}});
    }
    EXPECT_EQ(waves.getTotalWaves(), 2) << "only the first wave names the total";
    const auto count = sent().size();
    waves.attackWave();
    EXPECT_EQ(sent().size(), count) << "wave 4 is past 2 + 1";

    // Starts the chain over, so the next request is wave 1 again and its reply may set a new
    // total.
    waves.dispose();
    // The total of 1000 lies far above the cap, so the cap of 200 decides: waves 1 to 201 are sent
    // and the last two calls send nothing. Only a call that sent something is answered.
    for (int wave = 1; wave <= 203; ++wave) {
        const auto before = sent().size();
        waves.attackWave();
        if (sent().size() > before) answer({{"battle", battle()}, {"defenceTotal", 1000}});
    }
    EXPECT_EQ(sent().size(), count + 201);
    EXPECT_EQ(sent().back()["params"]["passNum"], 201);
}

}  // namespace
}  // namespace fight_test
