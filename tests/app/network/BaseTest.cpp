// The central object: the reply check and the models, the session values, the server clock, the wait
// layer, the refresh loops, the logout reset and requests tied to their screen's lifetime.

#include <cmath>
#include <functional>

#include "NetworkFixture.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/GameRequests.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/OutOfRange.h"
#include "support/TouchDriver.h"

using nlohmann::json;

namespace {

SocketHelper& helper() {
    return SocketHelper::instance();
}

// The sender is bound to no owner, so the tests use it wherever the life of a screen plays no
// part. The test of tied requests builds its senders from a screen or from an engine::Lifetime
// instead.
GameRequests requests() {
    return GameRequests::unguarded();
}

const SocketHelper::Callback ignore = [](const engine::Reply&) {};

// Counts its calls and then runs an optional hook with itself as the argument. A test can thus
// change the refresh list from inside the pass that is walking it, and the reference gives the
// hook the raw pointer that removeFromNeedRefresh takes.
class Counter : public Refreshable {
  public:
    std::function<void(Counter&)> onTick, onFastTick;
    int ticks = 0, fastTicks = 0;
    double lastDt = 0;
    void tick(double dt) override {
        ++ticks;
        lastDt = dt;
        // An empty std::function throws when called, so objects without a hook stop after
        // counting.
        if (onTick) onTick(*this);
    }
    void fastTick(double dt) override {
        ++fastTicks;
        if (onFastTick) onFastTick(*this);
    }
};

// Overrides neither hook, so walking over it runs the default bodies of Refreshable.
class Silent : public Refreshable {};

}  // namespace

