// The country-battle controller and the wars' time helpers: what each type picks, the map fetch with the
// camp allotment, the walk with its one retry and its toasts, the event collect, the game server's push
// and the chat server's node changes, and the open and next-start answers on the server clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/CountryBattle.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace {

using nlohmann::json;

using testing_support::NamedDialog;

// Plays the server's part for the country-battle controller and checks what it sends, shows and
// stores. The fixture fills the model with a small map, one event and a troop position and fixes
// the server clock; a test calls the controller, reads its requests off the fake socket, answers
// them and looks at toasts, dialogs and model. Since a reply comes only through answer(), the
// moment between request and reply can be tested too. NodeDialog and MapView are the views the
// controller calls, and they record those calls.
class NodeDialog : public NamedDialog, public CountryBattleNodeDialog {
  public:
    explicit NodeDialog(std::string node)
        : NamedDialog("CountryBattleBattleInfoDialog"), node_(std::move(node)) {}
    std::string nodeId() const override { return node_; }
    void refreshButtonClick() override { ++refreshes; }
    void playChangeTo(long long camp) override { played.push_back(camp); }

    int refreshes = 0;
    std::vector<long long> played;

  private:
    std::string node_;
};

// A map view whose effects end when the test says so: each done callback is kept in ends beside
// its entry in effects, which opens the time during the effect to checks.
class MapView : public CountryBattleMapView {
  public:
    bool effectChangeTo(const std::string& node, long long camp, std::function<void()> done) override {
        // False tells the controller that no effect started; done is then dropped without being
        // called.
        if (node != "5" && node != "7") return false;
        effects.push_back(node + ":" + std::to_string(camp));
        ends.push_back(std::move(done));
        return true;
    }
    void focusNode(const std::string&) override {}

    std::vector<std::string> effects;
    std::vector<std::function<void()>> ends;
};

class CountryBattleControllerTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        socket = testing_support::fakes().socket;
        base().setServerTime(now);
        engine::Log::setSink([this](const std::string& line) { logged.push_back(line); });
        // The allotment notice is created by name through the class registry, so a plain named
        // dialog registered here takes its place and notes that it was opened.
        engine::ClassRegistry::instance().add<BaseUi>("ContestAllotCampDialog", [this](const json&) {
            opened.push_back("ContestAllotCampDialog");
            return BaseUi::make<NamedDialog>("ContestAllotCampDialog");
        });
        // Node 5, where troop one lies, is held by camp 3 and node 7 by camp 0. Only node 7 has an
        // event; it began ten seconds ago, and a collect has to send that start time back.
        map({{"myinfo", {{"troops", json::array({{{"position", 5}}})}}},
             {"map", {{"5", {{"c", 3}}}, {"7", {{"c", 0}}}}},
             {"event", {{"7", json::array({0, now - 10, now + 100, 2, "1_10_1231"})}}}});
    }
    // The registry and the controller are single instances that outlive a test, so the registered
    // class, the war type and the map view are put back here; a type left at 2 would point a later
    // test in the same process at the other war.
    void TearDown() override {
        engine::ClassRegistry::instance().remove("ContestAllotCampDialog");
        controller().countryType = 1;
        controller().setCountryBattleBottomUi(nullptr);
        ScreenTest::TearDown();
    }

    static CountryBattleController& controller() { return CountryBattleController::instance(); }
    static void map(const json& part) { ModelCenter::instance().fill({{"countrybattle", part}}); }

    static std::vector<json> sent() { return testing_support::sentRequests(); }
    static std::vector<std::string> commands() { return testing_support::sentCommands(); }
    // A ret other than 0 makes the reply a refusal. Chained requests are answered one call at a
    // time.
    void answer(const json& data = json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }
    std::shared_ptr<NamedDialog> openDialog(const std::string& name) {
        auto dialog = BaseUi::make<NamedDialog>(name);
        dialog->show();
        return dialog;
    }

    long long now = 2'000'000;
    std::shared_ptr<engine::FakeSocketService> socket;
    std::vector<std::string> logged;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(CountryBattleControllerTest, ATypePicksItsModelAndMapTableTheCampBattleOnlyForOne) {
    // 0 and 7 name no war and fall to the peak war like 2. Addresses are compared, so an equal
    // copy would not do.
    for (int type : {2, 0, 7}) {
        EXPECT_EQ(&CountryBattleController::getCountryBattleModel(type), &ServerBattle::instance()) << type;
        EXPECT_EQ(&CountryBattleController::getMapBaseCfg(type), &globalCountryMapBaseCfg::table()) << type;
    }
    EXPECT_EQ(&CountryBattleController::getCountryBattleModel(1), &CountryBattle::instance());
    EXPECT_EQ(&CountryBattleController::getMapBaseCfg(1), &countryMapBaseCfg::table());
    EXPECT_EQ(mapTimer(CountryBattleController::getMapBaseCfg(1), "relifetime", 0), 60);
    EXPECT_TRUE(isCapitalNode(countryMapBaseCfg::table(), "3"));
    EXPECT_FALSE(isCapitalNode(countryMapBaseCfg::table(), "13"));
}

