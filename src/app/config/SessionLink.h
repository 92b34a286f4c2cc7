#pragma once
// What the configuration needs of the session, which sits above it: the server's clock and where the zone
// chosen from the server list goes. The app connects both when it starts (`connectLayers`). Unconnected, the
// server's time counts as unknown (so the device's time is used) and a chosen zone reaches the server
// configuration only.

#include <functional>

class SessionLink {
  public:
    static SessionLink& instance();

    // The server time in whole seconds since the epoch; 0 while it is not known.
    std::function<long long()> serverTime;
    // Told the zone that `setServerConfig` has chosen.
    std::function<void(long long zoneId)> zoneChosen;
};
