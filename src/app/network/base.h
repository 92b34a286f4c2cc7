#pragma once
// The client's central state object, reached through `base()`: the server clock, the values of the
// session that every request carries, the check of every reply (which lets the models take their parts
// before it returns), the modal wait layer, the two refresh loops that drive every screen, and the log of
// the game socket's events. The request queue and the chat messages hook their own work into the
// once-a-second pass and the logout reset, so this object needs neither.
//
// Session values come from the replies that `checkServerData` passes: a successful reply that carries
// `access_token`, `logints`, `client_ip` or `uid` at its top level (the gate's access-token answer) sets
// them, and `ts` at the top level of any reply sets the server clock. After the models have taken a
// successful reply, `curUid` follows the player's uid.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/network/Refreshable.h"
#include "engine/net/SocketService.h"

namespace engine {
class Node;
}

class Base {
  public:
    // A wait layer raised without a limit of its own goes away after this many seconds.
    static constexpr double kDefaultWaitLimit = 10;
    // The wait layer's place on the scene: above dialogs, the tutorial overlay and the login dialogs.
    static constexpr int kWaitLayerZOrder = 1000;
    // The text key of the toast shown when the request queue gives up.
    static constexpr const char* kNetworkErrorText = "network_error_text";

    static Base& instance();

    // The current server time in whole seconds since the epoch; 0 until the server's time is known.
    long long serverTime = 0;
    // The server time taken at the last time check, and the device clock (`getMS`) at that moment.
    long long localServerTime = 0;
    double timeCheckDate = 0;

    // The chosen game server; set by the server configuration when a zone is chosen.
    std::optional<long long> curZoneID;
    // The chosen server's display name; set by the login screen.
    std::string curZoneServerName;
    // The player's uid as the statistics use it; 0 before a login.
    long long curUid = 0;
    // The session token and the session's login time stamp, from the access-token answer.
    std::optional<std::string> access_token;
    std::optional<long long> logints;
    // The client's address as the gate saw it.
    std::optional<std::string> client_ip;
    // The platform user name, sent as `pname`; set by the login flow when the platform has one.
    std::optional<std::string> platusername;
    // The chat server's login time of this session; 0 when its login answer had none.
    long long logdt = 0;
    // Set by the chat controller when the chat socket has connected: a chat login is due.
    bool needLoginChatServer = false;
    // Cleared by the battle scene when it reads a battle report; nothing reads it.
    bool isShowTips = true;
    // The wait layer while one is shown. The main scene and the intro reset it when they are built; a
    // scene change destroys the node with its scene, so an expired or reset value means none is shown.
    std::weak_ptr<engine::Node> waitLayer;

    // Decodes a reply and returns whether it succeeded (`ret` 0) with the decoded reply, which is null
    // only when the text is not a JSON object. On success the models have taken their parts of `data`
    // before this returns. On failure the player sees the failure unless `show` is false, or unless it is
    // the failure reply of a request the queue dropped (`kDroppedRet`), which shows nothing.
    std::pair<bool, nlohmann::json> checkServerData(const std::string& reply, bool show = true);
    // The same for a reply of the game socket, already parsed: the envelope returned is the reply's own.
    std::pair<bool, const nlohmann::json&> checkServerData(const engine::Reply& reply, bool show = true);

    // What the player reads of a refusal with the result code `code` (a number's text): the language's
    // text of `error_code_<code>` when it has one, else a plain statement of the refusal with the code.
    static std::string refusalText(const std::string& code);

    // The time check: the server time is `seconds` now.
    void setServerTime(long long seconds);

    // Start the once-a-second and the per-frame loop; however often they are called, one of each runs.
    void init();
    void fastTickInit();
    // The logout reset: the session values go, the wait layer goes, and the clear hooks run (the request
    // queue is emptied and renumbered).
    void clear();

    // Work of the network objects: a pass hook runs in every once-a-second pass, after the server clock
    // has moved and before the refresh list (the request queue's time-out, a due chat login); a clear hook
    // runs in the logout reset. Each object adds its own when it is first made; the hooks outlive `reset`.
    void addPassHook(std::function<void()> hook);
    void addClearHook(std::function<void()> hook);

    // Raises the modal wait layer, which takes every touch, over the running scene, or keeps the one
    // shown; either way it goes by itself `kDefaultWaitLimit` seconds from now unless removed or given
    // another limit.
    void setWait();
    // Gives the wait layer now shown a limit of `seconds` from now, in place of the one it had.
    void setNetWait(double seconds);
    // Removes the wait layer; harmless when none is shown.
    void cancleWait();
    bool isWaitShown() const;

    // Puts an object on the refresh list (once at most) and takes it off. The list holds no ownership: an
    // object that is destroyed without leaving the list is skipped. Both are safe while a loop runs.
    void addNeedRefresh(const std::shared_ptr<Refreshable>& object);
    void removeFromNeedRefresh(const Refreshable* object);

    // The game socket's connection events, as the request queue hears of them (`SocketHelper::
    // socketConnect`), which releases the request in flight when the connection fails or ends: logged.
    void netHandler(engine::NetEvent event, const std::string& detail);

    // Back to the state at the start of the process, the loops stopped: for tests.
    void reset();

  private:
    Base();
    // The checks of checkServerData on a reply that is a JSON object.
    bool checkEnvelope(const nlohmann::json& envelope, bool show);
    void slowPass(double dt);
    void fastPass(double dt);
    void takeSessionValues(const nlohmann::json& reply);
    void showFailure(const nlohmann::json& reply);
    void wireModelClock();

    struct Registrant {
        const Refreshable* key;
        std::weak_ptr<Refreshable> object;
        bool removed = false;
    };
    template <class Call>
    void walkRefreshList(Call call);

    std::vector<Registrant> refreshList_;
    std::vector<std::function<void()>> passHooks_;
    std::vector<std::function<void()>> clearHooks_;
    int walking_ = 0;
    std::uint64_t slowLoop_ = 0;
    std::uint64_t fastLoop_ = 0;
};

inline Base& base() {
    return Base::instance();
}
