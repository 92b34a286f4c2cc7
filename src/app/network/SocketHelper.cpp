#include "app/network/SocketHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/network/ChatServerHandlers.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/DeviceService.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const std::string kLogin = "user.login";

// JSON text of a record whose top-level keys keep the order they were set in.
std::string encodeRecord(const nlohmann::ordered_json& record) {
    std::string out = "{";
    bool first = true;
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!first) out += ',';
        first = false;
        out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += ':';
        out += engine::encodeJson(nlohmann::json(it.value()));
    }
    return out + "}";
}

std::optional<std::string> stringField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void setOrRemove(nlohmann::ordered_json& record, const char* key,
                 const std::optional<nlohmann::json>& value) {
    if (value)
        record[key] = *value;
    else
        record.erase(key);
}

std::optional<nlohmann::json> held(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return nlohmann::json(*value);
}

std::optional<nlohmann::json> held(const std::optional<long long>& value) {
    if (!value) return std::nullopt;
    return nlohmann::json(*value);
}

// The player's country channel: the country (1 to 3) plus 2, or nothing for a player without one.
std::optional<long long> countryChannel() {
    const nlohmann::json& country = Player::instance().get("country");
    if (!country.is_number()) return std::nullopt;
    double value = country.get<double>();
    if (value != 1 && value != 2 && value != 3) return std::nullopt;
    return static_cast<long long>(value) + 2;
}

SocketHelper::RankSource& rankSource() {
    static SocketHelper::RankSource source;
    return source;
}

std::string stampText(const RequestArg& stamp) {
    if (!stamp || stamp->is_null()) return "";
    if (stamp->is_string()) return stamp->get<std::string>();
    if (stamp->is_number()) return engine::numberText(stamp->get<double>());
    return engine::encodeJson(*stamp);
}

}  // namespace

SocketHelper& SocketHelper::instance() {
    static SocketHelper helper;
    return helper;
}

void SocketHelper::addBaseInfo(RequestRecord& record) {
    ++requestID_;
    const Base& b = base();
    const nlohmann::json& uid = Player::instance().get("uid");
    record["uid"] = uid.is_number() ? uid : nlohmann::json(0);
    record["ts"] = b.serverTime;
    record["rnum"] = requestID_;
    setOrRemove(record, "zoneid", held(b.curZoneID));
    setOrRemove(record, "client_ip", held(b.client_ip));
    setOrRemove(record, "access_token", held(b.access_token));
    setOrRemove(record, "logints", held(b.logints));
    record["version"] = G_Version;
    setOrRemove(record, "pname", held(b.platusername));
}

void SocketHelper::sendRequest(const std::string& request, Callback callback, const std::string& command,
                               std::optional<bool> wait) {
    const bool waits = wait.value_or(true);
    if (waits) base().setWait();
    if (std::any_of(requestArr_.begin(), requestArr_.end(),
                    [&](const Entry& entry) { return entry.command == command; })) {
        engine::log("request \"", command, "\" is already queued; the new one is dropped");
        return;
    }
    requestArr_.push_back({request, std::move(callback), command, waits, requestID_, std::nullopt});
    if (!isSending_ && requestArr_.size() == 1) {
        isSending_ = true;
        realSendRequest();
    }
}

void SocketHelper::realSendRequest() {
    if (requestArr_.empty()) return;
    Entry& head = requestArr_.front();
    head.sendTime = getMS();
    std::string text = head.request;
    auto record = RequestRecord::parse(head.request, nullptr, false);
    if (record.is_object()) {
        const Base& b = base();
        setOrRemove(record, "logints", held(b.logints));
        setOrRemove(record, "access_token", held(b.access_token));
        text = encodeRecord(record);
    }
    engine::SocketService::current().sendRequest(
        text, [](const std::string& origin, const std::string& reply) { instance().deliver(origin, reply); },
        head.command, head.wait);
}

bool SocketHelper::answersHead(const std::string& command, std::optional<long long> rnum) const {
    if (requestArr_.empty()) return false;
    const Entry& head = requestArr_.front();
    if (head.command != command) return false;
    return command == kLogin || (rnum && *rnum == head.rnum);
}

void SocketHelper::receivedResponse(const std::string& command, std::optional<long long> rnum) {
    if (!answersHead(command, rnum)) return;
    requestArr_.pop_front();
    isSending_ = false;
    realSendRequest();
}

void SocketHelper::receivedErr() {
    if (!requestArr_.empty()) requestArr_.pop_front();
    isSending_ = false;
    realSendRequest();
}

void SocketHelper::deliver(const std::string& origin, const std::string& reply) {
    auto decoded = engine::decodeJson(reply);
    const nlohmann::json message = decoded ? std::move(*decoded) : nlohmann::json();
    const std::string command = stringField(message, "cmd").value_or("");
    const auto rnum = engine::SocketService::requestNumber(message);
    if (!answersHead(command, rnum)) {
        engine::log("a reply to \"", command, "\" answers no queued request; dropped");
        return;
    }
    Callback callback = std::move(requestArr_.front().callback);
    const bool waited = headWaits();
    receivedResponse(command, rnum);
    if (waited && !awaitsReply()) base().cancleWait();
    if (callback) callback(origin, reply);
}

bool SocketHelper::awaitsReply() const {
    return std::any_of(requestArr_.begin(), requestArr_.end(), [](const Entry& entry) { return entry.wait; });
}

bool SocketHelper::headWaits() const {
    return !requestArr_.empty() && requestArr_.front().wait;
}

