#pragma once
// The usage statistics: each report is one HTTP GET whose query carries the figures; the answer is not
// read, nothing is retried and nothing is shown. Logins, daily activity and tutorial steps go to the
// chosen zone's statistics service, the paying-user report to the server gate, and the session length
// before the app went to the background to the loss-statistics endpoint. Every value is URL-encoded.
//
// The app key and the loss-statistics endpoint are settings of config/statsCfg.json ("appkey",
// "loseStatUrl"), read when first needed.

#include <functional>
#include <optional>
#include <string>

class StatsHelper {
  public:
    // The player's uid, `curUid` of base.
    using UidSource = std::function<long long()>;
    // The advertising id as the platform manager reports it; nothing when it cannot read one.
    using IdfaSource = std::function<std::optional<std::string>()>;

    // 0 until a source is set.
    static void setUidSource(UidSource source);
    // No advertising id until a source is set.
    static void setIdfaSource(IdfaSource source);

    // The running edition's statistics app id.
    static std::string getStatsAppId();
    // The A/B statistics id of the running edition for the parity of the uid; empty on editions without
    // one.
    static std::string getABTestStatsId();

    static void login(long long day);
    static void online(long long day);
    // Sends nothing while the zone has no statistics address.
    static void newGuild(long long step);
    static void statsPayUser();
    // How long the session lasted since the player's last login, in buckets; release builds only.
    static void userLossStat();
    // The seconds since the last login as the bucket reported: 1, 3, 5, 10, 15 or 20 for under 60, 180,
    // 300, 600, 900 or 1200 seconds, 0 from 1200 seconds on.
    static int loseTimeBucket(double seconds);

    // Starts the GET of `address` and forgets it.
    static void createAsycRequest(const std::string& address);

    // Forgets the sources and the settings read.
    static void reset();
};
