#include "app/network/RequestCatalogue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "app/network/CatalogueRules.h"

std::vector<std::string> CatalogueCommand::variants() const {
    if (alternative.empty()) return {command};
    return {command, alternative};
}

namespace {

using R = CatalogueRules;

CatalogueRow none(std::string method, std::vector<std::string> arguments, CatalogueCommand command) {
    return CatalogueRow{
        .method = std::move(method), .arguments = std::move(arguments), .command = std::move(command)};
}

CatalogueRow empty(std::string method, std::vector<std::string> arguments, CatalogueCommand command) {
    CatalogueRow row = none(std::move(method), std::move(arguments), std::move(command));
    row.params = ParamsForm::Empty;
    return row;
}

CatalogueRow keys(std::string method, std::vector<std::string> arguments, CatalogueCommand command,
                  std::vector<CatalogueKey> keys) {
    CatalogueRow row = none(std::move(method), std::move(arguments), std::move(command));
    row.params = ParamsForm::Keys;
    row.keys = std::move(keys);
    return row;
}

// `params` is the record argument as the caller holds it.
CatalogueRow whole(std::string method, std::string argument, CatalogueCommand command) {
    CatalogueRow row = none(std::move(method), {argument}, std::move(command));
    row.params = ParamsForm::Whole;
    row.source = std::move(argument);
    return row;
}

CatalogueRow ruled(std::string method, std::string argument, CatalogueCommand command, ParamsRule rule) {
    CatalogueRow row = none(std::move(method), {argument}, std::move(command));
    row.params = ParamsForm::Rule;
    row.source = std::move(argument);
    row.paramsRule = rule;
    return row;
}

CatalogueRow callbackFirst(CatalogueRow row) {
    row.callback = CallbackPlace::First;
    return row;
}

CatalogueRow dropping(CatalogueRow row, std::vector<std::string> arguments) {
    row.dropped = std::move(arguments);
    return row;
}

CatalogueRow withExtra(CatalogueRow row, ExtraBehaviour extra) {
    row.extra = extra;
    return row;
}

// `whenAccepted` when `rule` accepts the argument `source`, `otherwise` else.
CatalogueCommand choose(std::string source, CommandRule rule, std::string whenAccepted,
                        std::string otherwise) {
    return CatalogueCommand(std::move(otherwise), std::move(whenAccepted), std::move(source), rule);
}

// The in-server war's command, or with countryType 2 the cross-server war's; countryType is not sent.
CatalogueCommand crossServer(const char* command) {
    return CatalogueCommand(command, R::crossServerCommand(command), "countryType", R::isCrossServerWar);
}

const std::vector<CatalogueRow>& table() {
    static const std::vector<CatalogueRow> rows = {
        // user
        keys("getSystemReward", {"sysId"}, "user.getsystemreward", {{"sysId", "sysId"}}),
        keys("changename", {"nickname"}, "user.changename", {{"nickname", "nickname"}}),
        ruled("newbieGuide", "UserTable", "user.newbieguide", R::newbieGuideParams),
        keys("checkname", {"playerName"}, "user.checkname", {{"nickname", "playerName"}}),
        keys("skipStats", {"seq"}, "user.recordjump", {{"seq", "seq"}}),
        none("reqAfficheInfo", {}, "user.getnotice"),
        none("setguide", {}, "user.setguide"),
        none("reqMailboxSelect", {}, "user.readmail"),
        keys("reqMailboxDelete", {"mailId"}, "user.delmail", {{"mailId", "mailId"}}),
        // setting
        callbackFirst(keys("setMusicList", {"ttype", "on"},
                           choose("ttype", R::isSoundEffect, "setting.setsoundeffect", "setting.setmusic"),
                           {{"on", "on"}})),
        callbackFirst(keys("setBattleSpeed", {"speed"}, "setting.setbattlespd", {{"spd", "speed"}})),
        keys("getActivationCode", {"id"}, "setting.getcard", {{"id", "id"}}),
        keys("settingSetGuild", {"key", "value"}, "setting.setguild",
             {{"gtype", "key"}, {"gvalue", "value"}}),
        // rank
        none("gettopfiftyrank", {}, "rank.gettopfiftyrank"),
        none("gettoponerank", {}, "rank.gettoponerank"),
        none("getchallengerank", {}, "rank.getchallengerank"),
        none("defenseOilRanking", {}, "rank.defenseoilranking"),
        none("getwarpointrank", {}, "rank.getwarpointrank"),
        // task
        keys("getDailyTasksReward", {"id"}, "task.getdailytask", {{"taskId", "id"}}),
        keys("getDailyScoreGift", {"id"}, "task.getdailyscoregift", {{"scoreid", "id"}}),
        keys("getTasksReward", {"id"}, "task.gettask", {{"taskId", "id"}}),
        none("getMainTasksReward", {}, "task.getmaintaskreward"),
        // center
        keys("centerSupply", {"supplyType"}, "center.supply", {{"supplyType", "supplyType"}}),
        // lineup
        keys("lineupSet", {"tankId", "positionIndex"}, "lineup.set",
             {{"tankId", "tankId"}, {"position", "positionIndex"}}),
        keys("lineupSetLeader", {"positionIndex"}, "lineup.setleader", {{"position", "positionIndex"}}),
        keys("lineupAddParts", {"positionIndex", "partsId"}, "lineup.addparts",
             {{"position", "positionIndex"}, {"partsId", "partsId"}}),
        keys("lineupAuToAddParts", {"positionIndex"}, "lineup.autoaddparts", {{"position", "positionIndex"}}),
        keys("lineupDownParts", {"positionIndex", "partPos"}, "lineup.downparts",
             {{"position", "positionIndex"}, {"partpos", "partPos"}}),
        keys("lineupExchange", {"position1", "position2"}, "lineup.exchange",
             {{"position1", "position1"}, {"position2", "position2"}}),
        keys("lineupGetOtherLineup", {"otherUid"}, "lineup.getotherlineup", {{"otherid", "otherUid"}}),
        // tank
        keys("tankUpgrade", {"tankId", "auto"}, "tank.upgrade", {{"tankId", "tankId"}, {"auto", "auto"}}),
        keys("tankChange", {"tankId"}, "tank.change", {{"tankId", "tankId"}}),
        keys("tankTrain", {"tankId", "traintype"}, "tank.train",
             {{"tankId", "tankId"}, {"traintype", "traintype"}}),
        keys("tankTenTrain", {"tankId", "traintype"}, "tank.tentrain",
             {{"tankId", "tankId"}, {"traintype", "traintype"}}),
        keys("tankSaveTrain", {"tankId"}, "tank.savetrain", {{"tankId", "tankId"}}),
        keys("TankSkillUpgrade", {"tankId", "sId", "auto"}, "tank.skillupgrade",
             {{"tankId", "tankId"}, {"sId", "sId"}, {"auto", "auto"}}),
        keys("tankRetire", {"tankId", "isFree"}, "tank.retire", {{"tankId", "tankId"}, {"isFree", "isFree"}}),
        keys("tankRetireAll", {"tankIds", "isFree"}, "tank.allretire",
             {{"tankIds", "tankIds"}, {"isFree", "isFree"}}),
        keys("tanksRecovery", {"tankIds"}, "tank.restoretank", {{"tankIds", "tankIds"}}),
        keys("paperTankProduce", {"paperId"}, "tank.produce", {{"paperId", "paperId"}}),
        // parts
        keys("partsUpgrade", {"partsId", "auto"}, "parts.upgrade",
             {{"partsId", "partsId"}, {"auto", "auto"}}),
        keys("partsChange", {"partsId"}, "parts.change", {{"partsId", "partsId"}}),
        keys("partsBreakup", {"partsarr"}, "parts.breakup", {{"partsarr", "partsarr"}}),
        keys("partsRecovery", {"partIds"}, "parts.restorepart", {{"partIds", "partIds"}}),
        keys("partsCompose", {"partType"}, "parts.compose", {{"partType", "partType"}}),
        keys("partsAllCompose", {"partType"}, "parts.allcompose", {{"partType", "partType"}}),
        // paper
        keys("paperBuy", {"spyType", "free"}, "paper.buypaper", {{"spy", "spyType"}, {"free", "free"}}),
        keys("buyPaperItem", {"spyItemId"}, "paper.buypaperitem", {{"spyItemId", "spyItemId"}}),
        keys("paperCompose", {"paperId"}, "paper.compose", {{"paperId", "paperId"}}),
        none("paperAllCompose", {}, "paper.allcompose"),
        keys("paperBreakUp", {"paperIds"}, "paper.breakuppaper", {{"paperIds", "paperIds"}}),
        keys("exchangePaper", {"paperId"}, "paper.exchangepaper", {{"paperId", "paperId"}}),
        // tech
        keys("techUpgrade", {"upgradeType"}, "tech.upgrade", {{"upgradeType", "upgradeType"}}),
        empty("techAutoUpgrade", {}, "tech.autoupgrade"),
        // matrix
        keys("matrixEnable", {"mark"}, "matrix.set", {{"mark", "mark"}}),
        keys("matrixUpgrade", {"mark"}, "matrix.upgrade", {{"mark", "mark"}}),
        // crew
        keys("BuyCrew", {"spyType", "free"}, "crew.buycrew", {{"spy", "spyType"}, {"free", "free"}}),
        keys("uplevel", {"id", "isauto"}, "crew.uplevel", {{"crewId", "id"}, {"auto", "isauto"}}),
        keys("uprank", {"id"}, "crew.uprank", {{"crewId", "id"}}),
        keys("upquality", {"id"}, "crew.upquality", {{"crewId", "id"}}),
        keys("reqCrewUpskill", {"crewId", "skillId"}, "crew.upskill",
             {{"crewId", "crewId"}, {"skillId", "skillId"}}),
        keys("reqCrewCompose", {"crewId"}, "crew.compose", {{"crewId", "crewId"}}),
        keys("addcrew", {"position", "crewId"}, "crew.addcrew",
             {{"position", "position"}, {"crewId", "crewId"}}),
        keys("downcrew", {"position", "crewPos"}, "crew.downcrew",
             {{"position", "position"}, {"crewPos", "crewPos"}}),
        // officer
        keys("BuyOfficer", {"spyType", "free"}, "officer.buyofficer", {{"spy", "spyType"}, {"free", "free"}}),
        keys("buyOfficerItem", {"spyItemId", "num"}, "officer.buyofficeritem",
             {{"spyItemId", "spyItemId"}, {"num", "num"}}),
        keys("addOfficer", {"position", "officerId"}, "officer.addofficer",
             {{"position", "position"}, {"officerId", "officerId"}}),
        keys("reqOfficerCompose", {"officerId"}, "officer.compose", {{"officerId", "officerId"}}),
        keys("reqOfficerExchange", {"officerId"}, "officer.exchangeofficer", {{"officerId", "officerId"}}),
        keys("upgrade", {"officerId", "auto"}, "officer.upgrade",
             {{"officerId", "officerId"}, {"auto", "auto"}}),
        keys("change", {"officerId"}, "officer.change", {{"officerId", "officerId"}}),
        keys("breakupofficer", {"officerIds", "mtype"}, "officer.breakupofficer",
             {{"officerIds", "officerIds"}, {"mtype", "mtype"}}),
        // medal
        keys("buycommonmedal", {"buyType"}, "medal.buycommonmedal", {{"spy", "buyType"}}),
        keys("buyadvancedmedal", {"buyType"}, "medal.buyadvancedmedal", {{"spy", "buyType"}}),
        keys("medalTrainning", {"medalId"}, "medal.change", {{"medalId", "medalId"}}),
        keys("medalUpgrade", {"medalId", "useMedals"}, "medal.upgrade",
             {{"medalId", "medalId"}, {"useMedals", "useMedals"}}),
        keys("medalBreakup", {"medalarr"}, "medal.breakup", {{"medalarr", "medalarr"}}),
        keys("medalRecovery", {"medalarr"}, "medal.restore", {{"medalarr", "medalarr"}}),
        keys("addMedal", {"position", "medalId", "medalPos"}, "medal.addmedal",
             {{"position", "position"}, {"medalId", "medalId"}, {"medalPos", "medalPos"}}),
        keys("unLoadMedal", {"position", "medalId", "medalPos"}, "medal.removemedal",
             {{"position", "position"}, {"medalId", "medalId"}, {"medalPos", "medalPos"}}),
        // painting
        keys("paintingSwitch", {"tankId", "pId"}, "painting.wear", {{"tankid", "tankId"}, {"pid", "pId"}}),
        keys("paintingCompose", {"pcId"}, "painting.compose", {{"pcid", "pcId"}}),
        keys("paintingBreakdown", {"pId"}, "painting.breakdown", {{"pid", "pId"}}),
        keys("paintingExchange", {"pcId"}, "painting.exchange", {{"pcid", "pcId"}}),
        keys("paintingChange", {"pId"}, "painting.change", {{"pid", "pId"}}),
        keys("paintingSetting", {"show", "see"}, "painting.setting", {{"show", "show"}, {"see", "see"}}),
        // challenge
        keys("attackNpc", {"cid"}, "challenge.attacknpc", {{"cid", "cid"}}),
        keys("attackEliteNpc", {"cid"}, "challenge.attacksnpc", {{"cid", "cid"}}),
        keys("sweepChallenge", {"cid", "num", "isElite"},
             choose("isElite", R::isEliteSweep, "challenge.mopupsnpc", "challenge.mopupnpc"),
             {{"cid", "cid"}, {"num", "num"}}),
        keys("resetAttackTimes", {"cid"}, "challenge.reset", {{"cid", "cid"}}),
        keys("getChallengeChestReward", {"cid"}, "challenge.getarrowreward", {{"cid", "cid"}}),
        keys("getreward", {"ckey", "bigid", "smallid"}, "challenge.getreward",
             {{"ckey", "ckey"}, {"bigid", "bigid"}, {"smallid", "smallid"}}),
        none("getrank", {}, "challenge.getrank"),
        // arena
        whole("getranksection", "pardata", "arena.getranksection"),
        whole("buyarenanum", "pardata", "arena.buyarenanum"),
        keys("arenaChallenge", {"rank"}, "arena.arenachallenge", {{"cRank", "rank"}}),
        keys("arenafightlog", {"Id"}, "arena.getarenafightlog", {{"fk", "Id"}}),
        none("arenalog", {}, "arena.arenalog"),
        keys("rankexchange", {"exchangeId"}, "arena.rankexchange", {{"exchangeId", "exchangeId"}}),
        none("getluckrank", {}, "arena.getluckrank"),
        // expedition
        keys("attackPirate", {"pid"}, "expedition.pirate", {{"pid", "pid"}}),
        keys("attackPriate", {"pid"}, "expedition.priate", {{"pid", "pid"}}),
        none("expeditionDefense", {}, "expedition.defenseoil"),
        keys("attackWaves", {"passNum"}, "expedition.defense", {{"passNum", "passNum"}}),
        none("expeditionDefenseReset", {}, "expedition.defenseoilreset"),
        keys("expeditionDefenseSkip", {"skipNum"}, "expedition.defenseoilskip", {{"skipNum", "skipNum"}}),
        none("expeditionDefenseOilOver", {}, "expedition.defenseoilover"),
        none("expeditionDefenseOilCancelSkip", {}, "expedition.defenseoilcancelskip"),
        none("expeditionDefenseOilBuyFightNumber", {}, "expedition.buydefenseoilnum"),
        none("expeditionDefenseOilBuyResetNumber", {}, "expedition.buyresetnum"),
        none("getArenaAttackList", {}, "expedition.getArenaAttackList"),
        none("getArenaRankList", {}, "expedition.gettoptenrank"),
        keys("arenaBuyTicket", {"buyNum"}, "expedition.buyjingjinum", {{"buyNum", "buyNum"}}),
        none("arenaViewLog", {}, "expedition.jingjilog"),
        keys("getroblist", {"partspiecesId"}, "expedition.getroblist",
             {{"partspiecesId", "partspiecesId"}, {"guild", "", R::robbingGuideFlag}}),
        keys("robPieces", {"auid", "robtype", "partsPiecesId"}, "expedition.robpieces",
             {{"auid", "auid"},
              {"robtype", "robtype"},
              {"partspiecesId", "partsPiecesId"},
              {"guild", "", R::robbingGuideFlag}}),
        keys("getTenRobpieces", {"auid", "partspiecesId"}, "expedition.tenrobpieces",
             {{"auid", "auid"}, {"partspiecesId", "partspiecesId"}}),
        none("userobProtect", {}, "expedition.userobprotect"),
        none("readRobLog", {}, "expedition.readroblog"),
        keys("answer", {"answerId", "answer"}, "expedition.answer",
             {{"answerId", "answerId"}, {"answer", "answer"}}),
        none("attackworldnpc", {}, "expedition.attackworldnpc"),
        none("reqWorldNpcInfo", {}, "expedition.getworldnpc"),
        none("reqWorldNpcCheckReward", {}, "expedition.checkworldreward"),
        none("reqWorldNpcReward", {}, "expedition.getworldreward"),
        none("reqWorldNpcSpeedCD", {}, "expedition.speedworldnpc"),
        keys("reqWorldNpcBuyBuff", {"buff"}, "expedition.buyworldbuff", {{"buff", "buff"}}),
        keys("reqWorldNpcSetAuto", {"set"}, "expedition.setworldauto", {{"set", "set"}}),
        // minegold
        keys("reqGoldMineSearchGold", {"refresh"}, "minegold.searchgold",
             {{"refresh", "refresh", R::flagOrFalse}}),
        whole("GlodMineplundergold", "attackData", "minegold.plundergold"),
        keys("getminegoldinfo", {"dUid", "dZid"}, "minegold.getminegoldinfo",
             {{"dUid", "dUid"}, {"dZid", "dZid"}}),
        keys("updateminegoldfightlog", {"logKey", "num", "content"}, "minegold.updateminegoldfightlog",
             {{"logKey", "logKey"}, {"num", "num"}, {"content", "content"}}),
        none("getminegoldlog", {}, "minegold.getminegoldlog"),
        keys("getminegoldvideo", {"fk"}, "minegold.getminegoldvideo", {{"fk", "fk"}}),
        keys("reqGoldMineBuyRob", {"buyNum"}, "minegold.buyminegoldnum", {{"buyNum", "buyNum"}}),
        none("reqGoldMineClearRobCD", {}, "minegold.buyrobcd"),
        none("takegold", {}, "minegold.takegold"),
        none("GlodMineUpgrade", {}, "minegold.upgrade"),
        none("reqGoldMineSellOre", {}, "minegold.exchangeore"),
        // offlinetask
        none("offlineGettasksinfo", {}, "offlinetask.gettasksinfo"),
        none("offlineRefreshTask", {}, "offlinetask.refreshtask"),
        keys("offlineDotask", {"oid", "shipids"}, "offlinetask.dotask", {{"oid", "oid"}, {"ps", "shipids"}}),
        keys("offlineCompleteatonce", {"oid"}, "offlinetask.completeatonce", {{"oid", "oid"}}),
        keys("offlineReceiveRewards", {"oid"}, "offlinetask.receiverewards", {{"oid", "oid"}}),
        // alliance
        none("initAlliance", {}, "alliance.initalliance"),
        keys("searchAlliance", {"search"}, "alliance.search", {{"search", "search"}}),
        keys("applyAlliance", {"allianceId"}, "alliance.apply", {{"allianceId", "allianceId"}}),
        keys("cancelApplyAlliance", {"allianceId"}, "alliance.cancelapply", {{"allianceId", "allianceId"}}),
        keys("createAlliance", {"allianceName", "alliancePic"}, "alliance.create",
             {{"name", "allianceName"}, {"pic", "alliancePic"}}),
        withExtra(none("reqAllianceQuit", {}, "alliance.exitalliance"), ExtraBehaviour::ChatQuitAfterSuccess),
        none("allianceGetApply", {}, "alliance.getapply"),
        keys("allianceAccept", {"auid"}, "alliance.accept", {{"auid", "auid"}}),
        keys("allianceResuse", {"auid"}, "alliance.refuse", {{"auid", "auid"}}),
        keys("allianceKick", {"auid"}, "alliance.kick", {{"auid", "auid"}}),
        keys("allianceAppoint", {"auid", "po"}, "alliance.appoint", {{"auid", "auid"}, {"po", "po"}}),
        keys("allianceImpeach", {"auid"}, "alliance.impeach", {{"auid", "auid"}}),
        keys("allianceModify", {"intr", "pic", "atype"}, "alliance.modify",
             {{"intr", "intr"}, {"pic", "pic"}, {"atype", "atype"}}),
        keys("allianceModifyPic", {"pic"}, "alliance.modifyPic", {{"pic", "pic"}}),
        keys("changeAlliancename", {"nickname"}, "alliance.changename", {{"name", "nickname"}}),
        none("allianceUpgrade", {}, "alliance.upgrade"),
        keys("allianceTechUpgrade", {"upgradeType"}, "alliance.upgradealliancetech",
             {{"upgradeType", "upgradeType"}}),
        keys("reqAllianceShopDonation", {"donatetype"}, "alliance.donate", {{"donatetype", "donatetype"}}),
        keys("reqAllianceShopConversion", {"itemId", "num"}, "alliance.shopbuy",
             {{"itemId", "itemId"}, {"num", "num"}}),
        none("reqAllianceBossInfo", {}, "alliance.getbossinfo"),
        keys("attackboss", {"bossKey"}, "alliance.attackboss", {{"bossKey", "bossKey"}}),
        // alliancebattle
        none("reqAllianceBattleAbattleinfo", {}, "alliancebattle.abattleinfo"),
        none("reqAllianceBattleSignup", {}, "alliancebattle.signup"),
        none("getabattlerank", {}, "alliancebattle.getabattlerank"),
        none("getmybattlelog", {}, "alliancebattle.getmyabattlelog"),
        keys("abattleattack", {"cid", "zid", "aid"}, "alliancebattle.abattleattack",
             {{"defenseUserId", "cid"}, {"defenseServerId", "zid"}, {"dallianceId", "aid"}}),
        keys("getmyabattlevideo", {"fk"}, "alliancebattle.getmyabattlevideo", {{"fk", "fk"}}),
        // topalliancebattle
        keys("getbattleinfo", {"pidId"}, "topalliancebattle.getbattleinfo", {{"lookid", "pidId"}}),
        none("getTopallianbattlelog", {}, "topalliancebattle.getmyabattlelog"),
        // countrybattle and gcountrybattle: countryType 2 picks the cross-server war
        none("countryBattleGetMapInfo", {"countryType"}, crossServer("countrybattle.getmapinfo")),
        keys("countryBattleSpyMap", {"countryType", "spyNode", "isLook", "refresh"},
             crossServer("countrybattle.spymap"),
             {{"spyNode", "spyNode"}, {"isLook", "isLook"}, {"refresh", "refresh"}}),
        keys("countryBattleWalkMap", {"countryType", "lead", "startNode", "endNode"},
             crossServer("countrybattle.walkmap"),
             {{"lead", "lead"}, {"startNode", "startNode"}, {"endNode", "endNode"}}),
        keys("countryBattleStopWalk", {"countryType", "lead"}, crossServer("countrybattle.stopwalk"),
             {{"lead", "lead"}}),
        keys("countryBattleAttackNode", {"countryType", "lead", "attackpos", "attackkey", "attackid"},
             crossServer("countrybattle.attacknode"),
             {{"lead", "lead"},
              {"attackpos", "attackpos"},
              {"attackkey", "attackkey"},
              {"attackid", "attackid"}}),
        keys("countryBattleGetEventReward", {"countryType", "mapId", "st"},
             crossServer("countrybattle.geteventreward"), {{"mapId", "mapId"}, {"st", "st"}}),
        none("countryBattleGetactiverank", {"reqType"},
             choose("reqType", R::isCrossServerRank, "gcountrybattle.getactiverank",
                    "countrybattle.getactiverank")),
        none("getlastrank", {}, "gcountrybattle.getlastrank"),
        keys("getotherlineup", {"zid", "other_id"}, "gcountrybattle.getotherlineup",
             {{"zid", "zid"}, {"other_id", "other_id"}}),
        none("getmapindex", {}, "countrybattle.getmapindex"),
        keys("countryBattleSetAuto", {"set"}, "countrybattle.setauto", {{"set", "set"}}),
        none("gethourcredit", {}, "countrybattle.gethourcredit"),
        keys("getcreditactive", {"id"}, "countrybattle.getcreditactive", {{"boxkey", "id"}}),
        keys("honourexchange", {"exchangeId"}, "countrybattle.honourexchange",
             {{"exchangeId", "exchangeId"}}),
        // military
        none("reqMilitaryRankDayReward", {}, "military.geteveryreward"),
        none("reqMilitaryRankUpgrade", {}, "military.updatemillevel"),
        keys("reqMilitaryRankUpgradeSkill", {"skill"}, "military.updatemilskill", {{"skill", "skill"}}),
        // limactive
        none("getactivecfg", {}, "limactive.getactivecfg"),
        keys("getactiveRead", {"key"}, "limactive.readactive", {{"activename", "key"}}),
        none("getAllianceBossRank", {}, "limactive.getalliancebossrank"),
        none("getLimTankRankingReward", {}, "limactive.getlimtankcfg"),
        none("getSecretLabRink", {}, "limactive.getsecretlabrank"),
        none("getLuckyturnRankingReward", {}, "limactive.getluckyturnrank"),
        none("getPaintingSlotRankingReward", {}, "limactive.getpaintingslotrank"),
        none("getParadeRank", {}, "limactive.getparaderank"),
        keys("getGunnerCfg", {"key"}, "limactive.getgunnercfg", {{"mtype", "key"}}),
        empty("getWishwellLog", {}, "limactive.getwishwelllog"),
        keys("getAccchargeReward", {"key"}, "limactive.getaccrewards", {{"mark", "key"}}),
        keys("getAccspendReward", {"key"}, "limactive.getspendrewards", {{"mark", "key"}}),
        keys("getEverychargeReward", {"key"}, "limactive.geteveryrewards", {{"mark", "key"}}),
        keys("getSevenChargeReward", {"key"}, "limactive.getsevenrewards", {{"mark", "key"}}),
        keys("getNewSevenChargeReward", {"key", "spc1"}, "limactive.getnewsevencharge",
             {{"mark", "key"}, {"spc", "spc1"}}),
        keys("getAttackCity", {"key"}, "limactive.getattackcityrewards", {{"mark", "key"}}),
        keys("getTrainReward", {"key"}, "limactive.gettrainrewards", {{"mark", "key"}}),
        keys("getChallengeNPCReward", {"key"}, "limactive.getchallengenpcrewards", {{"mark", "key"}}),
        keys("getChallengeBOSSReward", {"key"}, "limactive.getchallengebossrewards", {{"mark", "key"}}),
        keys("getOpenBoxReward", {"key"}, "limactive.getopenboxrewards", {{"mark", "key"}}),
        keys("getBuyPaperReward", {"key"}, "limactive.getbuypaperrewards", {{"mark", "key"}}),
        keys("activeBuyCardCharge", {"key"}, "limactive.getbuycardrewards", {{"mark", "key"}}),
        keys("activeVicgeneral", {"key"}, "limactive.getvicgeneralrewards", {{"mark", "key"}}),
        keys("activeTreasure", {"key"}, "limactive.gettreasurerewards", {{"mark", "key"}}),
        keys("figureExchange", {"key"}, "limactive.getpaintexchange", {{"mark", "key"}}),
        keys("getBuyOfficer", {"key", "isauto"}, "limactive.getbuyofficerrewards",
             {{"mark", "key"}, {"auto", "isauto"}}),
        keys("getServerScore", {"key", "ispub"}, "limactive.getserverscorerewards",
             {{"mark", "key"}, {"ispub", "ispub"}}),
        keys("getWishwellPointRewards", {"mark"}, "limactive.getwishwellrewards", {{"mark", "mark"}}),
        keys("getActiveExchangeMoneyTree", {"mark"}, "limactive.exchangemoneytreepoints", {{"mark", "mark"}}),
        keys("getLuckpLateRewards", {"key"}, "limactive.getluckplaterewards", {{"mark", "key"}}),
        keys("getFBReward", {"key"}, "limactive.getfacebookinviterewards", {{"mark", "key"}}),
        keys("getFaceBookShareReward", {"type", "value"}, "limactive.getfacebooksharerewards",
             {{"mark", "type"}, {"stu", "value"}}),
        keys("getActiveFestivalrewards", {"uid", "_type"}, "limactive.getfestivalrewards",
             {{"uid", "uid"}, {"type", "_type"}}),
        keys("getLimLevelPacks", {"isgiftid"}, "limactive.buylimlevelgift", {{"giftid", "isgiftid"}}),
        none("getFBDayReward", {}, "limactive.getfacebookfirstinvite"),
        keys("getLimTankReward", {"isfree"}, "limactive.getlimtankrewards", {{"free", "isfree"}}),
        keys("getnewlimship", {"spytype"}, "limactive.getnewlimship", {{"spytype", "spytype"}}),
        keys("getSecretLabReward", {"isfree"}, "limactive.getsecretlabrewards", {{"free", "isfree"}}),
        keys("getLuckyturnReward", {"isfree"}, "limactive.getluckyturnrewards", {{"free", "isfree"}}),
        keys("getPaintingSlotReward", {"isfree"}, "limactive.getpaintingslotrewards", {{"free", "isfree"}}),
        keys("getActiveMoneyTreeRewards", {"free"}, "limactive.getmoneytreerewards", {{"free", "free"}}),
        keys("getWishwellRewards", {"free"}, "limactive.exchangewishwellrewards", {{"free", "free"}}),
        keys("getTurnoverRewards", {"isAward"}, "limactive.getturnoverrewards", {{"isAward", "isAward"}}),
        none("getLuckyCatReward", {}, "limactive.getluckycatrewards"),
        keys("getParadeReward", {"key", "index"}, "limactive.getparaderewards",
             {{"mtype", "key"}, {"free", "index"}}),
        keys("getGunnerReward", {"shellType", "tankId", "allTanks"}, "limactive.getgunnerrewards",
             {{"shellType", "shellType"}, {"tankKey", "tankId"}, {"allTanks", "allTanks"}}),
        // active
        none("activeFirstCharge", {}, "active.activefirstcharge"),
        none("activeTWFirstCharge", {}, "active.activetwfirstcharge"),
        none("buyGrowthPlan", {}, "active.activebuygrow"),
        keys("getGrowthPlanReward", {"id"}, "active.activegetgrow", {{"gid", "id"}}),
        keys("activeActivelevel", {"ulevel"}, "active.activelevel", {{"ulevel", "ulevel"}}),
        keys("activeSevenday", {"sid"}, "active.activesevenday", {{"sid", "sid"}}),
        none("getOpenServiceReward", {}, "active.activeopenservice"),
        keys("getTankCollectReward", {"key"}, "active.getcollectrewards", {{"mark", "key"}}),
        // event
        none("getOil", {}, "event.eventOil"),
        none("getSaoDang", {}, "event.eventgetitem"),
        none("Eventmonthsign", {}, "event.eventmonthsign"),
        none("reqEventtomorrow", {}, "event.eventtomorrow"),
        none("getCommentReward", {}, "event.eventcomment"),
        none("getnewcommentreward", {}, "event.getnewcommentreward"),
        keys("addnewcommentnum", {"_num"}, "event.addnewcommentnum", {{"ctype", "_num"}}),
        none("getnewcommentcfg", {}, "event.getnewcommentcfg"),
        // shop
        keys("shopByItem", {"itemId", "buyNum"}, "shop.buyitem", {{"itemId", "itemId"}, {"num", "buyNum"}}),
        keys("getActiveBuyBoxItem", {"itemId", "buyNum", "activeNum"}, "shop.buyitem",
             {{"itemId", "itemId"}, {"num", "buyNum"}, {"activeNum", "activeNum"}}),
        none("buyoil", {}, "shop.buyoil"),
        // storage
        keys("storageUseItem", {"itemId"}, "storage.useitem", {{"itemId", "itemId"}}),
        // The reward dialogs' fifty-box flag is accepted for their sake and not sent.
        dropping(keys("storageTenUseItem", {"itemId", "isOpenFifty"}, "storage.tenuseitem",
                      {{"itemId", "itemId"}}),
                 {"isOpenFifty"}),
        keys("storageSuperPackageUseItem", {"itemId", "selectedPaper"}, "storage.useitem",
             {{"itemId", "itemId"}, {"paintings", "selectedPaper"}}),
        // pay
        keys("checkPayable", {"produceid"}, "pay.checkpayable", {{"produceid", "produceid"}}),
        // friends; the ids and lists of these and of the fbinvite rows are what the client asserts, and
        // the server must check them
        keys("searchFriends", {"nickName"}, "friends.searchfriends", {{"nickname", "nickName"}}),
        keys("sendFriendInvite", {"pfuid"}, "friends.sendfriendinvite", {{"fuid", "pfuid"}}),
        none("getMyInvite", {}, "friends.getmyinvite"),
        keys("agreeFriend", {"pfuid"}, "friends.agreefriend", {{"fuid", "pfuid"}}),
        keys("DelFriendInvite", {"pfuid"}, "friends.delfriendinvite", {{"fuid", "pfuid"}}),
        keys("DelFriends", {"pfuid"}, "friends.delfriend", {{"fuid", "pfuid"}}),
        none("getMyFriends", {}, "friends.getmyfriends"),
        none("getMyReceive", {}, "friends.getmyreceive"),
        keys("sendSearchItem", {"pftype", "pfuids"}, "friends.sendsearchitem",
             {{"sendfriends", "pfuids"}, {"ftype", "pftype"}}),
        keys("getFriendSearchItem", {"pftype", "pfuids"}, "friends.getfriendsearchitem",
             {{"fk", "pfuids"}, {"ftype", "pftype"}}),
        // fbinvite
        keys("getFBFriends", {"myfbfriends"}, "fbinvite.getmyfbfriends", {{"fbfriends", "myfbfriends"}}),
        keys("sendFriendOil", {"sendfriends", "fbfriends"}, "fbinvite.sendoil",
             {{"sendfriends", "sendfriends"}, {"fbfriends", "fbfriends"}}),
        keys("getFriendsOil", {"ftype", "fbid", "fbfriends"}, "fbinvite.getfriendsoil",
             {{"ftype", "ftype"}, {"fbid", "fbid"}, {"fbfriends", "fbfriends"}}),
    };
    return rows;
}

const std::unordered_map<std::string_view, const CatalogueRow*>& index() {
    static const auto byMethod = [] {
        std::unordered_map<std::string_view, const CatalogueRow*> map;
        for (const CatalogueRow& row : table())
            map.emplace(row.method, &row);
        return map;
    }();
    return byMethod;
}

class Arguments {
  public:
    Arguments(const CatalogueRow& row, const RequestArgs& args) : row_(row), args_(args) {}

