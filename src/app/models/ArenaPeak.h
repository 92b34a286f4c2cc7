#pragma once
// The arena peak, the weekly cross-server contest beside the arena, as the server last sent it (the
// "extrarena" part of a reply): this week's six times `allTime` (T1 to T6), the enrolment per week `info`
// (keyed by the decimal text of T1, `sReward` set once enrolled), the log badge `redtip`, `worship` (0 while
// the player may still worship), the last contest's top players `rankList` ({version, c}) and the hall of
// glory's band `stage` and entries `glory`. Each part is merged key by key: keys a part lacks keep their
// values.
//
// Contest states at a server time t: 1 enrolment open (t at or before T2), 4 (after T2, at or before T3),
// 2 (at or before T4), 3 (at or before T6); past T6 the same windows a week later apply, and past those,
// 0. Only state 1 opens anything (enrolling and worshipping). Times that are not six numbers give state 0.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class ArenaPeak {
  public:
    static constexpr long long kWeek = 604800;
    static constexpr const char* kLogBadge = "REDPOINT_LOGNMARCH_ARENAPEAK_STATELOG";
    static constexpr const char* kEnrolBadge = "REDPOINT_LOGNMARCH_ARENAPEAK_STATE";

    static ArenaPeak& instance();

    // Merges every key of `serverData` into the record, then sets the two badges: while the feature is
    // open to the player ("funArenaPeak" on and the level at least `extrarenaNeedLevel`) the log badge
    // follows `redtip` 1 and the enrolment badge state 1 while not enrolled; otherwise both are off.
    void updateArenaPeak(const nlohmann::json& serverData);
    const nlohmann::json& getArenaPeakData() const { return record_; }
    // The value under the key, or null.
    const nlohmann::json& get(const std::string& key) const;
    // T1 to T6, or empty when `allTime` is not a list of six numbers.
    std::vector<long long> getTimeData() const;
    // The contest state 0 to 4 at the server time.
    int getShowState() const;
    static int showStateAt(const std::vector<long long>& times, long long serverTime);
    // `sReward` of this week's enrolment, -1 when there is none (not enrolled).
    long long getEnrollState() const;
    // The last contest's top players (`rankList.c`), empty without any.
    const nlohmann::json& topPlayers() const;
    // The contest number (`rankList.version`), or nothing without a ranking.
    std::optional<long long> contestNumber() const;

    void clear();

  private:
    ArenaPeak() = default;
    void setBadges() const;

    nlohmann::json record_ = nlohmann::json::object();
};