void SocketHelper::slowTick() {
    if (requestArr_.empty()) return;
    const Entry& head = requestArr_.front();
    if (!head.sendTime || getMS() - *head.sendTime < kTimeout) return;
    engine::log("request \"", head.command, "\" has had no reply for ", kTimeout,
                " s; the request queue is given up");
    cancleAllWaitQueue();
    base().cancleWait();
    NetworkToast::show(getlocal(Base::kNetworkErrorText));
}

void SocketHelper::cancleAllWaitQueue() {
    requestArr_.clear();
    isSending_ = false;
}

void SocketHelper::dispose() {
    requestID_ = 0;
    requestArr_.clear();
    isSending_ = false;
    connected_ = false;
}

void SocketHelper::socketConnect(const std::string& host, int port, engine::SocketCallback onConnect,
                                 engine::Transport transport) {
    // A new connection drops the requests of the old one, so none of the queue could be answered.
    cancleAllWaitQueue();
    connected_ = false;
    auto& service = engine::SocketService::current();
    service.registerCheckNetHandler([](engine::NetEvent event, const std::string& detail) {
        instance().connected_ = event == engine::NetEvent::Connected;
        base().netHandler(event, detail);
    });
    service.connectServer(
        host, port,
        [onConnect = std::move(onConnect)](const std::string& origin, const std::string& result) {
            instance().connected_ = result == engine::SocketService::kConnectSuccess;
            if (onConnect) onConnect(origin, result);
        },
        transport);
}

void SocketHelper::disConnect() {
    connected_ = false;
    engine::SocketService::current().disConnect();
}

void SocketHelper::tick() {
    engine::SocketService::current().getData();
}

// --- The catalogue

void SocketHelper::request(std::string_view method, const RequestArgs& args, Callback callback) {
    const CatalogueRow* row = RequestCatalogue::find(method);
    if (!row) throw std::invalid_argument("unknown request method " + std::string(method));
    const nlohmann::json built = RequestCatalogue::build(method, args);
    RequestRecord record;
    record["cmd"] = built["cmd"];
    if (built.contains("params")) record["params"] = built["params"];
    addBaseInfo(record);
    const std::string command = record["cmd"].get<std::string>();
    sendRequest(encodeRecord(record), withExtraBehaviour(row->extra, std::move(callback)), command);
}

SocketHelper::Callback SocketHelper::withExtraBehaviour(ExtraBehaviour extra, Callback callback) {
    switch (extra) {
        case ExtraBehaviour::None:
            return callback;
        case ExtraBehaviour::ChatQuitAfterSuccess:
            // The player leaves the alliance's chat only once the server has let them leave.
            return [callback = std::move(callback)](const std::string& origin, const std::string& reply) {
                auto decoded = engine::decodeJson(reply);
                if (decoded && decoded->is_object() && decoded->value("ret", nlohmann::json()) == 0) {
                    const Base& b = base();
                    instance().chatServerLogout(Player::instance().get("uid"), held(b.access_token),
                                                held(b.logints));
                }
                if (callback) callback(origin, reply);
            };
    }
    return callback;
}

// --- Session requests

void SocketHelper::userCheck(const RequestArg& uid, const RequestArg& pfuser, const RequestArg& username,
                             const RequestArg& usertype, Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.check";
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (username) params["username"] = *username;
    if (pfuser) params["pfuser"] = *pfuser;
    if (usertype) params["usertype"] = *usertype;
    record["params"] = std::move(params);
    addBaseInfo(record);
    setOrRemove(record, "uid", uid);
    sendRequest(encodeRecord(record), std::move(callback), "user.check", false);
}

void SocketHelper::userLogin(Callback callback, const RequestArg& uid, const RequestArg&,
                             const RequestArg& password, std::optional<bool> wait) {
    RequestRecord record;
    record["cmd"] = kLogin;
    addBaseInfo(record);
    if (uid && !uid->is_null() && *uid != 0) record["uid"] = *uid;
    record["pf"] = "";
    record["isbind"] = "";
    const Player& player = Player::instance();
    const std::string idfa = getPlatId().find("p11007") != std::string::npos ? PlatIdfa : "";
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["username"] = player.getPid().value_or("");
    params["password"] = password && !password->is_null() ? *password : nlohmann::json("");
    params["plat"] = getPlatId();
    params["packageVersion"] = getPlatVersion();
    params["luaVersion"] = engine::KeyValueStore::current().getString("current-version-code", "0");
    params["bindtype"] = player.getBindtype();
    params["bindid"] = player.getBindid();
    params["fbid"] = player.getFbId();
    params["idfa"] = idfa;
    record["params"] = std::move(params);
    sendRequest(encodeRecord(record), std::move(callback), kLogin, wait);
}

void SocketHelper::userLoginSecond(Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.loginsecond";
    addBaseInfo(record);
    sendRequest(encodeRecord(record), std::move(callback), "user.loginsecond");
}

void SocketHelper::userSync(Callback callback, const RequestArg& touch) {
    RequestRecord record;
    record["cmd"] = "user.sync";
    record["params"] = touch ? nlohmann::ordered_json{{"touch", *touch}} : nlohmann::ordered_json::object();
    addBaseInfo(record);
    sendRequest(encodeRecord(record), std::move(callback), "user.sync", false);
}

void SocketHelper::userSelectShip(const RequestArg& shipid, Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.changefavourship";
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (shipid) params["shipid"] = *shipid;
    record["params"] = std::move(params);
    addBaseInfo(record);
    sendRequest(encodeRecord(record), std::move(callback), "user.changefavourship");
}

// --- Chat messages

void SocketHelper::chatSocketConnect(const std::string& host, int port, engine::Transport transport) {
    auto& service = engine::SocketService::current();
    service.setChatHandlers(chatServerConnectSuccessHandler, chatMsgFromServer);
    service.connectChatServer(host, port, transport);
}

