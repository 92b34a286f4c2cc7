// The catalogue's typed request methods on the wire: their arguments in order, the commands and params
// they send, the commands they share, and the alliance exit that leaves the chat only once it succeeded.

#include <functional>

#include "NetworkFixture.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/CatalogueRules.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"

using nlohmann::json;

namespace {

SocketHelper& helper() {
    return SocketHelper::instance();
}

// Each call gives a fresh sender without an owner. They share the one queue of SocketHelper, so
// requests from separate calls still wait for and block each other.
GameRequests requests() {
    return GameRequests::unguarded();
}

// For requests that matter by what they send or by the place they hold in the queue, not by their
// answer.
const GameRequests::Callback ignore = [](const engine::Reply&) {};

}  // namespace

TEST_F(NetworkTest, TypedMethodsSendTheirCommandAndParams) {
    using S = GameRequests;
    // A row holds the call and the text it must produce. The lambda takes the sender by reference,
    // so one table can cover methods with quite different argument lists.
    struct Case {
        const char* name;
        std::function<void(S&)> call;
        // Kept as JSON text because a missing "params" and an empty one are different records.
        // Tutorial step 5 sends none at all, while deleting mail without an id sends {}.
        const char* record;  // cmd and params as they go out, without the envelope
        // The tutorial step put into Misc before the call. Rows that leave it out run with no step
        // pending; the robbing list sets 26, which turns its "guild" param to true.
        int pendingStep = CatalogueRules::noPendingStep;
    } cases[] = {
        // account area: callback first, the command picked by ttype, "none" against "empty"
        {"sound effect", [](S& s) { s.setMusicList(ignore, 1, true); },
         R"({"cmd":"setting.setsoundeffect","params":{"on":true}})"},
        {"music without ttype", [](S& s) { s.setMusicList(ignore, std::nullopt, false); },
         R"({"cmd":"setting.setmusic","params":{"on":false}})"},
        {"battle speed", [](S& s) { s.setBattleSpeed(ignore, 2); },
         R"({"cmd":"setting.setbattlespd","params":{"spd":2}})"},
        {"system reward, all", [](S& s) { s.getSystemReward("all", ignore); },
         R"({"cmd":"user.getsystemreward","params":{"sysId":"all"}})"},
        {"tutorial step 1",
         [](S& s) {
             // The arguments come as one array and are named by position: 1 becomes step, "Nemo"
             // nickname, 4 pic and true randFlag. The next row passes only a 5 and gets no params.
             s.newbieGuide(json::array({1, "Nemo", 4, true}), ignore);
         },
         R"({"cmd":"user.newbieguide","params":{"step":1,"nickname":"Nemo","pic":4,"randFlag":true}})"},
        {"tutorial step 5", [](S& s) { s.newbieGuide(json::array({5}), ignore); },
         R"({"cmd":"user.newbieguide"})"},
        {"mail delete without an id", [](S& s) { s.reqMailboxDelete(std::nullopt, ignore); },
         R"({"cmd":"user.delmail","params":{}})"},
        {"announcements", [](S& s) { s.reqAfficheInfo(ignore); }, R"({"cmd":"user.getnotice"})"},
        // fleet: map-valued blueprint ids, empty params
        {"lineup", [](S& s) { s.lineupSet("t1", 3, ignore); },
         R"({"cmd":"lineup.set","params":{"tankId":"t1","position":3}})"},
        {"blueprint break-up",
         [](S& s) {
             // A braced list made up of pairs that begin with a string becomes a JSON object, so
             // this is a map from blueprint id to number and not an array of arrays.
             s.paperBreakUp(json{{"30001", 1}, {"30002", 4}}, ignore);
         },
         R"({"cmd":"paper.breakuppaper","params":{"paperIds":{"30001":1,"30002":4}}})"},
        {"technology", [](S& s) { s.techAutoUpgrade(ignore); }, R"({"cmd":"tech.autoupgrade","params":{}})"},
        {"ship upgrade", [](S& s) { s.tankUpgrade("t17", false, ignore); },
         R"({"cmd":"tank.upgrade","params":{"tankId":"t17","auto":false}})"},
        // crew, officers, medals, paint schemes: lower-case paint keys
        {"paint scheme", [](S& s) { s.paintingSwitch("t17", "p2", ignore); },
         R"({"cmd":"painting.wear","params":{"tankid":"t17","pid":"p2"}})"},
        {"paint pieces", [](S& s) { s.paintingCompose("pc4", ignore); },
         R"({"cmd":"painting.compose","params":{"pcid":"pc4"}})"},
        {"officer", [](S& s) { s.upgrade("o1", true, ignore); },
         R"({"cmd":"officer.upgrade","params":{"officerId":"o1","auto":true}})"},
        // campaign, arena, expeditions: elite sweep, records whole, the robbing guide flag
        {"elite sweep", [](S& s) { s.sweepChallenge(101, 5, true, ignore); },
         R"({"cmd":"challenge.mopupsnpc","params":{"cid":101,"num":5}})"},
        {"normal sweep", [](S& s) { s.sweepChallenge(101, 5, std::nullopt, ignore); },
         R"({"cmd":"challenge.mopupnpc","params":{"cid":101,"num":5}})"},
        {"rank section record",
         [](S& s) {
             // This record is passed on whole as the params, so its keys are the wire names and
             // nothing is renamed on the way. Without a record the next row has no "params" key.
             s.getranksection(json{{"isExchange", true}}, ignore);
         },
         R"({"cmd":"arena.getranksection","params":{"isExchange":true}})"},
        {"rank section without a record", [](S& s) { s.getranksection(std::nullopt, ignore); },
         R"({"cmd":"arena.getranksection"})"},
        {"robbing list, guide step 26", [](S& s) { s.getroblist("p9", ignore); },
         R"({"cmd":"expedition.getroblist","params":{"partspiecesId":"p9","guild":true}})", 26},
        {"robbing, no guide", [](S& s) { s.robPieces(77, 1, "p9", ignore); },
         R"({"cmd":"expedition.robpieces","params":{"auid":77,"robtype":1,"partspiecesId":"p9","guild":false}})"},
        {"capitals in the verb", [](S& s) { s.getArenaAttackList(ignore); },
         R"({"cmd":"expedition.getArenaAttackList"})"},
        // gold mine and offline tasks
        {"mine search refresh defaults to false", [](S& s) { s.reqGoldMineSearchGold(std::nullopt, ignore); },
         R"({"cmd":"minegold.searchgold","params":{"refresh":false}})"},
        {"plunder record",
         [](S& s) {
             // The record goes out as it stands here too, with both keys side by side in the
             // params.
             s.GlodMineplundergold(json{{"defenseUserId", 5}, {"revengeKey", "k1"}}, ignore);
         },
         R"({"cmd":"minegold.plundergold","params":{"defenseUserId":5,"revengeKey":"k1"}})"},
        {"sailing task",
         [](S& s) {
             // The array stays one value under "ps" and is not spread over several keys.
             s.offlineDotask(4, json::array({11, 12}), ignore);
         },
         R"({"cmd":"offlinetask.dotask","params":{"oid":4,"ps":[11,12]}})"},
        // alliance and country war: the "g" prefix, the ranking by reqType, a key left absent
        {"cross-server walk", [](S& s) { s.countryBattleWalkMap(2, 1, "4", 7, ignore); },
         R"({"cmd":"gcountrybattle.walkmap","params":{"lead":1,"startNode":"4","endNode":7}})"},
        {"in-server walk", [](S& s) { s.countryBattleWalkMap(3, 1, "4", 7, ignore); },
         R"({"cmd":"countrybattle.walkmap","params":{"lead":1,"startNode":"4","endNode":7}})"},
        {"spy without isLook", [](S& s) { s.countryBattleSpyMap(2, 6, std::nullopt, true, ignore); },
         R"({"cmd":"gcountrybattle.spymap","params":{"spyNode":6,"refresh":true}})"},
        {"ranking without reqType", [](S& s) { s.countryBattleGetactiverank(std::nullopt, ignore); },
         R"({"cmd":"countrybattle.getactiverank"})"},
        {"cross-server ranking", [](S& s) { s.countryBattleGetactiverank(1, ignore); },
         R"({"cmd":"gcountrybattle.getactiverank"})"},
        {"auto war play", [](S& s) { s.countryBattleSetAuto(true, ignore); },
         R"({"cmd":"countrybattle.setauto","params":{"set":true}})"},
        {"badge", [](S& s) { s.allianceModifyPic(3, ignore); },
         R"({"cmd":"alliance.modifyPic","params":{"pic":3}})"},
        // activities and events
        {"recharge reward", [](S& s) { s.getAccchargeReward("r2", ignore); },
         R"({"cmd":"limactive.getaccrewards","params":{"mark":"r2"}})"},
        {"wish well log", [](S& s) { s.getWishwellLog(ignore); },
         R"({"cmd":"limactive.getwishwelllog","params":{}})"},
        {"oil", [](S& s) { s.getOil(ignore); }, R"({"cmd":"event.eventOil"})"},
        // shop, storage, payment, friends
        {"buy", [](S& s) { s.shopByItem("1121", 1, ignore); },
         R"({"cmd":"shop.buyitem","params":{"itemId":"1121","num":1}})"},
        {"ten boxes drop the fifty-box flag", [](S& s) { s.storageTenUseItem("2001", true, ignore); },
         R"({"cmd":"storage.tenuseitem","params":{"itemId":"2001"}})"},
        {"friend invitation", [](S& s) { s.sendFriendInvite(42, ignore); },
         R"({"cmd":"friends.sendfriendinvite","params":{"fuid":42}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No reply comes in for the rows, so the request of the row before would still hold the
        // queue and this one would wait unsent. Disposing also starts the numbering again, which
        // is why rnum is 1 in each row.
        helper().dispose();
        // Misc is a singleton and keeps its value between rows, so it is set even for rows without
        // a step. Left out, the 26 of the robbing list would carry over to the next row, which
        // expects "guild" to be false.
        Misc::instance().setLeadNextTo(c.pendingStep);
        // The fake socket keeps all the records sent so far, so a row is judged by the growth of
        // the list and not by its size.
        const std::size_t before = socket->requests().size();
        // The sender needs a name because the lambdas take a non-const reference, which cannot
        // bind to a temporary.
        GameRequests sender = requests();
        c.call(sender);
        // Stops the test if nothing was sent, as back() would then return the record of the row
        // before.
        ASSERT_EQ(socket->requests().size(), before + 1);
        json record = json::parse(socket->requests().back().text);
        const json expected = json::parse(c.record);
        EXPECT_EQ(record["cmd"], expected["cmd"]);
        // Presence is compared on its own first. Reading a missing key through [] would add a null
        // to the non-const record and hide the difference, and the const expected value must not
        // be read that way at all.
        EXPECT_EQ(record.contains("params"), expected.contains("params"));
        if (expected.contains("params")) {
            EXPECT_EQ(record["params"], expected["params"]);
        }
        EXPECT_EQ(record["rnum"], 1);
        EXPECT_TRUE(socket->requests().back().wait) << "every catalogue method raises the wait layer";
    }
}

// Requests are told apart by their command and not by the method or its arguments. Two methods
// that share a command therefore block each other, while the "g" prefix makes the two walkmap
// commands different ones.
TEST_F(NetworkTest, MethodsSharingACommandBlockEachOtherAndTheTwoWarsDoNot) {
    std::vector<json> rets;
    // Notes the result codes in the order the callbacks run, so that the end of a dropped request
    // can be placed among the real replies.
    auto count = [&](const engine::Reply& reply) { rets.push_back(reply.value["ret"]); };
    requests().getrank(ignore);  // holds the queue so that everything else waits behind it
    requests().shopByItem("1121", 1, count);
    // Shares "shop.buyitem" with the purchase above, so it is dropped although it asks for another
    // item and number. In the same way storageUseItem falls to the package request before it.
    requests().getActiveBuyBoxItem("3001", 2, "r1", count);
    requests().storageSuperPackageUseItem("2002", "p_1_1", count);
    requests().storageUseItem("1076", count);
    requests().countryBattleWalkMap(1, 1, "4", 7, count);
    requests().countryBattleWalkMap(2, 1, "4", 7, count);
    // Seven requests were made and two dropped. The five include getrank, which is already on the
    // wire and keeps its place until it is answered.
    EXPECT_EQ(helper().queueLength(), 5u);
    // Each answer lets the next request out, so the request with index i exists by the time the
    // loop gets to it.
    for (std::size_t i = 0; i < 5; ++i)
        answer(i, {{"ret", 0}});
    EXPECT_EQ(sentCommands(),
              (std::vector<std::string>{"challenge.getrank", "shop.buyitem", "storage.useitem",
                                        "countrybattle.walkmap", "gcountrybattle.walkmap"}));
    // The params belong to the earlier request of each pair: item 1121 and not 3001, package 2002
    // and not 1076. A later duplicate must not overwrite the one that waits.
    EXPECT_EQ(sent(1)["params"], (json{{"itemId", "1121"}, {"num", 1}}));
    EXPECT_EQ(sent(2)["params"], (json{{"itemId", "2002"}, {"paintings", "p_1_1"}}));
    // The two dropped requests report kDroppedRet ahead of all the real replies. Four zeros follow
    // and not five, because getrank was sent with the callback that records nothing.
    EXPECT_EQ(rets, (std::vector<json>{kDroppedRet, kDroppedRet, 0, 0, 0, 0}))
        << "the two blocked ones end with the failure";
}

TEST_F(NetworkTest, LeavingAnAllianceLeavesItsChatOnlyOnceTheServerAgreed) {
    // Fills the player's fields from which the quit message is built; the token and the login time
    // are set by hand below.
    base().checkServerData(
        R"({"ret":0,"data":{"user":{"uid":42,"nickname":"Nemo","country":1,"mygid":88}}})");
    base().access_token = "tok";
    base().logints = 1699990000;

    std::vector<std::string> order;
    // Looks at the chat at the moment of the call, so the recorded text tells whether the quit
    // went out before the callback or after it.
    auto note = [&](const engine::Reply&) {
        order.push_back(socket->chatMessages().empty() ? "callback" : "callback after the chat quit");
    };
    struct Case {
        const char* name;
        int ret;
        bool quits;
    } cases[] = {{"refused", -2, false}, {"agreed", 0, true}};
    // The refused row has to come first. Chat messages add up over the rows, and the agreed row
    // still expects an empty chat before its reply.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        requests().reqAllianceQuit(note);
        // This callback runs with the failure of a dropped request, which accounts for the first
        // "callback" in the list. The failure must not be taken for an agreed exit.
        requests().reqAllianceQuit(note);  // dropped as a duplicate: its failure leaves nothing
        EXPECT_TRUE(socket->chatMessages().empty()) << "nothing leaves before the reply";
        // The duplicate was not sent, so the last record on the wire is the exit of this row.
        answer(socket->requests().size() - 1, {{"ret", c.ret}});
        EXPECT_EQ(socket->chatMessages().size(), c.quits ? 1u : 0u);
        // The duplicate's entry is the plain one in both rows. When the exit is agreed, the second
        // entry shows that the quit message was already out when the caller heard of it.
        EXPECT_EQ(order, (std::vector<std::string>{"callback",
                                                   c.quits ? "callback after the chat quit" : "callback"}));
    }
    // Four calls were made and two records sent, one for each row.
    EXPECT_EQ(sentCommands(), (std::vector<std::string>(2, "alliance.exitalliance")));
    EXPECT_FALSE(sent(1).contains("params"));
    const json quit = json::parse(socket->chatMessages().at(0));
    // The whole message is compared, so an extra key would fail as well. Country 1 of the player
    // goes out as 3 and mygid 88 as the channel.
    EXPECT_EQ(quit, (json{{"type", "quit"},
                          {"uid", 42},
                          {"nickname", "Nemo"},
                          {"access_token", "tok"},
                          {"ts", 1699990000},
                          {"country", 3},
                          {"channel", 88}}));

    // An exit given up by the time-out never leaves the chat either.
    requests().reqAllianceQuit(note);
    // Moves the clock by the full limit, after which slowTick gives the request up.
    clock->advance(SocketHelper::kTimeout);
    helper().slowTick();
    // The reply says success but comes after its request was given up. The one chat message
    // counted below is the one from the agreed row.
    answer(socket->requests().size() - 1, {{"ret", 0}});
    EXPECT_EQ(socket->chatMessages().size(), 1u);
}
