#pragma once
// The server configuration: the web addresses derived from the running edition's gate and, once a zone is
// chosen from the server list, that zone's game, chat, token and statistics endpoints. Built from the
// running platform row and config/serverCfg.json (the paths on the gate) when first used and again by
// reset, which drops everything written since.
//
// The server list (`serverTable`) is the decoded gate reply: an array of group objects, of which the first
// with a "ko" list is the list in use. Each entry of "ko" is one text of comma-separated fields, counted
// from 1:
//    1 game server host          5 zone id (decimal)            9, 10 not read by the client
//    2 game server port          6 access-token base URL        11 display name
//    3 chat server host          7 statistics base URL
//    4 chat server port          8 "1" when both sockets use TLS
// An address given without a scheme is taken as https.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class ServerCfg {
  public:
    static ServerCfg& instance();
    ~ServerCfg();

    std::string gateUrl;
    std::string config;      // the server list
    std::string testConfig;  // the test server list
    std::string noticeUrl;   // the announcement page
    std::string raidersUrl;  // the game guide page
    std::string suggestionUrl;

    // The chosen zone's endpoints, unset before a zone is chosen.
    std::optional<std::string> serverHost;
    std::optional<int> serverPort;
    std::optional<std::string> baseUrl;  // ends in "/"
    std::optional<std::string> chatHost;
    std::optional<int> chatPort;
    std::optional<std::string> statsUrl;  // ends in "/"
    std::optional<std::string> serverTokenUrl;
    bool useTls = false;

    const nlohmann::json& serverTable() const { return *serverTable_; }
    void setServerTable(const nlohmann::json& table);

    // Rebuilds the configuration from the running row and the gate paths.
    void reset();
    // Replaces the gate and the addresses built on it.
    void rebuildGateUrls(const std::string& gate);

  private:
    ServerCfg();

    std::unique_ptr<nlohmann::json> serverTable_;
    std::string configPath_, testConfigPath_, noticePath_, raidersPath_;
};

inline ServerCfg& serverCfg() {
    return ServerCfg::instance();
}

// Takes `address` as the new gate: nothing happens for an empty address; one without a scheme gets
// "https://" in front. The zone endpoints and the suggestion page are not touched.
void updateUrlByGateUrl(const std::string& address);

// Selects the game server of `zoneId` from the server list: sets the zone endpoints and tells the session
// (`SessionLink`, which the app connects to `curZoneID` of base). Returns false, changing nothing, when the
// list has no entry of that zone.
bool setServerConfig(long long zoneId);

// The number of entries of the server list in use.
long long getServerTableLength();

// What the screens show of one entry of the server list in use: its zone id (none when field 5 is no whole
// number, or the entry no text) and its display name (field 11, empty when missing).
struct ServerEntry {
    std::optional<long long> zone;
    std::string name;
};
// The entries of the server list in use, in the list's order (the last is the newest server); empty when
// no group has a list.
std::vector<ServerEntry> serverEntries();
