// The session's first requests over loopback against the test server: the access token from the gate,
// the game socket, "user.check" then "user.login", the replies checked into the models, and the envelopes
// as the server logged them.

#include "NetworkFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/models/CountryBattle.h"
#include "app/models/Crew.h"
#include "app/models/Formation.h"
#include "app/models/Medal.h"
#include "app/models/MilitaryRank.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Officer.h"
#include "app/models/OfflineTask.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherMedal.h"
#include "app/models/OtherOfficer.h"
#include "app/models/OtherPainting.h"
#include "app/models/OtherTank.h"
#include "app/models/OtherTankPart.h"
#include "app/models/PaintingPiece.h"
#include "app/models/PaperPiece.h"
#include "app/models/PartPiece.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "app/models/TankPart.h"
#include "app/models/Tech.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/Base64.h"
#include "engine/core/JsonRead.h"
#include "engine/core/UrlEncoding.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/NetworkPoll.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"
#include "support/TestServerProcess.h"

using nlohmann::json;
using testing_support::TestServerProcess;

namespace {

// Serves as both account names in the token query and as the player's pid, which the login sends
// as its username.
constexpr const char* kAccount = "r123456789";

// The gate's token query: the account query in Base64 with five characters of the Base64 of a time
// stamp cut in after its second character.
std::string tokenPath() {
    // The fields are joined as plain text, since the whole query is encoded in one piece below.
    const std::string query = std::string("username=") + kAccount + "&pfuser=" + kAccount +
                              "&zoneid=1&password=654321&ts=1700000000&platform=linux&device=dev-1&area=en"
                              "&version=1.0.0";
    const std::string b = engine::base64Encode(query);
    const std::string t = engine::base64Encode("1700000000");
    // The query begins "use", which is "dXNl" in Base64, and the time stamp's Base64 begins
    // "MTcwM". The parameter therefore starts "dX", then "MTcwM", then "Nl" and the rest. URL
    // encoding comes last, because Base64 may hold plus signs, slashes and equals signs that mean
    // something else in a query.
    return "/getaccess_token.php?pm=" + engine::urlEncode(b.substr(0, 2) + t.substr(0, 5) + b.substr(2));
}

// Drives the network from the test itself: received data is polled and the request queue ticked
// until done() holds. It returns false when the wait was given up, so callers assert on the
// result.
bool pump(const std::function<bool()>& done) {
    return testing_support::pumpUntil(done, [] {
        engine::pollNetwork();
        SocketHelper::instance().tick();
    });
}

// Real sockets and HTTP to the server, closed before it stops so that it need not wait for them.
struct RealNetwork {
    RealNetwork() {
        engine::SocketService::install(std::make_shared<engine::AsioSocketService>());
        engine::HttpClient::install(std::make_shared<engine::CurlHttpClient>());
    }
    // Disconnects while current() is still the real service, and then puts the fixture's fakes
    // back for the tests that follow. Each test declares this object after the server so that it
    // is destroyed first.
    ~RealNetwork() {
        engine::SocketService::current().disConnect();
        engine::SocketService::install(testing_support::fakes().socket);
        engine::HttpClient::install(testing_support::fakes().http);
    }
};

// Adds the login to the fixture and keeps two things from it for the tests: the gate's reply, and
// whether the wait layer was up right after the login was sent.
class LoopbackLogin : public NetworkTest {
  protected:
    // The session's road to the server: the gate's token, the game socket, "user.check" then "user.login",
    // each reply checked into the models.
    void logIn(TestServerProcess& server) {
        std::optional<engine::HttpResponse> token;
        engine::HttpClient::current().get(server.url(tokenPath()),
                                          [&](const engine::HttpResponse& response) { token = response; });
        ASSERT_TRUE(pump([&] { return token.has_value(); }));
        // A failed transfer and a refused token are told apart: this line reports the HTTP error,
        // and the check below the server's own answer.
        ASSERT_TRUE(token->ok) << token->error;
        auto [tokenOk, reply] = base().checkServerData(token->body, false);
        ASSERT_TRUE(tokenOk) << token->body;
        // Kept for the tests, which compare its uid and logints with what the later requests
        // carried.
        tokenReply = reply;
        const long long uid = tokenReply["uid"].get<long long>();
        // The token was stored by the check of the reply. The requests below send it along, so
        // there is no point in going on without it.
        ASSERT_TRUE(base().access_token);
        // The zone and the pid have to be set before the first request: the zone goes out in both
        // envelopes, and the pid becomes the login's username.
        base().curZoneID = 1;
        Player::instance().setPid(kAccount);

        std::optional<std::string> connected;
        SocketHelper::instance().socketConnect(
            TestServerProcess::kHost, server.port("game"),
            [&](const std::string&, const std::string& result) { connected = result; });
        ASSERT_TRUE(pump([&] { return connected.has_value(); }));
        ASSERT_EQ(*connected, "success");

        bool loggedIn = false;
        GameRequests::unguarded().userCheck(uid, "", "", std::nullopt, [&](const engine::Reply& reply) {
            // A refused check ends the sequence here. loggedIn then stays false and the wait at
            // the end of this method fails.
            if (!base().checkServerData(reply, false).first) return;
            // Sent from inside the check's callback, after its reply was taken in, so that the
            // login already carries the server time that reply brought.
            GameRequests::unguarded().userLogin(
                [&](const engine::Reply& login) { loggedIn = base().checkServerData(login, false).first; },
                uid);
            // Read at once after sending, because the login's reply takes the layer away again
            // before the wait below ends.
            loginShowedWait = waitShown();
        });
        // Nothing has been pumped since userCheck was called, so the login cannot have gone out
        // yet and the answer is about the check alone.
        EXPECT_FALSE(waitShown()) << "the account check raises no wait layer";
        ASSERT_TRUE(pump([&] { return loggedIn; }));
    }