TEST_F(CountryBattleControllerTest, TheMapFetchRunsItsCallbackBeforeTheAllotmentNotice) {
    std::vector<std::string> order;
    // Noting the number of notices inside the callback proves the order: 0 there and 1 afterwards
    // means that the callback ran first.
    controller().getMapInfo(2,
                            [&] { order.push_back("callback, notices: " + std::to_string(opened.size())); });
    EXPECT_EQ(commands(), std::vector<std::string>{"gcountrybattle.getmapinfo"});
    answer({{"countryFlag", true}, {"gcountrybattle", {{"myinfo", {{"country", 2}}}}}});
    EXPECT_EQ(order, std::vector<std::string>{"callback, notices: 0"});
    EXPECT_EQ(opened, std::vector<std::string>{"ContestAllotCampDialog"});
    EXPECT_EQ(ServerBattle::instance().getMyCountry(), 2) << "the model holds the reply before the callback";

    // Without the flag the callback still runs and no notice opens. After a refusal, ret 3, the
    // callback does not run at all, so the last entry stays the one before it.
    controller().getMapInfo(1, [&] { order.push_back("second"); });
    answer({{"countryFlag", false}});
    controller().getMapInfo(1, [&] { order.push_back("refused"); });
    answer({}, 3);
    EXPECT_EQ(order.back(), "second");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CountryBattleControllerTest, AWalkTriesOnceMoreAfterAStaleMapAndGivesAtMostOneToast) {
    // A stale map, mapflag as 1 or true, makes the controller fetch the map and walk once more.
    // The second walk's answer is final, so the longest chain is walk, map, walk.
    struct Case {
        const char* what;
        std::vector<json> replies;  // walk, then (after mapflag) map and walk again; ret 3 refuses
        std::vector<std::string> commands;
        std::vector<std::string> toasts;
    } cases[] = {
        {"accepted", {json::object()}, {"countrybattle.walkmap"}, {}},
        {"no road and full: the road only",
         {{{"noreach", 1}, {"nodefull", 1}}},
         {"countrybattle.walkmap"},
         {"countryBattle_cannot_move_for_road"}},
        {"full", {{{"nodefull", 1}}}, {"countrybattle.walkmap"}, {"countryBattle_cannot_move_for_full"}},
        {"refused", {{{"ret", 3}}}, {"countrybattle.walkmap"}, {}},
        {"stale twice",
         {{{"mapflag", 1}}, json::object(), {{"mapflag", true}}},
         {"countrybattle.walkmap", "countrybattle.getmapinfo", "countrybattle.walkmap"},
         {"countryBattle_move_fail"}},
        {"stale, then no road",
         {{{"mapflag", 1}}, json::object(), {{"noreach", 1}}},
         {"countrybattle.walkmap", "countrybattle.getmapinfo", "countrybattle.walkmap"},
         {"countryBattle_cannot_move_for_road"}},
        {"stale, then refused",
         {{{"mapflag", 1}}, json::object(), {{"ret", 3}}},
         {"countrybattle.walkmap", "countrybattle.getmapinfo", "countrybattle.walkmap"},
         {"countryBattle_move_fail"}},
    };
    for (const auto& c : cases) {
        // Requests and toasts pile up over the cases, so each case looks only at what was added
        // after these two counts.
        const auto before = socket->requests().size();
        const auto toastsBefore = toasts().size();
        controller().walkMap(1, "7");
        for (const auto& reply : c.replies) {
            // ret in a scripted reply is this table's mark for a refusal; it is passed on as the
            // reply's code, with empty data.
            const int ret = reply.contains("ret") ? reply["ret"].get<int>() : 0;
            answer(ret ? json::object() : reply, ret);
        }
        std::vector<std::string> sentNow;
        for (auto i = before; i < socket->requests().size(); ++i)
            sentNow.push_back(json::parse(socket->requests()[i].text)["cmd"]);
        EXPECT_EQ(sentNow, c.commands) << c.what;
        const auto shown = toasts();
        // A toast with the refusal's code in it is left out, so that the comparison covers only
        // the texts the walk itself chooses.
        std::vector<std::string> newToasts;
        for (auto i = toastsBefore; i < shown.size(); ++i)
            if (shown[i].find("(code 3)") == std::string::npos) newToasts.push_back(shown[i]);
        std::vector<std::string> expected;
        for (const auto& key : c.toasts)
            expected.push_back(getlocal(key));
        EXPECT_EQ(newToasts, expected) << c.what;
    }
    // The model holds the position as the number 5, and the request has to carry it as text, like
    // the end node.
    EXPECT_EQ(sent().front()["params"], json({{"lead", 1}, {"startNode", "5"}, {"endNode", "7"}}));
}

