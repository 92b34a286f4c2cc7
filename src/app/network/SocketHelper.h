#pragma once
// The one object through which the client talks to the game server: every request method builds a request
// record, gets the envelope, and is queued here. One request is in flight at a time; a request whose
// command is already queued is dropped; the head goes out at once into an empty queue and every other
// request when the one before it is answered, fails, or is given up after `kTimeout` seconds.
//
// Replies reach the queue through the socket service, which delivers each to the request it answers. The
// head is released before its callback runs, so a callback may send its own command again. A reply that
// answers no queued head (its request was dropped by the time-out or by emptying the queue) calls no
// callback.
//
// The request record is written with its keys in the order they were set: `cmd`, `params`, then the
// envelope (`uid`, `ts`, `rnum`, `zoneid`, `client_ip`, `access_token`, `logints`, `version`, `pname`); a
// field whose source holds no value is left out.
//
// The chat messages (login, quit and chat) go out on the chat socket, outside the queue.

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/network/RequestCatalogue.h"
#include "engine/net/SocketService.h"

// One argument of a request method, as the caller holds it; std::nullopt leaves it out.
using RequestArg = std::optional<nlohmann::json>;

class SocketHelper {
  public:
    // A request's callback: the second argument is the reply's JSON text.
    using Callback = engine::SocketCallback;
    using RequestRecord = nlohmann::ordered_json;

    // Seconds the head may go unanswered before the whole queue is given up.
    static constexpr double kTimeout = 5;

    static SocketHelper& instance();

    // --- The queue
    // Numbers the request and adds the envelope to `record`, overwriting fields of the same name.
    void addBaseInfo(RequestRecord& record);
    // Queues an encoded request; the wait layer goes up first unless `wait` is false (absent: true), also
    // for a request then dropped as a duplicate of a queued command.
    void sendRequest(const std::string& request, Callback callback, const std::string& command,
                     std::optional<bool> wait = std::nullopt);
    // Hands the head to the socket service with the session token and login stamp held now.
    void realSendRequest();
    // A reply to `command` numbered `rnum` arrived: releases the head when it is the head's (a "user.login"
    // reply by its command alone) and sends the next request.
    void receivedResponse(const std::string& command, std::optional<long long> rnum);
    // A network error: releases the head whatever it is and sends the next request.
    void receivedErr();
    // The time-out check, once a second: a head sent `kTimeout` or more seconds ago takes the whole queue
    // with it; the wait layer goes and the player sees the network-error toast.
    void slowTick();
    // Drops every queued request; none of their callbacks runs. The numbers go on.
    void cancleAllWaitQueue();
    // Drops every queued request and restarts the numbers at 1: the state at the start of the process.
    void dispose();
    // Connects the game socket; its events go to `base().netHandler`, the result to `onConnect`. The
    // queue is emptied: what was sent on an earlier connection can no longer be answered.
    void socketConnect(const std::string& host, int port, engine::SocketCallback onConnect,
                       engine::Transport transport = engine::Transport::Plain);
    // Whether the game socket is up: its connect succeeded and no close or error has come since.
    bool isConnected() const { return connected_; }
    // Closes the game and the chat socket.
    void disConnect();
    // The per-frame poll: hands arrived replies to their callbacks.
    void tick();

    long long requestID() const { return requestID_; }
    bool isSending() const { return isSending_; }
    std::size_t queueLength() const { return requestArr_.size(); }
    // Whether a queued request, or the head, raised the wait layer. The layer goes when the reply or
    // the network error of a request that raised it leaves no such request in the queue.
    bool awaitsReply() const;
    bool headWaits() const;

    // --- The catalogue: builds `method`'s record from its arguments and queues it with the wait layer.
    void request(std::string_view method, const RequestArgs& args, Callback callback);