    json tokenReply;
    bool loginShowedWait = false;
};

}  // namespace

TEST_F(LoopbackLogin, TheSessionOpensOverLoopbackWithCheckThenLogin) {
    TestServerProcess server({"--scenario", "session"});
    RealNetwork network;
    // A failed ASSERT inside logIn leaves only logIn. This wrapper ends the test as well, which
    // would otherwise go on with a half-open session.
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const long long uid = tokenReply["uid"].get<long long>();

    EXPECT_TRUE(loginShowedWait);
    EXPECT_FALSE(waitShown()) << "the login reply takes its wait layer away";
    EXPECT_EQ(Player::instance().get("nickname"), "Admiral Kestrel");
    EXPECT_EQ(Player::instance().get("level"), 12);
    EXPECT_EQ(base().curUid, 1001);
    // The login's reply moved the time on to ...300. The login itself went out with ...290, the
    // time it had from the check's reply.
    EXPECT_EQ(base().serverTime, 1'700'000'300);
    EXPECT_EQ(SocketHelper::instance().queueLength(), 0u);

    std::vector<json> game;
    // The server logs the requests of all its channels in one list, so the game's are picked out
    // and the gate's token query does not shift the indexes.
    for (const json& entry : server.requests())
        if (entry["channel"] == "game") game.push_back(entry["request"]);
    // Stops before the two entries are indexed, and also shows that the session needed no third
    // request.
    ASSERT_EQ(game.size(), 2u);
    const json& check = game[0];
    const json& login = game[1];
    EXPECT_EQ(check["cmd"], "user.check");
    EXPECT_EQ(check["params"], (json{{"username", ""}, {"pfuser", ""}}));
    EXPECT_EQ(login["cmd"], "user.login");
    EXPECT_EQ(login["params"]["username"], kAccount);
    EXPECT_EQ(login["pf"], "");
    EXPECT_EQ(login["isbind"], "");
    // The envelope is filled in the same way for both commands, so one loop checks it. The uid
    // expected here is the one from the gate's reply.
    for (const json* request : {&check, &login}) {
        SCOPED_TRACE((*request)["cmd"].get<std::string>());
        EXPECT_EQ((*request)["uid"], uid);
        EXPECT_EQ((*request)["zoneid"], 1);
        EXPECT_EQ((*request)["client_ip"], "127.0.0.1");
        // The log holds the token in redacted form, so the expected one is put through the same
        // redaction before comparing.
        EXPECT_EQ((*request)["access_token"], TestServerProcess::redacted(*base().access_token));
        EXPECT_EQ((*request)["logints"], tokenReply["logints"]);
        EXPECT_EQ((*request)["version"], "1.0.0");
        EXPECT_FALSE(request->contains("pname"));
    }
    // The two requests are numbered in the order they were sent, starting at 1 for a new session.
    EXPECT_EQ(check["rnum"], 1);
    EXPECT_EQ(login["rnum"], 2);
    EXPECT_EQ(check["ts"], 0) << "the server's time was not known yet";
    EXPECT_EQ(login["ts"], 1'700'000'290) << "the time the check's reply brought";
}

TEST_F(LoopbackLogin, TheDefaultPlayersItemsTasksAndNoticesFillTheModelsUntilTheLogout) {
    // The shipped tables, which the badges and the VIP level read.
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    // Comes after the resource root is set, since the tables are read from under it.
    GameConfigStore::instance().loadAll();
    TestServerProcess server;
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));

    // The pairs give an item id and the number held. The last pair, 1004 with 0, covers an item of
    // which the player has none.
    const std::vector<std::pair<const char*, long long>> counts = {
        {"1006", 12}, {"1007", 10}, {"1008", 3}, {"1009", 1}, {"1010", 240}, {"1012", 18},
        {"1013", 4},  {"1076", 6},  {"1121", 9}, {"1267", 7}, {"1272", 2},   {"1004", 0},
    };
    for (const auto& [item, count] : counts)
        EXPECT_EQ(Storage::instance().getItemNumById(item), count) << item;
    for (const char* key : {"REDPOINT_GETOFFICER1", "REDPOINT_GETOFFICER4", "REDPOINT_STORATE"})
        EXPECT_TRUE(RedPointCenter::instance().get(key)) << key;
    EXPECT_TRUE(OfflineTask::instance().isShipDispatch("5002"));
    EXPECT_FALSE(OfflineTask::instance().isShipDispatch("5001"));
    // The VIP level is worked out from the player's buyg by the table. numberOr turns a missing or
    // non-numeric value into 0, so such a record would give the level of 0 and not an exception.
    EXPECT_EQ(vipCfg::levelOf(engine::numberOr(Player::instance().get("buyg"), 0)), 3);

    // Clears the models while the connection is still up, so the empty store and the ended task
    // come from this call and not from a lost session.
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Storage::instance().getAllItems().empty()) << "the next account starts with an empty store";
    EXPECT_FALSE(OfflineTask::instance().isShipDispatch("5002"));
}