TEST_F(NetworkTest, CheckingAReplyLetsTheModelsTakeItsDataBeforeReturning) {
    // One row per kind of reply. The toasts are compared as a whole list, so an empty list demands
    // that nothing was shown, and a null nickname demands that the models were left untouched.
    struct Case {
        const char* name;
        const char* reply;
        bool show;
        bool ok;
        const char* ret;  // the envelope's ret as JSON, "null" for no envelope
        std::vector<std::string> toasts;
        const char* nickname;  // the player's after the check
    } cases[] = {
        {"success",
         R"({"ret":0,"data":{"user":{"uid":1001,"nickname":"Nemo"}}})",
         true,
         true,
         "0",
         {},
         "Nemo"},
        {"refused, shown",
         R"({"ret":-3,"data":{"user":{"nickname":"Nemo"}}})",
         true,
         false,
         "-3",
         {"Not enough gold."},
         nullptr},
        {"refused, silenced", R"({"ret":-131,"uid":0})", false, false, "-131", {}, nullptr},
        {"no result code",
         R"({"data":{}})",
         true,
         false,
         "null",
         {"The server refused the request (code ?)."},
         nullptr},
        {"not JSON",
         "{\"ret\":0,",
         true,
         false,
         "null",
         {"The server is not answering. Please check your connection and try again."},
         nullptr},
        {"not an object, silenced", "[0]", false, false, "null", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A TEST_F sets its fixture up once, so each row renews it by hand. Otherwise the nickname
        // taken by the success row would still be there when the refused rows expect none.
        TearDown();
        SetUp();
        auto [ok, envelope] = base().checkServerData(c.reply, c.show);
        EXPECT_EQ(ok, c.ok);
        // The is_object check comes first because value() throws on anything but an object. An
        // envelope without a ret and a missing envelope both end as a null json here, which equals
        // the parsed "null" of the row.
        EXPECT_EQ(envelope.is_object() ? envelope.value("ret", json()) : json(), json::parse(c.ret));
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(Player::instance().get("nickname"), c.nickname ? json(c.nickname) : json());
    }
    EXPECT_EQ(base().checkServerData(R"({"ret":-3,"data":{"x":1}})", false).second["data"]["x"], 1)
        << "a failed reply still comes back whole";
}

TEST_F(NetworkTest, SessionValuesAndTheClockComeFromCheckedReplies) {
    // A serverTime of 0 stands for "not known yet". ModelServices then answers with the device
    // clock, which the fixture starts at kStart.
    EXPECT_EQ(base().serverTime, 0);
    EXPECT_EQ(ModelServices::serverTime(), static_cast<long long>(kStart)) << "the device clock until known";

    // The refused answer carries a token on purpose: a check that stored the session values before
    // looking at ret would fail on the next line.
    base().checkServerData(R"({"ret":-131,"uid":0,"access_token":"nope"})", false);
    EXPECT_FALSE(base().access_token) << "a refused answer sets nothing";

    // With no player record yet, the uid at the top of the envelope becomes curUid, here 4321. The
    // next reply brings a record with uid 1001, and that one wins.
    base().checkServerData(
        R"({"ret":0,"uid":4321,"client_ip":"10.1.2.3","access_token":"tok","logints":1699990000,"server_msg":""})",
        false);
    EXPECT_EQ(base().access_token, "tok");
    EXPECT_EQ(base().logints, 1699990000);
    EXPECT_EQ(base().client_ip, "10.1.2.3");
    EXPECT_EQ(base().curUid, 4321);

    // The reply's ts sets serverTime and localServerTime alike, and timeCheckDate notes the device
    // clock at that moment. Later code can then work out the server's time as localServerTime plus
    // the device time passed since timeCheckDate.
    base().checkServerData(R"({"ret":0,"ts":1700000500,"data":{"user":{"uid":1001}}})");
    EXPECT_EQ(base().curUid, 1001) << "the player's uid once the models have it";
    EXPECT_EQ(base().serverTime, 1'700'000'500);
    EXPECT_EQ(base().localServerTime, 1'700'000'500);
    EXPECT_EQ(base().timeCheckDate, kStart);
    EXPECT_EQ(ModelServices::serverTime(), 1'700'000'500);
}

// One bad number costs its own field and not the reply: the check still succeeds and the nickname
// beside the bad uid is taken.
TEST_F(NetworkTest, NumbersNoWholeNumberHoldsAreMalformedFieldsThatSetNothing) {
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        // Emptied for each number, so that a log line of an earlier round cannot satisfy the
        // checks of this one.
        lines.clear();
        // The number stands in both places a uid can come from, the envelope and the player's
        // record, so curUid has no good source left and must stay 0.
        const json reply = {{"ret", 0},
                            {"ts", number},
                            {"uid", number},
                            {"logints", number},
                            {"data", {{"user", {{"uid", number}, {"nickname", "Nemo"}}}}}};
        EXPECT_TRUE(base().checkServerData(reply.dump(), false).first);
        EXPECT_EQ(Player::instance().get("nickname"), "Nemo") << "the rest of the reply is taken";
        EXPECT_EQ(base().curUid, 0);
        EXPECT_EQ(base().serverTime, 0);
        EXPECT_FALSE(base().logints);
        for (const char* field : {"\"ts\"", "\"logints\"", "\"uid\""})
            EXPECT_TRUE(logged(std::string(field) + " holds a whole number out of range")) << field;
    }
}

TEST_F(NetworkTest, AReplyNestedTooDeeplyFailsWithoutReachingTheModels) {
    // A known player is put in first. If any part of the reply reached the models, uid 7 would
    // turn into 8.
    Player::instance().update({{"uid", 7}, {"nickname", "Nemo"}});
    // Two shapes of 100,000 levels each, arrays and then objects, because a limit that counted
    // just one kind of bracket would let the other through.
    for (const std::string& deep : {std::string(100000, '[') + std::string(100000, ']'), [] {
                                        std::string records;
                                        for (int i = 0; i < 100000; ++i)
                                            records += R"({"a":)";
                                        return records + "1" + std::string(100000, '}');
                                    }()}) {
        lines.clear();
        toasts.clear();
        // The new uid stands before the deep value, so a reader that handed fields over as it met
        // them would already have changed the player when it hit the limit.
        const std::string reply = R"({"ret":0,"data":{"user":{"uid":8,"deep":)" + deep + "}}}";
        EXPECT_FALSE(base().checkServerData(reply).first);
        EXPECT_TRUE(logged("nested deeper than 512 levels"));
        EXPECT_EQ(toasts.size(), 1u) << "shown as a network error";
        EXPECT_EQ(Player::instance().get("uid"), 7);
    }
}

TEST_F(NetworkTest, TheServerClockAdvancesEverySecondWithoutSkippingOrTurningBack) {
    // init starts the loop that runs once a second and moves serverTime on. As long as the time is
    // 0 it must stay there, or the clock would count up from zero and pass for a known time.
    base().init();
    step(3);
    EXPECT_EQ(base().serverTime, 0) << "no clock runs before the server's time is known";

    base().setServerTime(1'000);
    std::vector<long long> seen;
    // The whole sequence is compared, so a second that is skipped, repeated or turned back shows,
    // which a look at the last value could miss.
    for (int second = 0; second < 5; ++second) {
        step(1);
        seen.push_back(base().serverTime);
    }
    EXPECT_EQ(seen, (std::vector<long long>{1001, 1002, 1003, 1004, 1005}));

    // A frame that took 4 s: the passes it spans run, and the clock agrees with the device again.
    clock->advance(4);
    // One frame carries all 4 s, where step() splits its time into short frames. The device has
    // now run 9 s since the clock was set to 1000, so about 1009 is due.
    engine::Director::instance().mainLoop(4);
    // This is the server's time by the device clock: the last known value plus the device time
    // passed since it was noted. The counted serverTime may differ from it by a second at most.
    const double measured = base().localServerTime + (clock->now() - base().timeCheckDate);
    EXPECT_GE(base().serverTime, 1009);
    EXPECT_LE(std::abs(measured - static_cast<double>(base().serverTime)), 1.0);
}

TEST_F(NetworkTest, TheWaitLayerIsOneLayerWithALimitOfItsOwn) {
    auto& scene = *engine::Director::instance().runningScene();
    // Counts the direct children of the first scene by kind, since waitShown() could not tell one
    // layer from two. The scene is held by reference, so neither it nor this lambda may be used
    // after replaceScene below.
    auto layers = [&] {
        int count = 0;
        for (const auto& child : scene.children())
            if (child->kind() == "WaitLayer") ++count;
        return count;
    };
    // Cancelling with no layer up must do nothing.
    base().cancleWait();
    EXPECT_EQ(layers(), 0);

    base().setWait();
    base().setWait();
    EXPECT_EQ(layers(), 1);
    EXPECT_EQ(scene.getChildByName("waitLayer")->localZOrder(), Base::kWaitLayerZOrder);
    // The two steps bracket the limit: at 9.9 s the layer is still up, at 10.1 s it has gone.
    step(9.9);
    EXPECT_TRUE(waitShown()) << "raised without a limit: ten seconds";
    step(0.2);
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(layers(), 0);

    // While it is up nothing under it can be tapped.
    int taps = 0;
    auto button = engine::Button::create();
    // The button has no picture to take a size from. Without this call the size set next would not
    // hold and the taps would have nothing to hit.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100, 50});
    button->setPosition(200, 300);
    button->addClickEventListener([&taps](engine::Widget&) { ++taps; });
    scene.addChild(button);
    testing_support::TouchDriver touch;
    base().setWait();
    // Replaces the ten seconds of setWait with three, so the layer is there at 2.9 s and gone at
    // 3.1 s. The first tap falls under it and the second after it, which leaves a count of one.
    base().setNetWait(3);
    touch.tap(button.get());
    step(2.9);
    EXPECT_TRUE(waitShown());
    step(0.2);
    EXPECT_FALSE(waitShown());
    touch.tap(button.get());
    EXPECT_EQ(taps, 1);

    // A new scene takes the old layer with it; the next one is raised over the new scene.
    base().setWait();
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    EXPECT_FALSE(waitShown());
    // The layer that went with the old scene must not be taken for one still showing, or no new
    // one would be raised here.
    base().setWait();
    EXPECT_TRUE(waitShown());
    // Drops Base's own hold on the layer while the scene keeps its child. The next setWait then
    // adds a second one, hence two children.
    base().waitLayer.reset();
    base().setWait();
    EXPECT_EQ(engine::Director::instance().runningScene()->childCount(), 2u)
        << "a reset layer is forgotten, not touched";
}

TEST_F(NetworkTest, RepliesTakeTheWaitLayerAwayOnceNoQueuedRequestWaits) {
    // getrank goes out at once and arenalog waits behind it. The first reply sends arenalog, so
    // its index on the wire is 1, and the layer has to stay until that one is answered too.
    requests().getrank(ignore);
    requests().arenalog(ignore);
    answer(0, {{"ret", 0}});
    EXPECT_TRUE(waitShown()) << "the queued request keeps the layer up";
    answer(1, {{"ret", 0}});
    EXPECT_FALSE(waitShown());

    // The login road raises its own layer; the account check, sent without one, leaves it.
    base().setWait();
    base().setNetWait(10);
    // This request raised no layer, so its reply must not take down the one the login put up. That
    // layer then ends by its own limit of 10 s.
    requests().userCheck(1, "", "", std::nullopt, ignore);
    answer(2, {{"ret", -1}});
    EXPECT_TRUE(waitShown());
    step(10.1);
    EXPECT_FALSE(waitShown());

    // A duplicate raised a layer that its queued twin then takes down, or its limit ends.
    requests().userSync(ignore);
    requests().getrank(ignore);
    requests().userSync(ignore);
    // Takes the layer away while userSync is in flight and getrank is queued. The getrank on the
    // next line is a duplicate and is not sent, yet it raises the layer again, and the reply to
    // the queued getrank, index 4 on the wire, removes it.
    base().cancleWait();
    requests().getrank(ignore);
    EXPECT_TRUE(waitShown());
    answer(3, {{"ret", 0}});
    EXPECT_TRUE(waitShown());
    answer(4, {{"ret", 0}});
    EXPECT_FALSE(waitShown());
}

TEST_F(NetworkTest, TheRefreshListMayChangeWhileItIsWalked) {
    auto first = std::make_shared<Counter>();
    auto closing = std::make_shared<Counter>();
    auto last = std::make_shared<Counter>();
    auto opened = std::make_shared<Counter>();
    auto silent = std::make_shared<Silent>();
    // Leaving the list during one's own call is the hard case, since the walk stands on that very
    // entry.
    closing->onFastTick = [&](Counter& self) { base().removeFromNeedRefresh(&self); };
    // Runs at each tick of first, so from the second pass on it adds an object that is already
    // listed. That must not make opened run twice.
    first->onTick = [&](Counter&) { base().addNeedRefresh(opened); };
    for (const auto& object : {std::shared_ptr<Refreshable>(first), std::shared_ptr<Refreshable>(closing),
                               std::shared_ptr<Refreshable>(silent), std::shared_ptr<Refreshable>(last)})
        base().addNeedRefresh(object);
    base().addNeedRefresh(first);
    // opened is not in the list yet, so this removal has nothing to find and must change nothing.
    base().removeFromNeedRefresh(opened.get());

    // Both loops are started twice. A second loop running beside the first would double the counts
    // below.
    base().init();
    base().init();
    base().fastTickInit();
    base().fastTickInit();
    // Half a second gives five calls, one for each frame of 0.1 s. The loop that runs once a
    // second has not come round yet.
    step(0.5);
    EXPECT_EQ(first->fastTicks, 5) << "added twice, called once a frame";
    EXPECT_EQ(closing->fastTicks, 1) << "not called again after leaving in its own fastTick";
    EXPECT_EQ(last->fastTicks, 5);

    // Completes the first second. The dt handed to tick is the whole period of 1.0 and not the
    // length of a frame.
    step(0.5);
    EXPECT_EQ(first->ticks, 1) << "one loop a second however often it was started";
    EXPECT_EQ(last->ticks, 1);
    EXPECT_DOUBLE_EQ(last->lastDt, 1.0);
    EXPECT_EQ(opened->ticks, 0) << "added during the pass: called from the next one";

    // The list holds no ownership: the test's pointer was the one keeping this object alive, and
    // the next pass has to step over the dead entry.
    last.reset();  // destroyed without leaving the list
    step(1);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(opened->ticks, 1);
}

TEST_F(NetworkTest, LogoutClearsTheSessionAndTheQueue) {
    base().checkServerData(R"({"ret":0,"uid":5,"client_ip":"1.2.3.4","access_token":"t","logints":9})",
                           false);
    base().platusername = "p";
    base().logdt = 77;
    base().curZoneID = 4;
    // One request is now in flight and one waits, so clear() has to drop both kinds as well as the
    // wait layer.
    requests().getrank(ignore);
    requests().arenalog(ignore);
    base().clear();

    EXPECT_FALSE(base().access_token);
    EXPECT_FALSE(base().logints);
    EXPECT_FALSE(base().client_ip);
    EXPECT_FALSE(base().platusername);
    EXPECT_EQ(base().curUid, 0);
    EXPECT_EQ(base().logdt, 0);
    EXPECT_EQ(base().curZoneID, 4) << "the chosen server stays for the next login";
    EXPECT_EQ(helper().queueLength(), 0u);
    EXPECT_FALSE(waitShown());
    // The queued arenalog was dropped before it went out, so this getrank is the second record on
    // the wire. Its rnum of 1 shows that the numbering starts again after a logout.
    requests().getrank(ignore);
    EXPECT_EQ(sent(1)["rnum"], 1);
}

TEST_F(NetworkTest, AScreensRequestsCallBackOnlyWhileTheScreenLives) {
    struct Case {
        const char* name;
        bool closes;  // the screen is gone before the reply
        int ret;
        bool called;
        std::vector<std::string> toasts;
    } cases[] = {
        {"open", false, 0, true, {}},
        {"closed: the models still take the reply", true, 0, false, {}},
        {"closed: a refusal is not shown", true, -5, false, {}},
        {"open: a refusal is shown", false, -5, true, {"Your level is too low."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto screen = BaseUi::make<BaseUi>();
        int calls = 0;
        // The request is tied to the screen. In the closed row with ret 0 this callback does not
        // run, yet the nickname still reaches Player, so the intake of the data does not depend on
        // the callback. With ret -5 the toast stays away.
        screen->requests().getrank([&calls](const engine::Reply& reply) {
            base().checkServerData(reply);
            ++calls;
        });
        if (c.closes) screen.reset();
        answer(0, {{"ret", c.ret}, {"data", {{"user", {{"nickname", "Kept"}}}}}});
        EXPECT_EQ(calls, c.called ? 1 : 0);
        EXPECT_EQ(Player::instance().get("nickname"), c.ret == 0 ? json("Kept") : json());
        EXPECT_EQ(toasts, c.toasts);
    }

    // The session requests are tied the same way.
    struct Owner {};
    auto owner = std::make_shared<Owner>();
    bool called = false;
    // The GameRequests object itself is gone at the end of this statement, so what decides about
    // the callback is the owner's life and not the sender's.
    GameRequests(engine::Lifetime::of(owner)).userSync([&](const engine::Reply&) { called = true; });
    owner.reset();
    // Index 1, because the last row of the loop sent request 0 in this same fixture. The reply
    // must free its place in the queue even though nobody is called back.
    answer(1, {{"ret", 0}});
    EXPECT_FALSE(called);
    EXPECT_EQ(helper().queueLength(), 0u);
}

TEST_F(NetworkTest, TheChatLoginGoesOutOnceTheChatSocketIsUpAndThePlayerIsKnown) {
    base().init();
    ChatServerMessages::instance().chatSocketConnect("127.0.0.1", 4001);
    socket->chatUp();
    socket->poll();
    // The connection sets the flag and sends nothing itself. The loop started by init looks at the
    // flag once a second and sends the login when the data for it is complete.
    ASSERT_TRUE(base().needLoginChatServer);
    base().access_token = "tok";
    base().logints = 1699990000;
    // The token and the login time are there, but the message also needs the uid, nickname and
    // country of the player, so this pass must leave the flag standing.
    step(1);
    EXPECT_TRUE(socket->chatMessages().empty()) << "no player record yet";
    base().checkServerData(
        R"({"ret":0,"data":{"user":{"uid":42,"nickname":"Nemo","country":2,"mygid":88}}})");
    step(1);
    ASSERT_EQ(socket->chatMessages().size(), 1u);
    EXPECT_FALSE(base().needLoginChatServer);
    const json login = json::parse(socket->chatMessages()[0]);
    EXPECT_EQ(login["type"], "login");
    EXPECT_EQ(login["uid"], 42);
    EXPECT_EQ(login["nickname"], "Nemo");
    EXPECT_EQ(login["access_token"], "tok");
    EXPECT_EQ(login["ts"], 1699990000);
    // Country 2 of the player's record goes out as 4, while the channel is the mygid of 88
    // unchanged.
    EXPECT_EQ(login["country"], 4);
    EXPECT_EQ(login["channel"], 88);
    EXPECT_TRUE(login["pstr"].is_string());
    // A further pass finds the flag lowered and does not log in again.
    step(1);
    EXPECT_EQ(socket->chatMessages().size(), 1u);
}

TEST_F(NetworkTest, ToastsStackOverTheSceneAndLeaveAfterThreeSeconds) {
    // Without a presenter show() puts real labels into the running scene, which this test needs in
    // order to look at their places and their life.
    NetworkToast::setPresenter(nullptr);
    NetworkToast::show("first");
    // The toasts are raised one second apart, so the first is due to leave at 3 s and the second
    // at 4 s.
    step(1);
    NetworkToast::show("second");
    // Raw pointers into the scene, which owns the labels. Once the first toast has left, shown[0]
    // must not be read any more; the checks after that use shown[1].
    std::vector<engine::Label*> shown;
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (child->name() == NetworkToast::kNodeName)
            shown.push_back(dynamic_cast<engine::Label*>(child.get()));
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[0] && shown[1]);
    EXPECT_EQ(shown[0]->string(), "first");
    EXPECT_EQ(shown[1]->string(), "second");
    EXPECT_EQ(shown[1]->localZOrder(), NetworkToast::kZOrder);
    EXPECT_GT(shown[1]->position().y, shown[0]->position().y + shown[0]->contentSize().height - 1)
        << "a new toast goes above those still showing";
    // The time is now 3.1 s: the first toast has gone and the second, 2.1 s old, is the one found
    // by name. One more second ends that one as well.
    step(2.1);
    EXPECT_EQ(engine::Director::instance().runningScene()->getChildByName(NetworkToast::kNodeName), shown[1]);
    step(1);
    EXPECT_EQ(engine::Director::instance().runningScene()->getChildByName(NetworkToast::kNodeName), nullptr);
}