    // --- Session requests
    // "user.check" for the account `uid`, without the wait layer.
    void userCheck(const RequestArg& uid, const RequestArg& pfuser, const RequestArg& username,
                   const RequestArg& usertype, Callback callback);
    // "user.login" of the session account; `uid` other than 0 replaces the envelope's. The user name is
    // not sent: the login always names the session account.
    void userLogin(Callback callback, const RequestArg& uid, const RequestArg& username = std::nullopt,
                   const RequestArg& password = std::nullopt, std::optional<bool> wait = std::nullopt);
    void userLoginSecond(Callback callback);
    // "user.sync" without the wait layer; `params` holds `touch` when one is given.
    void userSync(Callback callback, const RequestArg& touch = std::nullopt);
    void userSelectShip(const RequestArg& shipid, Callback callback);

    // --- Chat messages: sent as they are built, unnumbered, with no callback; nothing checks that the
    // chat socket is up.
    // The sender of system notices.
    static constexpr long long kSystemSender = 10000;
    // The player's military rank level for chat messages; the military-rank model installs it.
    using RankSource = std::function<nlohmann::json()>;

    // Opens the chat socket; the chat server's handlers hear of it and of every message it brings.
    void chatSocketConnect(const std::string& host, int port,
                           engine::Transport transport = engine::Transport::Plain);
    // The chat login: who the player is and which country and alliance channels are theirs.
    void chatServerLogin(const RequestArg& uid, const RequestArg& token, const RequestArg& loginStamp,
                         const RequestArg& loginFlag);
    // The chat quit; the player, token and stamp are read at sending, the arguments are not used.
    void chatServerLogout(const RequestArg& uid, const RequestArg& token, const RequestArg& loginStamp);
    // A chat message from `sender` (the player's uid, or kSystemSender for a system notice) to `channel`.
    // The sender's name is the player's nickname, for a system notice the text "chat_system"; the
    // argument is not used.
    void sendChatMsg(const RequestArg& channel, const RequestArg& sender, const RequestArg& senderName,
                     const RequestArg& receiver, const RequestArg& receiverName, const RequestArg& content);
    // The chat login's `pstr`: two characters of the Base64 of `first` (10 to 99) followed by the login
    // stamp, five of the Base64 of `second` (5 to 1000000) times 2.3, then the rest of the first text.
    static std::string scrambledStamp(const std::string& stamp, long long first, long long second);
    // Without a source the rank reads 0.
    static void setRankSource(RankSource source);

  private:
    SocketHelper() = default;

    struct Entry {
        std::string request;
        Callback callback;
        std::string command;
        bool wait = true;
        long long rnum = 0;
        std::optional<double> sendTime;
    };

    bool answersHead(const std::string& command, std::optional<long long> rnum) const;
    void deliver(const std::string& origin, const std::string& reply);
    Callback withExtraBehaviour(ExtraBehaviour extra, Callback callback);

    long long requestID_ = 0;
    std::deque<Entry> requestArr_;
    bool isSending_ = false;
    bool connected_ = false;