TEST_F(LoopbackLogin, TheDefaultLoginFillsTheFleetWithTheLineUpBeforeTheShips) {
    GameConfigStore::instance().loadAll();
    TestServerProcess server;
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));

    const auto& formation = Formation::instance();
    // The list has one entry for each of the eight positions, and 0 marks an empty one. Five ships
    // are lined up and three places are free.
    EXPECT_EQ(formation.getPositionList(), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_EQ(formation.getLeaderTankId(), "2001");
    auto& tank = Tank::instance();
    // The counts fit together: 14 ships less the 5 on the line-up and the sailing 5002 leave the 8
    // free ones checked below.
    EXPECT_EQ(tank.getAllTanks().size(), 14u);
    // Positions 5 down to 1, then off the line-up by quality, refit and type.
    EXPECT_EQ(tank.getAllTankIdsForSort(),
              (std::vector<std::string>{"2005", "2004", "2003", "2002", "2001", "5001", "5002", "2007",
                                        "2008", "2006", "2010", "2009", "2012", "2011"}));
    EXPECT_EQ(tank.getQualityByInstanceId("2001"), 6);
    EXPECT_EQ(tank.getInitialShips("2002").size(), 2u);
    const auto free = tank.getFreeTanks();
    EXPECT_EQ(free.size(), 8u);
    EXPECT_FALSE(free.contains("5002")) << "the sailing ship";
    // Brings the prompts up to date with the fleet just loaded, before the two checks that read
    // them.
    Tank::instance().refreshCulturePrompts();
    EXPECT_TRUE(Formation::instance().getCultureTankUpgradePrompt("2003"));
    EXPECT_FALSE(Formation::instance().getCultureTankChangePrompt("2002")) << "two fodder ships of the four";
    EXPECT_EQ(Tech::instance().getTechLevelById("t3"), 3);
}

