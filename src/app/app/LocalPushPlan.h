#pragma once
// The local reminders the app leaves behind when it goes to the background: oil and arena reminders at
// their daily times for ten days, and a reminder 300 s before each stored country-battle start, repeated
// weekly for ten weeks. The plan reads the player's push switches and the stored starts from local
// storage and the daily times and unlock levels from the game data tables; the app hands it to the phone
// where the phone schedules local notifications.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct LocalNotification {
    // The tag of every reminder the app schedules, and the one it cancels.
    static constexpr int kTag = 3;

    double fireDate = 0;  // seconds from now
    int tag = kTag;
    std::string msg;
    std::string key;  // "oil", "arena" or "countryBattle"

    // The record the phone takes: fireDate, tag, msg, key.
    nlohmann::json record() const;
};

class LocalPushPlan {
  public:
    static constexpr double kDay = 86400;
    static constexpr double kWeek = 604800;
    static constexpr int kRepeats = 10;
    static constexpr double kCountryBattleLead = 300;

    // The reminders for leaving at device time `now`. `serverTime` is the central object's server clock;
    // the country-battle reminders need it above 0. A kind whose table is not bound yet, or whose texts
    // are not, is left out.
    static std::vector<LocalNotification> make(double now, double serverTime);
};