TEST_F(CountryBattleControllerTest, AWalkNeedsTroopOnesPositionAndTakesItFromTheWarOnShow) {
    ModelCenter::instance().clearForLogout();
    controller().walkMap(1, "7");
    EXPECT_TRUE(socket->requests().empty()) << "no own record: nothing sent";
    // Only the peak war has a record now, so the start node 12 can come from no other model.
    ModelCenter::instance().fill(
        {{"gcountrybattle", {{"myinfo", {{"troops", json::array({{{"position", "12"}}})}}}}}});
    controller().countryType = 2;
    controller().walkMap(2, "14");
    ASSERT_EQ(commands(), std::vector<std::string>{"gcountrybattle.walkmap"});
    EXPECT_EQ(sent()[0]["params"]["startNode"], "12");
    controller().stopWalk(2, 1);
    answer();
    EXPECT_EQ(sent().back()["params"], json({{"lead", 1}}));
}

TEST_F(CountryBattleControllerTest, AnEventCollectShowsItsRewardsOrFetchesAStaleMap) {
    controller().getEventReward(1, "5");
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_node_no_event")});

    controller().getEventReward(1, "7");
    EXPECT_EQ(sent().back()["params"], json({{"mapId", "7"}, {"st", now - 10}}));
    // A stale map brings a toast and a map fetch in place of rewards; once that fetch is answered,
    // the same event can be collected again.
    answer({{"mapflag", 1}});
    EXPECT_EQ(toasts().back(), getlocal("attackTipsfont"));
    EXPECT_EQ(commands().back(), "countrybattle.getmapinfo");
    answer();

    controller().getEventReward(1, "7");
    answer({{"rewards", "1_10_1231"}});
    ASSERT_TRUE(BaseDialog::getDialogForName("CommonGetRewardDialog"));
}

