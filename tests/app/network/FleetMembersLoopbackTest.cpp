// The default scenario's login over loopback fills the officers, medals, crew and rank as the running client
// shows them: the seated officer first, the pay of the rank due, the medals worn on the leader's slot first
// and the serving crew first.

#include "NetworkFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Crew.h"
#include "app/models/Medal.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Officer.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/NetworkPoll.h"
#include "support/FreshProcess.h"
#include "support/TestServerProcess.h"

using testing_support::TestServerProcess;

TEST_F(NetworkTest, TheDefaultLoginFillsTheOfficersMedalsCrewAndRank) {
    GameConfigStore::instance().loadAll();
    // Locals are destroyed in reverse order, so the server declared here outlives the socket
    // declared after it and the connection closes first.
    TestServerProcess server;
    struct RealSocket {
        RealSocket() { engine::SocketService::install(std::make_shared<engine::AsioSocketService>()); }
        // The order matters: current() must still be the real service when it is disconnected,
        // because after the install it would be the fixture's fake.
        ~RealSocket() {
            engine::SocketService::current().disConnect();
            engine::SocketService::install(testing_support::fakes().socket);
        }
    } network;
    // Nothing arrives by itself here. Each round polls the sockets and ticks the helper until
    // done() holds; a false result means that the wait was given up.
    auto pump = [](const std::function<bool()>& done) {
        return testing_support::pumpUntil(done, [] {
            engine::pollNetwork();
            SocketHelper::instance().tick();
        });
    };

    // Stays empty until the connection reports, so that no answer at all and an answer other than
    // "success" fail on different lines.
    std::optional<std::string> connected;
    SocketHelper::instance().socketConnect(
        TestServerProcess::kHost, server.port("game"),
        [&](const std::string&, const std::string& result) { connected = result; });
    ASSERT_TRUE(pump([&] { return connected.has_value(); }));
    ASSERT_EQ(*connected, "success");
    bool loggedIn = false;
    GameRequests::unguarded().userLogin(
        [&](const std::string&, const std::string& reply) {
            // The check lets the models take the data before it returns, so they are filled once
            // loggedIn is true. A refused login leaves it false and the wait below fails.
            loggedIn = base().checkServerData(reply, false).first;
        },
        100001);
    ASSERT_TRUE(pump([&] { return loggedIn; }));

    // Officer 1001 leads the list because it is seated on ship 5001, the same ship that carries
    // medal m1.
    EXPECT_EQ(Officer::instance().getSortTb(), (std::vector<std::string>{"1001", "2001"}));
    EXPECT_EQ(Officer::instance().getLoadForByOfficerId("1001"), "5001");
    EXPECT_EQ(Officer::instance().getArt("1001").Hp, 1356);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE")) << "the pieces of 1002";
    EXPECT_EQ(MilitaryRank::instance().getMilitaryRankLV(), 3);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COMMANDCENTER_MILITARYRANK_PAY"));
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_COMMANDCENTER_MILITARYRANK_ADVANCED"));
    EXPECT_EQ(Medal::instance().getSortedMedalKeys(), (std::vector<std::string>{"m2", "m1", "m4", "m3"}));
    EXPECT_EQ(Medal::instance().getLoadForByMedalId("m1"), "5001");
    EXPECT_EQ(Crew::instance().getSortInfo(), (std::vector<std::string>{"c101", "c104"}));
    EXPECT_EQ(Crew::instance().getSortPinfo(), (std::vector<std::string>{"c102", "c103"}));
}