TEST_F(LoopbackLogin, TheDefaultLoginFillsTheOfficersMedalsCrewAndRank) {
    GameConfigStore::instance().loadAll();
    TestServerProcess server;
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));

    // The leader's slot seats 1001, wears m1 and m2 and is crewed by c1.
    EXPECT_EQ(Officer::instance().getSortTb(),
              (std::vector<std::string>{"1001", "5001", "5002", "4001", "4002", "3001", "3002", "2002",
                                        "2001", "2003", "1002", "1003"}));
    EXPECT_EQ(Officer::instance().getLoadForByOfficerId("1001"), "2001");
    EXPECT_EQ(Officer::instance().getArt("1001").Hp, 1356);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE")) << "the pieces of 1004";
    EXPECT_EQ(MilitaryRank::instance().getMilitaryRankLV(), 3);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COMMANDCENTER_MILITARYRANK_PAY"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COMMANDCENTER_MILITARYRANK_ADVANCED"))
        << "the honour reaches rank 4";
    EXPECT_EQ(
        Medal::instance().getSortedMedalKeys(),
        (std::vector<std::string>{"w1", "w2", "m2", "m1", "s5", "s4", "f1", "u1", "f2", "x7", "m4", "m3"}));
    EXPECT_EQ(Medal::instance().getLoadForByMedalId("m1"), "2001");
    EXPECT_EQ(Medal::instance().getLoadForByMedalId("m2"), "2002");
    EXPECT_EQ(Storage::instance().getItemNumById("1241"), 5000);
    // c1 leads the list as the crew that serves, ahead of c104 and c101. The pieces are kept in a
    // list of their own.
    EXPECT_EQ(Crew::instance().getSortInfo(), (std::vector<std::string>{"c1", "c104", "c101"}));
    EXPECT_EQ(Crew::instance().getSortPinfo(), (std::vector<std::string>{"c102", "c103"}));
}