TEST_F(CountryBattleControllerTest, PushesReachTheOpenMapOrNodeDialog) {
    controller().countryBattlePush({{"data", {{"nodefull", 1}, {"isdeath", 1}}}});
    controller().countryBattlePush({{"data", {{"isdeath", 1}}}});
    EXPECT_TRUE(socket->requests().empty()) << "no map screen: nothing at all";
    EXPECT_TRUE(toasts().empty());

    auto mapDialog = openDialog("CountryBattleDialog");
    controller().countryBattlePush({{"data", {{"nodefull", 1}, {"isdeath", 1}}}});
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_cannot_move_for_full")});
    EXPECT_TRUE(socket->requests().empty()) << "full wins over death";
    controller().countryBattlePush({{"data", {{"isdeath", 1}}}});
    EXPECT_EQ(commands(), std::vector<std::string>{"countrybattle.getmapinfo"});
    answer();

    // With a node dialog open a death still fetches the map, and the dialog is refreshed once the
    // answer is in. The push with empty data asks for nothing, which leaves two fetches in all.
    auto nodeDialog = BaseUi::make<NodeDialog>("7");
    nodeDialog->show();
    controller().countryBattlePush({{"data", {{"isdeath", true}}}});
    controller().countryBattlePush({{"data", json::object()}});
    EXPECT_EQ(commands().size(), 2u);
    answer();
    EXPECT_EQ(nodeDialog->refreshes, 1);

    // The dialog closes between the request and its answer. The test's own pointer keeps the
    // object alive, so a refresh that reached it all the same would show in the count.
    controller().countryBattlePush({{"data", {{"isdeath", 1}}}});
    nodeDialog->close();
    runFor(0.5);
    answer();
    EXPECT_EQ(nodeDialog->refreshes, 1) << "the dialog left before the map came";
}

TEST_F(CountryBattleControllerTest, ANodeChangeFromTheChatPlaysOnTheViewAndStoresTheOwnerAtItsEnd) {
    controller().countryBattleChatPush(2000, json::array({1, 2, 3, 7}));
    EXPECT_EQ(CountryBattle::instance().getMapInfo()["map"]["7"]["c"], 0) << "no map view: nothing changes";

    auto view = std::make_shared<MapView>();
    controller().setCountryBattleBottomUi(view);
    auto nodeDialog = BaseUi::make<NodeDialog>("7");
    nodeDialog->show();
    controller().countryBattleChatPush(10000, json::array({1, 2, 3, 7}));
    // In a message of three the new owner comes first and the node last, so this is camp 2 taking
    // node 7. The call before it, with 10000, plays nothing.
    controller().countryBattleChatPush(2000, json::array({2, 0, 7}));
    EXPECT_EQ(view->effects, std::vector<std::string>{"7:2"}) << "the node id as a number";
    EXPECT_EQ(nodeDialog->played, std::vector<long long>{2}) << "at once, not at the effect's end";
    EXPECT_EQ(CountryBattle::instance().getMapInfo()["map"]["7"]["c"], 0);
    view->ends.front()();
    EXPECT_EQ(CountryBattle::instance().getMapInfo()["map"]["7"]["c"], 2);

    controller().countryBattleChatPush(2000, json::array({3, 0, "5"}));
    EXPECT_EQ(view->effects.back(), "5:3");
    EXPECT_EQ(nodeDialog->played.size(), 1u) << "another node's dialog plays nothing";

    // In turn: a camp of 4, a camp that is no number, a list without a node, a node the view
    // cannot play, and text in place of a list. Each must log exactly one line, so the log is
    // emptied before each.
    for (const json& bad : {json::array({4, 0, "5"}), json::array({"x", 0, "5"}), json::array({1, 0}),
                            json::array({1, 0, "99"}), json("1,0,5")}) {
        logged.clear();
        controller().countryBattleChatPush(2000, bad);
        EXPECT_EQ(view->effects.size(), 2u) << bad.dump();
        EXPECT_EQ(logged.size(), 1u) << bad.dump();
    }

    // The war on show decides which model takes the new owner. Node 5 goes from 1 to 2 in the peak
    // war and stays 3 in the camp war, as the fixture set it.
    controller().countryType = 2;
    ModelCenter::instance().fill({{"gcountrybattle", {{"map", {{"5", {{"c", 1}}}}}}}});
    controller().countryBattleChatPush(2000, json::array({2, 0, "5"}));
    view->ends.back()();
    EXPECT_EQ(ServerBattle::instance().getMapInfo()["map"]["5"]["c"], 2) << "stored in the war on show";
    EXPECT_EQ(CountryBattle::instance().getMapInfo()["map"]["5"]["c"], 3);
}

