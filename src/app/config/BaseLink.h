#pragma once
// The few values of the central state object `base` that the configuration and the global functions read
// or write. `base` connects itself here when it starts; until then the server time reads 0 and a chosen
// zone is only kept here.

#include <functional>
#include <string>

class BaseLink {
  public:
    using ServerTimeSource = std::function<double()>;
    using ZoneSink = std::function<void(long long zoneId)>;

    // `serverTime` of base, in seconds; 0 while nothing is connected.
    static double serverTime();
    static void setServerTimeSource(ServerTimeSource source);

    // Sets `curZoneID` of base, through the connected sink when there is one.
    static void setCurZoneID(long long zoneId);
    static long long curZoneID();
    static void setZoneSink(ZoneSink sink);

    // Disconnects everything and forgets the zone.
    static void reset();
};