    const std::optional<nlohmann::json>& operator[](const std::string& name) const {
        static const std::optional<nlohmann::json> absent;
        if (name.empty()) return absent;
        for (std::size_t i = 0; i < row_.arguments.size(); ++i)
            if (row_.arguments[i] == name) return i < args_.size() ? args_[i] : absent;
        throw std::logic_error(row_.method + " has no argument " + name);
    }

  private:
    const CatalogueRow& row_;
    const RequestArgs& args_;
};

}  // namespace

nlohmann::json RequestCatalogue::build(std::string_view method, const RequestArgs& args) {
    const CatalogueRow* row = find(method);
    if (!row) throw std::invalid_argument("unknown request method " + std::string(method));
    if (args.size() > row->arguments.size())
        throw std::invalid_argument(row->method + " takes " + std::to_string(row->arguments.size()) +
                                    " arguments, not " + std::to_string(args.size()));
    const Arguments arguments(*row, args);

    const CatalogueCommand& command = row->command;
    nlohmann::json record = nlohmann::json::object();
    const bool alternative = command.takesAlternative && command.takesAlternative(arguments[command.source]);
    record["cmd"] = alternative ? command.alternative : command.command;

    switch (row->params) {
        case ParamsForm::None:
            break;
        case ParamsForm::Empty:
            record["params"] = nlohmann::json::object();
            break;
        case ParamsForm::Keys: {
            nlohmann::json params = nlohmann::json::object();
            for (const CatalogueKey& key : row->keys) {
                const std::optional<nlohmann::json>& argument = arguments[key.source];
                std::optional<nlohmann::json> value = key.rule ? key.rule(argument) : argument;
                if (value) params[key.key] = std::move(*value);
            }
            record["params"] = std::move(params);
            break;
        }
        case ParamsForm::Whole:
            if (const auto& argument = arguments[row->source]) record["params"] = *argument;
            break;
        case ParamsForm::Rule:
            if (auto params = row->paramsRule(arguments[row->source])) record["params"] = std::move(*params);
            break;
    }
    return record;
}

const CatalogueRow* RequestCatalogue::find(std::string_view method) {
    const auto& byMethod = index();
    const auto found = byMethod.find(method);
    return found == byMethod.end() ? nullptr : found->second;
}

std::span<const CatalogueRow> RequestCatalogue::rows() {
    return table();
}
