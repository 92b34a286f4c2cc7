#pragma once
// The map table of one country war as the server last sent it, and the clock questions the war's screens
// ask of it. The camp battle of the own server (CountryBattle) and the cross-server peak war
// (ServerBattle) each keep one.
//
// A map part that a reply carries is merged in key by key: a key's value is replaced whole, keys the part
// lacks keep their old value until the logout's `clear`. The table's keys: `map` (node id -> {`c` owner
// camp 0-3, `f` 1 while fought over}), `mem`, `npcway`, `event` (node id -> [?, start, end, rewards left,
// reward string]), `myinfo` (the player's own record: `troops`, `way`, `logs`, `info`, and in the peak war
// `country`), `activest` (the week's start times), `active`, `lastactive`, and per war `countrystart` or
// `activeReward`, `countryinfo`, `gmsg`, `lastrank`. Times are server seconds; troops count from 1.
//
// The cool-downs use the war map table's timers: W `walktime`, R `relifetime`, A `waittime`. A time of
// the server that lies ahead of the client's clock gives 0 in the camp battle; in the peak war the full
// length, never more. A way of fewer than two nodes counts as none, and a W of 0 as no walking at all.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameTable;

class WarMap {
  public:
    void update(const nlohmann::json& part);
    void clear();

    // The map table itself; a node-change message writes a node's owner through `setNodeOwner`.
    const nlohmann::json& getMapInfo() const { return mapInfo_; }
    // Stores `camp` as the owner `c` of `node`; false when the table holds no such node.
    bool setNodeOwner(const std::string& node, long long camp);

    // Seconds before the troop may be ordered to walk again.
    double getWalkCdTime(int troop) const;
    // True while the troop has more than one leg of its way left.
    bool isWalking(int troop) const;
    // Seconds of the troop's defeat and attack cool-downs left; 0 without the own record.
    double getDeathCdTime(int troop) const;
    double getAttackCdTime(int troop) const;
    // The node where the troop counts as standing: on a way, the end of the leg it sails; else its
    // `position`. Nothing without the troop's record.
    std::optional<std::string> getMyPosition(int troop) const;
    // The troop's own `position` as text, where it stands when not walking; nothing without its record.
    std::optional<std::string> getTroopPosition(int troop) const;
    // The reward string of the node's live event (start < now < end, rewards left), or nothing.
    std::optional<std::string> getEventById(std::string_view node) const;
    // The node's event record when it has one of at least five places, or nothing.
    const nlohmann::json* eventRecord(std::string_view node) const;

    const nlohmann::json& getActive() const;
    const nlohmann::json& getLastActive() const;
    // `activest`, or null before a map part carried it.
    const nlohmann::json& getActiveStart() const;
    // The start times in list order; entries that are not numbers are skipped.
    std::vector<double> startTimes() const;

  protected:
    struct Variant {
        // The war map table of the war (its timers).
        const GameTable& (*mapBase)();
        // The local storage keys of the start times: prefix + i (from 1), and prefix + "_count".
        const char* storagePrefix;
        // Whether a time ahead of the clock counts (the peak war) or gives 0 (the camp battle).
        bool timesAheadCount;
    };
    explicit WarMap(Variant variant) : variant_(variant) {}
    // Writes the start times and their count to local storage once per run of the app.
    void recordStartTimes();
    // Back to the state at the start of the process, the once-per-run record included.
    void resetForProcess();

  private:
    const nlohmann::json& troop(int number) const;
    // The troop's way: at least two nodes and a start time, else nothing.
    const nlohmann::json* way(int number) const;
    double timer(std::string_view key) const;
    double coolDown(int troop, std::string_view field, std::string_view length) const;

    Variant variant_;
    nlohmann::json mapInfo_ = nlohmann::json::object();
    bool activistRecord_ = false;
};