std::string SocketHelper::scrambledStamp(const std::string& stamp, long long first, long long second) {
    const std::string a =
        engine::DeviceService::deviceBase64Encode(engine::numberText(static_cast<double>(first)) + stamp);
    const std::string b =
        engine::DeviceService::deviceBase64Encode(engine::numberText(static_cast<double>(second) * 2.3));
    return a.substr(0, 2) + b.substr(0, 5) + a.substr(std::min<std::size_t>(2, a.size()));
}

void SocketHelper::setRankSource(RankSource source) {
    rankSource() = std::move(source);
}

void SocketHelper::chatServerLogin(const RequestArg& uid, const RequestArg& token,
                                   const RequestArg& loginStamp, const RequestArg& loginFlag) {
    const Player& player = Player::instance();
    RequestRecord message;
    message["type"] = "login";
    setOrRemove(message, "uid", uid);
    message["nickname"] = player.get("nickname");
    setOrRemove(message, "access_token", token);
    setOrRemove(message, "reloginchannel", loginFlag);
    setOrRemove(message, "ts", loginStamp);
    setOrRemove(message, "country", held(countryChannel()));
    message["channel"] = player.get("mygid");
    // Both draws are made anew for every login, so the same stamp gives a new text each time.
    auto& random = engine::Random::current();
    const auto first = static_cast<long long>(random.between(10, 99));
    const auto second = static_cast<long long>(random.between(5, 1000000));
    message["pstr"] = scrambledStamp(stampText(loginStamp), first, second);
    engine::SocketService::current().sendChatRequest(encodeRecord(message));
}

void SocketHelper::chatServerLogout(const RequestArg&, const RequestArg&, const RequestArg&) {
    const Player& player = Player::instance();
    const Base& b = base();
    RequestRecord message;
    message["type"] = "quit";
    message["uid"] = player.get("uid");
    message["nickname"] = player.get("nickname");
    setOrRemove(message, "access_token", held(b.access_token));
    setOrRemove(message, "ts", held(b.logints));
    setOrRemove(message, "country", held(countryChannel()));
    message["channel"] = player.get("mygid");
    engine::SocketService::current().sendChatRequest(encodeRecord(message));
}

void SocketHelper::sendChatMsg(const RequestArg& channel, const RequestArg& sender, const RequestArg&,
                               const RequestArg& receiver, const RequestArg& receiverName,
                               const RequestArg& content) {
    const Player& player = Player::instance();
    const Base& b = base();
    const bool system = sender && sender->is_number() && sender->get<double>() == kSystemSender;
    nlohmann::ordered_json body;
    body["message"] = content ? *content : nlohmann::json();
    body["vip"] = player.get("vip");
    body["pic"] = player.get("pic");
    body["rank"] = rankSource() ? rankSource()() : nlohmann::json(0);
    body["sendtime"] = b.serverTime;
    body["contentType"] = system ? 4 : 1;

    RequestRecord message;
    message["type"] = "chat";
    setOrRemove(message, "channel", channel);
    setOrRemove(message, "sender", sender);
    message["logdt"] = b.logdt;
    message["sendername"] = system ? nlohmann::json(getlocal("chat_system")) : player.get("nickname");
    setOrRemove(message, "reciver", receiver);
    setOrRemove(message, "recivername", receiverName);
    message["content"] = std::move(body);
    engine::SocketService::current().sendChatRequest(encodeRecord(message));
}

// --- The catalogue's request methods: each passes its own name, its row's key in the catalogue, and its
// arguments in the row's order.

void SocketHelper::getSystemReward(const RequestArg& sysId, Callback callback) {
    request(__func__, {sysId}, std::move(callback));
}

void SocketHelper::changename(const RequestArg& nickname, Callback callback) {
    request(__func__, {nickname}, std::move(callback));
}

void SocketHelper::newbieGuide(const RequestArg& UserTable, Callback callback) {
    request(__func__, {UserTable}, std::move(callback));
}

void SocketHelper::checkname(const RequestArg& playerName, Callback callback) {
    request(__func__, {playerName}, std::move(callback));
}

void SocketHelper::skipStats(const RequestArg& seq, Callback callback) {
    request(__func__, {seq}, std::move(callback));
}