  public:
    // --- The catalogue's request methods, one per server command, grouped by the command's area. Each
    // takes the command's arguments, then its callback (setMusicList and setBattleSpeed take it first).
    // user
    void getSystemReward(const RequestArg& sysId, Callback callback);
    void changename(const RequestArg& nickname, Callback callback);
    void newbieGuide(const RequestArg& UserTable, Callback callback);
    void checkname(const RequestArg& playerName, Callback callback);
    void skipStats(const RequestArg& seq, Callback callback);
    void reqAfficheInfo(Callback callback);
    void setguide(Callback callback);
    void reqMailboxSelect(Callback callback);
    void reqMailboxDelete(const RequestArg& mailId, Callback callback);
    // setting
    void setMusicList(Callback callback, const RequestArg& ttype, const RequestArg& on);
    void setBattleSpeed(Callback callback, const RequestArg& speed);
    void getActivationCode(const RequestArg& id, Callback callback);
    void settingSetGuild(const RequestArg& key, const RequestArg& value, Callback callback);
    // rank
    void gettopfiftyrank(Callback callback);
    void gettoponerank(Callback callback);
    void getchallengerank(Callback callback);
    void defenseOilRanking(Callback callback);
    void getwarpointrank(Callback callback);
    // task
    void getDailyTasksReward(const RequestArg& id, Callback callback);
    void getDailyScoreGift(const RequestArg& id, Callback callback);
    void getTasksReward(const RequestArg& id, Callback callback);
    void getMainTasksReward(Callback callback);
    // center
    void centerSupply(const RequestArg& supplyType, Callback callback);
    // lineup
    void lineupSet(const RequestArg& tankId, const RequestArg& positionIndex, Callback callback);
    void lineupSetLeader(const RequestArg& positionIndex, Callback callback);
    void lineupAddParts(const RequestArg& positionIndex, const RequestArg& partsId, Callback callback);
    void lineupAuToAddParts(const RequestArg& positionIndex, Callback callback);
    void lineupDownParts(const RequestArg& positionIndex, const RequestArg& partPos, Callback callback);
    void lineupExchange(const RequestArg& position1, const RequestArg& position2, Callback callback);
    void lineupGetOtherLineup(const RequestArg& otherUid, Callback callback);
    // tank
    void tankUpgrade(const RequestArg& tankId, const RequestArg& auto_, Callback callback);
    void tankChange(const RequestArg& tankId, Callback callback);
    void tankTrain(const RequestArg& tankId, const RequestArg& traintype, Callback callback);
    void tankTenTrain(const RequestArg& tankId, const RequestArg& traintype, Callback callback);
    void tankSaveTrain(const RequestArg& tankId, Callback callback);
    void TankSkillUpgrade(const RequestArg& tankId, const RequestArg& sId, const RequestArg& auto_,
                          Callback callback);
    void tankRetire(const RequestArg& tankId, const RequestArg& isFree, Callback callback);
    void tankRetireAll(const RequestArg& tankIds, const RequestArg& isFree, Callback callback);
    void tanksRecovery(const RequestArg& tankIds, Callback callback);
    void paperTankProduce(const RequestArg& paperId, Callback callback);
    // parts
    void partsUpgrade(const RequestArg& partsId, const RequestArg& auto_, Callback callback);
    void partsChange(const RequestArg& partsId, Callback callback);
    void partsBreakup(const RequestArg& partsarr, Callback callback);
    void partsRecovery(const RequestArg& partIds, Callback callback);
    void partsCompose(const RequestArg& partType, Callback callback);
    void partsAllCompose(const RequestArg& partType, Callback callback);
    // paper
    void paperBuy(const RequestArg& spyType, const RequestArg& free, Callback callback);
    void buyPaperItem(const RequestArg& spyItemId, Callback callback);
    void paperCompose(const RequestArg& paperId, Callback callback);
    void paperAllCompose(Callback callback);
    void paperBreakUp(const RequestArg& paperIds, Callback callback);
    void exchangePaper(const RequestArg& paperId, Callback callback);
    // tech
    void techUpgrade(const RequestArg& upgradeType, Callback callback);
    void techAutoUpgrade(Callback callback);
    // matrix
    void matrixEnable(const RequestArg& mark, Callback callback);
    void matrixUpgrade(const RequestArg& mark, Callback callback);
    // crew
    void BuyCrew(const RequestArg& spyType, const RequestArg& free, Callback callback);
    void uplevel(const RequestArg& id, const RequestArg& isauto, Callback callback);
    void uprank(const RequestArg& id, Callback callback);
    void upquality(const RequestArg& id, Callback callback);
    void reqCrewUpskill(const RequestArg& crewId, const RequestArg& skillId, Callback callback);
    void reqCrewCompose(const RequestArg& crewId, Callback callback);
    void addcrew(const RequestArg& position, const RequestArg& crewId, Callback callback);
    void downcrew(const RequestArg& position, const RequestArg& crewPos, Callback callback);
    // officer
    void BuyOfficer(const RequestArg& spyType, const RequestArg& free, Callback callback);
    void buyOfficerItem(const RequestArg& spyItemId, const RequestArg& num, Callback callback);
    void addOfficer(const RequestArg& position, const RequestArg& officerId, Callback callback);
    void reqOfficerCompose(const RequestArg& officerId, Callback callback);
    void reqOfficerExchange(const RequestArg& officerId, Callback callback);
    void upgrade(const RequestArg& officerId, const RequestArg& auto_, Callback callback);
    void change(const RequestArg& officerId, Callback callback);
    void breakupofficer(const RequestArg& officerIds, const RequestArg& mtype, Callback callback);
    // medal
    void buycommonmedal(const RequestArg& buyType, Callback callback);
    void buyadvancedmedal(const RequestArg& buyType, Callback callback);
    void medalTrainning(const RequestArg& medalId, Callback callback);
    void medalUpgrade(const RequestArg& medalId, const RequestArg& useMedals, Callback callback);
    void medalBreakup(const RequestArg& medalarr, Callback callback);
    void medalRecovery(const RequestArg& medalarr, Callback callback);
    void addMedal(const RequestArg& position, const RequestArg& medalId, const RequestArg& medalPos,
                  Callback callback);
    void unLoadMedal(const RequestArg& position, const RequestArg& medalId, const RequestArg& medalPos,
                     Callback callback);
    // painting
    void paintingSwitch(const RequestArg& tankId, const RequestArg& pId, Callback callback);
    void paintingCompose(const RequestArg& pcId, Callback callback);
    void paintingBreakdown(const RequestArg& pId, Callback callback);
    void paintingExchange(const RequestArg& pcId, Callback callback);
    void paintingChange(const RequestArg& pId, Callback callback);
    void paintingSetting(const RequestArg& show, const RequestArg& see, Callback callback);
    // challenge
    void attackNpc(const RequestArg& cid, Callback callback);
    void attackEliteNpc(const RequestArg& cid, Callback callback);
    void sweepChallenge(const RequestArg& cid, const RequestArg& num, const RequestArg& isElite,
                        Callback callback);
    void resetAttackTimes(const RequestArg& cid, Callback callback);
    void getChallengeChestReward(const RequestArg& cid, Callback callback);
    void getreward(const RequestArg& ckey, const RequestArg& bigid, const RequestArg& smallid,
                   Callback callback);
    void getrank(Callback callback);
    // arena
    void getranksection(const RequestArg& pardata, Callback callback);
    void buyarenanum(const RequestArg& pardata, Callback callback);
    void arenaChallenge(const RequestArg& rank, Callback callback);
    void arenafightlog(const RequestArg& Id, Callback callback);
    void arenalog(Callback callback);
    void rankexchange(const RequestArg& exchangeId, Callback callback);
    void getluckrank(Callback callback);
    // expedition
    void attackPirate(const RequestArg& pid, Callback callback);
    void attackPriate(const RequestArg& pid, Callback callback);
    void expeditionDefense(Callback callback);
    void attackWaves(const RequestArg& passNum, Callback callback);
    void expeditionDefenseReset(Callback callback);
    void expeditionDefenseSkip(const RequestArg& skipNum, Callback callback);
    void expeditionDefenseOilOver(Callback callback);
    void expeditionDefenseOilCancelSkip(Callback callback);
    void expeditionDefenseOilBuyFightNumber(Callback callback);
    void expeditionDefenseOilBuyResetNumber(Callback callback);
    void getArenaAttackList(Callback callback);
    void getArenaRankList(Callback callback);
    void arenaBuyTicket(const RequestArg& buyNum, Callback callback);
    void arenaViewLog(Callback callback);
    void getroblist(const RequestArg& partspiecesId, Callback callback);
    void robPieces(const RequestArg& auid, const RequestArg& robtype, const RequestArg& partsPiecesId,
                   Callback callback);
    void getTenRobpieces(const RequestArg& auid, const RequestArg& partspiecesId, Callback callback);
    void userobProtect(Callback callback);
    void readRobLog(Callback callback);
    void answer(const RequestArg& answerId, const RequestArg& answer, Callback callback);
    void attackworldnpc(Callback callback);
    void reqWorldNpcInfo(Callback callback);
    void reqWorldNpcCheckReward(Callback callback);
    void reqWorldNpcReward(Callback callback);
    void reqWorldNpcSpeedCD(Callback callback);
    void reqWorldNpcBuyBuff(const RequestArg& buff, Callback callback);
    void reqWorldNpcSetAuto(const RequestArg& set, Callback callback);
    // minegold
    void reqGoldMineSearchGold(const RequestArg& refresh, Callback callback);
    void GlodMineplundergold(const RequestArg& attackData, Callback callback);
    void getminegoldinfo(const RequestArg& dUid, const RequestArg& dZid, Callback callback);
    void updateminegoldfightlog(const RequestArg& logKey, const RequestArg& num, const RequestArg& content,
                                Callback callback);
    void getminegoldlog(Callback callback);
    void getminegoldvideo(const RequestArg& fk, Callback callback);
    void reqGoldMineBuyRob(const RequestArg& buyNum, Callback callback);
    void reqGoldMineClearRobCD(Callback callback);
    void takegold(Callback callback);
    void GlodMineUpgrade(Callback callback);
    void reqGoldMineSellOre(Callback callback);
    // offlinetask
    void offlineGettasksinfo(Callback callback);
    void offlineRefreshTask(Callback callback);
    void offlineDotask(const RequestArg& oid, const RequestArg& shipids, Callback callback);
    void offlineCompleteatonce(const RequestArg& oid, Callback callback);
    void offlineReceiveRewards(const RequestArg& oid, Callback callback);
    // alliance
    void initAlliance(Callback callback);
    void searchAlliance(const RequestArg& search, Callback callback);
    void applyAlliance(const RequestArg& allianceId, Callback callback);
    void cancelApplyAlliance(const RequestArg& allianceId, Callback callback);
    void createAlliance(const RequestArg& allianceName, const RequestArg& alliancePic, Callback callback);
    void reqAllianceQuit(Callback callback);
    void allianceGetApply(Callback callback);
    void allianceAccept(const RequestArg& auid, Callback callback);
    void allianceResuse(const RequestArg& auid, Callback callback);
    void allianceKick(const RequestArg& auid, Callback callback);
    void allianceAppoint(const RequestArg& auid, const RequestArg& po, Callback callback);
    void allianceImpeach(const RequestArg& auid, Callback callback);
    void allianceModify(const RequestArg& intr, const RequestArg& pic, const RequestArg& atype,
                        Callback callback);
    void allianceModifyPic(const RequestArg& pic, Callback callback);
    void changeAlliancename(const RequestArg& nickname, Callback callback);
    void allianceUpgrade(Callback callback);
    void allianceTechUpgrade(const RequestArg& upgradeType, Callback callback);
    void reqAllianceShopDonation(const RequestArg& donatetype, Callback callback);
    void reqAllianceShopConversion(const RequestArg& itemId, const RequestArg& num, Callback callback);
    void reqAllianceBossInfo(Callback callback);
    void attackboss(const RequestArg& bossKey, Callback callback);
    // alliancebattle
    void reqAllianceBattleAbattleinfo(Callback callback);
    void reqAllianceBattleSignup(Callback callback);
    void getabattlerank(Callback callback);
    void getmybattlelog(Callback callback);
    void abattleattack(const RequestArg& cid, const RequestArg& zid, const RequestArg& aid,
                       Callback callback);
    void getmyabattlevideo(const RequestArg& fk, Callback callback);
    // topalliancebattle
    void getbattleinfo(const RequestArg& pidId, Callback callback);
    void getTopallianbattlelog(Callback callback);
    // countrybattle and gcountrybattle
    void countryBattleGetMapInfo(const RequestArg& countryType, Callback callback);
    void countryBattleSpyMap(const RequestArg& countryType, const RequestArg& spyNode,
                             const RequestArg& isLook, const RequestArg& refresh, Callback callback);
    void countryBattleWalkMap(const RequestArg& countryType, const RequestArg& lead,
                              const RequestArg& startNode, const RequestArg& endNode, Callback callback);
    void countryBattleStopWalk(const RequestArg& countryType, const RequestArg& lead, Callback callback);
    void countryBattleAttackNode(const RequestArg& countryType, const RequestArg& lead,
                                 const RequestArg& attackpos, const RequestArg& attackkey,
                                 const RequestArg& attackid, Callback callback);
    void countryBattleGetEventReward(const RequestArg& countryType, const RequestArg& mapId,
                                     const RequestArg& st, Callback callback);
    void countryBattleGetactiverank(const RequestArg& reqType, Callback callback);
    void getlastrank(Callback callback);
    void getotherlineup(const RequestArg& zid, const RequestArg& other_id, Callback callback);
    void getmapindex(Callback callback);
    void countryBattleSetAuto(const RequestArg& set, Callback callback);
    void gethourcredit(Callback callback);
    void getcreditactive(const RequestArg& id, Callback callback);
    void honourexchange(const RequestArg& exchangeId, Callback callback);
    // military
    void reqMilitaryRankDayReward(Callback callback);
    void reqMilitaryRankUpgrade(Callback callback);
    void reqMilitaryRankUpgradeSkill(const RequestArg& skill, Callback callback);
    // limactive
    void getactivecfg(Callback callback);
    void getactiveRead(const RequestArg& key, Callback callback);
    void getAllianceBossRank(Callback callback);
    void getLimTankRankingReward(Callback callback);
    void getSecretLabRink(Callback callback);
    void getLuckyturnRankingReward(Callback callback);
    void getPaintingSlotRankingReward(Callback callback);
    void getParadeRank(Callback callback);
    void getGunnerCfg(const RequestArg& key, Callback callback);
    void getWishwellLog(Callback callback);
    void getAccchargeReward(const RequestArg& key, Callback callback);
    void getAccspendReward(const RequestArg& key, Callback callback);
    void getEverychargeReward(const RequestArg& key, Callback callback);
    void getSevenChargeReward(const RequestArg& key, Callback callback);
    void getNewSevenChargeReward(const RequestArg& key, const RequestArg& spc1, Callback callback);
    void getAttackCity(const RequestArg& key, Callback callback);
    void getTrainReward(const RequestArg& key, Callback callback);
    void getChallengeNPCReward(const RequestArg& key, Callback callback);
    void getChallengeBOSSReward(const RequestArg& key, Callback callback);
    void getOpenBoxReward(const RequestArg& key, Callback callback);
    void getBuyPaperReward(const RequestArg& key, Callback callback);
    void activeBuyCardCharge(const RequestArg& key, Callback callback);
    void activeVicgeneral(const RequestArg& key, Callback callback);
    void activeTreasure(const RequestArg& key, Callback callback);
    void figureExchange(const RequestArg& key, Callback callback);
    void getBuyOfficer(const RequestArg& key, const RequestArg& isauto, Callback callback);
    void getServerScore(const RequestArg& key, const RequestArg& ispub, Callback callback);
    void getWishwellPointRewards(const RequestArg& mark, Callback callback);
    void getActiveExchangeMoneyTree(const RequestArg& mark, Callback callback);
    void getLuckpLateRewards(const RequestArg& key, Callback callback);
    void getFBReward(const RequestArg& key, Callback callback);
    void getFaceBookShareReward(const RequestArg& type, const RequestArg& value, Callback callback);
    void getActiveFestivalrewards(const RequestArg& uid, const RequestArg& _type, Callback callback);
    void getLimLevelPacks(const RequestArg& isgiftid, Callback callback);
    void getFBDayReward(Callback callback);
    void getLimTankReward(const RequestArg& isfree, Callback callback);
    void getnewlimship(const RequestArg& spytype, Callback callback);
    void getSecretLabReward(const RequestArg& isfree, Callback callback);
    void getLuckyturnReward(const RequestArg& isfree, Callback callback);
    void getPaintingSlotReward(const RequestArg& isfree, Callback callback);
    void getActiveMoneyTreeRewards(const RequestArg& free, Callback callback);
    void getWishwellRewards(const RequestArg& free, Callback callback);
    void getTurnoverRewards(const RequestArg& isAward, Callback callback);
    void getLuckyCatReward(Callback callback);
    void getParadeReward(const RequestArg& key, const RequestArg& index, Callback callback);
    void getGunnerReward(const RequestArg& shellType, const RequestArg& tankId, const RequestArg& allTanks,
                         Callback callback);
    // active
    void activeFirstCharge(Callback callback);
    void activeTWFirstCharge(Callback callback);
    void buyGrowthPlan(Callback callback);
    void getGrowthPlanReward(const RequestArg& id, Callback callback);
    void activeActivelevel(const RequestArg& ulevel, Callback callback);
    void activeSevenday(const RequestArg& sid, Callback callback);
    void getOpenServiceReward(Callback callback);
    void getTankCollectReward(const RequestArg& key, Callback callback);
    // event
    void getOil(Callback callback);
    void getSaoDang(Callback callback);
    void Eventmonthsign(Callback callback);
    void reqEventtomorrow(Callback callback);
    void getCommentReward(Callback callback);
    void getnewcommentreward(Callback callback);
    void addnewcommentnum(const RequestArg& _num, Callback callback);
    void getnewcommentcfg(Callback callback);
    // shop
    void shopByItem(const RequestArg& itemId, const RequestArg& buyNum, Callback callback);
    void getActiveBuyBoxItem(const RequestArg& itemId, const RequestArg& buyNum, const RequestArg& activeNum,
                             Callback callback);
    void buyoil(Callback callback);
    // storage
    void storageUseItem(const RequestArg& itemId, Callback callback);
    void storageTenUseItem(const RequestArg& itemId, const RequestArg& isOpenFifty, Callback callback);
    void storageSuperPackageUseItem(const RequestArg& itemId, const RequestArg& selectedPaper,
                                    Callback callback);
    // pay
    void checkPayable(const RequestArg& produceid, Callback callback);
    // friends
    void searchFriends(const RequestArg& nickName, Callback callback);
    void sendFriendInvite(const RequestArg& pfuid, Callback callback);
    void getMyInvite(Callback callback);
    void agreeFriend(const RequestArg& pfuid, Callback callback);
    void DelFriendInvite(const RequestArg& pfuid, Callback callback);
    void DelFriends(const RequestArg& pfuid, Callback callback);
    void getMyFriends(Callback callback);
    void getMyReceive(Callback callback);
    void sendSearchItem(const RequestArg& pftype, const RequestArg& pfuids, Callback callback);
    void getFriendSearchItem(const RequestArg& pftype, const RequestArg& pfuids, Callback callback);
    // fbinvite
    void getFBFriends(const RequestArg& myfbfriends, Callback callback);
    void sendFriendOil(const RequestArg& sendfriends, const RequestArg& fbfriends, Callback callback);
    void getFriendsOil(const RequestArg& ftype, const RequestArg& fbid, const RequestArg& fbfriends,
                       Callback callback);
};
