// The request queue: the envelope, numbering, one request in flight, duplicates, release by reply or
// error, the time-out, and the session requests.

#include <functional>

#include "NetworkFixture.h"
#include "app/config/BuildConfig.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/storage/KeyValueStore.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The helper is one shared instance, so its queue and numbering outlive a single table row. That
// is why the table tests below run TearDown and SetUp before each row.
SocketHelper& helper() {
    return SocketHelper::instance();
}

// Requests made this way are tied to no owner, so their callbacks run whatever else has gone away.
// The closed-screen test builds its GameRequests with a Lifetime instead.
GameRequests requests() {
    return GameRequests::unguarded();
}

// Relies on ordered_json iterating in insertion order. A plain json object would hand the keys
// back sorted, and the checks on envelope order would mean nothing.
std::vector<std::string> keysOf(const ordered_json& record) {
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Sets a distinct value for each envelope source, so a mixed-up field shows in the text. Two names
// change on the way out: platusername is sent as "pname" and G_Version as "version".
void holdWholeSession() {
    Player::instance().update({{"uid", 77}, {"nickname", "Nemo"}});
    base().setServerTime(1'700'000'100);
    base().curZoneID = 3;
    base().client_ip = "10.0.0.9";
    base().access_token = "token-1";
    base().logints = 1'699'999'000;
    base().platusername = "nemo@store";
    G_Version = "2.5.1";
}

const SocketHelper::Callback ignore = [](const engine::Reply&) {};

}  // namespace

// Absence has two forms here. With nothing held, uid and ts still go out as 0 and version as
// "1.0.0", while zoneid, client_ip, access_token, logints and pname leave no key at all.
TEST_F(NetworkTest, EnvelopeFieldsFollowTheRecordInOrderAndOmitWhatIsNotHeld) {
    struct Case {
        const char* name;
        std::function<void()> state;
        // Compared as raw text, so key order, number formatting and stray fields all count.
        const char* wire;
    } cases[] = {
        {"every source holds a value", holdWholeSession,
         R"({"cmd":"user.getsystemreward","params":{"sysId":"all"},"uid":77,"ts":1700000100,"rnum":1,)"
         R"("zoneid":3,"client_ip":"10.0.0.9","access_token":"token-1","logints":1699999000,)"
         R"("version":"2.5.1","pname":"nemo@store"})"},
        {"nothing held yet", [] {},
         R"({"cmd":"user.getsystemreward","params":{"sysId":"all"},"uid":0,"ts":0,"rnum":1,)"
         R"("version":"1.0.0"})"},
        {"a zone and a token, no player",
         [] {
             base().curZoneID = 12;
             base().access_token = "t";
         },
         R"({"cmd":"user.getsystemreward","params":{"sysId":"all"},"uid":0,"ts":0,"rnum":1,)"
         R"("zoneid":12,"access_token":"t","version":"1.0.0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row. Otherwise the unanswered request of the row before would
        // still hold the queue, and rnum would carry on from 1 instead of starting there.
        TearDown();
        SetUp();
        c.state();
        requests().getSystemReward("all", ignore);
        ASSERT_EQ(socket->requests().size(), 1u);
        EXPECT_EQ(socket->requests()[0].text, c.wire);
    }
}

// Each row is checked in two halves: the full key list in order, then the values that are
// particular to the request. The remaining envelope values are covered by the test above.
TEST_F(NetworkTest, SessionRequestsOverrideTheEnvelopeAndReadTheirParamsWhenBuilt) {
    struct Case {
        const char* name;
        std::function<void()> state;
        std::function<void()> send;
        // The complete list in sending order. Fields a request adds, such as pf and isbind for the
        // login, come after the shared envelope, and an overridden uid keeps its usual place.
        std::vector<std::string> keys;
        const char* record;  // the fields that are not the envelope's, and the overridden uid
        // Whether the request asks for the wait layer. It is checked both on what the socket was
        // given and on what is shown.
        bool wait;
    } cases[] = {
        {"check: the uid argument, whatever the player holds",
         holdWholeSession,
         [] { requests().userCheck(555, "", "", std::nullopt, ignore); },
         {"cmd", "params", "uid", "ts", "rnum", "zoneid", "client_ip", "access_token", "logints", "version",
          "pname"},
         R"({"cmd":"user.check","params":{"username":"","pfuser":""},"uid":555})",
         false},
        {"check with a user type",
         [] {},
         [] { requests().userCheck(555, "pf-1", "name-1", 2, ignore); },
         {"cmd", "params", "uid", "ts", "rnum", "version"},
         R"({"cmd":"user.check","params":{"username":"name-1","pfuser":"pf-1","usertype":2},"uid":555})",
         false},
        {"login with uid 0 keeps the player's uid; the user name argument is never sent",
         [] {
             holdWholeSession();
             // The pid is what the login sends as "username". The name passed to userLogin in this
             // row must not turn up anywhere in the record.
             Player::instance().setPid("guest_abc");
         },
         [] { requests().userLogin(ignore, 0, "someone-else"); },
         {"cmd", "params", "uid", "ts", "rnum", "zoneid", "client_ip", "access_token", "logints", "version",
          "pname", "pf", "isbind"},
         R"({"cmd":"user.login","uid":77,"pf":"","isbind":"","params":{"username":"guest_abc","password":"",)"
         R"("plat":"pdevsdk_en","packageVersion":"1.0.0","luaVersion":"0","bindtype":"","bindid":"",)"
         R"("fbid":"","idfa":""}})",
         true},
        {"login with a uid, a password, an advertising id and downloaded resources",
         [] {
             Player::instance().setPid("gp_42");
             Player::instance().setBindtype("apns");
             Player::instance().setBindid("b-1");
             Player::instance().setFbID("fb-9");
             // The advertising id depends on this value: here it is sent as "IDFA-1", while the
             // next row sets the same PlatIdfa under "pdevsdk_en" and expects an empty idfa.
             platId = "p11007001";
             packageVersion = "3.1";
             PlatIdfa = "IDFA-1";
             // The stored resource version is text and goes out as luaVersion "37". The rows that
             // store nothing expect "0".
             engine::KeyValueStore::current().setString("current-version-code", "37");
         },
         [] { requests().userLogin(ignore, 901, std::nullopt, "pw"); },
         {"cmd", "params", "uid", "ts", "rnum", "version", "pf", "isbind"},
         R"({"cmd":"user.login","uid":901,"pf":"","isbind":"","params":{"username":"gp_42","password":"pw",)"
         R"("plat":"p11007001","packageVersion":"3.1","luaVersion":"37","bindtype":"apns","bindid":"b-1",)"
         R"("fbid":"fb-9","idfa":"IDFA-1"}})",
         true},
        {"login elsewhere sends no advertising id; the wait flag is the caller's",
         [] { PlatIdfa = "IDFA-1"; },
         [] { requests().userLogin(ignore, 5, std::nullopt, std::nullopt, false); },
         {"cmd", "params", "uid", "ts", "rnum", "version", "pf", "isbind"},
         R"({"cmd":"user.login","uid":5,"pf":"","isbind":"","params":{"username":"","password":"",)"
         R"("plat":"pdevsdk_en","packageVersion":"1.0.0","luaVersion":"0","bindtype":"","bindid":"",)"
         R"("fbid":"","idfa":""}})",
         false},
        {"second login has no params",
         [] {},
         [] { requests().userLoginSecond(ignore); },
         {"cmd", "uid", "ts", "rnum", "version"},
         R"({"cmd":"user.loginsecond","uid":0})",
         true},
        {"sync without a touch: empty params",
         [] {},
         [] { requests().userSync(ignore); },
         {"cmd", "params", "uid", "ts", "rnum", "version"},
         R"({"cmd":"user.sync","params":{},"uid":0})",
         false},
        {"sync with a touch, as given",
         [] {},
         [] {
             // The touch data is nested unchanged under "touch" inside params. Without it params
             // is still sent, as an empty object.
             requests().userSync(ignore, json{{"x", 3}, {"y", json::array({1, 2})}});
         },
         {"cmd", "params", "uid", "ts", "rnum", "version"},
         R"({"cmd":"user.sync","params":{"touch":{"x":3,"y":[1,2]}},"uid":0})",
         false},
        {"favourite ship",
         [] {},
         [] { requests().userSelectShip(12, ignore); },
         {"cmd", "params", "uid", "ts", "rnum", "version"},
         R"({"cmd":"user.changefavourship","params":{"shipid":12},"uid":0})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.state();
        c.send();
        // Must stop the row on failure, because sent(0) and requests()[0] below need an entry to
        // read.
        ASSERT_EQ(socket->requests().size(), 1u);
        const ordered_json record = sent(0);
        EXPECT_EQ(keysOf(record), c.keys);
        // Parsed into plain json, and the sent value is converted to the same type before
        // comparing, so the key order inside params does not matter here. Every key written in a
        // row's record must also be in its key list: operator[] on a const record cannot create a
        // missing one.
        json expected = json::parse(c.record);
        for (const auto& [key, value] : expected.items())
            EXPECT_EQ(json(record[key]), value) << key;
        EXPECT_EQ(socket->requests()[0].wait, c.wait);
        EXPECT_EQ(waitShown(), c.wait);
    }
}

// A number is used up when a request is made, before it is known whether the request will be
// queued. Dropped duplicates therefore leave gaps: five calls, numbers 1 to 5, but only 1, 2 and 5
// reach the wire.
TEST_F(NetworkTest, RequestNumbersCountUpWithGapsForDroppedDuplicatesAndRestartAfterDispose) {
    requests().getrank(ignore);      // 1, sent
    requests().arenalog(ignore);     // 2, queued
    requests().getrank(ignore);      // 3, a duplicate of the head: dropped
    requests().arenalog(ignore);     // 4, a duplicate of a waiting one: dropped
    requests().getluckrank(ignore);  // 5, queued
    EXPECT_EQ(helper().requestID(), 5);
    EXPECT_EQ(helper().queueLength(), 3u);
    // Each answer releases the head, and that sends the next waiting request. Two answers are
    // enough to get all three out, which leaves number 5 in flight.
    answer(0, {{"ret", 0}});
    answer(1, {{"ret", 0}});
    EXPECT_EQ(sentCommands(),
              (std::vector<std::string>{"challenge.getrank", "arena.arenalog", "arena.getluckrank"}));
    EXPECT_EQ(sent(0)["rnum"], 1);
    EXPECT_EQ(sent(1)["rnum"], 2);
    EXPECT_EQ(sent(2)["rnum"], 5);

    // Number 5 is still unanswered here. Emptying the queue drops it, so the next getrank becomes
    // the head and is sent at once, with 5 + 1 = 6.
    helper().cancleAllWaitQueue();
    requests().getrank(ignore);
    EXPECT_EQ(sent(3)["rnum"], 6) << "emptying the queue keeps the numbers";

    // Unlike emptying the queue, dispose also resets the counter, so the request after it is
    // number 1 again.
    helper().dispose();
    EXPECT_FALSE(helper().isSending());
    EXPECT_EQ(helper().queueLength(), 0u);
    requests().getrank(ignore);
    EXPECT_EQ(sent(4)["rnum"], 1);
}

// The counterpart of the duplicate rule: three calls of one request that differ in shellType must
// all be kept. Dropping the second or third would lose a reward the player asked for.
TEST_F(NetworkTest, ARowThatWaitsItsTurnQueuesBehindItsOwnCommandInsteadOfBeingDropped) {
    std::vector<int> answered;
    // The shot number is captured by value, so each callback records its own shot and not the
    // loop's last one.
    for (int shot = 1; shot <= 3; ++shot)
        requests().getGunnerReward(shot, false, json::object(),
                                   [&answered, shot](const engine::Reply&) { answered.push_back(shot); });
    EXPECT_EQ(helper().queueLength(), 3u);
    // The answers must go in this order, since request i + 1 is not sent until request i has been
    // answered.
    for (int i = 0; i < 3; ++i)
        answer(static_cast<std::size_t>(i), {{"ret", 0}});
    ASSERT_EQ(sentCommands().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sent(static_cast<std::size_t>(i))["params"]["shellType"], i + 1);
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
}

// A duplicate may match the request in flight or one still waiting, and the loop below tries both.
// In either case the queue stays at two entries, while the caller still gets its callback and sees
// the wait layer.
TEST_F(NetworkTest, OneRequestInFlightAndDuplicatesAnywhereAreDroppedButRaiseTheWaitLayerAndAreAnswered) {
    std::vector<std::string> called;
    auto note = [&](const char* name) {
        return [&called, name](const engine::Reply&) { called.push_back(name); };
    };
    requests().getrank(note("first"));
    requests().arenalog(note("second"));
    EXPECT_EQ(socket->requests().size(), 1u) << "the second waits for the first's reply";
    EXPECT_TRUE(helper().isSending());

    // The unary plus turns each captureless lambda into a function pointer. Two lambdas have
    // different types, and the braced list needs a single one.
    for (auto again : {+[](SocketHelper::Callback cb) { requests().getrank(std::move(cb)); },
                       +[](SocketHelper::Callback cb) { requests().arenalog(std::move(cb)); }}) {
        // The first two requests have already raised the layer. Taking it down first means that
        // only the duplicate can have put it back up.
        base().cancleWait();
        again(note("duplicate"));
        EXPECT_TRUE(waitShown()) << "a dropped duplicate still raises the wait layer";
        EXPECT_EQ(helper().queueLength(), 2u);
    }

    EXPECT_TRUE(called.empty()) << "a dropped duplicate is answered in the next pass of the pump";
    answer(0, {{"ret", 0}});
    EXPECT_EQ(socket->requests().size(), 2u);
    EXPECT_EQ(socket->requests()[1].command, "arena.arenalog");
    answer(1, {{"ret", 0}});
    // The duplicates come first because their failures were already pending when the first reply
    // arrived. "second" is last, as its request was not even sent until "first" had been answered.
    EXPECT_EQ(called, (std::vector<std::string>{"duplicate", "duplicate", "first", "second"}));
}

// getrank occupies the line, so the login is built under the old session but sent under the new
// one. That gap separates the fields refreshed at sending (access_token, logints) from those fixed
// at building (ts and params).
TEST_F(NetworkTest, TokenAndLoginStampAreThoseHeldAtSendingTheTimeStampThatOfBuilding) {
    base().setServerTime(1'700'000'000);
    base().access_token = "old-token";
    base().logints = 100;
    Player::instance().setPid("first-account");
    requests().getrank(ignore);
    requests().userLogin(ignore, 9);
    base().setServerTime(1'700'000'050);
    base().access_token = "new-token";
    base().logints.reset();
    Player::instance().setPid("second-account");
    // Releases getrank, and it is this that sends the waiting login. The changes above must come
    // before it, or the login would leave with the old token.
    answer(0, {{"ret", 0}});

    const ordered_json login = sent(1);
    EXPECT_EQ(login["access_token"], "new-token");
    EXPECT_FALSE(login.contains("logints")) << "a value no longer held is removed";
    EXPECT_EQ(login["ts"], 1'700'000'000);
    EXPECT_EQ(login["params"]["username"], "first-account");
    // The request already on the wire keeps what it was sent with: the old token and the stamp
    // 100.
    EXPECT_EQ(sent(0)["access_token"], "old-token");
    EXPECT_EQ(sent(0)["logints"], 100);
    EXPECT_EQ(keysOf(login).front(), "cmd");
    EXPECT_EQ(keysOf(login).back(), "isbind") << "the record keeps its order when the token is set again";
}

// In these rows a login is released by its command alone, with a different number or none. getrank
// needs both its command and its number to match, and a reply meant for a waiting request leaves
// the head where it is.
TEST_F(NetworkTest, RepliesReleaseOnlyTheirOwnHeadAndErrorsReleaseAnyHead) {
    struct Case {
        const char* name;
        std::function<void()> queue;  // the head goes first
        std::string command;
        std::optional<long long> rnum;
        bool released;
    } cases[] = {
        {"login reply with another number", [] { requests().userLogin(ignore, 1); }, "user.login", 99, true},
        {"login reply without a number", [] { requests().userLogin(ignore, 1); }, "user.login", std::nullopt,
         true},
        {"the head's own reply", [] { requests().getrank(ignore); }, "challenge.getrank", 1, true},
        {"the head's command with a wrong number", [] { requests().getrank(ignore); }, "challenge.getrank", 2,
         false},
        {"another command with the head's number", [] { requests().getrank(ignore); }, "arena.arenalog", 1,
         false},
        {"a reply to a waiting request",
         [] {
             requests().getrank(ignore);
             requests().arenalog(ignore);
         },
         "arena.arenalog", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.queue();
        const std::size_t before = helper().queueLength();
        // Called directly instead of through a socket reply, so the release rule is tested apart
        // from the callbacks.
        helper().receivedResponse(c.command, c.rnum);
        EXPECT_EQ(helper().queueLength(), c.released ? before - 1 : before);
    }

    TearDown();
    SetUp();
    requests().getrank(ignore);
    requests().arenalog(ignore);
    // An error carries no command or number, so it releases whatever is at the head. The second
    // request is then sent, and the next error releases that one too.
    helper().receivedErr();
    EXPECT_EQ(helper().queueLength(), 1u);
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"challenge.getrank", "arena.arenalog"}));
    helper().receivedErr();
    EXPECT_EQ(helper().queueLength(), 0u);

    // Raises the layer by hand, since the queue is empty by now. The error must then leave the
    // layer, the numbering and the two requests already sent as they are.
    base().setWait();
    const long long numbers = helper().requestID();
    helper().receivedErr();
    EXPECT_FALSE(helper().isSending());
    EXPECT_EQ(helper().requestID(), numbers);
    EXPECT_EQ(socket->requests().size(), 2u);
    EXPECT_TRUE(waitShown()) << "an error on an empty queue touches nothing else";
}

// The order is release, send the next, then call back. A callback therefore sees a queue that no
// longer holds its own request.
TEST_F(NetworkTest, AReplyDeliveredByTheSocketReachesItsCallbackAfterTheHeadIsReleased) {
    std::vector<std::string> replies;
    requests().getrank([&](const engine::Reply& reply) {
        EXPECT_EQ(helper().queueLength(), 1u) << "released before the callback; the next one is sent";
        EXPECT_EQ(socket->requests().size(), 2u);
        replies.push_back(reply.text);
    });
    requests().arenalog(ignore);
    answer(0, {{"ret", 0}, {"data", {{"rank", 4}}}});
    ASSERT_EQ(replies.size(), 1u);
    // The callback's text is the reply's, byte for byte.
    EXPECT_EQ(replies[0], R"({"cmd":"challenge.getrank","data":{"rank":4},"ret":0,"rnum":1})");
}

// This works because the head is released before its callback runs. Were it still queued, the
// repeated user.checkname would count as a duplicate and be dropped.
TEST_F(NetworkTest, ACallbackThatSendsItsOwnCommandAgainIsQueued) {
    int asked = 0;
    // Held in a std::function so that the lambda can call itself by name. It is captured by
    // reference and must stay alive until the last answer has been delivered.
    std::function<void()> ask = [&] {
        requests().checkname("Nemo", [&](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            // The limit of 5 keeps the test from going on without end if the flag never clears. It
            // is not reached: rounds 0 and 1 answer with nameflag 1 and each asks again, round 2
            // answers 0, so asked ends at 3.
            if (ok && envelope["data"]["nameflag"] == 1 && asked < 5) ask();
        });
        ++asked;
    };
    ask();
    for (int round = 0; round < 3; ++round)
        answer(socket->requests().size() - 1, {{"ret", 0}, {"data", {{"nameflag", round < 2 ? 1 : 0}}}});
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(sentCommands(), (std::vector<std::string>(3, "user.checkname")));
    EXPECT_EQ(sent(2)["rnum"], 3);
    EXPECT_EQ(helper().queueLength(), 0u);
}

// The limit is inclusive: 4.9 seconds keeps the queue and exactly 5.0 gives it up. The whole queue
// goes, including requests that were never sent.
TEST_F(NetworkTest, AHeadUnansweredForFiveSecondsTakesTheQueueAndTheWaitLayerWithIt) {
    struct Case {
        double after;
        bool givenUp;
    } cases[] = {{4.9, false}, {5.0, true}, {7.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        TearDown();
        SetUp();
        std::vector<json> rets;
        auto count = [&](const engine::Reply& reply) { rets.push_back(reply.value["ret"]); };
        requests().getrank(count);
        clock->advance(3);
        // Queued 3 seconds after the head. In the 5.0 row it has waited just 2 seconds when the
        // tick comes and is still given up, which shows that the head's age decides.
        requests().arenalog(count);  // never sent; the time counts from the head's sending
        clock->advance(c.after - 3);
        helper().slowTick();
        EXPECT_EQ(helper().queueLength(), c.givenUp ? 0u : 2u);
        EXPECT_EQ(waitShown(), !c.givenUp);
        EXPECT_EQ(toasts, c.givenUp
                              ? std::vector<std::string>{"The server is not answering. Please check your "
                                                         "connection and try again."}
                              : std::vector<std::string>{});
        // For a row that gave up, this reply comes too late and rets holds two failures. In the
        // 4.9 row it answers getrank normally, so rets is a single 0, and arenalog has had no
        // reply yet.
        answer(0, {{"ret", 0}});
        EXPECT_EQ(rets, c.givenUp ? std::vector<json>(2, kDroppedRet) : std::vector<json>{0})
            << "both given up end with the failure; the late reply calls nothing";
    }

    // The once-a-second loop gives the queue up between 5 and 6 seconds after the head went out.
    TearDown();
    SetUp();
    // From here on the tick comes from the running loop and not from a direct slowTick call. The
    // steps end at 4.95 and 6.05 seconds, one on each side of the span in which a once-a-second
    // check must notice the limit.
    base().init();
    requests().getrank(ignore);
    step(4.95);
    EXPECT_EQ(helper().queueLength(), 1u);
    step(1.1);
    EXPECT_EQ(helper().queueLength(), 0u);
    EXPECT_FALSE(waitShown());
    requests().arenalog(ignore);
    EXPECT_EQ(socket->requests().size(), 2u) << "the next request starts a new queue";
}

// Opening a connection empties the queue, while an error or a close takes just the head. With a
// request waiting, the error therefore sends it, and the close that follows drops it in turn.
TEST_F(NetworkTest, NetworkEventsDropTheHeadWhoseCallbackGetsTheFailure) {
    requests().getrank(ignore);
    helper().socketConnect("127.0.0.1", 4000, [](const std::string&, const std::string&) {});
    EXPECT_EQ(helper().queueLength(), 0u) << "a request of the earlier connection can never be answered";
    // Completes the connection and delivers its event first, so that the counted requests below
    // belong to the new connection.
    socket->finishConnect();
    deliver();
    int calls = 0;
    requests().getrank([&](const engine::Reply&) { ++calls; });
    requests().arenalog([&](const engine::Reply&) { ++calls; });
    socket->raise(engine::NetEvent::Error, "connection reset");
    deliver();
    EXPECT_EQ(helper().queueLength(), 1u);
    EXPECT_EQ(sentCommands(),
              (std::vector<std::string>{"challenge.getrank", "challenge.getrank", "arena.arenalog"}));
    EXPECT_TRUE(waitShown()) << "the waiting request keeps the layer up";
    EXPECT_EQ(calls, 1) << "the dropped head, once";
    // arenalog is now the head and goes the same way. With nothing left to wait for, the layer
    // comes down as well.
    socket->raise(engine::NetEvent::Closed, "");
    deliver();
    EXPECT_EQ(helper().queueLength(), 0u);
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(calls, 2);
}

// Pushes share the socket with replies but carry no rnum. Two of them arrive while getrank is in
// flight, and neither may release it or reach its callback.
TEST_F(NetworkTest, APushBetweenRepliesReachesTheHandlerOfItsCommandAndRepliesStillMatch) {
    helper().socketConnect("127.0.0.1", 1, {});
    socket->finishConnect();
    deliver();
    std::vector<std::string> pushes;
    helper().setPushHandler("test.push", [&](const engine::Reply& push) { pushes.push_back(push.text); });
    std::vector<int> ranks;
    requests().getrank([&](const engine::Reply& reply) { ranks.push_back(reply.value["data"]["rank"]); });
    const std::string push = R"({"cmd":"test.push","ret":0,"data":{"isdeath":1}})";
    socket->reply(push);
    socket->reply(R"({"cmd":"arena.other","ret":0,"data":{}})");
    answer(0, {{"ret", 0}, {"data", {{"rank", 4}}}});
    EXPECT_EQ(pushes, std::vector<std::string>{push});
    EXPECT_EQ(ranks, std::vector<int>{4});
    EXPECT_TRUE(logged("\"arena.other\" that nothing takes")) << "an unknown push is logged";
    EXPECT_EQ(socket->requests().size(), 1u) << "a push is never answered";
    // The handler holds a reference to the local pushes vector, and the helper outlives this test.
    // Left in place, it would write to a destroyed vector on a later "test.push".
    helper().setPushHandler("test.push", nullptr);
}

// Each way of losing a request is run against the same two-entry queue. The caller must hear of it
// through its callback exactly once, after the call that dropped it has returned, and with a reply
// that checkServerData refuses.
TEST_F(NetworkTest, EveryRequestTheQueueDropsEndsItsCallbackOnceWithAFailureThatShowsNothingMisleading) {
    const std::string notAnswering =
        "The server is not answering. Please check your connection and try again.";
    using Dropped = std::vector<std::pair<std::string, long long>>;
    // Command and request number, in queueing order. A row expecting this list says that the
    // waiting request is dropped together with the one in flight.
    const Dropped both = {{"challenge.getrank", 1}, {"arena.arenalog", 2}};
    struct Case {
        const char* reason;
        // Drops after "challenge.getrank" (1, in flight) and "arena.arenalog" (2, waiting) were queued.
        std::function<void(const SocketHelper::Callback&)> drop;
        Dropped dropped;
        std::vector<std::string> toasts;
    } cases[] = {
        {"the time-out",
         [this](const SocketHelper::Callback&) {
             clock->advance(SocketHelper::kTimeout);
             helper().slowTick();
         },
         both,
         {notAnswering}},
        {"a lost connection",
         [this](const SocketHelper::Callback&) {
             socket->raise(engine::NetEvent::Error, "connection reset");
             // Polls the socket directly instead of calling deliver(), so the event is handled but
             // the dropped callback has not run when the check for an empty list follows.
             socket->poll();
         },
         {{"challenge.getrank", 1}},
         {notAnswering}},
        {"a new connection",
         [](const SocketHelper::Callback&) { helper().socketConnect("127.0.0.1", 4001, {}); },
         both,
         {}},
        {"the logout", [](const SocketHelper::Callback&) { base().clear(); }, both, {}},
        {"emptying the queue",
         [](const SocketHelper::Callback&) { helper().cancleAllWaitQueue(); },
         both,
         {}},
        {"a duplicate of the head",
         [](const SocketHelper::Callback& record) { requests().getrank(record); },
         {{"challenge.getrank", 3}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TearDown();
        SetUp();
        // Must come before the requests are queued, because connecting drops whatever is in the
        // queue.
        helper().socketConnect("127.0.0.1", 4000, {});
        socket->finishConnect();
        deliver();
        Dropped ended;
        std::vector<bool> refused;
        const SocketHelper::Callback record = [&](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            // A refused reply alone is not enough: ret must be the queue's own code, and there
            // must be no "data" that a caller could take for a result.
            refused.push_back(!ok && envelope["ret"] == kDroppedRet && !envelope.contains("data"));
            // The failure names the request it stands for. The duplicate row expects number 3,
            // because 1 and 2 belong to the queued pair and the dropped call used up the next one.
            // A missing number would show as 0.
            ended.emplace_back(reply.command, reply.rnum.value_or(0));
        };
        requests().getrank(record);
        requests().arenalog(record);
        c.drop(record);
        EXPECT_TRUE(ended.empty()) << "never inside the call that dropped it";
        deliver();
        // The second pass would show a callback that was run twice, or one that came a pass late.
        deliver();
        EXPECT_EQ(ended, c.dropped) << "each once, in the order they were queued";
        EXPECT_EQ(refused, std::vector<bool>(c.dropped.size(), true));
        EXPECT_EQ(toasts, c.toasts) << "the queue's own word only";
    }
}

// Two hazards of calling back after a drop: the owner may be gone by then, and a callback may
// itself send. The queue must already be emptied when the callbacks run, or a new request would be
// mixed up with the dropped ones.
TEST_F(NetworkTest, ADroppedCallbackOfAClosedScreenDoesNothingAndOneThatSendsFindsTheQueueSettled) {
    auto screen = std::make_shared<int>(0);
    int screenCalls = 0;
    GameRequests(engine::Lifetime::of(screen)).getrank([&](const engine::Reply&) { ++screenCalls; });
    // Releases the last owner before the failure is delivered, so the guarded callback must be
    // skipped.
    screen.reset();
    helper().cancleAllWaitQueue();
    deliver();
    EXPECT_EQ(screenCalls, 0);
    EXPECT_TRUE(toasts.empty());

    std::vector<std::string> calls;
    // The returned callback copies the name but refers to calls, so calls must outlive every
    // request made below.
    auto note = [&calls](std::string name) {
        return [&calls, name](const engine::Reply& reply) {
            calls.push_back(name + (reply.value["ret"] == 0 ? " answered" : " dropped"));
        };
    };
    // The head's callback sends its command again; the next one sends the same command once more, a
    // duplicate of the request just sent.
    requests().getrank([&](const engine::Reply& reply) {
        note("first")(reply);
        // The queue is empty at this point, so this request becomes the head and is sent straight
        // away instead of counting as a duplicate of the one just dropped.
        requests().getrank(note("again"));
    });
    requests().arenalog([&](const engine::Reply& reply) {
        note("second")(reply);
        // The request sent by the first callback is in flight by now, so this one is dropped. Its
        // failure waits for a later pass, which is why "duplicate dropped" is missing from the
        // first check and present in the last.
        requests().getrank(note("duplicate"));
    });
    clock->advance(SocketHelper::kTimeout);
    helper().slowTick();
    deliver();
    EXPECT_EQ(calls, (std::vector<std::string>{"first dropped", "second dropped"}));
    // The three are the closed screen's getrank, the timed-out one and the one sent from its
    // callback. arenalog was dropped while waiting and never went out.
    EXPECT_EQ(sentCommands(), std::vector<std::string>(3, "challenge.getrank"));
    EXPECT_EQ(helper().queueLength(), 1u) << "the request sent from the callback is the new head";
    EXPECT_TRUE(helper().isSending());
    // Index 2 is the request sent from the callback. The pending failure of the duplicate is
    // delivered ahead of this reply.
    answer(2, {{"ret", 0}});
    EXPECT_EQ(calls, (std::vector<std::string>{"first dropped", "second dropped", "duplicate dropped",
                                               "again answered"}));
    EXPECT_EQ(helper().queueLength(), 0u);
}