void SocketHelper::reqAfficheInfo(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::setguide(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqMailboxSelect(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqMailboxDelete(const RequestArg& mailId, Callback callback) {
    request(__func__, {mailId}, std::move(callback));
}

void SocketHelper::setMusicList(Callback callback, const RequestArg& ttype, const RequestArg& on) {
    request(__func__, {ttype, on}, std::move(callback));
}

void SocketHelper::setBattleSpeed(Callback callback, const RequestArg& speed) {
    request(__func__, {speed}, std::move(callback));
}

void SocketHelper::getActivationCode(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::settingSetGuild(const RequestArg& key, const RequestArg& value, Callback callback) {
    request(__func__, {key, value}, std::move(callback));
}

void SocketHelper::gettopfiftyrank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::gettoponerank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getchallengerank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::defenseOilRanking(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getwarpointrank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getDailyTasksReward(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::getDailyScoreGift(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::getTasksReward(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::getMainTasksReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::centerSupply(const RequestArg& supplyType, Callback callback) {
    request(__func__, {supplyType}, std::move(callback));
}

void SocketHelper::lineupSet(const RequestArg& tankId, const RequestArg& positionIndex, Callback callback) {
    request(__func__, {tankId, positionIndex}, std::move(callback));
}

void SocketHelper::lineupSetLeader(const RequestArg& positionIndex, Callback callback) {
    request(__func__, {positionIndex}, std::move(callback));
}

void SocketHelper::lineupAddParts(const RequestArg& positionIndex, const RequestArg& partsId,
                                  Callback callback) {
    request(__func__, {positionIndex, partsId}, std::move(callback));
}

void SocketHelper::lineupAuToAddParts(const RequestArg& positionIndex, Callback callback) {
    request(__func__, {positionIndex}, std::move(callback));
}

void SocketHelper::lineupDownParts(const RequestArg& positionIndex, const RequestArg& partPos,
                                   Callback callback) {
    request(__func__, {positionIndex, partPos}, std::move(callback));
}

void SocketHelper::lineupExchange(const RequestArg& position1, const RequestArg& position2,
                                  Callback callback) {
    request(__func__, {position1, position2}, std::move(callback));
}

void SocketHelper::lineupGetOtherLineup(const RequestArg& otherUid, Callback callback) {
    request(__func__, {otherUid}, std::move(callback));
}

void SocketHelper::tankUpgrade(const RequestArg& tankId, const RequestArg& auto_, Callback callback) {
    request(__func__, {tankId, auto_}, std::move(callback));
}

void SocketHelper::tankChange(const RequestArg& tankId, Callback callback) {
    request(__func__, {tankId}, std::move(callback));
}

void SocketHelper::tankTrain(const RequestArg& tankId, const RequestArg& traintype, Callback callback) {
    request(__func__, {tankId, traintype}, std::move(callback));
}

void SocketHelper::tankTenTrain(const RequestArg& tankId, const RequestArg& traintype, Callback callback) {
    request(__func__, {tankId, traintype}, std::move(callback));
}

void SocketHelper::tankSaveTrain(const RequestArg& tankId, Callback callback) {
    request(__func__, {tankId}, std::move(callback));
}

void SocketHelper::TankSkillUpgrade(const RequestArg& tankId, const RequestArg& sId, const RequestArg& auto_,
                                    Callback callback) {
    request(__func__, {tankId, sId, auto_}, std::move(callback));
}

void SocketHelper::tankRetire(const RequestArg& tankId, const RequestArg& isFree, Callback callback) {
    request(__func__, {tankId, isFree}, std::move(callback));
}

void SocketHelper::tankRetireAll(const RequestArg& tankIds, const RequestArg& isFree, Callback callback) {
    request(__func__, {tankIds, isFree}, std::move(callback));
}

void SocketHelper::tanksRecovery(const RequestArg& tankIds, Callback callback) {
    request(__func__, {tankIds}, std::move(callback));
}

void SocketHelper::paperTankProduce(const RequestArg& paperId, Callback callback) {
    request(__func__, {paperId}, std::move(callback));
}

void SocketHelper::partsUpgrade(const RequestArg& partsId, const RequestArg& auto_, Callback callback) {
    request(__func__, {partsId, auto_}, std::move(callback));
}

void SocketHelper::partsChange(const RequestArg& partsId, Callback callback) {
    request(__func__, {partsId}, std::move(callback));
}

void SocketHelper::partsBreakup(const RequestArg& partsarr, Callback callback) {
    request(__func__, {partsarr}, std::move(callback));
}

void SocketHelper::partsRecovery(const RequestArg& partIds, Callback callback) {
    request(__func__, {partIds}, std::move(callback));
}

void SocketHelper::partsCompose(const RequestArg& partType, Callback callback) {
    request(__func__, {partType}, std::move(callback));
}

void SocketHelper::partsAllCompose(const RequestArg& partType, Callback callback) {
    request(__func__, {partType}, std::move(callback));
}

void SocketHelper::paperBuy(const RequestArg& spyType, const RequestArg& free, Callback callback) {
    request(__func__, {spyType, free}, std::move(callback));
}

void SocketHelper::buyPaperItem(const RequestArg& spyItemId, Callback callback) {
    request(__func__, {spyItemId}, std::move(callback));
}

void SocketHelper::paperCompose(const RequestArg& paperId, Callback callback) {
    request(__func__, {paperId}, std::move(callback));
}

void SocketHelper::paperAllCompose(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::paperBreakUp(const RequestArg& paperIds, Callback callback) {
    request(__func__, {paperIds}, std::move(callback));
}

void SocketHelper::exchangePaper(const RequestArg& paperId, Callback callback) {
    request(__func__, {paperId}, std::move(callback));
}

void SocketHelper::techUpgrade(const RequestArg& upgradeType, Callback callback) {
    request(__func__, {upgradeType}, std::move(callback));
}

void SocketHelper::techAutoUpgrade(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::matrixEnable(const RequestArg& mark, Callback callback) {
    request(__func__, {mark}, std::move(callback));
}

void SocketHelper::matrixUpgrade(const RequestArg& mark, Callback callback) {
    request(__func__, {mark}, std::move(callback));
}

void SocketHelper::BuyCrew(const RequestArg& spyType, const RequestArg& free, Callback callback) {
    request(__func__, {spyType, free}, std::move(callback));
}

void SocketHelper::uplevel(const RequestArg& id, const RequestArg& isauto, Callback callback) {
    request(__func__, {id, isauto}, std::move(callback));
}

void SocketHelper::uprank(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::upquality(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::reqCrewUpskill(const RequestArg& crewId, const RequestArg& skillId, Callback callback) {
    request(__func__, {crewId, skillId}, std::move(callback));
}

void SocketHelper::reqCrewCompose(const RequestArg& crewId, Callback callback) {
    request(__func__, {crewId}, std::move(callback));
}

void SocketHelper::addcrew(const RequestArg& position, const RequestArg& crewId, Callback callback) {
    request(__func__, {position, crewId}, std::move(callback));
}

void SocketHelper::downcrew(const RequestArg& position, const RequestArg& crewPos, Callback callback) {
    request(__func__, {position, crewPos}, std::move(callback));
}

void SocketHelper::BuyOfficer(const RequestArg& spyType, const RequestArg& free, Callback callback) {
    request(__func__, {spyType, free}, std::move(callback));
}

void SocketHelper::buyOfficerItem(const RequestArg& spyItemId, const RequestArg& num, Callback callback) {
    request(__func__, {spyItemId, num}, std::move(callback));
}

void SocketHelper::addOfficer(const RequestArg& position, const RequestArg& officerId, Callback callback) {
    request(__func__, {position, officerId}, std::move(callback));
}

void SocketHelper::reqOfficerCompose(const RequestArg& officerId, Callback callback) {
    request(__func__, {officerId}, std::move(callback));
}

void SocketHelper::reqOfficerExchange(const RequestArg& officerId, Callback callback) {
    request(__func__, {officerId}, std::move(callback));
}

void SocketHelper::upgrade(const RequestArg& officerId, const RequestArg& auto_, Callback callback) {
    request(__func__, {officerId, auto_}, std::move(callback));
}

void SocketHelper::change(const RequestArg& officerId, Callback callback) {
    request(__func__, {officerId}, std::move(callback));
}

void SocketHelper::breakupofficer(const RequestArg& officerIds, const RequestArg& mtype, Callback callback) {
    request(__func__, {officerIds, mtype}, std::move(callback));
}

void SocketHelper::buycommonmedal(const RequestArg& buyType, Callback callback) {
    request(__func__, {buyType}, std::move(callback));
}

void SocketHelper::buyadvancedmedal(const RequestArg& buyType, Callback callback) {
    request(__func__, {buyType}, std::move(callback));
}

void SocketHelper::medalTrainning(const RequestArg& medalId, Callback callback) {
    request(__func__, {medalId}, std::move(callback));
}

void SocketHelper::medalUpgrade(const RequestArg& medalId, const RequestArg& useMedals, Callback callback) {
    request(__func__, {medalId, useMedals}, std::move(callback));
}

void SocketHelper::medalBreakup(const RequestArg& medalarr, Callback callback) {
    request(__func__, {medalarr}, std::move(callback));
}

void SocketHelper::medalRecovery(const RequestArg& medalarr, Callback callback) {
    request(__func__, {medalarr}, std::move(callback));
}

void SocketHelper::addMedal(const RequestArg& position, const RequestArg& medalId, const RequestArg& medalPos,
                            Callback callback) {
    request(__func__, {position, medalId, medalPos}, std::move(callback));
}

void SocketHelper::unLoadMedal(const RequestArg& position, const RequestArg& medalId,
                               const RequestArg& medalPos, Callback callback) {
    request(__func__, {position, medalId, medalPos}, std::move(callback));
}

void SocketHelper::paintingSwitch(const RequestArg& tankId, const RequestArg& pId, Callback callback) {
    request(__func__, {tankId, pId}, std::move(callback));
}

void SocketHelper::paintingCompose(const RequestArg& pcId, Callback callback) {
    request(__func__, {pcId}, std::move(callback));
}

void SocketHelper::paintingBreakdown(const RequestArg& pId, Callback callback) {
    request(__func__, {pId}, std::move(callback));
}

void SocketHelper::paintingExchange(const RequestArg& pcId, Callback callback) {
    request(__func__, {pcId}, std::move(callback));
}

void SocketHelper::paintingChange(const RequestArg& pId, Callback callback) {
    request(__func__, {pId}, std::move(callback));
}

void SocketHelper::paintingSetting(const RequestArg& show, const RequestArg& see, Callback callback) {
    request(__func__, {show, see}, std::move(callback));
}

void SocketHelper::attackNpc(const RequestArg& cid, Callback callback) {
    request(__func__, {cid}, std::move(callback));
}

void SocketHelper::attackEliteNpc(const RequestArg& cid, Callback callback) {
    request(__func__, {cid}, std::move(callback));
}

void SocketHelper::sweepChallenge(const RequestArg& cid, const RequestArg& num, const RequestArg& isElite,
                                  Callback callback) {
    request(__func__, {cid, num, isElite}, std::move(callback));
}

void SocketHelper::resetAttackTimes(const RequestArg& cid, Callback callback) {
    request(__func__, {cid}, std::move(callback));
}

void SocketHelper::getChallengeChestReward(const RequestArg& cid, Callback callback) {
    request(__func__, {cid}, std::move(callback));
}

void SocketHelper::getreward(const RequestArg& ckey, const RequestArg& bigid, const RequestArg& smallid,
                             Callback callback) {
    request(__func__, {ckey, bigid, smallid}, std::move(callback));
}

void SocketHelper::getrank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getranksection(const RequestArg& pardata, Callback callback) {
    request(__func__, {pardata}, std::move(callback));
}

void SocketHelper::buyarenanum(const RequestArg& pardata, Callback callback) {
    request(__func__, {pardata}, std::move(callback));
}

void SocketHelper::arenaChallenge(const RequestArg& rank, Callback callback) {
    request(__func__, {rank}, std::move(callback));
}

void SocketHelper::arenafightlog(const RequestArg& Id, Callback callback) {
    request(__func__, {Id}, std::move(callback));
}

void SocketHelper::arenalog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::rankexchange(const RequestArg& exchangeId, Callback callback) {
    request(__func__, {exchangeId}, std::move(callback));
}

void SocketHelper::getluckrank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::attackPirate(const RequestArg& pid, Callback callback) {
    request(__func__, {pid}, std::move(callback));
}

void SocketHelper::attackPriate(const RequestArg& pid, Callback callback) {
    request(__func__, {pid}, std::move(callback));
}

void SocketHelper::expeditionDefense(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::attackWaves(const RequestArg& passNum, Callback callback) {
    request(__func__, {passNum}, std::move(callback));
}

void SocketHelper::expeditionDefenseReset(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::expeditionDefenseSkip(const RequestArg& skipNum, Callback callback) {
    request(__func__, {skipNum}, std::move(callback));
}

void SocketHelper::expeditionDefenseOilOver(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::expeditionDefenseOilCancelSkip(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::expeditionDefenseOilBuyFightNumber(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::expeditionDefenseOilBuyResetNumber(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getArenaAttackList(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getArenaRankList(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::arenaBuyTicket(const RequestArg& buyNum, Callback callback) {
    request(__func__, {buyNum}, std::move(callback));
}

void SocketHelper::arenaViewLog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getroblist(const RequestArg& partspiecesId, Callback callback) {
    request(__func__, {partspiecesId}, std::move(callback));
}

void SocketHelper::robPieces(const RequestArg& auid, const RequestArg& robtype,
                             const RequestArg& partsPiecesId, Callback callback) {
    request(__func__, {auid, robtype, partsPiecesId}, std::move(callback));
}

void SocketHelper::getTenRobpieces(const RequestArg& auid, const RequestArg& partspiecesId,
                                   Callback callback) {
    request(__func__, {auid, partspiecesId}, std::move(callback));
}

void SocketHelper::userobProtect(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::readRobLog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::answer(const RequestArg& answerId, const RequestArg& answer, Callback callback) {
    request(__func__, {answerId, answer}, std::move(callback));
}

void SocketHelper::attackworldnpc(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqWorldNpcInfo(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqWorldNpcCheckReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqWorldNpcReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqWorldNpcSpeedCD(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqWorldNpcBuyBuff(const RequestArg& buff, Callback callback) {
    request(__func__, {buff}, std::move(callback));
}

void SocketHelper::reqWorldNpcSetAuto(const RequestArg& set, Callback callback) {
    request(__func__, {set}, std::move(callback));
}

void SocketHelper::reqGoldMineSearchGold(const RequestArg& refresh, Callback callback) {
    request(__func__, {refresh}, std::move(callback));
}

void SocketHelper::GlodMineplundergold(const RequestArg& attackData, Callback callback) {
    request(__func__, {attackData}, std::move(callback));
}

void SocketHelper::getminegoldinfo(const RequestArg& dUid, const RequestArg& dZid, Callback callback) {
    request(__func__, {dUid, dZid}, std::move(callback));
}

void SocketHelper::updateminegoldfightlog(const RequestArg& logKey, const RequestArg& num,
                                          const RequestArg& content, Callback callback) {
    request(__func__, {logKey, num, content}, std::move(callback));
}

void SocketHelper::getminegoldlog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getminegoldvideo(const RequestArg& fk, Callback callback) {
    request(__func__, {fk}, std::move(callback));
}

void SocketHelper::reqGoldMineBuyRob(const RequestArg& buyNum, Callback callback) {
    request(__func__, {buyNum}, std::move(callback));
}

void SocketHelper::reqGoldMineClearRobCD(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::takegold(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::GlodMineUpgrade(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqGoldMineSellOre(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::offlineGettasksinfo(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::offlineRefreshTask(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::offlineDotask(const RequestArg& oid, const RequestArg& shipids, Callback callback) {
    request(__func__, {oid, shipids}, std::move(callback));
}

void SocketHelper::offlineCompleteatonce(const RequestArg& oid, Callback callback) {
    request(__func__, {oid}, std::move(callback));
}

void SocketHelper::offlineReceiveRewards(const RequestArg& oid, Callback callback) {
    request(__func__, {oid}, std::move(callback));
}

void SocketHelper::initAlliance(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::searchAlliance(const RequestArg& search, Callback callback) {
    request(__func__, {search}, std::move(callback));
}

void SocketHelper::applyAlliance(const RequestArg& allianceId, Callback callback) {
    request(__func__, {allianceId}, std::move(callback));
}

void SocketHelper::cancelApplyAlliance(const RequestArg& allianceId, Callback callback) {
    request(__func__, {allianceId}, std::move(callback));
}

void SocketHelper::createAlliance(const RequestArg& allianceName, const RequestArg& alliancePic,
                                  Callback callback) {
    request(__func__, {allianceName, alliancePic}, std::move(callback));
}

void SocketHelper::reqAllianceQuit(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::allianceGetApply(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::allianceAccept(const RequestArg& auid, Callback callback) {
    request(__func__, {auid}, std::move(callback));
}

void SocketHelper::allianceResuse(const RequestArg& auid, Callback callback) {
    request(__func__, {auid}, std::move(callback));
}

void SocketHelper::allianceKick(const RequestArg& auid, Callback callback) {
    request(__func__, {auid}, std::move(callback));
}

void SocketHelper::allianceAppoint(const RequestArg& auid, const RequestArg& po, Callback callback) {
    request(__func__, {auid, po}, std::move(callback));
}

void SocketHelper::allianceImpeach(const RequestArg& auid, Callback callback) {
    request(__func__, {auid}, std::move(callback));
}

void SocketHelper::allianceModify(const RequestArg& intr, const RequestArg& pic, const RequestArg& atype,
                                  Callback callback) {
    request(__func__, {intr, pic, atype}, std::move(callback));
}

void SocketHelper::allianceModifyPic(const RequestArg& pic, Callback callback) {
    request(__func__, {pic}, std::move(callback));
}

void SocketHelper::changeAlliancename(const RequestArg& nickname, Callback callback) {
    request(__func__, {nickname}, std::move(callback));
}

void SocketHelper::allianceUpgrade(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::allianceTechUpgrade(const RequestArg& upgradeType, Callback callback) {
    request(__func__, {upgradeType}, std::move(callback));
}

void SocketHelper::reqAllianceShopDonation(const RequestArg& donatetype, Callback callback) {
    request(__func__, {donatetype}, std::move(callback));
}

void SocketHelper::reqAllianceShopConversion(const RequestArg& itemId, const RequestArg& num,
                                             Callback callback) {
    request(__func__, {itemId, num}, std::move(callback));
}

void SocketHelper::reqAllianceBossInfo(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::attackboss(const RequestArg& bossKey, Callback callback) {
    request(__func__, {bossKey}, std::move(callback));
}

void SocketHelper::reqAllianceBattleAbattleinfo(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqAllianceBattleSignup(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getabattlerank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getmybattlelog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::abattleattack(const RequestArg& cid, const RequestArg& zid, const RequestArg& aid,
                                 Callback callback) {
    request(__func__, {cid, zid, aid}, std::move(callback));
}

void SocketHelper::getmyabattlevideo(const RequestArg& fk, Callback callback) {
    request(__func__, {fk}, std::move(callback));
}

void SocketHelper::getbattleinfo(const RequestArg& pidId, Callback callback) {
    request(__func__, {pidId}, std::move(callback));
}

void SocketHelper::getTopallianbattlelog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::countryBattleGetMapInfo(const RequestArg& countryType, Callback callback) {
    request(__func__, {countryType}, std::move(callback));
}

void SocketHelper::countryBattleSpyMap(const RequestArg& countryType, const RequestArg& spyNode,
                                       const RequestArg& isLook, const RequestArg& refresh,
                                       Callback callback) {
    request(__func__, {countryType, spyNode, isLook, refresh}, std::move(callback));
}

void SocketHelper::countryBattleWalkMap(const RequestArg& countryType, const RequestArg& lead,
                                        const RequestArg& startNode, const RequestArg& endNode,
                                        Callback callback) {
    request(__func__, {countryType, lead, startNode, endNode}, std::move(callback));
}

void SocketHelper::countryBattleStopWalk(const RequestArg& countryType, const RequestArg& lead,
                                         Callback callback) {
    request(__func__, {countryType, lead}, std::move(callback));
}

void SocketHelper::countryBattleAttackNode(const RequestArg& countryType, const RequestArg& lead,
                                           const RequestArg& attackpos, const RequestArg& attackkey,
                                           const RequestArg& attackid, Callback callback) {
    request(__func__, {countryType, lead, attackpos, attackkey, attackid}, std::move(callback));
}

void SocketHelper::countryBattleGetEventReward(const RequestArg& countryType, const RequestArg& mapId,
                                               const RequestArg& st, Callback callback) {
    request(__func__, {countryType, mapId, st}, std::move(callback));
}

void SocketHelper::countryBattleGetactiverank(const RequestArg& reqType, Callback callback) {
    request(__func__, {reqType}, std::move(callback));
}

void SocketHelper::getlastrank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getotherlineup(const RequestArg& zid, const RequestArg& other_id, Callback callback) {
    request(__func__, {zid, other_id}, std::move(callback));
}

void SocketHelper::getmapindex(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::countryBattleSetAuto(const RequestArg& set, Callback callback) {
    request(__func__, {set}, std::move(callback));
}

void SocketHelper::gethourcredit(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getcreditactive(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::honourexchange(const RequestArg& exchangeId, Callback callback) {
    request(__func__, {exchangeId}, std::move(callback));
}

void SocketHelper::reqMilitaryRankDayReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqMilitaryRankUpgrade(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqMilitaryRankUpgradeSkill(const RequestArg& skill, Callback callback) {
    request(__func__, {skill}, std::move(callback));
}

void SocketHelper::getactivecfg(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getactiveRead(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getAllianceBossRank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getLimTankRankingReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getSecretLabRink(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getLuckyturnRankingReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getPaintingSlotRankingReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getParadeRank(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getGunnerCfg(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getWishwellLog(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getAccchargeReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getAccspendReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getEverychargeReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getSevenChargeReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getNewSevenChargeReward(const RequestArg& key, const RequestArg& spc1, Callback callback) {
    request(__func__, {key, spc1}, std::move(callback));
}

void SocketHelper::getAttackCity(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getTrainReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getChallengeNPCReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getChallengeBOSSReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getOpenBoxReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getBuyPaperReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::activeBuyCardCharge(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::activeVicgeneral(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::activeTreasure(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::figureExchange(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getBuyOfficer(const RequestArg& key, const RequestArg& isauto, Callback callback) {
    request(__func__, {key, isauto}, std::move(callback));
}

void SocketHelper::getServerScore(const RequestArg& key, const RequestArg& ispub, Callback callback) {
    request(__func__, {key, ispub}, std::move(callback));
}

void SocketHelper::getWishwellPointRewards(const RequestArg& mark, Callback callback) {
    request(__func__, {mark}, std::move(callback));
}

void SocketHelper::getActiveExchangeMoneyTree(const RequestArg& mark, Callback callback) {
    request(__func__, {mark}, std::move(callback));
}

void SocketHelper::getLuckpLateRewards(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getFBReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getFaceBookShareReward(const RequestArg& type, const RequestArg& value,
                                          Callback callback) {
    request(__func__, {type, value}, std::move(callback));
}

void SocketHelper::getActiveFestivalrewards(const RequestArg& uid, const RequestArg& _type,
                                            Callback callback) {
    request(__func__, {uid, _type}, std::move(callback));
}

void SocketHelper::getLimLevelPacks(const RequestArg& isgiftid, Callback callback) {
    request(__func__, {isgiftid}, std::move(callback));
}

void SocketHelper::getFBDayReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getLimTankReward(const RequestArg& isfree, Callback callback) {
    request(__func__, {isfree}, std::move(callback));
}

void SocketHelper::getnewlimship(const RequestArg& spytype, Callback callback) {
    request(__func__, {spytype}, std::move(callback));
}

void SocketHelper::getSecretLabReward(const RequestArg& isfree, Callback callback) {
    request(__func__, {isfree}, std::move(callback));
}

void SocketHelper::getLuckyturnReward(const RequestArg& isfree, Callback callback) {
    request(__func__, {isfree}, std::move(callback));
}

void SocketHelper::getPaintingSlotReward(const RequestArg& isfree, Callback callback) {
    request(__func__, {isfree}, std::move(callback));
}

void SocketHelper::getActiveMoneyTreeRewards(const RequestArg& free, Callback callback) {
    request(__func__, {free}, std::move(callback));
}

void SocketHelper::getWishwellRewards(const RequestArg& free, Callback callback) {
    request(__func__, {free}, std::move(callback));
}

void SocketHelper::getTurnoverRewards(const RequestArg& isAward, Callback callback) {
    request(__func__, {isAward}, std::move(callback));
}

void SocketHelper::getLuckyCatReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getParadeReward(const RequestArg& key, const RequestArg& index, Callback callback) {
    request(__func__, {key, index}, std::move(callback));
}

void SocketHelper::getGunnerReward(const RequestArg& shellType, const RequestArg& tankId,
                                   const RequestArg& allTanks, Callback callback) {
    request(__func__, {shellType, tankId, allTanks}, std::move(callback));
}

void SocketHelper::activeFirstCharge(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::activeTWFirstCharge(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::buyGrowthPlan(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getGrowthPlanReward(const RequestArg& id, Callback callback) {
    request(__func__, {id}, std::move(callback));
}

void SocketHelper::activeActivelevel(const RequestArg& ulevel, Callback callback) {
    request(__func__, {ulevel}, std::move(callback));
}

void SocketHelper::activeSevenday(const RequestArg& sid, Callback callback) {
    request(__func__, {sid}, std::move(callback));
}

void SocketHelper::getOpenServiceReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getTankCollectReward(const RequestArg& key, Callback callback) {
    request(__func__, {key}, std::move(callback));
}

void SocketHelper::getOil(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getSaoDang(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::Eventmonthsign(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::reqEventtomorrow(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getCommentReward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getnewcommentreward(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::addnewcommentnum(const RequestArg& _num, Callback callback) {
    request(__func__, {_num}, std::move(callback));
}

void SocketHelper::getnewcommentcfg(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::shopByItem(const RequestArg& itemId, const RequestArg& buyNum, Callback callback) {
    request(__func__, {itemId, buyNum}, std::move(callback));
}

void SocketHelper::getActiveBuyBoxItem(const RequestArg& itemId, const RequestArg& buyNum,
                                       const RequestArg& activeNum, Callback callback) {
    request(__func__, {itemId, buyNum, activeNum}, std::move(callback));
}

void SocketHelper::buyoil(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::storageUseItem(const RequestArg& itemId, Callback callback) {
    request(__func__, {itemId}, std::move(callback));
}

void SocketHelper::storageTenUseItem(const RequestArg& itemId, const RequestArg& isOpenFifty,
                                     Callback callback) {
    request(__func__, {itemId, isOpenFifty}, std::move(callback));
}

void SocketHelper::storageSuperPackageUseItem(const RequestArg& itemId, const RequestArg& selectedPaper,
                                              Callback callback) {
    request(__func__, {itemId, selectedPaper}, std::move(callback));
}

void SocketHelper::checkPayable(const RequestArg& produceid, Callback callback) {
    request(__func__, {produceid}, std::move(callback));
}

void SocketHelper::searchFriends(const RequestArg& nickName, Callback callback) {
    request(__func__, {nickName}, std::move(callback));
}

void SocketHelper::sendFriendInvite(const RequestArg& pfuid, Callback callback) {
    request(__func__, {pfuid}, std::move(callback));
}

void SocketHelper::getMyInvite(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::agreeFriend(const RequestArg& pfuid, Callback callback) {
    request(__func__, {pfuid}, std::move(callback));
}

void SocketHelper::DelFriendInvite(const RequestArg& pfuid, Callback callback) {
    request(__func__, {pfuid}, std::move(callback));
}

void SocketHelper::DelFriends(const RequestArg& pfuid, Callback callback) {
    request(__func__, {pfuid}, std::move(callback));
}

void SocketHelper::getMyFriends(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::getMyReceive(Callback callback) {
    request(__func__, {}, std::move(callback));
}

void SocketHelper::sendSearchItem(const RequestArg& pftype, const RequestArg& pfuids, Callback callback) {
    request(__func__, {pftype, pfuids}, std::move(callback));
}

void SocketHelper::getFriendSearchItem(const RequestArg& pftype, const RequestArg& pfuids,
                                       Callback callback) {
    request(__func__, {pftype, pfuids}, std::move(callback));
}

void SocketHelper::getFBFriends(const RequestArg& myfbfriends, Callback callback) {
    request(__func__, {myfbfriends}, std::move(callback));
}

void SocketHelper::sendFriendOil(const RequestArg& sendfriends, const RequestArg& fbfriends,
                                 Callback callback) {
    request(__func__, {sendfriends, fbfriends}, std::move(callback));
}

void SocketHelper::getFriendsOil(const RequestArg& ftype, const RequestArg& fbid, const RequestArg& fbfriends,
                                 Callback callback) {
    request(__func__, {ftype, fbid, fbfriends}, std::move(callback));
}

namespace {
void resetHelper() {
    SocketHelper::instance().dispose();
    SocketHelper::setRankSource({});
}

const engine::ResetRegistry::Entry kReset{"SocketHelper", engine::ResetRegistry::Layer::Game, resetHelper};
}  // namespace