TEST_F(CountryBattleControllerTest, OpenAndNextStartAnswersOnTheClock) {
    const double s1 = now, s2 = now + 200000, s3 = now + 400000, week = 604800, length = 1800;
    map({{"activest", {s1, s2, s3}}});
    // The answers part at the edges. At s1 + 1800 the controller calls the battle closed while
    // checkActiveIsOpen() still says open. entrance is 0 until 600 s before a start, then the
    // seconds left, running below zero to -1800 at the end. After the third battle the next start
    // is s1 + week = 2604800; at that very second the controller still gives it and
    // getNextActiveOpenTime() gives 0.
    struct Case {
        double at;
        bool open;
        std::optional<double> next;      // the controller's answer
        std::optional<double> nextUtil;  // getNextActiveOpenTime
        bool openUtil;                   // checkActiveIsOpen
        std::optional<double> over, entrance;
    } cases[] = {
        {s1 - 601, false, s1, s1, false, 0, 0},
        {s1 - 600, false, s1, s1, false, 0, 600},
        {s1 - 1, false, s1, s1, false, 0, 1},
        {s1, true, 0, 0, true, 1800, 0},
        {s1 + 1799, true, 0, 0, true, 1, -1799},
        {s1 + 1800, false, s2, s2, true, 0, -1800},
        {s1 + 1801, false, s2, s2, false, 0, 0},
        {s3 + 1800, false, s1 + week, s1 + week, true, 0, -1800},
        {s3 + 1801, false, s1 + week, s1 + week, false, 0, 0},
        {s1 + week, false, s1 + week, 0, false, 0, 0},
        {s1 + week + length, false, std::nullopt, std::nullopt, false, 0, 0},
    };
    for (const auto& c : cases) {
        base().setServerTime(static_cast<long long>(c.at));
        const auto open = controller().getActiveOfOpenTime(1);
        EXPECT_EQ(open.open, c.open) << c.at - s1;
        EXPECT_EQ(open.next, c.open ? std::optional<double>(0) : c.next) << c.at - s1;
        EXPECT_EQ(CountryBattleUtil::getNextActiveOpenTime(), c.nextUtil) << c.at - s1;
        EXPECT_EQ(CountryBattleUtil::checkActiveIsOpen(), c.openUtil) << c.at - s1;
        EXPECT_EQ(CountryBattleUtil::overTime(), c.over) << c.at - s1;
        EXPECT_EQ(CountryBattleUtil::showEntranceTime(), c.entrance) << c.at - s1;
    }
    // Without start times the answers are empty, which keeps an unknown time apart from 0. The
    // peak war's length of 1800 needs no model data, while type 3 has no start and a length of 0.
    ModelCenter::instance().clearForLogout();
    EXPECT_FALSE(controller().getActiveOfOpenTime(1).open);
    EXPECT_EQ(controller().getActiveOfOpenTime(1).next, std::nullopt);
    EXPECT_FALSE(CountryBattleUtil::checkActiveIsOpen());
    EXPECT_EQ(CountryBattleUtil::getNextActiveOpenTime(), std::nullopt);
    EXPECT_EQ(CountryBattleUtil::overTime(), std::nullopt);
    EXPECT_EQ(CountryBattleUtil::showEntranceTime(), std::nullopt);
    EXPECT_EQ(CountryBattleUtil::getActiveStart(3), std::nullopt);
    EXPECT_EQ(CountryBattleUtil::getActiveLastTime(3), 0);
    EXPECT_EQ(CountryBattleUtil::getActiveLastTime(2), 1800);
}

