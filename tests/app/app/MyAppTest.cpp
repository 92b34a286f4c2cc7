/*
 * Takes the application object through starting, leaving, coming back and switching scenes, and
 * judges it by traces outside it: recorded bridge calls, requested URLs, sent socket commands, the
 * running scene's name and the log. A test first fills the store, the player model or the central
 * object, then creates the app, calls onEnterBackground, moves the clock and calls
 * onEnterForeground. That state lives in process-wide singletons, so tests that go through several
 * cases call SetUp and TearDown around each one. Frames and time advance only when a test asks,
 * which makes exact delays and frame counts checkable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace app_test {
namespace {

using engine::TargetPlatform;

constexpr double kDay = 86400;
constexpr double kWeek = 604800;
// The central object's clock is set to this value, and the stored battle starts are written
// relative to it, so their distance does not depend on the fixture's evening clock.
constexpr double kServerNow = 2'000'000'000;

// A planned reminder cut down to what the plans differ in. fireDate is a delay in seconds from the
// moment of leaving, not a date: at 18:30 the 19:00 reminder has 1800.
struct Reminder {
    double fireDate;
    std::string key;
    // Lets EXPECT_EQ compare whole lists. The doubles are compared exactly, which works because
    // the delays are whole seconds.
    bool operator==(const Reminder&) const = default;
};

// GoogleTest finds this by argument lookup and prints a failed list as key@delay instead of raw
// bytes, so it has to stay in the namespace of Reminder.
std::ostream& operator<<(std::ostream& out, const Reminder& r) {
    return out << r.key << "@" << r.fireDate;
}

// Ten reminders a day apart (or a week) for each first delay, the delays of one period side by side.
std::vector<Reminder> repeated(const std::string& key, std::vector<double> firsts, double period) {
    // The period is the outer loop, so the oil list runs 1800, 84600, 88200, 171000 and so on. The
    // tests compare order as well, so swapping the loops would break them.
    std::vector<Reminder> out;
    for (int i = 0; i < 10; ++i)
        for (double first : firsts)
            out.push_back({first + period * i, key});
    return out;
}

// The left list comes by value because it is extended and returned. Its reminders stay in front,
// which is how a case states which plan must be sent first.
std::vector<Reminder> operator+(std::vector<Reminder> a, const std::vector<Reminder>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MyAppTest : public AppTest {
  protected:
    static MyApp& makeApp(TargetPlatform target) { return MyApp::create(target); }

    static std::string runningScene() { return engine::Director::instance().runningSceneName(); }

    // Puts a plain engine scene under the given name, so enterScene can find it without the real
    // screen being built. The arguments of the switch are ignored.
    static void registerScene(const std::string& name) {
        engine::ClassRegistry::instance().add<engine::Scene>(
            name, [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
    }

    // The game socket up, as a login leaves it.
    void connectGameSocket() {
        // The order matters: the helper opens the connection, the test socket then reports it as
        // made, and poll passes that on before a test sends anything.
        SocketHelper::instance().socketConnect("127.0.0.1", 9, {});
        socket->finishConnect();
        socket->poll();
    }

    // Reads the recorded pushMessage calls in the order they were made. at() throws on a missing
    // field, so an incomplete record fails the test instead of comparing as zero.
    std::vector<Reminder> scheduled() const {
        std::vector<Reminder> out;
        for (const auto& record : iosCalls("pushMessage"))
            out.push_back({record.at("fireDate").get<double>(), record.at("key").get<std::string>()});
        return out;
    }

    // A release build, a player logged in 100 s ago and a central object on the server clock: leaving
    // sends the churn report.
    static void armLossReport() {
        DEBUG = 0;
        Player::instance().update({{"logindt", kServerNow - 100}});
        base().serverTime = static_cast<long long>(kServerNow);
    }

    // Counts by a part of the URL, so the query values do not matter. The cast turns the iterator
    // difference into the int that the tests compare with.
    int lossReports() const {
        return static_cast<int>(std::count_if(
            http->requestedUrls().begin(), http->requestedUrls().end(),
            [](const std::string& url) { return url.find("userLoseStat") != std::string::npos; }));
    }
};

// One row of the planning table: the strings put in the store before the app is made, the central
// object's time at leaving, and the reminders expected in sending order.
struct BackgroundCase {
    const char* name;
    std::map<std::string, std::string> stored;
    double serverTime;
    std::vector<Reminder> expected;
};

TEST_F(MyAppTest, BackgroundPlansFollowTheSwitchesTheLevelsAndTheClocks) {
    // At 18:30 the 19:00 oil time comes in 30 minutes and the 18:00 one in 23 h 30 min; the arena's
    // 21:00 in 2 h 30 min.
    const auto oil = repeated("oil", {1800, 84600}, kDay);
    const auto arena = repeated("arena", {9000}, kDay);
    // A battle reminder is due 300 s before the start: 301 s ahead leaves a delay of 1, and 1300 s
    // ahead leaves 1000.
    const std::string ahead301 = std::to_string(static_cast<long long>(kServerNow) + 301);
    // One step beyond the limit: 299 - 300 is -1, so the moment has passed and nothing may be
    // planned, not even for the following weeks.
    const std::string ahead299 = std::to_string(static_cast<long long>(kServerNow) + 299);
    // A missing switch counts as on for oil and the country battle but as off for the arena, so
    // rows that are about battles turn oil off with "0". Level 20 opens neither battle, 21 opens
    // the in-server one, and the last row uses 40 for both.
    const std::vector<BackgroundCase> cases = {
        {"oil on, arena off, country battle locked below both levels",
         {{"countryBattle_g_fun", "1"},
          {"countryBattle_fun", "1"},
          {"maxPlayerLevel", "20"},
          {"countryBattle_activest_count", "1"},
          {"countryBattle_activest1", ahead301},
          {"countryBattle_g_activest_count", "1"},
          {"countryBattle_g_activest1", ahead301}},
         kServerNow,
         oil},
        {"everything off", {{"push_key_oil", "0"}, {"push_key_countryBattle", "0"}}, kServerNow, {}},
        {"oil and arena", {{"push_key_arena", "1"}}, kServerNow, oil + arena},
        {"a start 301 s ahead",
         {{"push_key_oil", "0"},
          {"countryBattle_fun", "1"},
          {"maxPlayerLevel", "21"},
          {"countryBattle_activest_count", "1"},
          {"countryBattle_activest1", ahead301}},
         kServerNow,
         repeated("countryBattle", {1}, kWeek)},
        {"a start 299 s ahead",
         {{"push_key_oil", "0"},
          {"countryBattle_fun", "1"},
          {"maxPlayerLevel", "21"},
          {"countryBattle_activest_count", "1"},
          {"countryBattle_activest1", ahead299}},
         kServerNow,
         {}},
        {"server time 0",
         {{"push_key_oil", "0"},
          {"countryBattle_fun", "1"},
          {"maxPlayerLevel", "21"},
          {"countryBattle_activest_count", "1"},
          {"countryBattle_activest1", ahead301}},
         0,
         {}},
        {"cross-server list first, then the in-server one, starts in stored order",
         {{"push_key_oil", "0"},
          {"countryBattle_g_fun", "1"},
          {"countryBattle_fun", "1"},
          {"maxPlayerLevel", "40"},
          {"countryBattle_g_activest_count", "2"},
          {"countryBattle_g_activest1", ahead301},
          {"countryBattle_g_activest2", std::to_string(static_cast<long long>(kServerNow) + 1300)},
          {"countryBattle_activest_count", "1"},
          {"countryBattle_activest1", ahead299}},
         kServerNow,
         repeated("countryBattle", {1}, kWeek) + repeated("countryBattle", {1000}, kWeek)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once before the body and runs TearDown once more after
        // it. The fixture must therefore bear either call twice in a row; the pair in the loop
        // keeps one row's store and recorded calls out of the next.
        SetUp();
        registerEverything();
        for (const auto& [key, value] : c.stored)
            store->setString(key, value);
        auto& made = makeApp(TargetPlatform::IPhone);
        // Has to be in place before the app leaves, because the battle delays are worked out
        // against it. The row with 0 shows that without a server time no battle is planned,
        // although its start is stored.
        base().serverTime = static_cast<long long>(c.serverTime);

        made.onEnterBackground();

        EXPECT_EQ(scheduled(), c.expected);
        for (const auto& record : iosCalls("pushMessage")) {
            // The same tag as in the removeAllPushByTag call that another test expects. A reminder
            // sent under a different tag would not be covered by that removal.
            EXPECT_EQ(record.at("tag"), 3);
            EXPECT_NE(record.at("msg").get<std::string>(), "**");
        }
        // The time of leaving is noted in the rows that plan nothing too, since coming back
        // measures the absence from it.
        EXPECT_EQ(Misc::instance().getSwitchOutTime(), kEvening);
        TearDown();
    }
}

// Oil needs no stored switch, so leaving sends its twenty reminders, each with a text of its own.
TEST_F(MyAppTest, ReminderTextsAreDrawnAnewFromTheirFourKeys) {
    registerEverything();
    auto& made = makeApp(TargetPlatform::IPhone);
    made.onEnterBackground();

    std::vector<std::string> allowed;
    for (int n = 1; n <= 4; ++n)
        allowed.push_back(getlocal("push_message_oil_" + std::to_string(n)));
    // A set keeps only distinct texts. With four equally likely texts, twenty equal draws have a
    // chance of 4 in 4^20, about one in 275 billion, so the last check does not fail by bad luck
    // in practice.
    std::set<std::string> seen;
    for (const auto& record : iosCalls("pushMessage")) {
        auto msg = record.at("msg").get<std::string>();
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), msg), allowed.end()) << msg;
        seen.insert(msg);
    }
    EXPECT_GT(seen.size(), 1u) << "twenty draws from four texts gave one text only";
}

// The store is filled so that an iOS target would have oil, arena and battle reminders to plan:
// level 50 and a start 1000 s ahead. An empty bridge record therefore comes from the target and
// not from the switches.
TEST_F(MyAppTest, AndroidAndDesktopScheduleNothingButReportAndNoteTheTime) {
    for (auto target : {TargetPlatform::Android, TargetPlatform::Linux}) {
        SetUp();
        registerEverything();
        store->setString("push_key_arena", "1");
        store->setString("countryBattle_fun", "1");
        store->setString("maxPlayerLevel", "50");
        store->setString("countryBattle_activest_count", "1");
        store->setString("countryBattle_activest1",
                         std::to_string(static_cast<long long>(kServerNow) + 1000));
        armLossReport();
        auto& made = makeApp(target);

        made.run();
        made.onEnterBackground();
        // Moving the clock between leaving and returning shows that the return does not overwrite
        // the noted time, which must still be kEvening below. It also shows that the single loss
        // report belongs to the leaving.
        clock->advance(5);
        made.onEnterForeground();

        EXPECT_TRUE(bridge->calls().empty());
        EXPECT_EQ(lossReports(), 1);
        EXPECT_EQ(Misc::instance().getSwitchOutTime(), kEvening);
        TearDown();
    }
}

TEST_F(MyAppTest, LeavingDuringStartUpSkipsWhatIsNotThereYet) {
    // Before the registry's slices: no tables, no texts, no statistics, no central object.
    auto& made = MyApp::create(TargetPlatform::IPhone);
    // Neither call may throw here, although registerEverything has not run. The planning is
    // skipped, while the time is still noted.
    made.onEnterBackground();
    made.onEnterForeground();

    EXPECT_TRUE(iosCalls("pushMessage").empty());
    // Leaving and returning make one removal between them, even when there was nothing to plan.
    EXPECT_EQ(iosCalls("removeAllPushByTag").size(), 1u);
    EXPECT_EQ(Misc::instance().getSwitchOutTime(), kEvening);
}

TEST_F(MyAppTest, RunShowsTheLoaderAndClearsOldRemindersOnIosOnly) {
    makeApp(TargetPlatform::IPad).run();
    EXPECT_EQ(runningScene(), "MainLoadingScene");
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(iosCalls("removeAllPushByTag").size(), 1u);
    EXPECT_EQ(iosCalls("removeAllPushByTag")[0], (nlohmann::json{{"tag", 3}}));

    // Clears the iPad half's recorded calls, which would otherwise make the empty check for Linux
    // fail.
    TearDown();
    SetUp();
    makeApp(TargetPlatform::Linux).run();
    EXPECT_EQ(runningScene(), "MainLoadingScene");
    EXPECT_TRUE(bridge->calls().empty());
}

// Two requests are queued, and the callback of the first throws. The second must still be sent,
// and its answer must arrive after a scene switch, so the pump may depend neither on a callback's
// success nor on the scene that was showing.
TEST_F(MyAppTest, RunStartsTheReplyPumpForTheWholeRunAndABadReplyEndsNothing) {
    registerScene("Elsewhere");
    connectGameSocket();
    auto& made = makeApp(TargetPlatform::Linux);
    made.run();
    // The server answers; the pump alone hands the reply over, in the next frame.
    auto serverAnswers = [&](std::size_t index) {
        // Despite its name this is the request as sent. Its cmd and rnum are echoed so that the
        // answer belongs to that request. The index counts all requests sent so far, so 0 is
        // getrank and 1 is arenalog.
        auto reply = nlohmann::json::parse(socket->requests().at(index).text);
        socket->reply(nlohmann::json{{"ret", 0}, {"cmd", reply["cmd"]}, {"rnum", reply["rnum"]}}.dump());
        socket->poll();
        runFrames(1);
    };
    std::vector<std::string> seen;
    // Notes its name before throwing, so the test can tell a callback that ran and failed from one
    // that was never called.
    GameRequests::unguarded().getrank([&](const engine::Reply&) {
        seen.push_back("getrank");
        throw std::runtime_error("no rank list in the reply");
    });
    GameRequests::unguarded().arenalog([&](const engine::Reply&) { seen.push_back("arenalog"); });

    serverAnswers(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"getrank"}));
    EXPECT_TRUE(logged("no rank list in the reply"));
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"challenge.getrank", "arena.arenalog"}))
        << "the queue went on to the next request";

    // Replaces the scene between the two answers; a pump tied to a scene would leave the second
    // callback unheard.
    made.enterScene("Elsewhere");
    runFrames(1);
    serverAnswers(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"getrank", "arenalog"}));
    EXPECT_EQ(SocketHelper::instance().queueLength(), 0u);
}

// One absence and its outcome. Dropping and logging in are separate flags because 601 s without a
// uid empties the queue but has nobody to log in.
struct AwayCase {
    double away;
    bool withUid;
    bool dropped;
    bool loggedInAgain;
};

TEST_F(MyAppTest, ComingBackAfterMoreThan600SecondsDropsTheQueueAndLogsInAgain) {
    // Whole seconds count: 600.9 s away is 600.
    const std::vector<AwayCase> cases = {{600, true, false, false},
                                         {600.9, true, false, false},
                                         {601, true, true, true},
                                         {601, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "away " << c.away << (c.withUid ? " with" : " without") << " uid");
        SetUp();
        registerScene("Elsewhere");
        // Tutorial 12 keeps the row clear of the return to the main scene, which the tests below
        // get with tutorial 0.
        if (c.withUid) Player::instance().update({{"uid", 4711}, {"tutorial", 12}});
        connectGameSocket();
        auto& made = makeApp(TargetPlatform::IPhone);
        made.enterScene("Elsewhere");
        // A request left waiting under the wait layer when the app went away.
        std::vector<long long> staleRets;
        GameRequests::unguarded().userSync([&](const engine::Reply& reply) {
            // Falls back to 1 when the reply has no whole ret, so a malformed reply is not taken
            // for the success value 0.
            staleRets.push_back(engine::wholeOr(engine::member(reply.value, "ret"), 1, "test ret"));
        });
        base().setWait();
        // A weak pointer, so the test itself does not keep the layer alive and its destruction can
        // be seen.
        std::weak_ptr<engine::Node> oldLayer = base().waitLayer;

        made.onEnterBackground();
        clock->advance(c.away);
        made.onEnterForeground();

        const bool dropped = c.dropped;
        auto layer = oldLayer.lock();
        // The layer counts as gone when it is destroyed or merely taken out of the tree, since
        // something else may still hold it.
        EXPECT_EQ(!layer || !layer->parent(), dropped) << "the old wait layer";
        // A length of 1 has two meanings: the old sync still waiting, or the new login after the
        // old one was dropped. The list of sent commands below tells them apart.
        EXPECT_EQ(SocketHelper::instance().queueLength(), c.loggedInAgain ? 1u : (dropped ? 0u : 1u));
        EXPECT_EQ(sentCommands(), c.loggedInAgain ? (std::vector<std::string>{"user.sync", "user.login"})
                                                  : (std::vector<std::string>{"user.sync"}));
        if (c.loggedInAgain) {
            EXPECT_EQ(nlohmann::json::parse(socket->requests()[1].text)["uid"], 4711);
            EXPECT_TRUE(base().isWaitShown()) << "the login goes under the wait layer";
        }
        // Answers the sync, request 0, even in the rows where it was dropped meanwhile.
        answer(0, {{"ret", 0}, {"data", nlohmann::json::object()}});
        // This test never calls run(), so the queue is moved on by hand.
        SocketHelper::instance().tick();
        // A dropped request hears the queue's failure once; the late answer reaches nothing.
        EXPECT_EQ(staleRets, dropped ? std::vector<long long>{kDroppedRet} : std::vector<long long>{0});
        EXPECT_EQ(iosCalls("removeAllPushByTag").size(), 1u);
        TearDown();
    }
}

// 900 s is over the limit of 600, so the return sends a login. Its answer carries level 9 against
// the stored 8, which shows that the reply reaches the player model and takes the wait layer away.
TEST_F(MyAppTest, TheRepeatedLoginsReplyRefreshesTheModels) {
    registerScene("Elsewhere");
    Player::instance().update({{"uid", 4711}, {"tutorial", 12}, {"level", 8}});
    connectGameSocket();
    auto& made = makeApp(TargetPlatform::Linux);
    made.enterScene("Elsewhere");
    made.onEnterBackground();
    clock->advance(900);
    made.onEnterForeground();
    // Stops here if the login is missing, because answer(0) needs a first request to answer.
    ASSERT_EQ(sentCommands(), (std::vector<std::string>{"user.login"}));
    EXPECT_TRUE(base().isWaitShown());

    answer(0, {{"ret", 0}, {"data", {{"user", {{"uid", 4711}, {"tutorial", 12}, {"level", 9}}}}}});
    EXPECT_EQ(Player::instance().get("level"), 9);
    EXPECT_FALSE(base().isWaitShown());
}

// Counts the central object's once-a-second and per-frame passes.
class PassCounter : public Refreshable {
  public:
    void tick(double) override { ++ticks; }
    void fastTick(double) override { ++fastTicks; }
    int ticks = 0;
    int fastTicks = 0;
};

TEST_F(MyAppTest, ANewPlayerIsSentBackToTheMainSceneOneSecondLaterWithTheCentralObjectRunning) {
    registerScene("MainScene");
    registerScene("Elsewhere");
    auto passes = std::make_shared<PassCounter>();
    base().addNeedRefresh(passes);
    // Tutorial 0 is what makes this a new player; the tests with 12 expect no scene change.
    Player::instance().update({{"uid", 4711}, {"tutorial", 0}});
    auto& made = makeApp(TargetPlatform::Linux);
    made.run();
    made.onEnterBackground();
    clock->advance(5);
    made.onEnterForeground();

    // Whatever scene shows meanwhile is replaced: the timer is the process's, not a scene's.
    runFrames(30);
    made.enterScene("Elsewhere");
    runFrames(29);
    EXPECT_EQ(runningScene(), "Elsewhere");
    // The central object makes no pass before the main scene is entered, so both counters must
    // still be at zero in effect; the per-frame one would move first.
    EXPECT_EQ(passes->fastTicks, 0);

    runFrames(1);
    EXPECT_EQ(runningScene(), "MainScene");
    // A further second of frames gives the once-a-second pass time to happen at least once.
    runFrames(60);
    EXPECT_GT(passes->fastTicks, 0);
    EXPECT_GT(passes->ticks, 0);
    EXPECT_TRUE(sentCommands().empty()) << "5 s away needs no new login";
}

// 700 s away passes the login limit, and tutorial 0 asks for the main scene. The login is never
// answered here, so the scene switch must not wait for the reply.
TEST_F(MyAppTest, ANewPlayerAwayLongGetsBothTheLoginAndTheMainScene) {
    registerScene("MainScene");
    Player::instance().update({{"uid", 4711}, {"tutorial", 0}});
    connectGameSocket();
    auto& made = makeApp(TargetPlatform::Linux);
    made.onEnterBackground();
    clock->advance(700);
    made.onEnterForeground();
    runFrames(60);

    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"user.login"}));
    EXPECT_EQ(runningScene(), "MainScene");
}

// An unknown name must neither throw nor leave an empty screen: the scene entered before stays,
// and the name goes to the log. The first switch also passes arguments of mixed types.
TEST_F(MyAppTest, EnterSceneKeepsTheRunningSceneWhenTheNameIsUnknown) {
    registerScene("Elsewhere");
    auto& made = makeApp(TargetPlatform::Linux);
    made.enterScene("Elsewhere", nlohmann::json::array({1, "two"}));
    made.enterScene("NoSuchScene");
    EXPECT_EQ(runningScene(), "Elsewhere");
    EXPECT_TRUE(logged("NoSuchScene"));
}

}  // namespace
}  // namespace app_test