TEST_F(LoopbackLogin, TheDefaultPlayersPartsBlueprintsAndPaintingsThenAViewedFleet) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    TestServerProcess server;
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));

    // A reference to the singleton, so the checks after the second request see the same model live
    // and not an old copy.
    auto& parts = TankPart::instance();
    EXPECT_EQ(parts.getAllParts().size(), 12u);
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort().front(), "9001")
        << "the worn quality-4 part of kind 1 first";
    // Six of the twelve parts are not worn. The next list keeps three of them, the 2nd, 4th and
    // 6th, in the same relative order.
    EXPECT_EQ(parts.getAllUnusedPartsIdForPartsSort(),
              (std::vector<std::string>{"9011", "9004", "9015", "9018", "9014", "9013"}));
    EXPECT_EQ(parts.getAllUnusedAndReductionPartsIdForPartsSort(),
              (std::vector<std::string>{"9004", "9018", "9013"}));
    EXPECT_EQ(parts.getLoadForByPartsId("9002"), "2001");
    // value() throws when the result is empty, so an id the model could not judge fails the test
    // and is not read as "no better part".
    EXPECT_TRUE(parts.checkBetterPartForPartInstanceId("9012").value())
        << "an unworn quality-4 part above it";
    EXPECT_FALSE(parts.checkBetterPartForPartInstanceId("9001").value());
    EXPECT_TRUE(parts.checkBetterPartForType(1, 2)) << "the empty slot 1 of the attack-type-2 ship";
    EXPECT_EQ(*PartPiece::instance().getPartPieceByType(1), (std::vector<std::string>{"7"}));
    EXPECT_TRUE(PartPiece::instance().getIsCanCompose("7"));
    EXPECT_EQ(PaperPiece::instance().getPaperPieceIdsForSort().front(), "13");
    EXPECT_EQ(PaintingPiece::instance().get("2"), 8);
    EXPECT_EQ(Tank::instance().getTankPicById("2001"), "ccs/BigImages/userHead/userHead_img_1010001.png")
        << "the evolved ship's painting instance names painting 1010001";
    for (const char* key :
         {"REDPOINT_COST2PANEL", "REDPOINT_PAPER_COMPOSE", "REDPOINT_ROBPIECE_TAB1",
          "REDPOINT_ADVANCE_EXCHANGE", "REDPOINT_GENERAL_EXCHANGE", "REDPOINT_PAINTING_COMPOSE"})
        EXPECT_TRUE(RedPointCenter::instance().get(key)) << key;
    for (const char* key : {"REDPOINT_COST3PANEL", "REDPOINT_ROBPIECE_TAB3"})
        EXPECT_FALSE(RedPointCenter::instance().get(key)) << key;

    // Taken before the other fleet is asked for, to show afterwards that its arrival did not
    // reorder or change the player's own parts.
    const auto ownOrder = parts.getAllPartsIdsForPartsSort();
    bool viewed = false;
    // The viewed player's data goes into the Other... models through the same check that fills the
    // own ones, so a mix-up between the two sets is what the following lines look for.
    GameRequests::unguarded().lineupGetOtherLineup(
        200002, [&](const engine::Reply& reply) { viewed = base().checkServerData(reply, false).first; });
    ASSERT_TRUE(pump([&] { return viewed; }));
    EXPECT_EQ(OtherFormation::instance().getUser("nickname"), "Captain Mirror");
    // The parts worn by the viewed fleet, op1 to op4. The fifth, op5, turns up in the list of
    // unused ones below.
    EXPECT_EQ(OtherFormation::instance().getUsedParts(),
              (std::vector<std::string>{"op1", "op2", "op3", "op4"}));
    EXPECT_EQ(OtherTank::instance().getAllTankIdsForSort().front(), "o1");
    EXPECT_EQ(OtherTank::instance().getNoFormationTanks().size(), 1u);
    EXPECT_EQ(OtherTankPart::instance().getAllUnusedPartsIdForPartsSort(), (std::vector<std::string>{"op5"}));
    EXPECT_EQ(OtherTankPart::instance().getLoadForByPartsId("op4"), "o2");
    EXPECT_EQ(OtherTank::instance().getTankPicById("o1"), "ccs/BigImages/userHead/userHead_img_1010001.png");
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort(), ownOrder) << "the own parts stay as they were";
    EXPECT_EQ(parts.getAllParts().size(), 12u);

    auto& viewedOfficers = OtherOfficer::instance();
    EXPECT_EQ(viewedOfficers.getSortTb(), (std::vector<std::string>{"1002", "3001"}))
        << "the seated one first";
    EXPECT_EQ(viewedOfficers.getLoadForByOfficerId("1002"), "o1");
    EXPECT_EQ(viewedOfficers.getOfficerMaxLv(), 16) << "capped by the viewed level 48, not the own 55";
    // Officer 1002 exists in both fleets, so its level of 4 here shows that the viewed record did
    // not overwrite the own one.
    EXPECT_EQ(Officer::instance().getArt("1002").level, 4) << "the own officers stay as they were";
    auto& viewedMedals = OtherMedal::instance();
    EXPECT_EQ(viewedMedals.getLoadForByMedalId("om1"), "o1");
    EXPECT_EQ(viewedMedals.getSortedMedalKeys().front(), "om1");
    EXPECT_EQ(viewedMedals.getMaxLevelCanReached(), 20);
    // The viewed medal must not be found among the player's own; an unknown id gives a null
    // record.
    EXPECT_TRUE(Medal::instance().getMedalByMedalId("om1").is_null());
    // There is no separate model for a viewed crew: Crew holds it beside the own one, under
    // getOtherInfo and getOtherPinfo.
    EXPECT_TRUE(Crew::instance().getOtherInfo().contains("c103"));
    EXPECT_EQ(Crew::instance().getOtherPinfo()["c101"], 6);
}

namespace {
// The war map screen as the controller finds it, by its class name.
class MapScreen : public BaseDialog {
  public:
    std::string className() const override { return "CountryBattleDialog"; }
};
}  // namespace

