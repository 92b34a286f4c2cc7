/*
 * Checks the table that turns a method id and positional arguments into the JSON of a request;
 * nothing is sent. Some tests walk the rows and check that their parts agree with each other,
 * others build requests and compare them with literal JSON. A few rules also read state outside
 * the row, the pending tutorial step in Misc and the guide table in GameConfigStore, at the moment
 * of building. The fixture therefore loads the tables first, and a test that depends on that state
 * sets it before it calls build.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/models/Misc.h"
#include "app/network/CatalogueRules.h"
#include "app/network/RequestCatalogue.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

using nlohmann::json;

namespace {

// The rules read the tutorial model and the shipped guide table, as the app connects them.
class RequestCatalogueTest : public testing::Test {
  protected:
    // The resource root has to be set before loadAll, which reads the shipped tables from under
    // it.
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
        GameConfigStore::instance().loadAll();
    }
    // Misc and GameConfigStore are singletons that outlive the fixture, so a step or table changed
    // by one test would otherwise carry over into the next.
    void TearDown() override { testing_support::startFresh(); }

    // The guide table's count of compulsory steps becomes `lastCompulsoryStep`.
    static void setLastCompulsoryStep(int lastCompulsoryStep) {
        // Works on a copy and stores the whole entry back, so the other fields of deployGameLead
        // keep their present values and only "1" changes.
        json deploy = userLeaderCfg::get("deployGameLead");
        deploy["1"] = lastCompulsoryStep;
        GameConfigStore::instance().set(userLeaderCfg::tableName, "deployGameLead", deploy);
    }
};

}  // namespace

// What representative rows send, built from the catalogue with each argument given as its own name: the
// command, and the params keys in the order they go out (sorted), each showing the argument it carries.
TEST_F(RequestCatalogueTest, RowsSendTheirCommandAndTheirParamsKeysInWireOrder) {
    // The values are argument names, so a swapped pair shows up at once: lineupSet's first
    // argument is called positionIndex but goes out under the key position. The second argument of
    // storageTenUseItem is missing from its text because the row drops it, and getranksection
    // passes its one argument as the whole of params, here a bare string.
    const std::pair<RequestId, const char*> cases[] = {
        {RequestId::reqAfficheInfo, R"({"cmd":"user.getnotice"})"},
        {RequestId::techAutoUpgrade, R"({"cmd":"tech.autoupgrade","params":{}})"},
        {RequestId::lineupSet,
         R"({"cmd":"lineup.set","params":{"position":"positionIndex","tankId":"tankId"}})"},
        {RequestId::sendSearchItem,
         R"({"cmd":"friends.sendsearchitem","params":{"ftype":"pftype","sendfriends":"pfuids"}})"},
        {RequestId::getFriendsOil,
         R"({"cmd":"fbinvite.getfriendsoil","params":{"fbfriends":"fbfriends","fbid":"fbid","ftype":"ftype"}})"},
        {RequestId::storageTenUseItem, R"({"cmd":"storage.tenuseitem","params":{"itemId":"itemId"}})"},
        {RequestId::getranksection, R"({"cmd":"arena.getranksection","params":"pardata"})"},
    };
    for (const auto& [id, expected] : cases) {
        const CatalogueRow& row = RequestCatalogue::row(id);
        // One value per declared argument, in declared order, so nothing is left absent and
        // nothing is surplus.
        const RequestArgs named(row.arguments.begin(), row.arguments.end());
        // Compares text rather than parsed JSON, which pins the key order too and keeps a request
        // without params apart from one with empty params.
        EXPECT_EQ(RequestCatalogue::build(row, named).dump(), expected) << row.method;
    }
}

// Every argument is sent, read by a rule or dropped on purpose, and every name a row uses is one of its
// arguments: a misspelt argument in a row would otherwise silently send nothing.
TEST_F(RequestCatalogueTest, RowsAreWellFormed) {
    std::set<std::string> methods;
    for (const CatalogueRow& row : RequestCatalogue::rows()) {
        SCOPED_TRACE(row.method);
        // The insert reports false when the name is already in the set, so the second row with the
        // same method is the one that fails.
        EXPECT_TRUE(methods.insert(row.method).second) << "method listed twice";
        const std::set<std::string> arguments(row.arguments.begin(), row.arguments.end());
        // A set swallows repeats, so a smaller size than the list means a name was given twice.
        EXPECT_EQ(arguments.size(), row.arguments.size()) << "argument named twice";

        // Gathers each argument name the row accounts for: from its keys, its params source, its
        // command choice and its dropped list. The two loops at the end hold it against the
        // declared arguments.
        std::multiset<std::string> uses;
        std::set<std::string> keys;
        for (const CatalogueKey& key : row.keys) {
            EXPECT_TRUE(keys.insert(key.key).second) << "key " << key.key << " twice";
            // A key without a source argument can get its value only from a rule; with neither it
            // would have nothing to send.
            if (key.source.empty())
                EXPECT_TRUE(key.rule) << "key " << key.key << " has neither argument nor rule";
            else
                uses.insert(key.source);
        }
        // The Keys form and a filled key list go together. A row without keys that still sends an
        // empty params object needs another form.
        EXPECT_EQ(row.params == ParamsForm::Keys, !row.keys.empty());
        // Whole and Rule both make params from one argument, so both must name it; the other forms
        // must leave source empty.
        const bool takesSource = row.params == ParamsForm::Whole || row.params == ParamsForm::Rule;
        EXPECT_EQ(takesSource, !row.source.empty());
        // Only the Rule form may carry a paramsRule, and it must have one.
        EXPECT_EQ(row.params == ParamsForm::Rule, row.paramsRule != nullptr);
        if (takesSource) uses.insert(row.source);

        const CatalogueCommand& command = row.command;
        // The predicate, the alternative command and the argument it judges are set together or
        // not at all. A predicate without a source would have nothing to decide on, and an
        // alternative without a predicate could not be chosen.
        EXPECT_EQ(command.takesAlternative != nullptr, !command.alternative.empty());
        EXPECT_EQ(command.takesAlternative != nullptr, !command.source.empty());
        if (!command.source.empty()) uses.insert(command.source);

        // Must run after the other uses are gathered, or a name both sent and dropped would go
        // unnoticed. Since each name is added once checked, a name listed twice under dropped
        // fails as well.
        for (const std::string& name : row.dropped) {
            EXPECT_EQ(uses.count(name), 0u) << name << " is dropped and used";
            uses.insert(name);
        }
        // The two loops check opposite directions: this one catches a name in the row that no
        // argument has, the next an argument that the row forgot.
        for (const std::string& name : uses)
            EXPECT_TRUE(arguments.count(name)) << name << " is not an argument";
        for (const std::string& name : row.arguments)
            EXPECT_TRUE(uses.count(name)) << name << " is neither sent, read by a rule nor dropped";

        // Arguments may be left out by callers, so rules and predicates have to cope with none at
        // all.
        EXPECT_NO_THROW(RequestCatalogue::build(row, {}));
    }
}

// Pins the exceptions among the rows as exact sets. A new row that shares a command, takes its
// callback first or has extra behaviour fails here until it is added to the expected values.
TEST_F(RequestCatalogueTest, SharedCommandsCallbackOrderAndExtraBehaviour) {
    std::map<std::string, std::set<std::string>> methodsByCommand;
    std::set<std::string> callbackFirst;
    std::map<std::string, ExtraBehaviour> extra;
    for (const CatalogueRow& row : RequestCatalogue::rows()) {
        // Goes through the variants so that the alternative command of a row counts too. The inner
        // set holds method names, so a row cannot appear to share a command with itself.
        for (const std::string& command : row.command.variants())
            methodsByCommand[command].insert(row.method);
        if (row.callback == CallbackPlace::First) callbackFirst.insert(row.method);
        if (row.extra != ExtraBehaviour::None) extra[row.method] = row.extra;
    }
    std::map<std::string, std::set<std::string>> shared;
    // Keeps just the commands reached by two or more methods, since a command with a single sender
    // is the normal case.
    for (const auto& [command, methods] : methodsByCommand)
        if (methods.size() > 1) shared[command] = methods;

    const std::map<std::string, std::set<std::string>> expectedShared = {
        {"shop.buyitem", {"shopByItem", "getActiveBuyBoxItem"}},
        {"storage.useitem", {"storageUseItem", "storageSuperPackageUseItem"}},
    };
    EXPECT_EQ(shared, expectedShared);
    // For these two the callback comes before the other arguments in the call, so code that maps a
    // call's arguments to the row has to treat them apart.
    EXPECT_EQ(callbackFirst, (std::set<std::string>{"setMusicList", "setBattleSpeed"}));
    EXPECT_EQ(
        extra,
        (std::map<std::string, ExtraBehaviour>{{"reqAllianceQuit", ExtraBehaviour::ChatQuitAfterSuccess}}));
}

TEST_F(RequestCatalogueTest, FindsRowsByMethodAndRejectsSurplusArguments) {
    EXPECT_EQ(RequestCatalogue::find("noSuchMethod"), nullptr);
    // Compares addresses, so find and row must hand out the same stored row and not copies of it.
    EXPECT_EQ(RequestCatalogue::find("lineupSet"), &RequestCatalogue::row(RequestId::lineupSet));
    // Surplus arguments are refused, whereas missing ones are allowed. getrank takes none, so a
    // single value is already too many.
    EXPECT_THROW(RequestCatalogue::build(RequestId::getrank, {1}), std::invalid_argument);
    // lineupSet takes a position and a tank id, so the third value is what makes this throw.
    EXPECT_THROW(RequestCatalogue::build(RequestId::lineupSet, {1, 2, 3}), std::invalid_argument);
}

namespace {

// One record: the call, the tutorial state it is made in, and the request it must give. The last
// two fields have defaults, so a case names them only when its result depends on them.
struct BuildCase {
    RequestId method;
    // Matched to the row's arguments by position. A trailing one may simply be left out, while one
    // in the middle needs absent to hold its place: {absent, 1} for getNewSevenChargeReward sends
    // spc 1 and no mark.
    RequestArgs args;
    // Parsed before the comparison, so its keys may stand in the order that reads best.
    const char* expected;
    // Feeds the guild flag of the robbing requests. At 26 getroblist and robPieces send true; at
    // 25, or with no pending step, they send false. The flag is sent even when getroblist gets no
    // argument, and getTenRobpieces does not have it, even at 26.
    int pendingStep = CatalogueRules::noPendingStep;
    // Decides which later step newbieGuide reports: the one right after this value. With 12, step
    // 13 is sent and step 10 gives no params; with the default, step 10 is sent and step 5 is not.
    // Step 1 is reported with its name, picture and flag as far as they are given, while step 10
    // leaves out anything after the number.
    int lastCompulsoryStep = CatalogueRules::shippedLastCompulsoryStep;
};

// An argument that was not given. Its key is left out of params, unless a rule supplies a value in
// its place.
const std::optional<json> absent;

// Parses any JSON text, lists as well as objects. Nested braces in an argument list could be taken
// for several arguments, which a parsed text rules out.
json object(const char* text) {
    return json::parse(text);
}

}  // namespace

// Several rows choose their command by an argument that is not itself sent. setMusicList uses
// setsoundeffect for the number 1 only; 0, 2, the string "1" and an absent value all give
// setmusic. sweepChallenge uses mopupsnpc when its third argument is true, and mopupnpc when it is
// false or missing. The country war rows take the "g" prefix for type 2 and none for 1, 3 or
// absent, but countryBattleGetactiverank has it the other way round: 1 gives the prefix, 2 and no
// argument do not.
TEST_F(RequestCatalogueTest, BuildsTheRecords) {
    // Values go out in the type the caller gave: getLimTankReward sends 1 as 1 and true as true,
    // and getSystemReward takes "all" or 7. A request with no params differs from one with an
    // empty object, so reqAllianceQuit and getWishwellLog expect different results. The refresh
    // flag of reqGoldMineSearchGold is filled in as false when the argument is missing or null. A
    // newbieGuide argument that is an empty list, or an object instead of a list, leaves params
    // out.
    const BuildCase cases[] = {
        // account area: a string where a list might be expected, none, absent arguments, callback first
        {RequestId::getSystemReward, {"all"}, R"({"cmd":"user.getsystemreward","params":{"sysId":"all"}})"},
        {RequestId::getSystemReward, {7}, R"({"cmd":"user.getsystemreward","params":{"sysId":7}})"},
        {RequestId::reqAfficheInfo, {}, R"({"cmd":"user.getnotice"})"},
        {RequestId::reqMailboxDelete, {}, R"({"cmd":"user.delmail","params":{}})"},
        {RequestId::reqMailboxDelete, {absent}, R"({"cmd":"user.delmail","params":{}})"},
        {RequestId::checkname, {"Nemo"}, R"({"cmd":"user.checkname","params":{"nickname":"Nemo"}})"},
        {RequestId::setMusicList, {1, true}, R"({"cmd":"setting.setsoundeffect","params":{"on":true}})"},
        {RequestId::setMusicList, {0, false}, R"({"cmd":"setting.setmusic","params":{"on":false}})"},
        {RequestId::setMusicList, {2, true}, R"({"cmd":"setting.setmusic","params":{"on":true}})"},
        {RequestId::setMusicList, {"1", true}, R"({"cmd":"setting.setmusic","params":{"on":true}})"},
        {RequestId::setMusicList, {absent, true}, R"({"cmd":"setting.setmusic","params":{"on":true}})"},
        {RequestId::setBattleSpeed, {2}, R"({"cmd":"setting.setbattlespd","params":{"spd":2}})"},
        {RequestId::settingSetGuild,
         {"lead3", true},
         R"({"cmd":"setting.setguild","params":{"gtype":"lead3","gvalue":true}})"},
        {RequestId::getDailyScoreGift, {3}, R"({"cmd":"task.getdailyscoregift","params":{"scoreid":3}})"},
        {RequestId::centerSupply, {2}, R"({"cmd":"center.supply","params":{"supplyType":2}})"},
        // tutorial step report, by step; the step after the last compulsory one is read at build time
        {RequestId::newbieGuide,
         {object(R"([1,"Nemo",4,true])")},
         R"({"cmd":"user.newbieguide","params":{"step":1,"nickname":"Nemo","pic":4,"randFlag":true}})"},
        {RequestId::newbieGuide,
         {object(R"([1,"Nemo"])")},
         R"({"cmd":"user.newbieguide","params":{"step":1,"nickname":"Nemo"}})"},
        {RequestId::newbieGuide, {object("[10]")}, R"({"cmd":"user.newbieguide","params":{"step":10}})"},
        {RequestId::newbieGuide,
         {object(R"([10,"x"])")},
         R"({"cmd":"user.newbieguide","params":{"step":10}})"},
        {RequestId::newbieGuide, {object("[5]")}, R"({"cmd":"user.newbieguide"})"},
        {RequestId::newbieGuide, {object("[10]")}, R"({"cmd":"user.newbieguide"})", 100, 12},
        {RequestId::newbieGuide,
         {object("[13]")},
         R"({"cmd":"user.newbieguide","params":{"step":13}})",
         100,
         12},
        {RequestId::newbieGuide, {object("[]")}, R"({"cmd":"user.newbieguide"})"},
        {RequestId::newbieGuide, {object(R"({"step":1})")}, R"({"cmd":"user.newbieguide"})"},
        {RequestId::newbieGuide, {}, R"({"cmd":"user.newbieguide"})"},
        // fleet: slots and places as numbers, booleans stay booleans, map-valued blueprint ids, empty
        {RequestId::lineupDownParts,
         {2, 3},
         R"({"cmd":"lineup.downparts","params":{"position":2,"partpos":3}})"},
        {RequestId::lineupGetOtherLineup,
         {9001},
         R"({"cmd":"lineup.getotherlineup","params":{"otherid":9001}})"},
        {RequestId::tankUpgrade,
         {"t17", false},
         R"({"cmd":"tank.upgrade","params":{"tankId":"t17","auto":false}})"},
        {RequestId::partsUpgrade,
         {"p3", true},
         R"({"cmd":"parts.upgrade","params":{"partsId":"p3","auto":true}})"},
        {RequestId::tankRetireAll,
         {object(R"(["t1","t2"])"), 1},
         R"({"cmd":"tank.allretire","params":{"tankIds":["t1","t2"],"isFree":1}})"},
        {RequestId::paperBreakUp,
         {object(R"({"30001":1})")},
         R"({"cmd":"paper.breakuppaper","params":{"paperIds":{"30001":1}}})"},
        {RequestId::techAutoUpgrade, {}, R"({"cmd":"tech.autoupgrade","params":{}})"},
        {RequestId::paperAllCompose, {}, R"({"cmd":"paper.allcompose"})"},
        {RequestId::matrixEnable, {2}, R"({"cmd":"matrix.set","params":{"mark":2}})"},
        // crew, officers, medals, paint schemes: lower-case paint keys, verbs unlike the method names
        {RequestId::uplevel, {"c5", true}, R"({"cmd":"crew.uplevel","params":{"crewId":"c5","auto":true}})"},
        {RequestId::buycommonmedal, {1}, R"({"cmd":"medal.buycommonmedal","params":{"spy":1}})"},
        {RequestId::medalTrainning, {"m1"}, R"({"cmd":"medal.change","params":{"medalId":"m1"}})"},
        {RequestId::unLoadMedal,
         {1, "m1", 2},
         R"({"cmd":"medal.removemedal","params":{"position":1,"medalId":"m1","medalPos":2}})"},
        {RequestId::paintingSwitch,
         {"t17", "p2"},
         R"({"cmd":"painting.wear","params":{"tankid":"t17","pid":"p2"}})"},
        {RequestId::paintingCompose, {"pc4"}, R"({"cmd":"painting.compose","params":{"pcid":"pc4"}})"},
        {RequestId::paintingSetting, {1, absent}, R"({"cmd":"painting.setting","params":{"show":1}})"},
        // campaign and arena: elite sweep, records passed whole
        {RequestId::sweepChallenge,
         {101, 5, true},
         R"({"cmd":"challenge.mopupsnpc","params":{"cid":101,"num":5}})"},
        {RequestId::sweepChallenge,
         {101, 5, false},
         R"({"cmd":"challenge.mopupnpc","params":{"cid":101,"num":5}})"},
        {RequestId::sweepChallenge, {101, 5}, R"({"cmd":"challenge.mopupnpc","params":{"cid":101,"num":5}})"},
        {RequestId::getreward,
         {"s", 2, 4},
         R"({"cmd":"challenge.getreward","params":{"ckey":"s","bigid":2,"smallid":4}})"},
        {RequestId::getranksection, {json::object()}, R"({"cmd":"arena.getranksection","params":{}})"},
        {RequestId::getranksection,
         {object(R"({"isExchange":true})")},
         R"({"cmd":"arena.getranksection","params":{"isExchange":true}})"},
        {RequestId::getranksection, {}, R"({"cmd":"arena.getranksection"})"},
        {RequestId::buyarenanum,
         {object(R"({"buyNum":3})")},
         R"({"cmd":"arena.buyarenanum","params":{"buyNum":3}})"},
        {RequestId::arenaChallenge, {12}, R"({"cmd":"arena.arenachallenge","params":{"cRank":12}})"},
        {RequestId::getArenaAttackList, {}, R"({"cmd":"expedition.getArenaAttackList"})"},
        // piece robbing: the guide flag is true only at the robbing step and always present
        {RequestId::getroblist,
         {"p9"},
         R"({"cmd":"expedition.getroblist","params":{"partspiecesId":"p9","guild":false}})"},
        {RequestId::getroblist,
         {"p9"},
         R"({"cmd":"expedition.getroblist","params":{"partspiecesId":"p9","guild":true}})",
         26},
        {RequestId::getroblist,
         {"p9"},
         R"({"cmd":"expedition.getroblist","params":{"partspiecesId":"p9","guild":false}})",
         25},
        {RequestId::getroblist, {}, R"({"cmd":"expedition.getroblist","params":{"guild":true}})", 26},
        {RequestId::robPieces,
         {77, 1, "p9"},
         R"({"cmd":"expedition.robpieces","params":{"auid":77,"robtype":1,"partspiecesId":"p9","guild":true}})",
         26},
        {RequestId::robPieces,
         {77, 1, "p9"},
         R"({"cmd":"expedition.robpieces","params":{"auid":77,"robtype":1,"partspiecesId":"p9","guild":false}})"},
        {RequestId::getTenRobpieces,
         {77, "p9"},
         R"({"cmd":"expedition.tenrobpieces","params":{"auid":77,"partspiecesId":"p9"}})",
         26},
        {RequestId::answer, {3, 2}, R"({"cmd":"expedition.answer","params":{"answerId":3,"answer":2}})"},
        // gold mine: search refresh defaults to false, plunder record whole, ships under "ps"
        {RequestId::reqGoldMineSearchGold, {}, R"({"cmd":"minegold.searchgold","params":{"refresh":false}})"},
        {RequestId::reqGoldMineSearchGold,
         {false},
         R"({"cmd":"minegold.searchgold","params":{"refresh":false}})"},
        {RequestId::reqGoldMineSearchGold,
         {json()},
         R"({"cmd":"minegold.searchgold","params":{"refresh":false}})"},
        {RequestId::reqGoldMineSearchGold,
         {true},
         R"({"cmd":"minegold.searchgold","params":{"refresh":true}})"},
        {RequestId::GlodMineplundergold,
         {object(R"({"defenseUserId":5,"defenseServerId":2})")},
         R"({"cmd":"minegold.plundergold","params":{"defenseUserId":5,"defenseServerId":2}})"},
        {RequestId::GlodMineplundergold,
         {object(R"({"defenseUserId":5,"defenseServerId":2,"revengeKey":"k1"})")},
         R"({"cmd":"minegold.plundergold","params":{"defenseUserId":5,"defenseServerId":2,"revengeKey":"k1"}})"},
        {RequestId::updateminegoldfightlog,
         {"k1", 0, "hi"},
         R"({"cmd":"minegold.updateminegoldfightlog","params":{"logKey":"k1","num":0,"content":"hi"}})"},
        {RequestId::offlineDotask,
         {4, object("[11,12]")},
         R"({"cmd":"offlinetask.dotask","params":{"oid":4,"ps":[11,12]}})"},
        // alliance and country war: the "g" prefix by countryType, the ranking by reqType
        {RequestId::reqAllianceQuit, {}, R"({"cmd":"alliance.exitalliance"})"},
        {RequestId::createAlliance,
         {"Fleet", 3},
         R"({"cmd":"alliance.create","params":{"name":"Fleet","pic":3}})"},
        {RequestId::allianceModifyPic, {3}, R"({"cmd":"alliance.modifyPic","params":{"pic":3}})"},
        {RequestId::abattleattack,
         {5, 2, 8},
         R"({"cmd":"alliancebattle.abattleattack","params":{"defenseUserId":5,"defenseServerId":2,"dallianceId":8}})"},
        {RequestId::getbattleinfo,
         {"3_1"},
         R"({"cmd":"topalliancebattle.getbattleinfo","params":{"lookid":"3_1"}})"},
        {RequestId::countryBattleGetMapInfo, {2}, R"({"cmd":"gcountrybattle.getmapinfo"})"},
        {RequestId::countryBattleGetMapInfo, {1}, R"({"cmd":"countrybattle.getmapinfo"})"},
        {RequestId::countryBattleWalkMap,
         {2, 1, "4", 7},
         R"({"cmd":"gcountrybattle.walkmap","params":{"lead":1,"startNode":"4","endNode":7}})"},
        {RequestId::countryBattleWalkMap,
         {3, 1, "4", 7},
         R"({"cmd":"countrybattle.walkmap","params":{"lead":1,"startNode":"4","endNode":7}})"},
        {RequestId::countryBattleWalkMap,
         {absent, 1, "4", 7},
         R"({"cmd":"countrybattle.walkmap","params":{"lead":1,"startNode":"4","endNode":7}})"},
        {RequestId::countryBattleSpyMap,
         {2, 6, absent, true},
         R"({"cmd":"gcountrybattle.spymap","params":{"spyNode":6,"refresh":true}})"},
        {RequestId::countryBattleStopWalk,
         {2, 1},
         R"({"cmd":"gcountrybattle.stopwalk","params":{"lead":1}})"},
        {RequestId::countryBattleAttackNode,
         {2, 1, 3, "k", 9},
         R"({"cmd":"gcountrybattle.attacknode","params":{"lead":1,"attackpos":3,"attackkey":"k","attackid":9}})"},
        {RequestId::countryBattleGetEventReward,
         {1, 6, 1700000000},
         R"({"cmd":"countrybattle.geteventreward","params":{"mapId":6,"st":1700000000}})"},
        {RequestId::countryBattleGetactiverank, {}, R"({"cmd":"countrybattle.getactiverank"})"},
        {RequestId::countryBattleGetactiverank, {1}, R"({"cmd":"gcountrybattle.getactiverank"})"},
        {RequestId::countryBattleGetactiverank, {2}, R"({"cmd":"countrybattle.getactiverank"})"},
        {RequestId::countryBattleSetAuto, {true}, R"({"cmd":"countrybattle.setauto","params":{"set":true}})"},
        {RequestId::getcreditactive, {4}, R"({"cmd":"countrybattle.getcreditactive","params":{"boxkey":4}})"},
        {RequestId::reqMilitaryRankUpgradeSkill,
         {2},
         R"({"cmd":"military.updatemilskill","params":{"skill":2}})"},
        // activities: "mark" rows, a key left absent, empty params, values in the caller's form
        {RequestId::getAccchargeReward,
         {"r2"},
         R"({"cmd":"limactive.getaccrewards","params":{"mark":"r2"}})"},
        {RequestId::getNewSevenChargeReward,
         {absent, 1},
         R"({"cmd":"limactive.getnewsevencharge","params":{"spc":1}})"},
        {RequestId::getWishwellLog, {}, R"({"cmd":"limactive.getwishwelllog","params":{}})"},
        {RequestId::getGrowthPlanReward, {"g3"}, R"({"cmd":"active.activegetgrow","params":{"gid":"g3"}})"},
        {RequestId::getActiveFestivalrewards,
         {"2", 2},
         R"({"cmd":"limactive.getfestivalrewards","params":{"uid":"2","type":2}})"},
        {RequestId::getFaceBookShareReward,
         {"1", 3},
         R"({"cmd":"limactive.getfacebooksharerewards","params":{"mark":"1","stu":3}})"},
        {RequestId::getLimTankReward, {1}, R"({"cmd":"limactive.getlimtankrewards","params":{"free":1}})"},
        {RequestId::getLimTankReward,
         {true},
         R"({"cmd":"limactive.getlimtankrewards","params":{"free":true}})"},
        {RequestId::getGunnerReward,
         {2, 3, object(R"(["a","b"])")},
         R"({"cmd":"limactive.getgunnerrewards","params":{"shellType":2,"tankKey":3,"allTanks":["a","b"]}})"},
        {RequestId::getOil, {}, R"({"cmd":"event.eventOil"})"},
        {RequestId::addnewcommentnum,
         {"rate"},
         R"({"cmd":"event.addnewcommentnum","params":{"ctype":"rate"}})"},
        // shop, storage, friends: shared commands, the dropped fifty-box flag, keys unlike the arguments
        {RequestId::shopByItem, {"1121", 1}, R"({"cmd":"shop.buyitem","params":{"itemId":"1121","num":1}})"},
        {RequestId::getActiveBuyBoxItem,
         {"3001", 2, "r1"},
         R"({"cmd":"shop.buyitem","params":{"itemId":"3001","num":2,"activeNum":"r1"}})"},
        {RequestId::storageUseItem, {"1076"}, R"({"cmd":"storage.useitem","params":{"itemId":"1076"}})"},
        {RequestId::storageTenUseItem,
         {"2001", true},
         R"({"cmd":"storage.tenuseitem","params":{"itemId":"2001"}})"},
        {RequestId::storageSuperPackageUseItem,
         {"2002", "p_1_1"},
         R"({"cmd":"storage.useitem","params":{"itemId":"2002","paintings":"p_1_1"}})"},
        {RequestId::checkPayable, {"gem60"}, R"({"cmd":"pay.checkpayable","params":{"produceid":"gem60"}})"},
        {RequestId::sendFriendInvite, {42}, R"({"cmd":"friends.sendfriendinvite","params":{"fuid":42}})"},
        {RequestId::sendSearchItem,
         {1, object("[42,43]")},
         R"({"cmd":"friends.sendsearchitem","params":{"sendfriends":[42,43],"ftype":1}})"},
        {RequestId::getFriendSearchItem,
         {1, object("[42]")},
         R"({"cmd":"friends.getfriendsearchitem","params":{"fk":[42],"ftype":1}})"},
        {RequestId::getFriendsOil,
         {2, "", object(R"(["f1","f2"])")},
         R"({"cmd":"fbinvite.getfriendsoil","params":{"ftype":2,"fbid":"","fbfriends":["f1","f2"]}})"},
    };
    for (const BuildCase& c : cases) {
        // Set for each case, including those that use the default, because a 26 left by one case
        // would turn the guild flag of a later one to true.
        Misc::instance().setLeadNextTo(c.pendingStep);
        // Must come before build as well, since the guide table is read while the request is being
        // made.
        setLastCompulsoryStep(c.lastCompulsoryStep);
        // Compares parsed values, so key order does not count but types do: true is not equal to
        // 1, nor "1" to 1.
        EXPECT_EQ(RequestCatalogue::build(c.method, c.args), json::parse(c.expected))
            << RequestCatalogue::row(c.method).method << " with " << c.args.size()
            << " argument(s), expecting " << c.expected;
    }
}

// Leaves the tutorial state alone at first, where the test above sets it for each case. This ties
// the defaults of BuildCase to what the app really starts with: no robbing step pending, and step
// 10 as the one to report.
TEST_F(RequestCatalogueTest, AFreshTutorialModelAndTheShippedGuideTableGiveTheStartValues) {
    EXPECT_EQ(RequestCatalogue::build(RequestId::robPieces, {1, 1, "p"})["params"]["guild"], false);
    // The explicit array makes one argument that is a list holding 10, the form newbieGuide
    // expects, rather than the plain number 10.
    EXPECT_EQ(RequestCatalogue::build(RequestId::newbieGuide, {json::array({10})}),
              json::parse(R"({"cmd":"user.newbieguide","params":{"step":10}})"));
    // Shows that the rule reads Misc anew for each build: the same call that gave false above now
    // gives true.
    Misc::instance().setLeadNextTo(26);
    EXPECT_EQ(RequestCatalogue::build(RequestId::robPieces, {1, 1, "p"})["params"]["guild"], true);
    // After the reset the flag is false again, so the model returns to having no robbing step
    // pending.
    Misc::instance().reset();
    EXPECT_EQ(RequestCatalogue::build(RequestId::robPieces, {1, 1, "p"})["params"]["guild"], false);
}