TEST_F(CountryBattleControllerTest, ThePeakWarLevelAndNodeNames) {
    // The player's own level counts until countryinfo has a glevel above 0: a missing countryinfo,
    // a glevel of 0 and a lone lastglv all fall back to 52, and then 45 takes over.
    Player::instance().set("level", 52);
    EXPECT_EQ(CountryBattleUtil::getServerBattlePlayerLevel(), 52) << "no countryinfo";
    ModelCenter::instance().fill({{"gcountrybattle", {{"countryinfo", {{"glevel", 0}}}}}});
    EXPECT_EQ(CountryBattleUtil::getServerBattlePlayerLevel(), 52);
    ModelCenter::instance().fill({{"gcountrybattle", {{"countryinfo", {{"lastglv", 40}}}}}});
    EXPECT_EQ(CountryBattleUtil::getServerBattlePlayerLevel(), 52) << "no glevel";
    ModelCenter::instance().fill({{"gcountrybattle", {{"countryinfo", {{"glevel", 45}}}}}});
    EXPECT_EQ(CountryBattleUtil::getServerBattlePlayerLevel(), 45);

    // The id may be a number or text. The type picks the prefix of the text's key, countryMap_ for
    // 1 and serverMap_ for 2, and type 3 gives no name.
    EXPECT_EQ(CountryBattleUtil::getNodeNameByID(1, 13), getlocal("countryMap_13"));
    EXPECT_EQ(CountryBattleUtil::getNodeNameByID(1, "13"), getlocal("countryMap_13"));
    EXPECT_EQ(CountryBattleUtil::getNodeNameByID(2, 4), getlocal("serverMap_4"));
    EXPECT_EQ(CountryBattleUtil::getNodeNameByID(3, 4), std::nullopt);
    // Guards the comparisons above, which would also hold if both sides were only the bare key.
    EXPECT_NE(getlocal("countryMap_13"), "countryMap_13") << "the node names have texts";
}

TEST_F(CountryBattleControllerTest, ThePeakWarBracketOfALevelInEachChannelsCopy) {
    // Without a channel the bracket covers levels 40 to 100, both ends included, and 39 and 101
    // have none. A channel's copy has brackets of its own: w7 still has one at 120, and yueyu goes
    // from rewards3 at 55 to rewards5 at 60.
    struct Case {
        const char* channel;
        long long level;
        const char* rewards;  // nothing: no bracket
    } cases[] = {{"", 39, nullptr},         {"", 40, "rewards1"},
                 {"", 100, "rewards1"},     {"", 101, nullptr},
                 {"w7", 120, "rewards1"},   {"tw", 50, "rewards3"},
                 {"yueyu", 55, "rewards3"}, {"yueyu", 60, "rewards5"},
                 {"zvk", 79, "rewards1"},   {"zh_android", 120, "rewards3"}};
    for (const auto& c : cases) {
        auto& store = GameConfigStore::instance();
        // The order matters: the channel is set after the store is emptied and before it loads,
        // since loading picks each table's copy by the channel.
        store.reset();
        store.setChannel(c.channel);
        store.loadAll();
        const json& bracket = globalCountryMapActiveCfg::bracketOf(c.level);
        if (!c.rewards) {
            EXPECT_TRUE(bracket.is_null()) << c.channel << " " << c.level;
            EXPECT_TRUE(globalCountryMapActiveCfg::rewardsOf(c.level).is_null());
            continue;
        }
        EXPECT_EQ(bracket["reward"], c.rewards) << c.channel << " " << c.level;
        const json& bands = globalCountryMapActiveCfg::rewardsOf(c.level);
        EXPECT_EQ(bands["21"]["rankDown"], 9999999) << c.channel;
        const bool copy = std::string(c.channel).empty() == false;
        // One comparison checks both ways: without a channel the first band's gift must contain
        // 19_, and with a channel it must not.
        EXPECT_EQ(bands["1"]["gift"].get<std::string>().find("19_") != std::string::npos, !copy)
            << c.channel << ": the copies give the first bands their gold alone";
    }
}