TEST_F(LoopbackLogin, TheWarMapAnswersForTroopOneAndTheGameServersPushReachesTheOpenMap) {
    GameConfigStore::instance().loadAll();
    TestServerProcess server({"--scenario", "countrybattle"});
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    // Installed before the push is triggered, since the push has to find its way to the
    // controller.
    CountryBattleController::installChatHook();

    bool fetched = false;
    CountryBattleController::instance().getMapInfo(1, [&] { fetched = true; });
    ASSERT_TRUE(pump([&] { return fetched; }));
    // The reference follows the model, so the wait below sees the second answer as soon as it has
    // been taken in.
    const auto& map = CountryBattle::instance();
    EXPECT_EQ(map.getTroopPosition(1), "5");
    EXPECT_EQ(map.getMapInfo()["map"]["5"]["c"], 3);
    EXPECT_EQ(map.getEventById("13"), "1_10_1231");
    EXPECT_TRUE(CountryBattleUtil::checkActiveIsOpen())
        << "the fixture's battle began 600 s before the server";

    // The troop sunk: with the map screen open the controller fetches the map again, whose second answer
    // holds node 14 for camp 2.
    auto screen = BaseUi::make<MapScreen>();
    // The screen has to be showing, because the controller fetches the map again for an open map.
    screen->show();
    // Makes the test server send a message on the game socket that answers no request of the
    // client. Its isdeath of 1 is what leads to the second fetch.
    server.command({{"game_push", {{"cmd", "countrybattle.push"}, {"ret", 0}, {"data", {{"isdeath", 1}}}}}});
    ASSERT_TRUE(pump([&] { return map.getMapInfo()["map"]["14"]["c"] == 2; }));
    EXPECT_EQ(map.getTroopPosition(1), "5") << "a later answer without myinfo keeps it";
    int fetches = 0;
    bool pushLogged = false;
    for (const auto& request : server.requests()) {
        // The comparison adds 1 or 0. Two fetches are expected in all, the one asked for above and
        // the one the push caused, so a push that fetched twice would fail.
        fetches += request.value("cmd", "") == "countrybattle.getmapinfo";
        pushLogged = pushLogged || request.contains("push");
    }
    EXPECT_EQ(fetches, 2);
    EXPECT_TRUE(pushLogged) << "the server logs its pushes";
}

TEST_F(LoopbackLogin, JoiningLogsIntoTheAlliancesChatAndARefusedExitKeepsIt) {
    TestServerProcess server({"--scenario", "alliance"});
    RealNetwork network;
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    // The chat runs over a connection of its own, on another port than the game, and has to be up
    // before the alliance is joined.
    ChatServerMessages::instance().chatSocketConnect(TestServerProcess::kHost, server.port("chat"));
    ASSERT_TRUE(pump([] { return engine::SocketService::current().chatConnected(); }));
    // Reads the server's log afresh on each call, so it can serve as a waiting condition. It
    // returns the logged messages of one type in the order of the log.
    auto chatOfType = [&server](const char* type) {
        std::vector<json> messages;
        for (const json& entry : server.requests())
            if (entry.value("channel", "") == "chat" && entry.value("type", "") == type)
                messages.push_back(entry.value("request", json()));
        return messages;
    };
    // Connecting may already have led to a chat login, so the one caused by joining is recognised
    // by the growth of the count.
    const std::size_t loginsBefore = chatOfType("login").size();
    std::vector<std::string> toasts;
    // Collects the tips in a local list, so the text shown for joining can be compared as a whole.
    ModelServices::setTips([&toasts](const std::string& text) { toasts.push_back(text); });

    bool applied = false;
    GameRequests::unguarded().applyAlliance(
        7001, [&](const engine::Reply& reply) { applied = base().checkServerData(reply, false).first; });
    ASSERT_TRUE(pump([&] { return applied; }));
    // A second wait, because the login travels over the chat connection and may reach the server's
    // log after the game's reply has come back.
    ASSERT_TRUE(pump([&] { return chatOfType("login").size() > loginsBefore; }));
    // The newest login is the one caused by joining, and its channel is the id of the alliance
    // just joined.
    const json login = chatOfType("login").back();
    EXPECT_EQ(login["channel"], 7001);
    EXPECT_EQ(login["reloginchannel"], 0);
    EXPECT_EQ(Alliance::instance().getAlianceMe()["name"], "Loopback Fleet");
    EXPECT_EQ(toasts, (std::vector<std::string>{ModelServices::text("alliance_join_success")}));

    bool answered = false;
    GameRequests::unguarded().reqAllianceQuit([&](const engine::Reply& reply) {
        // The result is left aside and answered is set in any case, because a refusal is the
        // expected outcome and a wait for success would run out.
        base().checkServerData(reply, false);
        answered = true;
    });
    ASSERT_TRUE(pump([&] { return answered; }));
    bool exitLogged = false;
    // Waits until the log shows the exit. The missing quit message then says something about the
    // refused exit, and not about a request the server had yet to see.
    ASSERT_TRUE(pump([&] {
        for (const json& entry : server.requests())
            exitLogged = exitLogged ||
                         (entry.value("channel", "") == "game" &&
                          entry.value("request", json::object()).value("cmd", "") == "alliance.exitalliance");
        return exitLogged;
    }));
    EXPECT_TRUE(chatOfType("quit").empty()) << "the player stays in the alliance's chat";
    EXPECT_FALSE(Alliance::instance().getAlianceMe().empty());
}
